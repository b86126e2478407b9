/*
 * Paints one line of text by loading its glyphs from a font file and blending their coverage into
 * a canvas. The string is first decoded to code points, then measured, so that the pen can start
 * half the width left of the centre. Outline and fill are separate passes over the whole line, so
 * no glyph's outline covers a neighbour's fill. FreeType is opened and closed within each call,
 * and no state is kept between calls.
 */
#include "TextPaint.h"

#include <cstdio>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

std::u32string DecodeUtf8(const std::string& s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length. For the bytes C3 89, C3 >> 5 is 6,
        // so n = 2; the lead leaves 3, and (3 << 6) | 9 gives code point 201.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        // The size test keeps a sequence cut off at the end of the string from reading past it.
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

} // namespace

bool PaintText(Canvas& canvas, const std::string& fontFile, int pixelSize, const std::string& utf8, float cx, float baseline,
               Rgba fill, Rgba outline, int outlineWidth)
{
    FT_Library lib;
    // FreeType calls return 0 on success, so a nonzero result is the failure branch here and
    // below.
    if (FT_Init_FreeType(&lib))
        return false;
    FT_Face face;
    if (FT_New_Face(lib, fontFile.c_str(), 0, &face)) {
        std::fprintf(stderr, "cannot open font %s\n", fontFile.c_str());
        FT_Done_FreeType(lib);
        return false;
    }
    // A width of 0 tells FreeType to use the same value as the height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    std::u32string text = DecodeUtf8(utf8);

    float width = 0.0f;
    // Advances come in 1/64 pixel units. A glyph that fails to load adds no width, and the drawing
    // loop skips it too, so the line stays centred.
    for (char32_t ch : text)
        if (!FT_Load_Char(face, ch, FT_LOAD_DEFAULT))
            width += face->glyph->advance.x / 64.0f;

    // Two passes: the outline (the glyph stamped around a disc), then the fill.
    for (int pass = outlineWidth > 0 ? 0 : 1; pass < 2; ++pass) {
        float pen = cx - width * 0.5f;
        for (char32_t ch : text) {
            if (FT_Load_Char(face, ch, FT_LOAD_RENDER))
                continue;
            const FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            // bitmap_top counts upwards from the baseline while canvas rows grow downwards, hence
            // the subtraction.
            int gx = static_cast<int>(pen) + g->bitmap_left, gy = static_cast<int>(baseline) - g->bitmap_top;
            for (unsigned row = 0; row < bm.rows; ++row)
                for (unsigned col = 0; col < bm.width; ++col) {
                    float cov = bm.buffer[row * bm.pitch + col] / 255.0f;
                    if (cov <= 0.0f)
                        continue;
                    if (pass == 0) {
                        // Only offsets inside the disc are stamped: a width of 2 uses 13 of the 25
                        // positions in the square. Neighbouring stamps overlap, so the outline
                        // builds up from blends of reduced strength.
                        for (int dy = -outlineWidth; dy <= outlineWidth; ++dy)
                            for (int dx = -outlineWidth; dx <= outlineWidth; ++dx)
                                if (dx * dx + dy * dy <= outlineWidth * outlineWidth)
                                    canvas.Blend(gx + static_cast<int>(col) + dx, gy + static_cast<int>(row) + dy, outline, cov * 0.6f);
                    } else {
                        canvas.Blend(gx + static_cast<int>(col), gy + static_cast<int>(row), fill, cov);
                    }
                }
            pen += g->advance.x / 64.0f;
        }
    }
    // The face belongs to the library, so it is released first.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return true;
}
