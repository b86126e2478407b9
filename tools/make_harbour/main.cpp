// make_harbour OUT: paints the pictures of the demo location "Harbour" into
// OUT/Data/Maps/Harbour/: the wide background (1640 x 768, wider than the design screen so
// that the scene pans), the object atlas (17 cells of 128 x 128, eight to a row), the gull's eight flight
// frames (64 x 64 each) and the lighthouse glow. The cell layout is repeated in the
// location's Objects.res, the background's size in its main.res and main.xml.
#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"
#include "Variants.h"

#include <cmath>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kBackWidth = 1640;
constexpr int kBackHeight = 768;
// The painters below use fixed offsets made for 128, so another value moves the cells without
// scaling what is in them.
constexpr int kCell = 128;

void Glow(Canvas& c, float cx, float cy, float r, Rgba col)
{
    c.Fill(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); },
           [=](float x, float y) {
               // Falls from 1 in the middle to 0 at r, and the clamp holds it at 0 for rim pixels
               // just outside. r must be above zero, as it divides.
               float k = 1.0f - std::clamp(std::hypot(x - cx, y - cy) / r, 0.0f, 1.0f);
               // The square makes the light fade quickly near the middle and softly at the rim:
               // with an alpha of 0.8, a point halfway out gets 0.8 * 0.25 = 0.2.
               return Rgba{col.r, col.g, col.b, col.a * k * k};
           });
}

void Box(Canvas& c, float x0, float y0, float x1, float y1, float r, Rgba col)
{
    c.FillColor(x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, r); }, col);
}

// w is half the thickness, and the filled area grows by the same amount. Variants.cpp has its own
// Box, Line and Buoy; the unnamed namespaces keep the two sets apart when linking.
void Line(Canvas& c, float ax, float ay, float bx, float by, float w, Rgba col)
{
    c.FillColor(std::min(ax, bx) - w, std::min(ay, by) - w, std::max(ax, bx) + w, std::max(ay, by) + w,
                [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, w); }, col);
}

// Planks: a box of wood with a grain and dark seams every `seam` pixels.
void Planks(Canvas& c, float x0, float y0, float x1, float y1, float seam, bool vertical, Rgba wood, std::uint32_t seed)
{
    // The noise reads canvas coordinates, not ones relative to the box, so the same seed gives a
    // different grain at another place.
    c.Fill(x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, 2); }, [=](float x, float y) {
        // `vertical` means boards standing upright: the seams are then counted along x. seam must
        // not be zero, since fmod by zero yields no number.
        float along = vertical ? x - x0 : y - y0;
        // Noise changes ten times faster across a board than along it, which draws the grain out
        // lengthwise.
        float grain = Fbm(vertical ? x * 0.2f : x * 0.02f, vertical ? y * 0.02f : y * 0.2f, seed, 3);
        // True within 1.5 pixels of a seam on either side. For a seam of 22 the test is |m - 11| >
        // 9.5, so m below 1.5 or above 20.5 is darkened to 0.55.
        float edge = std::fabs(std::fmod(along, seam) - seam * 0.5f) > seam * 0.5f - 1.5f ? 0.55f : 1.0f;
        return Shade(wood, (0.8f + 0.35f * grain) * edge);
    });
}

// --- The background ---

