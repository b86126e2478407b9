// The pictures of the help pages, the strategy guide and the rate-the-game slideshow: three help
// pages with their lesson painted in, the HUD's guide button, two walkthrough sketches, and
// three harbour views each in a small and a large size.
#include "Pictures.h"
#include "TextPaint.h"

#include <cmath>

namespace
{
const Rgba kInk = Hex(0x4a3220);

// Fills the whole canvas, so it has to come before the rest of the picture. The noise has the same
// scale both ways and gives blotches rather than grain; each caller adds its picture number to the
// seed to vary them.
void Parchment(Canvas& c, std::uint32_t seed)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Fill(0, 0, w, h, [](float, float) { return -1.0f; }, [=](float x, float y) {
        return Mix(Hex(0xf1e2bd), Hex(0xd9c08a), 0.25f + 0.5f * Fbm(x / 48.0f, y / 48.0f, seed));
    });
    c.FillColor(0, 0, w, h, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 6, 6, w - 6, h - 6, 10)) - 2.0f; },
                Hex(0x8a6a3a));
}

// r is half the thickness. The bounds grow by r on each side because the stroke reaches that far
// past its end points, and min and max let the ends come in either order.
void Line(Canvas& c, float ax, float ay, float bx, float by, float r, Rgba colour)
{
    c.FillColor(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
                [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, r); }, colour);
}

void Coin(Canvas& c, float cx, float cy, float r)
{
    c.FillColor(cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); },
                Hex(0xe0b040));
    // The inner ring sits at 0.7 of the radius but stays 3 pixels thick at any size: a coin of
    // radius 10 has it from 5.5 to 8.5.
    c.FillColor(cx - r, cy - r, cx + r, cy + r,
                [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, r * 0.7f)) - 1.5f; }, Hex(0x9a7020));
}

// All measures scale with s from the corner (x0, y0). The ring and shaft together span 63 * s
// across: at 1.6 from x = 110 the key ends near 211, short of the help page's door at 300.
void Key(Canvas& c, float x0, float y0, float s)
{
    c.FillColor(x0, y0, x0 + 40 * s, y0 + 40 * s,
                [=](float x, float y) { return std::fabs(SdCircle(x, y, x0 + 12 * s, y0 + 20 * s, 9 * s)) - 3 * s; },
                Hex(0x8a8a90));
    // The shaft starts at 21 * s, the middle of the ring's band (12 + 9), so the two join without
    // a gap.
    Line(c, x0 + 21 * s, y0 + 20 * s, x0 + 60 * s, y0 + 20 * s, 3 * s, Hex(0x8a8a90));
    Line(c, x0 + 50 * s, y0 + 20 * s, x0 + 50 * s, y0 + 30 * s, 3 * s, Hex(0x8a8a90));
    Line(c, x0 + 58 * s, y0 + 20 * s, x0 + 58 * s, y0 + 28 * s, 3 * s, Hex(0x8a8a90));
}

// Sky over sea with the horizon at `horizon` (a fraction of the height).
void SeaView(Canvas& c, float horizon, Rgba sky, Rgba sea)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The horizon fraction has to lie between 0 and 1, as both parts of the picture divide by
    // their own height.
    const float line = h * horizon;
    c.Fill(0, 0, w, h, [](float, float) { return -1.0f; }, [=](float x, float y) {
        if (y < line)
            return Mix(sky, Hex(0xfbe3b0), y / line);
        // The phase uses fractions of the width and height, not pixels, so the small and large
        // slides show the same waves, a little over six across. The term shifts the blend by at
        // most 0.08 either way.
        const float wave = 0.08f * std::sin(x / w * 40.0f + y / h * 90.0f);
        return Mix(sea, Shade(sea, 0.55f), (y - line) / (h - line) + wave);
    });
}
} // namespace

