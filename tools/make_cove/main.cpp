// make_cove OUT: paints the pictures of the demo location "Cove" into OUT/Data/Maps/Cove/:
// the beach and the cave (1024 x 768 each), the inside of the boat (1024 x 768), the inside
// of the barrel shown in a mini window (512 x 384), the chart of the cove for the map between
// games (1024 x 768), the object atlas (20 cells of 128 x 128, eight to a row), the looks of
// the play screen's tool drawer, of the knife it holds and of the glint on its handle, and
// the small chart that slides in at the screen's right edge with the tab that slides it. The cell layout is repeated in the
// location's Objects.res, the picture sizes in its main.res and in Data/Gui/Hiding/Hiding.res.
#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kCell = 128;

void Box(Canvas& c, float x0, float y0, float x1, float y1, float r, Rgba col)
{
    c.FillColor(x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, r); }, col);
}

void Disc(Canvas& c, float cx, float cy, float r, Rgba col)
{
    c.FillColor(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); }, col);
}

void Oval(Canvas& c, float cx, float cy, float rx, float ry, Rgba col)
{
    c.FillColor(cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) { return SdEllipse(x, y, cx, cy, rx, ry); }, col);
}

void Line(Canvas& c, float ax, float ay, float bx, float by, float w, Rgba col)
{
    c.FillColor(std::min(ax, bx) - w, std::min(ay, by) - w, std::max(ax, bx) + w, std::max(ay, by) + w,
                [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, w); }, col);
}

void Ring(Canvas& c, float cx, float cy, float r, float w, Rgba col)
{
    c.FillColor(cx - r - w, cy - r - w, cx + r + w, cy + r + w,
                [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, r)) - w; }, col);
}

// A gradient from `top` to `bottom` over rows y0..y1 of the whole width, with a little noise.
void Band(Canvas& c, int y0, int y1, Rgba top, Rgba bottom, std::uint32_t seed)
{
    for (int y = std::max(0, y0); y < std::min(c.Height(), y1); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float t = static_cast<float>(y - y0) / static_cast<float>(std::max(1, y1 - y0));
            c.At(x, y) = Shade(Mix(top, bottom, t), 0.92f + 0.16f * Fbm(x * 0.02f, y * 0.02f, seed, 3));
        }
}

// --- Backgrounds ---

// The beach: evening sky, the sea, sand in front, the cliff with its ledge on the left and the
// dark cave mouth at its foot (the cave object stands there).
Canvas PaintBeach()
{
    Canvas c(kWidth, kHeight);
    Band(c, 0, 300, Hex(0x6a7fb8), Hex(0xf0b890), 3u);
    Band(c, 300, 470, Hex(0x3a6a90), Hex(0x2a5070), 5u);
    Band(c, 470, kHeight, Hex(0xe2c896), Hex(0xc8a46c), 7u);
    Disc(c, 760, 250, 46, Hex(0xffe2a8));
    // Foam along the shore.
    c.Fill(0, 455, kWidth - 1, 490, [](float x, float y) { return std::fabs(y - 472.0f - 6.0f * std::sin(x * 0.03f)) - 5.0f; },
           [](float, float) { return Hex(0xf4f0e8, 0.8f); });
    // The cliff on the left, with the ledge high up.
    c.Fill(0, 60, 420, 600, [](float x, float y) {
        return SdPolygon(x, y, {{0, 60}, {180, 90}, {300, 170}, {380, 360}, {420, 600}, {0, 600}});
    }, [](float x, float y) { return Shade(Hex(0x7a6a5c), 0.75f + 0.35f * Fbm(x * 0.03f, y * 0.03f, 11u, 4)); });
    Box(c, 150, 196, 330, 216, 6, Hex(0x5a4c40));
    // The cave mouth at the cliff's foot.
    Oval(c, 140, 520, 90, 80, Hex(0x1a1410));
    // Rocks on the sand.
    Oval(c, 560, 650, 60, 26, Hex(0x8a7a6a));
    Oval(c, 900, 700, 80, 30, Hex(0x7a6c5e));
    return c;
}