Canvas PaintBackground()
{
    Canvas c(kBackWidth, kBackHeight);
    const float horizon = 380.0f;
    for (int y = 0; y < kBackHeight; ++y)
        for (int x = 0; x < kBackWidth; ++x) {
            if (y < horizon)
                c.At(x, y) = Mix(Hex(0x7fb4e0), Hex(0xf4d8a8), y / horizon);
            else {
                float t = (y - horizon) / (kBackHeight - horizon);
                // The product of two sines stays within 0.04 either way, so the sea's brightness
                // moves between 0.96 and 1.04 and the ripples come and go down the screen.
                float ripple = 0.04f * std::sin(x * 0.045f + y * 0.3f) * std::sin(y * 0.11f);
                c.At(x, y) = Shade(Mix(Hex(0x3c7fa0), Hex(0x163a58), t), 1.0f + ripple);
            }
        }
    Glow(c, 1180, 150, 120, Hex(0xfff4c8, 0.8f));
    c.FillColor(1130, 100, 1230, 200, [](float x, float y) { return SdCircle(x, y, 1180, 150, 40); }, Hex(0xfff8e0));
    // Distant hills along the horizon.
    c.Fill(0, 250, kBackWidth - 1, horizon, [=](float x, float y) {
        // The two weights add up to 1, so the ridge rises at most 85 above the horizon, to y =
        // 295, well inside a fill that begins at 250. The result is negative below the ridge,
        // which makes the hill solid down to the horizon.
        float ridge = horizon - 40.0f - 45.0f * (0.6f * std::sin(x * 0.004f + 1.0f) + 0.4f * std::sin(x * 0.011f));
        return ridge - y;
    }, [](float x, float y) { return Shade(Hex(0x6d8f7a), 0.9f + 0.2f * Fbm(x * 0.01f, y * 0.01f, 3u, 3)); });
    // The warehouse on the left: walls, roof and the dark doorway the door object covers.
    Planks(c, 60, 190, 470, 540, 22, true, Hex(0x8a5a38), 5u);
    // The eaves stick out 20 pixels past the walls on both sides, and the roof's base lies 10
    // pixels below the top of the walls so that no sky shows between them.
    FillPolygon(c, {{40, 200}, {265, 90}, {490, 200}}, Hex(0x7a2e24));
    Box(c, 198, 414, 282, 540, 4, Hex(0x20140c));
    Box(c, 100, 260, 170, 330, 3, Hex(0x2a3440));
    Box(c, 360, 260, 430, 330, 3, Hex(0x2a3440));
    // The pier: planks on posts across the middle of the scene.
    for (float x = 220; x < 1420; x += 120)
        Box(c, x, 580, x + 18, 700, 3, Hex(0x4a3020));
    // Painted after the posts, which start at y = 580, so the deck hides their top 10 pixels. It
    // is 1240 long with a seam every 40, which gives 31 whole boards.
    Planks(c, 200, 540, 1440, 590, 40, true, Hex(0xa07448), 9u);
    // A moored boat.
    c.Fill(650, 430, 1110, 560, [](float x, float y) {
        // The hull comes after the pier on purpose: its lowest part, y 540 to 555, lies over the
        // planks and puts the boat in front.
        return SdPolygon(x, y, {{660, 470}, {1100, 470}, {1040, 555}, {720, 555}});
    }, [](float x, float y) { return Shade(Hex(0x3a5a7a), 0.85f + 0.25f * Fbm(x * 0.03f, y * 0.05f, 13u, 3)); });
    // Covers the hull's upper edge at y = 470; the mast, drawn next, starts from this rail.
    Box(c, 660, 462, 1100, 474, 3, Hex(0xe8e0d0));
    Line(c, 880, 470, 880, 230, 5, Hex(0x5a4030));
    FillPolygon(c, {{888, 240}, {888, 450}, {1030, 450}}, Hex(0xf0ece0));
    // The lighthouse on its rock at the right.
    c.Fill(1420, 440, 1640, 768, [](float x, float y) { return SdEllipse(x, y, 1540, 560, 120, 90); },
           [](float x, float y) { return Shade(Hex(0x5c5650), 0.8f + 0.3f * Fbm(x * 0.04f, y * 0.04f, 17u, 3)); });
    // The foot at y = 500 lies inside the rock painted just before, so the tower seems to grow out
    // of it. Its bands are 55 high and the tower 330, so six fit: y = 230 gives 60 / 55 = 1, odd
    // and so red.
    c.Fill(1490, 150, 1590, 500, [](float x, float y) {
        return SdPolygon(x, y, {{1505, 170}, {1575, 170}, {1590, 500}, {1490, 500}});
    }, [](float, float y) { return (static_cast<int>(y - 170) / 55) % 2 ? Hex(0xc83a30) : Hex(0xf4f0e8); });
    // The lamp house reaches two pixels below the tower's top at 170 to close the joint; the roof
    // overlaps it in the same way at 122.
    Box(c, 1500, 120, 1580, 172, 6, Hex(0x303840));
    Box(c, 1510, 128, 1570, 164, 4, Hex(0xffe8a0));
    FillPolygon(c, {{1495, 122}, {1540, 90}, {1585, 122}}, Hex(0x303840));
    return c;
}

// --- The object atlas ---

using Painter = void (*)(Canvas&, float, float);

