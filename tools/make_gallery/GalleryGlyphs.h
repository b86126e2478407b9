// Letters set with FreeType from DejaVu Sans Bold, each centred on a point of a canvas (the
// word search's grid, the unscrambled words' tiles).
#pragma once

#include "../make_pictures/Raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

struct Glyphs {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    bool Open(int pixels)
    {
        if (FT_Init_FreeType(&lib))
            return false;
        const char* file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        if (FT_New_Face(lib, file, 0, &face)) {
            std::fprintf(stderr, "cannot open %s\n", file);
            return false;
        }
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        return true;
    }
    ~Glyphs()
    {
        if (face)
            FT_Done_Face(face);
        if (lib)
            FT_Done_FreeType(lib);
    }
    // The letter centred on (cx, cy).
    bool Draw(Canvas& c, char32_t code, float cx, float cy, Rgba col)
    {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER))
            return false;
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        const int left = static_cast<int>(std::lround(cx - bm.width / 2.0f));
        const int top = static_cast<int>(std::lround(cy - bm.rows / 2.0f));
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned k = 0; k < bm.width; ++k)
                c.Blend(left + static_cast<int>(k), top + static_cast<int>(r), col, bm.buffer[r * bm.pitch + k] / 255.0f);
        return true;
    }
};