// The cave: dark rock walls, a pool of water and the light of the opening at the left.
Canvas PaintCave()
{
    Canvas c(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            c.At(x, y) = Shade(Hex(0x3a3230), 0.6f + 0.5f * Fbm(x * 0.01f, y * 0.012f, 21u, 5));
    Band(c, 560, kHeight, Hex(0x4a4038), Hex(0x2e2824), 23u);
    Oval(c, 620, 600, 260, 60, Hex(0x1e3a4c));
    Oval(c, 620, 596, 200, 40, Hex(0x2a5068, 0.8f));
    // A glow where daylight comes in.
    c.Fill(0, 300, 260, 680, [](float x, float y) { return SdEllipse(x, y, 90, 500, 150, 170); },
           [](float x, float y) {
               const float k = 1.0f - std::clamp(std::hypot((x - 90.0f) / 150.0f, (y - 500.0f) / 170.0f), 0.0f, 1.0f);
               return Hex(0xf0d8a0, 0.5f * k);
           });
    return c;
}

// Inside the boat: planks seen from above, a bench and a coil of rope in the bow.
Canvas PaintBoatInside()
{
    Canvas c(kWidth, kHeight);
    Band(c, 0, kHeight, Hex(0x2a5070), Hex(0x1a3a58), 31u);
    c.Fill(80, 40, 944, 728, [](float x, float y) { return SdEllipse(x, y, 512, 384, 430, 330); },
           [](float x, float y) {
               const float seam = std::fabs(std::fmod(y, 46.0f) - 23.0f) > 21.0f ? 0.6f : 1.0f;
               return Shade(Hex(0x9a6a40), (0.8f + 0.3f * Fbm(x * 0.02f, y * 0.2f, 33u, 3)) * seam);
           });
    Box(c, 140, 360, 884, 410, 6, Hex(0x6a4428));
    Ring(c, 800, 200, 40, 8, Hex(0xc8b080));
    return c;
}

// Inside the barrel, for the mini window: the dark staves and the bottom seen from above.
Canvas PaintBarrelInside()
{
    Canvas c(512, 384);
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) {
            const float stave = std::fabs(std::fmod(static_cast<float>(x), 48.0f) - 24.0f) > 22.0f ? 0.55f : 1.0f;
            c.At(x, y) = Shade(Hex(0x6a4a2c), (0.75f + 0.35f * Fbm(x * 0.03f, y * 0.1f, 41u, 3)) * stave);
        }
    Oval(c, 256, 200, 200, 150, Hex(0x3a2818));
    Ring(c, 256, 200, 200, 8, Hex(0x5a5a5a));
    return c;
}