// Body and brass band are the same in both states and sit at the same offsets, so swapping the two
// sprites at one position moves only the lid.
void Chest(Canvas& c, float ox, float oy, bool open)
{
    Planks(c, ox + 16, oy + 58, ox + 112, oy + 112, 18, false, Hex(0x8a5224), 21u);
    Box(c, ox + 14, oy + 80, ox + 114, oy + 88, 2, Hex(0xc8a040));
    if (open) {
        c.FillColor(ox + 16, oy + 20, ox + 112, oy + 62,
                    [=](float x, float y) { return SdPolygon(x, y, {{ox + 18, oy + 58}, {ox + 26, oy + 18}, {ox + 104, oy + 18}, {ox + 110, oy + 58}}); },
                    Hex(0x4a2a14));
        // Coins of radius 8 stand 18 apart. They are painted after the body and reach down to oy +
        // 64, over its top edge at oy + 58, so they look heaped in the chest.
        for (int i = 0; i < 4; ++i)
            c.FillColor(ox + 30 + i * 18, oy + 46, ox + 48 + i * 18, oy + 64,
                        [=](float x, float y) { return SdCircle(x, y, ox + 39 + i * 18, oy + 56, 8); }, Hex(0xf0c840));
    } else {
        c.Fill(ox + 16, oy + 30, ox + 112, oy + 60, [=](float x, float y) { return SdRoundBox(x, y, ox + 16, oy + 30, ox + 112, oy + 60, 14); },
               [](float x, float y) { return Shade(Hex(0x9a6230), 0.85f + 0.3f * Fbm(x * 0.05f, y * 0.2f, 22u, 3)); });
        // Last, because the lock has to lie across the joint between lid and body.
        Box(c, ox + 58, oy + 52, ox + 70, oy + 68, 2, Hex(0xe0c050));
    }
}

void Door(Canvas& c, float ox, float oy, bool open)
{
    // Open, only the swung panel is drawn: the background's doorway and what lies in it show.
    if (open) {
        // The free edge runs from 8 to 120 and the hinged one from 4 to 124; the shorter side
        // makes the panel look turned away.
        c.FillColor(ox + 4, oy + 4, ox + 34, oy + 124,
                    [=](float x, float y) { return SdPolygon(x, y, {{ox + 6, oy + 4}, {ox + 30, oy + 8}, {ox + 30, oy + 120}, {ox + 6, oy + 124}}); },
                    Hex(0x6a4428));
    } else {
        Planks(c, ox + 24, oy + 4, ox + 104, oy + 124, 16, true, Hex(0x6a4428), 31u);
        Line(c, ox + 28, oy + 30, ox + 100, oy + 30, 3, Hex(0x2a2a2a));
        Line(c, ox + 28, oy + 96, ox + 100, oy + 96, 3, Hex(0x2a2a2a));
        c.FillColor(ox + 84, oy + 58, ox + 96, oy + 70, [=](float x, float y) { return SdCircle(x, y, ox + 90, oy + 64, 5); }, Hex(0xd0b040));
    }
}

// As with the chest, the body is common to both states and the rest is laid over it, so the two
// cells line up.
void Crate(Canvas& c, float ox, float oy, bool open)
{
    Planks(c, ox + 18, oy + 40, ox + 110, oy + 116, 19, false, Hex(0xb08850), 41u);
    if (open) {
        Box(c, ox + 24, oy + 44, ox + 104, oy + 60, 2, Hex(0x3a2818));
        Planks(c, ox + 40, oy + 8, ox + 120, oy + 26, 18, false, Hex(0xb08850), 42u);
        // Three fruits of radius 11 set 22 apart just touch. Their lower edge, oy + 55, stays
        // inside the dark opening that ends at oy + 60.
        for (int i = 0; i < 3; ++i)
            c.FillColor(ox + 34 + i * 22, oy + 30, ox + 58 + i * 22, oy + 56,
                        [=](float x, float y) { return SdCircle(x, y, ox + 46 + i * 22, oy + 44, 11); }, Hex(0xe05a30));
    } else {
        Line(c, ox + 22, oy + 44, ox + 106, oy + 112, 4, Hex(0x7a5a30));
        Line(c, ox + 106, oy + 44, ox + 22, oy + 112, 4, Hex(0x7a5a30));
    }
}

void Anchor(Canvas& c, float ox, float oy)
{
    const Rgba iron = Hex(0x3a4450);
    c.FillColor(ox + 50, oy + 8, ox + 78, oy + 36, [=](float x, float y) { return std::fabs(SdCircle(x, y, ox + 64, oy + 22, 10)) - 3.5f; }, iron);
    Line(c, ox + 64, oy + 32, ox + 64, oy + 110, 6, iron);
    Line(c, ox + 44, oy + 46, ox + 84, oy + 46, 5, iron);
    c.FillColor(ox + 20, oy + 70, ox + 108, oy + 120, [=](float x, float y) {
        float ring = std::fabs(SdCircle(x, y, ox + 64, oy + 72, 40)) - 5.0f;
        // The large value means far outside, which drops the upper part of the ring and leaves
        // only the curved arms below oy + 80. The shank ends at oy + 110, within the arc, so the
        // pieces join.
        return y < oy + 80 ? 1e3f : ring;
    }, iron);
}

