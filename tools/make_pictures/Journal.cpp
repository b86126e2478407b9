// The close-up sheets and collections of the journal: two dossier sheets (the shell collector,
// the harbour master), the anchor's winch as a mechanism sheet, the collection cards open and
// closed, and the two halves of the pier's coin for the notebook's object page.
#include "Pictures.h"

#include <cmath>

namespace
{
const Rgba kInk = Hex(0x4a3220);

void PaintSheet(Canvas& c, std::uint32_t seed)
{
    const float w = static_cast<float>(c.Width());
    const float h = static_cast<float>(c.Height());
    c.Fill(0, 0, w, h, [=](float x, float y) { return SdRoundBox(x, y, 0, 0, w, h, 12); },
           [=](float x, float y) { return Mix(Hex(0xf1e2bd), Hex(0xd5b984), 0.2f + 0.5f * Fbm(x / 50.0f, y / 50.0f, seed)); });
    c.FillColor(0, 0, w, h, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 6, 6, w - 6, h - 6, 9)) - 2.0f; },
                Hex(0x8a6a3a));
}

void Line(Canvas& c, float ax, float ay, float bx, float by, float r, Rgba col = kInk)
{
    c.FillColor(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
                [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, r); }, col);
}

void Disc(Canvas& c, float cx, float cy, float r, Rgba col)
{
    c.FillColor(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); }, col);
}
} // namespace

Canvas PaintDossierSheet(int who)
{
    Canvas c(400, 300);
    PaintSheet(c, 71u + static_cast<std::uint32_t>(who));
    // A framed portrait on the left, lines of writing on the right.
    c.FillColor(0, 0, 400, 300, [](float x, float y) { return SdRoundBox(x, y, 30, 40, 170, 220, 6); }, Hex(0xe8d4a4));
    c.FillColor(0, 0, 400, 300, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 30, 40, 170, 220, 6)) - 2.0f; }, kInk);
    const Rgba coat = who == 0 ? Hex(0x3a7a8a) : Hex(0x2a3a6a);
    c.FillColor(0, 0, 400, 300, [](float x, float y) { return SdEllipse(x, y, 100, 200, 52, 40); }, coat);
    Disc(c, 100, 115, 34, Hex(0xe9b894));
    if (who == 0)
    {
        // Long hair and a shell held up.
        c.FillColor(0, 0, 400, 300, [](float x, float y) { return SdEllipse(x, y, 100, 110, 42, 46) + 0.0f * y; },
                    Hex(0x7a4a2a, 0.55f));
        FillPolygon(c, {{128, 170}, {160, 150}, {150, 190}}, Hex(0xf0c8b0));
    }
    else
    {
        // A captain's cap and a beard.
        FillPolygon(c, {{62, 92}, {138, 92}, {130, 70}, {70, 70}}, Hex(0x1a1a3a));
        Line(c, 58, 94, 142, 94, 3, Hex(0xd8b040));
        c.FillColor(0, 0, 400, 300, [](float x, float y) { return SdEllipse(x, y, 100, 140, 26, 16); }, Hex(0xdadada));
    }
    for (int i = 0; i < 7; ++i)
        Line(c, 200, 60.0f + 26.0f * i, i % 3 == 2 ? 320.0f : 370.0f, 60.0f + 26.0f * i, 1.6f);
    return c;
}

Canvas PaintMechanismSheet()
{
    Canvas c(400, 300);
    PaintSheet(c, 91u);
    // The anchor's winch: a drum on two posts, a crank and the chain.
    c.FillColor(0, 0, 400, 300, [](float x, float y) { return SdRoundBox(x, y, 110, 120, 290, 180, 10); }, Hex(0x8a5a32));
    for (int i = 0; i < 6; ++i)
        Line(c, 125.0f + 30.0f * i, 122, 125.0f + 30.0f * i, 178, 2.0f, Hex(0x5a3a1a));
    Line(c, 100, 240, 120, 100, 6, Hex(0x6a4a2a));
    Line(c, 300, 240, 280, 100, 6, Hex(0x6a4a2a));
    c.FillColor(0, 0, 400, 300, [](float x, float y) { return std::fabs(SdCircle(x, y, 320, 150, 26)) - 3.0f; }, kInk);
    Line(c, 290, 150, 340, 130, 4);
    for (int i = 0; i < 5; ++i)
        c.FillColor(0, 0, 400, 300, [i](float x, float y) { return std::fabs(SdEllipse(x, y, 200, 196.0f + 16.0f * i, 6, 9)) - 2.0f; },
                    Hex(0x5a5a5a));
    return c;
}

Canvas PaintCollectionCard(int which, bool open)
{
    Canvas c(240, 240);
    PaintSheet(c, 111u + static_cast<std::uint32_t>(which));
    if (!open)
    {
        // A closed card: a question mark in a grey circle.
        Disc(c, 120, 120, 70, Hex(0x8a8a80, 0.6f));
        c.FillColor(0, 0, 240, 240, [](float x, float y) { return std::fabs(SdCircle(x, y, 120, 100, 26)) - 7.0f + (y > 100 && x < 120 ? 40.0f : 0.0f); },
                    Hex(0xf6efe0));
        Disc(c, 120, 162, 8, Hex(0xf6efe0));
        return c;
    }
    if (which == 0)
    {
        // The compass rose.
        c.FillColor(0, 0, 240, 240, [](float x, float y) { return std::fabs(SdCircle(x, y, 120, 120, 80)) - 4.0f; }, kInk);
        FillPolygon(c, {{120, 40}, {134, 120}, {120, 200}, {106, 120}}, Hex(0xc83a2a));
        FillPolygon(c, {{40, 120}, {120, 106}, {200, 120}, {120, 134}}, Hex(0x3a5a8a));
    }
    else if (which == 1)
    {
        // The lantern's glass.
        c.FillColor(0, 0, 240, 240, [](float x, float y) { return SdRoundBox(x, y, 80, 60, 160, 190, 12); }, Hex(0xf6d890, 0.9f));
        c.FillColor(0, 0, 240, 240, [](float x, float y) { return SdEllipse(x, y, 120, 130, 14, 30); }, Hex(0xf08a20));
    }
    else
    {
        // The spyglass.
        Line(c, 50, 180, 190, 60, 16, Hex(0x9a6a2a));
        Line(c, 150, 94, 200, 52, 20, Hex(0xc89a40));
    }
    return c;
}

Canvas PaintCoinHalf(bool right, bool found)
{
    Canvas c(96, 96);
    const Rgba gold = found ? Hex(0xe8b838) : Hex(0x9a9a90, 0.45f);
    const float cx = right ? 0.0f : 96.0f;
    c.FillColor(0, 0, 96, 96, [=](float x, float y) { return SdCircle(x, y, cx, 48, 44); }, gold);
    c.FillColor(0, 0, 96, 96, [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, 48, 30)) - 2.0f; },
                found ? Hex(0xa07818) : Hex(0x707068, 0.5f));
    return c;
}