// The chart of the cove for the map between games: parchment, the coast line, the beach.
Canvas PaintChart()
{
    Canvas c(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            c.At(x, y) = Shade(Hex(0xd9c390), 0.9f + 0.15f * Fbm(x * 0.01f, y * 0.01f, 51u, 4));
    c.Fill(0, 0, kWidth - 1, kHeight - 1, [](float x, float y) {
        return SdPolygon(x, y, {{0, 0}, {1024, 0}, {1024, 200}, {700, 260}, {520, 420}, {300, 520}, {0, 560}});
    }, [](float x, float y) { return Shade(Hex(0x7fa0b0), 0.9f + 0.15f * Fbm(x * 0.02f, y * 0.02f, 53u, 3)); });
    for (int i = 0; i < 6; ++i)
        Line(c, 120.0f + i * 140.0f, 120.0f + (i % 2) * 40.0f, 170.0f + i * 140.0f, 120.0f + (i % 2) * 40.0f, 2.0f, Hex(0x4a6a80));
    // The compass rose.
    Ring(c, 880, 620, 50, 3, Hex(0x5a3a20));
    Line(c, 880, 560, 880, 680, 3, Hex(0x5a3a20));
    Line(c, 820, 620, 940, 620, 3, Hex(0x5a3a20));
    return c;
}

// --- The object atlas ---

void Pearl(Canvas& c, float ox, float oy)
{
    Oval(c, ox + 64, oy + 84, 40, 14, Hex(0xb08858));
    c.Fill(ox + 36, oy + 40, ox + 92, oy + 96, [=](float x, float y) { return SdCircle(x, y, ox + 64, oy + 68, 24); },
           [=](float x, float y) {
               const float k = 1.0f - std::clamp(std::hypot(x - ox - 56, y - oy - 60) / 34.0f, 0.0f, 1.0f);
               return Mix(Hex(0xc8c0d8), Hex(0xffffff), k);
           });
}

void Hook(Canvas& c, float ox, float oy)
{
    const Rgba iron = Hex(0x505860);
    Line(c, ox + 64, oy + 16, ox + 64, oy + 84, 6, iron);
    Ring(c, ox + 64, oy + 14, 8, 3, iron);
    c.FillColor(ox + 20, oy + 60, ox + 108, oy + 116, [=](float x, float y) {
        const float ring = std::fabs(SdCircle(x, y, ox + 64, oy + 84, 28)) - 5.0f;
        return y < oy + 84 ? std::max(ring, std::fabs(x - ox - 64) - 60.0f + (oy + 84 - y) * 3.0f) : ring;
    }, iron);
}

void Rope(Canvas& c, float ox, float oy)
{
    for (int i = 0; i < 4; ++i)
        Ring(c, ox + 64, oy + 70, 40.0f - i * 9.0f, 4.5f, Shade(Hex(0xc8a060), 1.0f - i * 0.08f));
    // The knot in the middle: a click in the middle of the icon finds the rope.
    Disc(c, ox + 64, oy + 68, 9.0f, Shade(Hex(0xc8a060), 0.7f));
}

void Grapnel(Canvas& c, float ox, float oy)
{
    for (int i = 0; i < 3; ++i)
        Ring(c, ox + 40, oy + 44, 28.0f - i * 8.0f, 4.0f, Hex(0xc8a060));
    Line(c, ox + 60, oy + 60, ox + 96, oy + 96, 5, Hex(0x505860));
    Ring(c, ox + 96, oy + 100, 16, 4, Hex(0x505860));
}

// The ledge; before the grapnel pulls it down, a heap of seaweed on it hides the third pearl.
void Ledge(Canvas& c, float ox, float oy, bool roped)
{
    Box(c, ox + 8, oy + 40, ox + 120, oy + 64, 8, Hex(0x6a5a4c));
    Box(c, ox + 14, oy + 36, ox + 114, oy + 44, 4, Hex(0x8a7a6a));
    if (!roped)
        c.Fill(ox + 12, oy + 4, ox + 116, oy + 48, [=](float x, float y) { return SdEllipse(x, y, ox + 64, oy + 30, 52, 26); },
               [=](float x, float y) { return Shade(Hex(0x4a6a3a), 0.75f + 0.4f * Fbm(x * 0.15f, y * 0.15f, 71u, 3)); });
    if (roped) {
        Line(c, ox + 40, oy + 60, ox + 40, oy + 118, 3, Hex(0xc8a060));
        Ring(c, ox + 40, oy + 50, 8, 3, Hex(0x505860));
    }
}

void Boat(Canvas& c, float ox, float oy, bool searched)
{
    c.FillColor(ox + 4, oy + 60, ox + 124, oy + 110, [=](float x, float y) {
        return SdPolygon(x, y, {{ox + 4, oy + 62}, {ox + 124, oy + 62}, {ox + 104, oy + 108}, {ox + 22, oy + 108}});
    }, Hex(0x3a6a50));
    Box(c, ox + 4, oy + 58, ox + 124, oy + 66, 3, Hex(0xe8e0d0));
    Line(c, ox + 70, oy + 60, ox + 100, oy + 20, 3, Hex(0x7a5a3a));
    if (!searched)
        Disc(c, ox + 48, oy + 56, 6, Hex(0xfff4b0));
}

void Barrel(Canvas& c, float ox, float oy)
{
    c.Fill(ox + 24, oy + 16, ox + 104, oy + 120, [=](float x, float y) { return SdEllipse(x, y, ox + 64, oy + 68, 40, 52); },
           [=](float x, float y) {
               const float stave = std::fabs(std::fmod(x - ox, 14.0f) - 7.0f) > 6.0f ? 0.65f : 1.0f;
               return Shade(Hex(0x8a5a30), (0.85f + 0.25f * Fbm(x * 0.05f, y * 0.2f, 61u, 3)) * stave);
           });
    Box(c, ox + 26, oy + 36, ox + 102, oy + 42, 2, Hex(0x5a5a5a));
    Box(c, ox + 26, oy + 94, ox + 102, oy + 100, 2, Hex(0x5a5a5a));
}

void CaveMouth(Canvas& c, float ox, float oy)
{
    Oval(c, ox + 64, oy + 66, 54, 50, Hex(0x0e0a08, 0.9f));
    Ring(c, ox + 64, oy + 66, 54, 4, Hex(0x5a4c40));
}

void CaveExit(Canvas& c, float ox, float oy)
{
    c.Fill(ox + 8, oy + 16, ox + 120, oy + 124, [=](float x, float y) { return SdEllipse(x, y, ox + 64, oy + 74, 54, 52); },
           [=](float x, float y) {
               const float k = 1.0f - std::clamp(std::hypot(x - ox - 64, y - oy - 74) / 54.0f, 0.0f, 1.0f);
               return Mix(Hex(0x8a7a60), Hex(0xfff0c8), k);
           });
}

void Skiff(Canvas& c, float ox, float oy)
{
    c.FillColor(ox + 4, oy + 70, ox + 124, oy + 112, [=](float x, float y) {
        return SdPolygon(x, y, {{ox + 4, oy + 72}, {ox + 124, oy + 72}, {ox + 100, oy + 110}, {ox + 26, oy + 110}});
    }, Hex(0x8a3a2a));
    Line(c, ox + 64, oy + 72, ox + 64, oy + 12, 3, Hex(0x5a4030));
    FillPolygon(c, {{ox + 68, oy + 16}, {ox + 68, oy + 66}, {ox + 112, oy + 66}}, Hex(0xf0ece0));
}

void Lamp(Canvas& c, float ox, float oy)
{
    Box(c, ox + 44, oy + 40, ox + 84, oy + 100, 6, Hex(0x3a3a3a));
    Box(c, ox + 50, oy + 48, ox + 78, oy + 92, 4, Hex(0xffd880));
    Ring(c, ox + 64, oy + 30, 12, 3, Hex(0x3a3a3a));
}

void Chart(Canvas& c, float ox, float oy)
{
    Box(c, ox + 20, oy + 34, ox + 108, oy + 96, 4, Hex(0xe8d8a8));
    Line(c, ox + 30, oy + 80, ox + 70, oy + 50, 2, Hex(0x7a4a2a));
    Line(c, ox + 70, oy + 50, ox + 96, oy + 62, 2, Hex(0x7a4a2a));
    Line(c, ox + 88, oy + 56, ox + 100, oy + 68, 2, Hex(0xc83a30));
    Line(c, ox + 100, oy + 56, ox + 88, oy + 68, 2, Hex(0xc83a30));
}

void Oar(Canvas& c, float ox, float oy)
{
    Line(c, ox + 16, oy + 112, ox + 80, oy + 48, 4, Hex(0xa07848));
    c.FillColor(ox + 70, oy + 10, ox + 120, oy + 60, [=](float x, float y) {
        return SdSegment(x, y, ox + 80, oy + 48, ox + 108, oy + 20, 12);
    }, Hex(0xb88a58));
}

void Flask(Canvas& c, float ox, float oy)
{
    Oval(c, ox + 64, oy + 80, 30, 34, Hex(0x5a8a6a));
    Box(c, ox + 56, oy + 24, ox + 72, oy + 52, 3, Hex(0x5a8a6a));
    Box(c, ox + 54, oy + 16, ox + 74, oy + 26, 3, Hex(0x8a6a40));
}

void SignetRing(Canvas& c, float ox, float oy)
{
    Ring(c, ox + 64, oy + 72, 26, 6, Hex(0xe0b040));
    Oval(c, ox + 64, oy + 42, 14, 10, Hex(0xc83a50));
}

void Spoon(Canvas& c, float ox, float oy)
{
    Line(c, ox + 24, oy + 104, ox + 76, oy + 52, 4, Hex(0xc0c4c8));
    Oval(c, ox + 88, oy + 40, 18, 24, Hex(0xd0d4d8));
}

// The net hung across the cave's wall; cut, its halves hang down at the sides.
void Net(Canvas& c, float ox, float oy, bool cut)
{
    const Rgba cord = Hex(0xb8a878);
    Line(c, ox + 8, oy + 12, ox + 120, oy + 12, 3, Hex(0x6a5030));
    if (!cut) {
        for (int i = 0; i <= 6; ++i) {
            const float x = ox + 12 + i * 17.0f;
            Line(c, x, oy + 14, x + 6, oy + 116, 1.5f, cord);
        }
        for (int j = 1; j <= 5; ++j) {
            const float y = oy + 12 + j * 20.0f;
            Line(c, ox + 12, y, ox + 120, y + 4, 1.5f, cord);
        }
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? ox + 10 : ox + 96;
        for (int i = 0; i < 3; ++i)
            Line(c, x0 + i * 8.0f, oy + 14, x0 + i * 8.0f + (side == 0 ? 4.0f : -4.0f), oy + 110, 1.5f, cord);
        for (int j = 1; j <= 4; ++j)
            Line(c, x0, oy + 12 + j * 22.0f, x0 + 18, oy + 14 + j * 22.0f, 1.5f, cord);
    }
}

using Painter = void (*)(Canvas&, float, float);

Canvas PaintObjects()
{
    Canvas c(8 * kCell, 3 * kCell);
    const Painter cells[20] = {
        Pearl, Hook, Rope, Grapnel,
        [](Canvas& k, float x, float y) { Ledge(k, x, y, false); }, [](Canvas& k, float x, float y) { Ledge(k, x, y, true); },
        [](Canvas& k, float x, float y) { Boat(k, x, y, false); }, [](Canvas& k, float x, float y) { Boat(k, x, y, true); },
        Barrel, CaveMouth, CaveExit, Skiff, Lamp, Chart, Oar, Flask, SignetRing, Spoon,
        [](Canvas& k, float x, float y) { Net(k, x, y, false); }, [](Canvas& k, float x, float y) { Net(k, x, y, true); }};
    for (int i = 0; i < 20; ++i)
        cells[i](c, static_cast<float>((i % 8) * kCell), static_cast<float>((i / 8) * kCell));
    return c;
}

// --- The play screen's tool drawer (128 x 96) and the knife in it (96 x 64) ---

// A sea chest's drawer seen from the front: closed, its front and handle; open, pulled out
// with the dark tray inside, where the knife lies.
Canvas PaintDrawer(bool open)
{
    Canvas c(128, 96);
    const auto wood = [](float x, float y) { return Shade(Hex(0x8a5a30), 0.8f + 0.3f * Fbm(x * 0.08f, y * 0.3f, 81u, 3)); };
    c.Fill(2, 14, 125, 93, [](float x, float y) { return SdRoundBox(x, y, 4, 16, 123, 91, 6); }, wood);
    Box(c, 4, 14, 123, 20, 3, Hex(0x5a3a1c));
    if (open) {
        Box(c, 12, 4, 115, 58, 4, Hex(0x6a4424));
        Box(c, 18, 8, 109, 54, 3, Hex(0x2a1a10));
    }
    Box(c, 10, open ? 58 : 34, 117, open ? 90 : 86, 4, Shade(Hex(0x9a6a3a), 0.95f));
    Box(c, 50, open ? 70 : 56, 78, open ? 78 : 64, 3, Hex(0xc8a050));
    for (float x : {8.0f, 112.0f})
        Disc(c, x + 4, 88, 3, Hex(0x505860));
    return c;
}

Canvas PaintKnife(bool hover)
{
    Canvas c(96, 64);
    if (hover)
        c.Fill(0, 0, 95, 63, [](float x, float y) { return SdEllipse(x, y, 48, 32, 46, 26); },
               [](float x, float y) {
                   const float k = 1.0f - std::clamp(std::hypot((x - 48.0f) / 46.0f, (y - 32.0f) / 26.0f), 0.0f, 1.0f);
                   return Hex(0xfff0b0, 0.6f * k);
               });
    Box(c, 10, 28, 42, 40, 5, Hex(0x5a3a20));
    Box(c, 40, 26, 46, 42, 2, Hex(0x808890));
    c.FillColor(44, 24, 90, 40, [](float x, float y) {
        return SdPolygon(x, y, {{46, 28}, {78, 27}, {90, 32}, {78, 37}, {46, 37}});
    }, Hex(0xd0d4d8));
    Line(c, 48, 29, 80, 29, 1, Hex(0xf4f6f8));
    return c;
}

// The small chart of the side panel, 256 x 192: the chart of the map between games drawn at a
// quarter of its size on a framed sheet, the cave marked with a red cross.
Canvas PaintChartPanel()
{
    const Canvas chart = PaintChart();
    Canvas c(256, 192);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
            Rgba sum{0, 0, 0, 0};
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const Rgba& p = chart.At(x * 4 + i, y * 4 + j);
                    sum = {sum.r + p.r / 16, sum.g + p.g / 16, sum.b + p.b / 16, sum.a + p.a / 16};
                }
            c.At(x, y) = sum;
        }
    // Clear outside the frame's rounded corners.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            if (SdRoundBox(x + 0.5f, y + 0.5f, 0, 0, 256, 192, 9) > 0.0f)
                c.At(x, y) = Rgba{0, 0, 0, 0};
    c.FillColor(0, 0, 255, 191, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 3, 3, 252, 188, 6)) - 3.0f; },
                Hex(0x6a4424));
    Line(c, 50, 85, 62, 97, 3, Hex(0xc83a30));
    Line(c, 62, 85, 50, 97, 3, Hex(0xc83a30));
    return c;
}

