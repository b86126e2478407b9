// make_fonts OUT: rasterises DejaVu fonts with FreeType into OUT/Data/Fonts/: the engine font
// "fnt_main" ("[ENGFONT]" description plus texture) and the BMFont-style XML fonts of the
// font registry (description plus one page image each). Latin, Latin-1 and Cyrillic.
#include "../common/ContentIo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// Ends with a slash because Rasterise joins the file name straight onto it.
const std::string kFontDir = "/usr/share/fonts/truetype/dejavu/";

// The order here becomes the order of glyphs in the atlas and in the description files. The ranges
// don't overlap, so no character is written twice.
std::vector<char32_t> Charset()
{
    std::vector<char32_t> cs;
    for (char32_t c = 32; c < 127; ++c)
        cs.push_back(c);
    // Codes 127 to 159 are control characters and are left out.
    for (char32_t c = 160; c < 256; ++c)
        cs.push_back(c);
    for (char32_t c : {0x401, 0x404, 0x406, 0x407, 0x40E})
        cs.push_back(c);
    // The 64 letters from U+0410 to U+044F. The letters U+0401 and U+0451 lie outside this run, so
    // the lists around it add them.
    for (char32_t c = 0x410; c < 0x450; ++c)
        cs.push_back(c);
    for (char32_t c : {0x451, 0x454, 0x456, 0x457, 0x45E, 0x490, 0x491, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x201E,
                       0x2026, 0x20AC, 0x2116})
        cs.push_back(c);
    return cs;
}

// Both coverage arrays are row by row, w * h values from 0 to 1, as Rasterise leaves them.
// WriteEngineFont later widens w for blank glyphs without resizing the arrays.
struct Glyph {
    char32_t code = 0;
    int w = 0, h = 0;       // bitmap size, outline included
    int left = 0, top = 0;  // FreeType bearings, outline included
    int advance = 0;        // pixels
    std::vector<float> fill, edge; // coverage of the glyph and of its outline
    int x = 0, y = 0;       // place in the atlas
};

struct Face {
    int ascender = 0, descender = 0, lineHeight = 0;
    std::vector<Glyph> glyphs;
};

// Appends to out.glyphs without clearing it, so pass a fresh Face. False means FreeType did not
// start, the font did not open, or no glyph was loaded.
bool Rasterise(const std::string& file, int pixels, int outline, Face& out)
{
    FT_Library lib;
    if (FT_Init_FreeType(&lib))
        return false;
    FT_Face face;
    if (FT_New_Face(lib, (kFontDir + file).c_str(), 0, &face)) {
        std::fprintf(stderr, "cannot open %s%s\n", kFontDir.c_str(), file.c_str());
        FT_Done_FreeType(lib);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    // FreeType gives these in 1/64 pixel, hence the shift by 6. The descender is negative below
    // the baseline, so subtracting the outline extends the line downwards: 19 and -5 with outline
    // 2 become 21 and -7, a line of 28.
    out.ascender = static_cast<int>(face->size->metrics.ascender >> 6) + outline;
    out.descender = static_cast<int>(face->size->metrics.descender >> 6) - outline;
    out.lineHeight = out.ascender - out.descender;
    for (char32_t code : Charset()) {
        // Index 0 is the font's "missing glyph", so characters the font lacks are skipped and not
        // drawn as boxes.
        if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_RENDER))
            continue;
        // The slot belongs to the face and is overwritten by the next FT_Load_Char, so the pixels
        // are copied into gl before the loop goes on.
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        Glyph gl;
        gl.code = code;
        gl.advance = static_cast<int>(std::lround(g->advance.x / 64.0));
        // A margin of `outline` pixels on every side gives the widened shape room. A space has no
        // bitmap, so it gets size 0 without an outline and 4 x 4 with outline 2.
        gl.w = static_cast<int>(bm.width) + 2 * outline;
        gl.h = static_cast<int>(bm.rows) + 2 * outline;
        gl.left = g->bitmap_left - outline;
        gl.top = g->bitmap_top + outline;
        gl.fill.assign(static_cast<size_t>(gl.w) * gl.h, 0.0f);
        gl.edge.assign(gl.fill.size(), 0.0f);
        // Source rows are stepped by pitch, not width, because FreeType may pad them.
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned c = 0; c < bm.width; ++c)
                gl.fill[(r + outline) * gl.w + c + outline] = bm.buffer[r * bm.pitch + c] / 255.0f;
        if (outline > 0)
            for (int y = 0; y < gl.h; ++y)
                for (int x = 0; x < gl.w; ++x) {
                    // The outline is the glyph grown outwards: each pixel takes the strongest
                    // coverage found in a disc around it.
                    float m = 0.0f;
                    for (int dy = -outline; dy <= outline; ++dy)
                        for (int dx = -outline; dx <= outline; ++dx) {
                            int sx = x + dx, sy = y + dy;
                            // Adding `outline` to the squared radius rounds the disc out. With
                            // outline 2 the limit is 6, so offset (2,1) with 5 is in and (2,2)
                            // with 8 is out.
                            if (dx * dx + dy * dy <= outline * outline + outline && sx >= 0 && sy >= 0 && sx < gl.w && sy < gl.h)
                                m = std::max(m, gl.fill[sy * gl.w + sx]);
                        }
                    gl.edge[y * gl.w + x] = m;
                }
        out.glyphs.push_back(std::move(gl));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return !out.glyphs.empty();
}

