// Paints the pictures of the gallery's picture puzzle and word search into
// OUT/Data/Maps/Gallery/: for each a mini-window back (512 x 384), the puzzle's picture in its
// three looks side by side (3 x 288 x 288: at home, away, hovered) and the word grid in its two
// looks (2 x 280 x 280: plain letters, lit letters), the letters set with FreeType from DejaVu;
// and the word search's line (512 x 32), white so that the game's colour tints it.
// The layouts are repeated in puzzle_gallery.res / .xml, words_gallery.res / .xml and, for the
// line, Data/main.res ("spt_word_line").
#include "GalleryGames.h"
#include "GalleryGlyphs.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kBackW = 512;
constexpr int kBackH = 384;
constexpr int kPicture = 288;
constexpr int kGrid = 5;
constexpr int kCell = 56;
constexpr int kLineW = 512;
constexpr int kLineH = 32;
constexpr float kLineHalf = 13.0f;
// Row by row; the word search's description gives the same letters in its "words".
const char32_t kLetters[kGrid * kGrid + 1] = U"NAÏVECOWLSBARKETUFQAMIYÉX";

// A framed panel: wood around, a paler inside.
Canvas PaintBack(Rgba wood, Rgba inside, std::uint32_t seed)
{
    Canvas c(kBackW, kBackH);
    for (int y = 0; y < kBackH; ++y)
        for (int x = 0; x < kBackW; ++x)
            c.At(x, y) = Shade(wood, 0.8f + 0.3f * Fbm(x * 0.05f, y * 0.012f, seed, 4));
    c.Fill(24, 24, kBackW - 24, kBackH - 24, [](float x, float y) { return SdRoundBox(x, y, 24, 24, kBackW - 24, kBackH - 24, 10); },
           [=](float x, float y) { return Shade(inside, 0.92f + 0.12f * Fbm(x * 0.02f, y * 0.02f, seed + 1u, 3)); });
    return c;
}

// The puzzle's picture: a lighthouse on a rock at sunset, shapes that tell every piece apart.
Canvas PaintPicture()
{
    Canvas c(kPicture, kPicture);
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            const float t = static_cast<float>(y) / kPicture;
            const Rgba sky = Mix(Hex(0x3a4a8a), Hex(0xf0a060), std::min(1.0f, t * 1.6f));
            const Rgba sea = Mix(Hex(0x2a6a8a), Hex(0x123a58), (t - 0.62f) * 2.6f);
            c.At(x, y) = Shade(t < 0.62f ? sky : sea, 0.9f + 0.2f * Fbm(x * 0.04f, y * 0.04f, 17u, 3));
        }
    Disc(c, 210, 150, 34, Hex(0xffd890));
    c.FillColor(0, 170, kPicture, kPicture, [](float x, float y) {
        return SdPolygon(x, y, {{0, 200}, {60, 176}, {130, 190}, {150, 240}, {100, 288}, {0, 288}});
    }, Hex(0x4a3a30));
    // The tower with its stripes and lamp.
    c.FillColor(60, 40, 110, 190, [](float x, float y) { return SdPolygon(x, y, {{70, 60}, {100, 60}, {108, 190}, {62, 190}}); },
                Hex(0xf2ece0));
    for (int i = 0; i < 3; ++i) {
        const float y0 = 80.0f + 40.0f * static_cast<float>(i);
        c.FillColor(60, y0, 110, y0 + 16, [=](float x, float y) {
            return std::max(SdPolygon(x, y, {{70, 60}, {100, 60}, {108, 190}, {62, 190}}), std::fabs(y - y0 - 8.0f) - 8.0f);
        }, Hex(0xc83a3a));
    }
    Box(c, 66, 36, 104, 62, 4, Hex(0x303040));
    Disc(c, 85, 49, 9, Hex(0xfff0a0));
    // Waves and a boat.
    for (int i = 0; i < 6; ++i) {
        const float wy = 196.0f + 14.0f * static_cast<float>(i);
        c.FillColor(140, wy - 3, kPicture, wy + 3, [=](float x, float y) { return std::fabs(y - wy - 2.0f * std::sin(x * 0.12f + i)) - 1.2f; },
                    Hex(0xdfefff, 0.5f));
    }
    c.FillColor(180, 230, 260, 252, [](float x, float y) { return SdPolygon(x, y, {{180, 232}, {260, 232}, {246, 250}, {194, 250}}); },
                Hex(0x6a3a20));
    c.FillColor(216, 190, 250, 232, [](float x, float y) { return SdPolygon(x, y, {{220, 192}, {248, 228}, {220, 228}}); },
                Hex(0xf4f0e4));
    // A thin grid so that pieces show their edges.
    for (int k = 1; k < 3; ++k) {
        const float at = static_cast<float>(k * kPicture / 3);
        c.FillColor(at - 1, 0, at + 1, kPicture, [=](float x, float) { return std::fabs(x - at) - 0.6f; }, Hex(0x000000, 0.25f));
        c.FillColor(0, at - 1, kPicture, at + 1, [=](float, float y) { return std::fabs(y - at) - 0.6f; }, Hex(0x000000, 0.25f));
    }
    return c;
}