// The tab at the screen's right edge, 32 x 64: a wooden tab with a rolled chart on it.
Canvas PaintChartTab(bool hover)
{
    Canvas c(32, 64);
    Box(c, 2, 2, 40, 61, 8, Shade(Hex(0x8a5a30), hover ? 1.2f : 1.0f));
    Box(c, 9, 14, 27, 50, 3, Hex(0xe8d8a8));
    Line(c, 12, 22, 24, 22, 1, Hex(0x7a4a2a));
    Line(c, 12, 32, 22, 32, 1, Hex(0x7a4a2a));
    Line(c, 12, 42, 24, 42, 1, Hex(0xc83a30));
    return c;
}

// A small four-pointed glint, 24 x 24, that turns over the drawer's brass handle.
Canvas PaintGlint()
{
    Canvas c(24, 24);
    c.Fill(0, 0, 23, 23, [](float x, float y) {
        const float dx = std::fabs(x - 12.0f);
        const float dy = std::fabs(y - 12.0f);
        return std::min(dx * 4.0f + dy, dy * 4.0f + dx) - 11.0f;
    }, [](float x, float y) {
        const float k = 1.0f - std::clamp(std::hypot(x - 12.0f, y - 12.0f) / 12.0f, 0.0f, 1.0f);
        return Hex(0xfff4c0, 0.4f + 0.6f * k);
    });
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    const auto root = content::OutputRoot(argc, argv);
    const auto folder = root / "Data" / "Maps" / "Cove";
    struct Job { const char* file; Canvas (*paint)(); };
    const Job pictures[] = {{"cove_beach_back.jpg", PaintBeach},   {"cove_cave_back.jpg", PaintCave},
                            {"cove_boat_back.jpg", PaintBoatInside}, {"cove_barrel_back.jpg", PaintBarrelInside},
                            {"cove_chart.jpg", PaintChart}};
    for (const Job& j : pictures) {
        const Canvas c = j.paint();
        if (!content::WriteJpeg(folder / j.file, c.Width(), c.Height(), c.ToBytes(), 85))
            return 1;
    }
    const Canvas objects = PaintObjects();
    if (!content::WritePng(folder / "cove_objects.png", objects.Width(), objects.Height(), objects.ToBytes()))
        return 1;
    struct Look { const char* file; Canvas canvas; };
    const Look looks[] = {{"cove_drawer_closed.png", PaintDrawer(false)}, {"cove_drawer_open.png", PaintDrawer(true)},
                          {"cove_knife.png", PaintKnife(false)},          {"cove_knife_hover.png", PaintKnife(true)},
                          {"cove_chart_panel.png", PaintChartPanel()},    {"cove_chart_tab.png", PaintChartTab(false)},
                          {"cove_chart_tab_hover.png", PaintChartTab(true)}, {"cove_glint.png", PaintGlint()}};
    for (const Look& l : looks)
        if (!content::WritePng(folder / l.file, l.canvas.Width(), l.canvas.Height(), l.canvas.ToBytes()))
            return 1;
    return 0;
}