// Pages 0 and 1 have their own scenes and any other number gets the hint page. The three share the
// title's place at y = 60 and the lesson's at 350, so the drawing has to stay between them.
Canvas PaintHelpPage(int page)
{
    Canvas c(512, 384);
    Parchment(c, 71u + static_cast<std::uint32_t>(page));
    const std::string serif = kFontDir + "DejaVuSerif-Bold.ttf";
    const std::string sans = kFontDir + "DejaVuSans.ttf";
    // A fully transparent outline colour, passed with an outline width of 0: the texts here are
    // plain ink.
    const Rgba none = Hex(0, 0.0f);
    if (page == 0)
    {
        PaintText(c, serif, 30, "Find what is listed", 256, 60, kInk, none, 0);
        Coin(c, 170, 200, 34);
        Coin(c, 256, 230, 34);
        Coin(c, 342, 200, 34);
        // A magnifier over the middle coin.
        c.FillColor(0, 0, 512, 384, [](float x, float y) { return std::fabs(SdCircle(x, y, 270, 220, 56)) - 5.0f; },
                    Hex(0x5a3a1a));
        // The handle starts 58 pixels from the centre of the lens, within the rim's band of 51 to
        // 61, so it looks attached.
        Line(c, 310, 262, 360, 320, 9, Hex(0x5a3a1a));
        PaintText(c, sans, 18, "Click each thing on the list when you spot it.", 256, 350, kInk, none, 0);
    }
    else if (page == 1)
    {
        PaintText(c, serif, 30, "Use what you carry", 256, 60, kInk, none, 0);
        // A door with a lock, and the key carried to it.
        c.FillColor(0, 0, 512, 384, [](float x, float y) { return SdRoundBox(x, y, 300, 110, 410, 300, 6); },
                    Hex(0x7a4a2a));
        c.FillColor(0, 0, 512, 384, [](float x, float y) { return SdCircle(x, y, 385, 210, 9); }, Hex(0x2a1a10));
        Key(c, 110, 180, 1.6f);
        Line(c, 230, 150, 290, 180, 3, Hex(0x4a3220, 0.6f));
        PaintText(c, sans, 18, "Pick an item from the bag and click where it belongs.", 256, 350, kInk, none, 0);
    }
    else
    {
        PaintText(c, serif, 30, "Ask for a hint", 256, 60, kInk, none, 0);
        // A lantern that lights the way.
        c.FillColor(0, 0, 512, 384, [](float x, float y) { return SdCircle(x, y, 256, 200, 110); }, Hex(0xf8e4a0, 0.5f));
        c.FillColor(0, 0, 512, 384, [](float x, float y) { return SdRoundBox(x, y, 220, 150, 292, 260, 10); },
                    Hex(0xf6d890));
        c.FillColor(0, 0, 512, 384, [](float x, float y) { return SdEllipse(x, y, 256, 210, 12, 26); }, Hex(0xf08a20));
        Line(c, 220, 150, 292, 150, 4, kInk);
        Line(c, 210, 264, 302, 264, 5, kInk);
        PaintText(c, sans, 18, "When the hint button is full, it shows you the way.", 256, 350, kInk, none, 0);
    }
    return c;
}

// Looks 1, 2 and 4 change the cover and any other number gets the plain green. The page and its
// lines stay the same, while the spine is shaded from the cover and follows it.
Canvas PaintGuideButton(int look)
{
    Canvas c(64, 64);
    const Rgba cover = look == 4 ? Hex(0x707070) : look == 1 ? Hex(0x3a7a5a) : look == 2 ? Hex(0x1f4a36) : Hex(0x2c6048);
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 10, 8, 54, 56, 5); }, cover);
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 14, 12, 50, 52, 3); }, Hex(0xf1e2bd));
    // The spine is painted over the page and hides its left edge up to x = 18, which is why the
    // written lines start at 24.
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 10, 8, 18, 56, 3); }, Shade(cover, 0.7f));
    for (int i = 0; i < 4; ++i)
        Line(c, 24, 22.0f + 8.0f * i, 44, 22.0f + 8.0f * i, 1.2f, kInk);
    return c;
}

// Picture 0 shows the coins and any other number the door and key. They reuse the help pages' coin
// and key at a smaller scale.
Canvas PaintGuidePicture(int picture)
{
    Canvas c(128, 96);
    Parchment(c, 91u + static_cast<std::uint32_t>(picture));
    if (picture == 0)
    {
        // The pier's planks with the three coins.
        for (int i = 0; i < 5; ++i)
            Line(c, 12, 50.0f + 8.0f * i, 116, 50.0f + 8.0f * i, 1.5f, Hex(0x8a5a30));
        Coin(c, 34, 44, 10);
        Coin(c, 64, 60, 10);
        Coin(c, 96, 44, 10);
    }
    else
    {
        c.FillColor(0, 0, 128, 96, [](float x, float y) { return SdRoundBox(x, y, 72, 16, 110, 84, 3); },
                    Hex(0x7a4a2a));
        // At 0.8 the key ends near x = 64, just clear of the door's edge at 72.
        Key(c, 14, 36, 0.8f);
    }
    return c;
}