// Shelf packing into a fixed width; cellHeight 0 packs tight boxes, otherwise every cell is
// that tall (the engine font keeps whole lines). Returns the atlas height, a power of two.
int Pack(std::vector<Glyph>& glyphs, int width, int cellHeight, int pad)
{
    int x = pad, y = pad, rowH = 0;
    for (Glyph& g : glyphs) {
        // A blank glyph still takes one pixel of width here, while g.w itself stays as it was.
        int w = std::max(g.w, 1), h = cellHeight ? cellHeight : g.h;
        if (x + w + pad > width) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        g.x = x;
        g.y = y;
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    // Doubles from 16 until all rows fit: 130 needed rows give 256.
    int needed = y + rowH + pad, height = 16;
    while (height < needed)
        height *= 2;
    return height;
}

// White glyphs so that the draw colour tints them; the outline is dark.
// Rows outside [clipTop, clipBottom) of the atlas are dropped (a glyph taller than its cell).
void Stamp(std::vector<std::uint8_t>& rgba, int width, const Glyph& g, int dy, int clipTop, int clipBottom)
{
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            if (g.y + dy + y < clipTop || g.y + dy + y >= clipBottom)
                continue;
            // Without an outline the edge is all zero, so e equals f, k is 1 and the pixel is pure
            // white with the coverage as alpha.
            float f = g.fill[y * g.w + x], e = std::max(g.edge[y * g.w + x], f);
            if (e <= 0.0f)
                continue;
            float k = f / e; // share of the glyph's own colour in this pixel
            // Pure outline (k = 0) gives grey 31, the glyph's inside (k = 1) gives 255.
            std::uint8_t v = static_cast<std::uint8_t>(std::lround(255.0f * (0.12f + 0.88f * k)));
            // Pixels are overwritten, not blended. This relies on Pack having given each glyph its
            // own place within the atlas.
            size_t i = (static_cast<size_t>(g.y + dy + y) * width + g.x + x) * 4;
            rgba[i + 0] = rgba[i + 1] = rgba[i + 2] = v;
            rgba[i + 3] = static_cast<std::uint8_t>(std::lround(255.0f * e));
        }
}

// Covers two- and three-byte sequences, enough for Charset, which ends at U+2116. U+0410 gives
// D090 and U+2013 gives E28093.
std::string Utf8Hex(char32_t c)
{
    unsigned bytes;
    if (c < 0x800)
        bytes = ((0xC0 | (c >> 6)) << 8) | (0x80 | (c & 0x3F));
    else
        bytes = ((0xE0 | (c >> 12)) << 16) | ((0x80 | ((c >> 6) & 0x3F)) << 8) | (0x80 | (c & 0x3F));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", bytes);
    return buf;
}

// The character field of a glyph line: printable ASCII quoted, a code below 256 as its own
// hexadecimal value, anything above as its UTF-8 bytes in one hexadecimal number.
std::string EngineCharField(char32_t c)
{
    char buf[16];
    // The quote character would end its own quoted field, so it falls through to the hexadecimal
    // branch and is written as 22.
    if (c > 32 && c < 127 && c != '"')
        return std::string("\"") + static_cast<char>(c) + "\"";
    if (c == 32)
        return "\" \"";
    if (c < 256) {
        std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(c));
        return buf;
    }
    return Utf8Hex(c);
}