// The three looks of the picture side by side: as painted (home), dimmed (away), brightened
// with a gold edge on every piece (hovered or selected).
Canvas PaintPictureLooks()
{
    const Canvas picture = PaintPicture();
    Canvas c(3 * kPicture, kPicture);
    const int piece = kPicture / 3;
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            const Rgba p = picture.At(x, y);
            c.At(x, y) = p;
            const float grey = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
            c.At(kPicture + x, y) = Shade(Mix(p, Rgba{grey, grey, grey, 1.0f}, 0.55f), 0.7f);
            const int ex = std::min(x % piece, piece - 1 - x % piece);
            const int ey = std::min(y % piece, piece - 1 - y % piece);
            c.At(2 * kPicture + x, y) = std::min(ex, ey) < 4 ? Hex(0xffd040) : Mix(p, Hex(0xffffff), 0.25f);
        }
    return c;
}

// The letter grid twice: plain tiles, then lit tiles (a warm tile, darker letters).
bool PaintLetters(Canvas& c)
{
    Glyphs glyphs;
    if (!glyphs.Open(30))
        return false;
    const int side = kGrid * kCell;
    for (int look = 0; look < 2; ++look)
        for (int i = 0; i < kGrid * kGrid; ++i) {
            const float x0 = static_cast<float>(look * side + (i % kGrid) * kCell);
            const float y0 = static_cast<float>((i / kGrid) * kCell);
            Box(c, x0 + 3, y0 + 3, x0 + kCell - 3, y0 + kCell - 3, 8, look ? Hex(0xf6c454) : Hex(0xf2ead8));
            if (!glyphs.Draw(c, kLetters[i], x0 + kCell / 2.0f, y0 + kCell / 2.0f + 1.0f, look ? Hex(0x7a2a10) : Hex(0x283848)))
                return false;
        }
    return true;
}

// The line drawn over a selection and a found word: the same in every column (the game
// stretches the sprite to the segment's length), a soft band across, half see-through so that
// the letters under it still read.
Canvas PaintWordLine()
{
    Canvas c(kLineW, kLineH);
    const float middle = kLineH / 2.0f;
    for (int y = 0; y < kLineH; ++y) {
        const float edge = std::fabs(static_cast<float>(y) + 0.5f - middle);
        const float a = std::clamp((kLineHalf - edge) / 3.0f, 0.0f, 1.0f) * 0.45f;
        for (int x = 0; x < kLineW; ++x)
            c.At(x, y) = Rgba{1.0f, 1.0f, 1.0f, a};
    }
    return c;
}

} // namespace

bool WriteFrameworkGames(const std::filesystem::path& folder)
{
    const Canvas puzzleBack = PaintBack(Hex(0x6a4428), Hex(0xe8dcc4), 23u);
    const Canvas wordsBack = PaintBack(Hex(0x2e4a5a), Hex(0xdce6ea), 29u);
    if (!content::WriteJpeg(folder / "puzzle_gallery_back.jpg", kBackW, kBackH, puzzleBack.ToBytes(), 88) ||
        !content::WriteJpeg(folder / "words_gallery_back.jpg", kBackW, kBackH, wordsBack.ToBytes(), 88))
        return false;
    const Canvas looks = PaintPictureLooks();
    if (!content::WritePng(folder / "puzzle_gallery_picture.png", looks.Width(), looks.Height(), looks.ToBytes()))
        return false;
    Canvas letters(2 * kGrid * kCell, kGrid * kCell);
    if (!PaintLetters(letters) ||
        !content::WritePng(folder / "words_gallery_letters.png", letters.Width(), letters.Height(), letters.ToBytes()))
        return false;
    const Canvas line = PaintWordLine();
    if (!content::WritePng(folder / "words_gallery_line.png", line.Width(), line.Height(), line.ToBytes()))
        return false;
    return true;
}