Canvas PaintSlide(int slide, bool large)
{
    Canvas c(large ? 576 : 192, large ? 432 : 144);
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The scale against the small size: 1 for 192 wide, 3 for 576. Positions are fractions of w
    // and h, and stroke widths and radii are multiplied by k, so both sizes show the same picture.
    const float k = w / 192.0f;
    if (slide == 0)
    {
        // The lighthouse at dusk.
        SeaView(c, 0.62f, Hex(0x6a5a8a), Hex(0x2a4a6a));
        // The foot at 0.66 lies below the horizon at 0.62, so the tower stands in front of the sea
        // instead of on its edge.
        FillPolygon(c, {{w * 0.62f, h * 0.22f}, {w * 0.70f, h * 0.22f}, {w * 0.73f, h * 0.66f}, {w * 0.59f, h * 0.66f}},
                    Hex(0xf4f0e8));
        c.FillColor(0, 0, w, h, [=](float x, float y) { return SdRoundBox(x, y, w * 0.6f, h * 0.3f, w * 0.72f, h * 0.36f, 0); },
                    Hex(0xc03a2a));
        c.FillColor(0, 0, w, h, [=](float x, float y) { return SdCircle(x, y, w * 0.66f, h * 0.18f, 12 * k); },
                    Hex(0xffe890, 0.9f));
    }
    else if (slide == 1)
    {
        // A schooner leaving the bay.
        SeaView(c, 0.58f, Hex(0x7ab0d8), Hex(0x1f5a7a));
        FillPolygon(c, {{w * 0.28f, h * 0.62f}, {w * 0.72f, h * 0.62f}, {w * 0.64f, h * 0.72f}, {w * 0.34f, h * 0.72f}},
                    Hex(0x6a3a1a));
        // The mast ends at 0.62 of the height, the top edge of the hull. The sails keep 0.02 of
        // the width clear on either side of its middle line.
        Line(c, w * 0.5f, h * 0.2f, w * 0.5f, h * 0.62f, 1.5f * k, Hex(0x4a2a10));
        FillPolygon(c, {{w * 0.52f, h * 0.22f}, {w * 0.68f, h * 0.58f}, {w * 0.52f, h * 0.58f}}, Hex(0xfaf3e0));
        FillPolygon(c, {{w * 0.48f, h * 0.28f}, {w * 0.34f, h * 0.58f}, {w * 0.48f, h * 0.58f}}, Hex(0xfaf3e0));
    }
    else
    {
        // Gulls over the pier at noon.
        SeaView(c, 0.5f, Hex(0x9ad0f0), Hex(0x2a6a8a));
        // The pier covers the sea from 0.7 of the height down; the plank lines and gulls are added
        // on top.
        c.FillColor(0, 0, w, h, [=](float x, float y) { return SdRoundBox(x, y, 0, h * 0.7f, w, h, 0); }, Hex(0x8a5a30));
        for (int i = 0; i < 6; ++i)
            Line(c, 0, h * 0.72f + i * 8 * k, w, h * 0.72f + i * 8 * k, 0.8f * k, Hex(0x5a3a1a));
        for (int g = 0; g < 3; ++g)
        {
            // The remainder lowers just the middle gull: the heights are 0.22, 0.30 and 0.22. Its
            // wings are two strokes that meet at (cx, cy), with the tips raised by 0.3 * s.
            const float cx = w * (0.25f + 0.25f * g), cy = h * (0.22f + 0.08f * (g % 2)), s = 14 * k;
            Line(c, cx - s, cy - s * 0.3f, cx, cy, 1.5f * k, Hex(0xf4f4f0));
            Line(c, cx, cy, cx + s, cy - s * 0.3f, 1.5f * k, Hex(0xf4f4f0));
        }
    }
    return c;
}

Canvas PaintNoticeBoard()
{
    Canvas c(96, 112);
    // Two posts, the board and three pinned pictures of the harbour.
    c.FillColor(0, 0, 96, 112, [](float x, float y) { return SdRoundBox(x, y, 14, 60, 22, 112, 2); }, Hex(0x5a3a1a));
    c.FillColor(0, 0, 96, 112, [](float x, float y) { return SdRoundBox(x, y, 74, 60, 82, 112, 2); }, Hex(0x5a3a1a));
    // The board is painted after the posts and hides their tops, from 60 to 76.
    c.FillColor(0, 0, 96, 112, [](float x, float y) { return SdRoundBox(x, y, 2, 4, 94, 76, 4); }, Hex(0x8a5a30));
    c.FillColor(0, 0, 96, 112, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 3, 5, 93, 75, 4)) - 1.5f; },
                Hex(0x4a2a10));
    // The sky colours of the three slides in PaintSlide, in the same order; a new sky there needs
    // its colour here as well.
    const Rgba pictures[3] = {Hex(0x6a5a8a), Hex(0x7ab0d8), Hex(0x9ad0f0)};
    for (int i = 0; i < 3; ++i)
    {
        // The cards start at x = 8, 36 and 64, with the middle one 10 lower. The last ends at 88
        // and the lowest at y = 56, inside the board.
        const float x0 = 8.0f + 28.0f * i, y0 = 14.0f + 10.0f * (i % 2);
        c.FillColor(0, 0, 96, 112, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x0 + 24, y0 + 32, 1); },
                    Hex(0xf4f0e8));
        // Inset by 2 at the top and sides but by 8 at the bottom, which leaves a wider pale strip
        // under the picture.
        c.FillColor(0, 0, 96, 112, [=](float x, float y) { return SdRoundBox(x, y, x0 + 2, y0 + 2, x0 + 22, y0 + 24, 0); },
                    pictures[i]);
        c.FillColor(0, 0, 96, 112, [=](float x, float y) { return SdCircle(x, y, x0 + 12, y0 + 1, 2); }, Hex(0xc03a2a));
    }
    return c;
}