void Compass(Canvas& c, float ox, float oy)
{
    c.FillColor(ox + 16, oy + 16, ox + 112, oy + 112, [=](float x, float y) { return SdCircle(x, y, ox + 64, oy + 64, 44); }, Hex(0xb88a30));
    // The smaller face over the brass disc leaves a rim of 8 pixels. Both halves of the needle
    // share their base at the middle and reach 34 up and down.
    c.FillColor(ox + 24, oy + 24, ox + 104, oy + 104, [=](float x, float y) { return SdCircle(x, y, ox + 64, oy + 64, 36); }, Hex(0xf4ecd8));
    FillPolygon(c, {{ox + 64, oy + 30}, {ox + 72, oy + 64}, {ox + 56, oy + 64}}, Hex(0xc83020));
    FillPolygon(c, {{ox + 64, oy + 98}, {ox + 72, oy + 64}, {ox + 56, oy + 64}}, Hex(0x303840));
}

void Spyglass(Canvas& c, float ox, float oy)
{
    Line(c, ox + 18, oy + 96, ox + 60, oy + 62, 12, Hex(0x6a4020));
    // Each tube is thinner than the last and starts two pixels before the previous one ends, so
    // the joints have no gaps.
    Line(c, ox + 58, oy + 64, ox + 92, oy + 36, 9, Hex(0xc8a040));
    Line(c, ox + 90, oy + 38, ox + 112, oy + 20, 7, Hex(0xd8b860));
}

void Fish(Canvas& c, float ox, float oy)
{
    // The shade goes from light at the back, oy + 44, to dark at the belly, oy + 84, the ellipse's
    // full height of 40. The tail takes the dark end of the same blend.
    c.Fill(ox + 10, oy + 40, ox + 100, oy + 90, [=](float x, float y) { return SdEllipse(x, y, ox + 58, oy + 64, 40, 20); },
           [=](float, float y) { return Mix(Hex(0x9ab8c8), Hex(0x4a6a80), (y - oy - 44) / 40.0f); });
    FillPolygon(c, {{ox + 94, oy + 64}, {ox + 120, oy + 42}, {ox + 120, oy + 86}}, Hex(0x4a6a80));
    c.FillColor(ox + 30, oy + 54, ox + 42, oy + 66, [=](float x, float y) { return SdCircle(x, y, ox + 36, oy + 60, 4); }, Hex(0x101010));
}

void Bottle(Canvas& c, float ox, float oy)
{
    c.FillColor(ox + 36, oy + 40, ox + 92, oy + 120, [=](float x, float y) { return SdRoundBox(x, y, ox + 40, oy + 50, ox + 88, oy + 118, 14); },
                Hex(0x3a8a50, 0.85f));
    Box(c, ox + 56, oy + 14, ox + 72, oy + 54, 4, Hex(0x3a8a50, 0.85f));
    // The cork is painted over the neck's upper end, which starts at oy + 14, because the glass is
    // slightly see-through and would otherwise show through it.
    Box(c, ox + 55, oy + 8, ox + 73, oy + 20, 3, Hex(0x8a6a40));
    Box(c, ox + 50, oy + 70, ox + 78, oy + 96, 2, Hex(0xf0e4c0));
}

void Shell(Canvas& c, float ox, float oy)
{
    c.Fill(ox + 14, oy + 20, ox + 114, oy + 110, [=](float x, float y) {
        return SdPolygon(x, y, {{ox + 64, oy + 106}, {ox + 16, oy + 52}, {ox + 40, oy + 24}, {ox + 88, oy + 24}, {ox + 112, oy + 52}});
    }, [=](float x, float y) {
        // The angle is measured from the shell's root, with the arguments swapped so that zero
        // points straight up and the ribs are symmetrical. A light rib returns every 360 / 14,
        // about 26 degrees.
        float ray = 0.5f + 0.5f * std::cos(std::atan2(x - ox - 64, oy + 106 - y) * 14.0f);
        return Shade(Hex(0xf0b8a0), 0.8f + 0.25f * ray);
    });
}