bool WriteEngineFont(const std::filesystem::path& dir, const std::string& name, const std::string& ttf, int pixels)
{
    Face face;
    if (!Rasterise(ttf, pixels, 0, face))
        return false;
    // Must run before Pack, which reserves room by g.w. The fill array stays empty, and that is
    // how the loop below recognises a blank glyph.
    for (Glyph& g : face.glyphs)
        if (g.w == 0) // blank glyphs get a cell as wide as their advance
            g.w = std::max(1, g.advance);
    const int width = 256;
    int height = Pack(face.glyphs, width, face.lineHeight, 2);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    std::string text = "[ENGFONT]\n; " + ttf + " at " + std::to_string(pixels) + " pixels, made by make_fonts\nBitmap=" + name + ".png\n";
    for (const Glyph& g : face.glyphs) {
        // The size check keeps out widened glyphs, whose arrays don't match w. The shift puts all
        // baselines at the same height in their cells: with ascender 19 and top 15 the bitmap
        // starts 4 rows down.
        if (!g.fill.empty() && g.h > 0 && static_cast<int>(g.fill.size()) == g.w * g.h)
            Stamp(rgba, width, g, face.ascender - g.top, g.y, g.y + face.lineHeight);
        // pre + w + post equals the advance: left 1, width 10 and advance 13 give post 2. Post
        // goes negative when the bitmap reaches past the advance.
        int pre = g.left, post = g.advance - g.left - g.w;
        if (g.fill.empty() || g.h == 0)
            pre = 0, post = g.advance - g.w;
        char line[160];
        std::snprintf(line, sizeof line, "Char=%s,%d,%d,%d,%d,%d,%d\n", EngineCharField(g.code).c_str(), g.x, g.y, g.w, face.lineHeight,
                      pre, post);
        text += line;
    }
    return content::WritePng(dir / (name + ".png"), width, height, rgba) && content::WriteText(dir / (name + ".fnt"), text);
}

// Unlike the engine font, glyphs are packed as tight boxes, and their vertical place in the line
// goes into yoffset.
bool WriteBmFont(const std::filesystem::path& dir, const std::string& dataDir, const std::string& name, const std::string& ttf,
                 const std::string& faceName, int pixels, int outline, int width)
{
    Face face;
    if (!Rasterise(ttf, pixels, outline, face))
        return false;
    int height = Pack(face.glyphs, width, 0, 2);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    for (const Glyph& g : face.glyphs)
        if (g.h > 0 && g.w > 0)
            Stamp(rgba, width, g, 0, 0, height);
    const std::string page = name + "_0.png";
    char buf[512];
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + ttf + ", made by make_fonts -->\n<font>\n";
    std::snprintf(buf, sizeof buf,
                  "    <info face=\"%s\" size=\"%d\" bold=\"0\" italic=\"0\" unicode=\"1\" smooth=\"1\" aa=\"1\" spacing=\"2,2\" outline=\"%d\"/>\n"
                  "    <common lineHeight=\"%d\" base=\"%d\" scaleW=\"%d\" scaleH=\"%d\" pages=\"1\" packed=\"0\"/>\n"
                  "    <pages>\n        <page id=\"0\" file=\"%s/%s\"/>\n    </pages>\n    <chars count=\"%zu\">\n",
                  faceName.c_str(), pixels, outline, face.lineHeight, face.ascender, width, height, dataDir.c_str(), page.c_str(),
                  face.glyphs.size());
    xml += buf;
    for (const Glyph& g : face.glyphs) {
        // The outline raises ascender and top alike, so yoffset stays the same, while xoffset
        // moves left by the outline. The advance leaves the outline out, so outlines of
        // neighbouring letters may overlap.
        std::snprintf(buf, sizeof buf,
                      "        <char id=\"%u\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"%d\" yoffset=\"%d\" xadvance=\"%d\" page=\"0\" chnl=\"15\"/>\n",
                      static_cast<unsigned>(g.code), g.x, g.y, g.w, g.h, g.left, face.ascender - g.top, g.advance);
        xml += buf;
    }
    xml += "    </chars>\n</font>\n";
    return content::WritePng(dir / page, width, height, rgba) && content::WriteText(dir / (name + ".xml"), xml);
}

} // namespace

int main(int argc, char** argv)
{
    // Page files are named from the game's root folder, as the font reader opens them.
    const std::string dataDir = "Data/Fonts";
    const auto dir = content::OutputRoot(argc, argv) / dataDir;
    // The chain stops at the first font that fails, and the exit code is then 1. Files written
    // before that stay in place.
    bool ok = WriteEngineFont(dir, "fnt_main", "DejaVuSans.ttf", 20) &&
              WriteBmFont(dir, dataDir, "main", "DejaVuSans.ttf", "DejaVu Sans", 22, 0, 512) &&
              WriteBmFont(dir, dataDir, "small", "DejaVuSans.ttf", "DejaVu Sans", 15, 0, 256) &&
              WriteBmFont(dir, dataDir, "button", "DejaVuSans-Bold.ttf", "DejaVu Sans Bold", 22, 2, 512) &&
              WriteBmFont(dir, dataDir, "title", "DejaVuSerif-Bold.ttf", "DejaVu Serif Bold", 40, 2, 1024);
    return ok ? 0 : 1;
}