void Lantern(Canvas& c, float ox, float oy)
{
    // The glow must come first: the case then covers its middle and the light is left only around
    // the lantern.
    Glow(c, ox + 64, oy + 70, 52, Hex(0xffc060, 0.6f));
    Box(c, ox + 40, oy + 40, ox + 88, oy + 108, 6, Hex(0x303840));
    Box(c, ox + 46, oy + 48, ox + 82, oy + 100, 4, Hex(0xffe090));
    // The handle's ring is cut off two pixels inside the case, which has the same colour, so the
    // cut does not show.
    c.FillColor(ox + 48, oy + 12, ox + 80, oy + 42, [=](float x, float y) { return std::fabs(SdCircle(x, y, ox + 64, oy + 30, 12)) - 3.0f; },
                Hex(0x303840));
}

void Rope(Canvas& c, float ox, float oy)
{
    // Four nested outlines, from 48 x 34 down to 18 x 13, each 8 percent darker than the one
    // around it, so that the coil seems to sink towards its middle.
    for (int i = 0; i < 4; ++i)
        c.FillColor(ox + 10, oy + 20, ox + 118, oy + 112, [=](float x, float y) {
            return std::fabs(SdEllipse(x, y, ox + 64, oy + 72, 48.0f - i * 10.0f, 34.0f - i * 7.0f)) - 4.0f;
        }, Shade(Hex(0xc8a878), 1.0f - 0.08f * i));
}

void Coin(Canvas& c, float ox, float oy)
{
    c.FillColor(ox + 28, oy + 28, ox + 100, oy + 100, [=](float x, float y) { return SdCircle(x, y, ox + 64, oy + 64, 32); }, Hex(0xe0b030));
    c.FillColor(ox + 36, oy + 36, ox + 92, oy + 92, [=](float x, float y) { return std::fabs(SdCircle(x, y, ox + 64, oy + 64, 24)) - 2.0f; },
                Hex(0xa07818));
}

void Buoy(Canvas& c, float ox, float oy)
{
    c.Fill(ox + 24, oy + 24, ox + 104, oy + 104, [=](float x, float y) { return std::fabs(SdCircle(x, y, ox + 64, oy + 64, 30)) - 12.0f; },
           [=](float x, float y) {
               // The shift by pi makes the angle run from 0 to 2 pi, so the cast below never sees
               // a negative. Straight right gives pi, quarter 2, which is red; a full 2 pi gives
               // 4, even like quarter 0.
               float a = std::atan2(y - oy - 64, x - ox - 64) + kPi;
               return static_cast<int>(a / (kPi / 2.0f)) % 2 ? Hex(0xe8e4dc) : Hex(0xd83a2a);
           });
}

// A brass key lying on its side: a ring bow, the shank and two bits.
void Key(Canvas& c, float ox, float oy)
{
    const Rgba brass = Hex(0xd8a830);
    c.FillColor(ox + 12, oy + 40, ox + 60, oy + 88, [=](float x, float y) { return std::fabs(SdCircle(x, y, ox + 36, oy + 64, 18)) - 6.0f; }, brass);
    // The shank starts at ox + 52, within the bow's band that ends at ox + 60, and both bits start
    // two pixels inside the shank, so the key is one piece.
    Box(c, ox + 52, oy + 58, ox + 116, oy + 70, 3, brass);
    Box(c, ox + 92, oy + 68, ox + 102, oy + 88, 2, brass);
    Box(c, ox + 106, oy + 68, ox + 116, oy + 82, 2, brass);
    Line(c, ox + 56, oy + 61, ox + 112, oy + 61, 1.5f, Hex(0xf4d870));
}

Canvas PaintObjects()
{
    Canvas c(8 * kCell, 3 * kCell);
    // The position in this list is the cell number that Objects.res relies on, so new objects
    // belong at the end. The lambdas fix the open flag to fit the Painter signature. The size 17
    // must match the entries and the loop: an entry left out would be a null pointer and be
    // called.
    const Painter cells[17] = {
        [](Canvas& k, float x, float y) { Chest(k, x, y, false); }, [](Canvas& k, float x, float y) { Chest(k, x, y, true); },
        [](Canvas& k, float x, float y) { Door(k, x, y, false); },  [](Canvas& k, float x, float y) { Door(k, x, y, true); },
        [](Canvas& k, float x, float y) { Crate(k, x, y, false); }, [](Canvas& k, float x, float y) { Crate(k, x, y, true); },
        Anchor, Compass, Spyglass, Fish, Bottle, Shell, Lantern, Rope, Coin, Buoy, Key};
    // Cell 16, the key, lands in column 0 of row 2, at (0, 256). The canvas has room for 24 cells,
    // so seven remain before it needs another row.
    for (int i = 0; i < 17; ++i)
        cells[i](c, static_cast<float>((i % 8) * kCell), static_cast<float>((i / 8) * kCell));
    return c;
}

// A gull gliding with its wings through one beat, eight frames side by side.
Canvas PaintGull()
{
    Canvas c(8 * 64, 64);
    for (int f = 0; f < 8; ++f) {
        const float ox = f * 64.0f;
        // Eight steps of 45 degrees make one full beat: 0, 9.9, 14, 9.9, 0 and then the same
        // downwards. A ninth frame would equal the first, so the loop has no jump and no doubled
        // frame.
        const float lift = 14.0f * std::sin(f * 2.0f * kPi / 8.0f);
        const Rgba white = Hex(0xf4f4f0);
        c.FillColor(ox + 22, 28, ox + 42, 40, [=](float x, float y) { return SdEllipse(x, y, ox + 32, 34, 10, 5); }, white);
        Line(c, ox + 30, 33, ox + 8, 33 - lift, 3.0f, white);
        Line(c, ox + 34, 33, ox + 56, 33 - lift, 3.0f, white);
        // The dark tips follow the wing's lift. With their width they stay between 2 and 62
        // across, so no frame spills into its neighbour.
        Line(c, ox + 8, 33 - lift, ox + 4, 36 - lift, 2.0f, Hex(0x303030));
        Line(c, ox + 56, 33 - lift, ox + 60, 36 - lift, 2.0f, Hex(0x303030));
        c.FillColor(ox + 40, 31, ox + 46, 37, [=](float x, float y) { return SdCircle(x, y, ox + 43, 34, 2.5f); }, Hex(0xf0a020));
    }
    return c;
}

// The lighthouse lamp's glow, shown by the lighthouse movie over the lamp.
Canvas PaintBeam()
{
    Canvas c(256, 128);
    Glow(c, 128, 64, 64, Hex(0xfff0b0, 0.9f));
    // A band that widens away from the lamp while it fades: half its height is 6 at the middle
    // plus 0.14 per pixel. At x = 64 that is about 15, with an alpha of 0.275, half of the peak.
    c.Fill(0, 44, 255, 84, [](float x, float y) { return std::fabs(y - 64.0f) - (6.0f + std::fabs(x - 128.0f) * 0.14f); },
           [](float x, float) { return Hex(0xfff4c8, 0.55f * (1.0f - std::fabs(x - 128.0f) / 128.0f)); });
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    const auto root = content::OutputRoot(argc, argv);
    const auto folder = root / "Data" / "Maps" / "Harbour";
    const Canvas back = PaintBackground();
    // The first failure ends the program with 1; pictures written before it stay on disk. JPEG
    // holds no transparency, which suits the backgrounds, as they paint each of their pixels.
    if (!content::WriteJpeg(folder / "harbour_back.jpg", back.Width(), back.Height(), back.ToBytes(), 85))
        return 1;
    // Holding the function and not its canvas means that a picture is painted only when its turn
    // comes and is freed before the next one.
    struct Job { const char* file; Canvas (*paint)(); };
    // The differences and magnifier scenes' backgrounds.
    for (const Job& j : {Job{"harbour_diff_back.jpg", PaintDiffBack}, Job{"harbour_lupa_back.jpg", PaintLupaBack}}) {
        const Canvas c = j.paint();
        if (!content::WriteJpeg(folder / j.file, c.Width(), c.Height(), c.ToBytes(), 85))
            return 1;
    }
    // Sprites go to PNG because it keeps the alpha around their shapes and in the glows.
    const Job jobs[] = {{"harbour_objects.png", PaintObjects}, {"harbour_gull.png", PaintGull}, {"harbour_beam.png", PaintBeam},
                        // The differences and magnifier scenes.
                        {"harbour_diff_objects.png", PaintDiffObjects}, {"harbour_lupa_objects.png", PaintLupaObjects}};
    for (const Job& j : jobs) {
        const Canvas c = j.paint();
        if (!content::WritePng(folder / j.file, c.Width(), c.Height(), c.ToBytes()))
            return 1;
    }
    return 0;
}
