// The pictures of the hidden-object screen's toolbar: the panel behind the inventory, the find
// list and the description with its five slot wells, and the buttons around it (scroll arrows, the
// inventory handle, the two view boxes and the lock), each look in a file of its own.
#include "Pictures.h"

#include <cmath>

namespace {

// Dark wood with a gold rim and a row of sunken slot wells.
Rgba PanelWood(float x, float y, float h)
{
    // Few octaves at a low frequency: the panel stays smooth and its file small.
    float n = Fbm(x / 90.0f, y / 14.0f, 311u, 2);
    return Shade(Mix(Hex(0x4e3422), Hex(0x26180f), y / h), 0.9f + 0.14f * n);
}

struct ButtonLook {
    Rgba face;
    Rgba rim;
    Rgba icon;
    float dy;
};

// Looks: 0 normal, 1 hover, 2 pressed (ticked), 3 pressed with hover, 4 disabled.
ButtonLook LookOf(int look)
{
    switch (look) {
    case 1: return {Hex(0x6a4426), Hex(0xffd060), Hex(0xfff2c0), 0.0f};
    case 2: return {Hex(0x3c2414), Hex(0xf0c050), Hex(0xffe6a0), 1.5f};
    case 3: return {Hex(0x4c2e18), Hex(0xffe080), Hex(0xfff6d8), 1.5f};
    case 4: return {Hex(0x48443f), Hex(0x8c8680), Hex(0xa8a29a), 0.0f};
    default: return {Hex(0x553620), Hex(0xd0a040), Hex(0xf6e7c1), 0.0f};
    }
}

void ButtonFace(Canvas& c, const ButtonLook& l, float radius)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const float y0 = 2 + l.dy, y1 = H - 2 + l.dy - 1.5f;
    c.Fill(0, 0, W, H, [=](float x, float y) { return SdRoundBox(x, y, 2, y0, W - 2, y1, radius); },
           [=](float, float y) { return Mix(Shade(l.face, 1.35f), Shade(l.face, 0.7f), (y - y0) / (y1 - y0)); });
    c.FillColor(0, 0, W, H, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, y0, W - 2, y1, radius)) - 1.4f; },
                l.rim);
}

} // namespace

Canvas PaintHudPanel()
{
    const float W = 720, H = 140;
    Canvas c(720, 140);
    c.Fill(0, 0, W, H, [=](float x, float y) { return SdRoundBox(x, y, 2, 2, W - 2, H - 2, 18); },
           [=](float x, float y) { return PanelWood(x, y, H); });
    c.FillColor(0, 0, W, H, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, 2, W - 2, H - 2, 18)) - 2.0f; },
                Hex(0xc0902e));
    c.FillColor(0, 0, W, H, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 9, 9, W - 9, H - 9, 12)) - 0.7f; },
                Hex(0x8a6220, 0.8f));
    // Five wells of 120 x 124 from (44, 8), one every 128 (the inventory's slot geometry).
    for (int i = 0; i < 5; ++i) {
        const float x0 = 44.0f + 128.0f * static_cast<float>(i), y0 = 8.0f, x1 = x0 + 120.0f, y1 = y0 + 124.0f;
        c.Fill(x0 - 1, y0 - 1, x1 + 1, y1 + 1, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, 10); },
               [=](float, float y) { return Mix(Hex(0x120a06, 0.75f), Hex(0x2a1a10, 0.55f), (y - y0) / (y1 - y0)); });
        c.FillColor(x0 - 2, y0 - 2, x1 + 2, y1 + 2,
                    [=](float x, float y) { return std::fabs(SdRoundBox(x, y, x0, y0, x1, y1, 10)) - 0.6f; },
                    Hex(0x6a4a1c, 0.9f));
    }
    return c;
}

Canvas PaintHudArrow(bool right, int look)
{
    Canvas c(32, 64);
    const ButtonLook l = LookOf(look);
    ButtonFace(c, l, 10);
    const float dy = l.dy;
    std::vector<Pt> tip = right ? std::vector<Pt>{{11, 20 + dy}, {23, 32 + dy}, {11, 44 + dy}}
                                : std::vector<Pt>{{21, 20 + dy}, {9, 32 + dy}, {21, 44 + dy}};
    FillPolygon(c, tip, l.icon);
    return c;
}

Canvas PaintListArrow(bool up, int look)
{
    Canvas c(32, 32);
    const ButtonLook l = LookOf(look);
    ButtonFace(c, l, 8);
    const float dy = l.dy;
    std::vector<Pt> tip = up ? std::vector<Pt>{{8, 20 + dy}, {16, 10 + dy}, {24, 20 + dy}}
                             : std::vector<Pt>{{8, 12 + dy}, {16, 22 + dy}, {24, 12 + dy}};
    FillPolygon(c, tip, l.icon);
    return c;
}

// A cloth bag with a drawstring: the inventory's handle and its view box.
static void PaintBag(Canvas& c, float cx, float cy, float s, Rgba col)
{
    c.FillColor(cx - s, cy - s, cx + s, cy + s, [=](float x, float y) {
        return std::min(SdEllipse(x, y, cx, cy + 0.25f * s, 0.72f * s, 0.62f * s),
                        SdRoundBox(x, y, cx - 0.3f * s, cy - 0.7f * s, cx + 0.3f * s, cy - 0.2f * s, 0.12f * s));
    }, col);
    c.FillColor(cx - s, cy - s, cx + s, cy + s, [=](float x, float y) {
        return SdSegment(x, y, cx - 0.42f * s, cy - 0.28f * s, cx + 0.42f * s, cy - 0.28f * s, 0.07f * s);
    }, Shade(col, 0.45f));
}

Canvas PaintHudHandle(int look)
{
    Canvas c(96, 48);
    const ButtonLook l = LookOf(look);
    ButtonFace(c, l, 14);
    PaintBag(c, 48, 24 + l.dy, 17, l.icon);
    return c;
}

Canvas PaintHudViewBox(bool list, int look)
{
    Canvas c(48, 48);
    const ButtonLook l = LookOf(look);
    ButtonFace(c, l, 10);
    if (!list) {
        PaintBag(c, 24, 24 + l.dy, 15, l.icon);
        return c;
    }
    // A sheet with three written lines: the find list.
    const float dy = l.dy;
    c.FillColor(0, 0, 48, 48, [=](float x, float y) { return SdRoundBox(x, y, 13, 10 + dy, 35, 37 + dy, 3); }, l.icon);
    for (int i = 0; i < 3; ++i) {
        const float y = 17.0f + 7.0f * static_cast<float>(i) + dy;
        c.FillColor(0, 0, 48, 48, [=](float x, float yy) { return SdSegment(x, yy, 17, y, 31, y, 1.1f); },
                    Shade(l.face, 0.8f));
    }
    return c;
}

Canvas PaintHudLock(int look)
{
    // Unticked looks show the closed padlock (the inventory is pinned), ticked ones the open.
    Canvas c(32, 32);
    const ButtonLook l = LookOf(look);
    ButtonFace(c, l, 8);
    const bool open = look == 2 || look == 3;
    const float dy = l.dy;
    c.FillColor(0, 0, 32, 32, [=](float x, float y) { return SdRoundBox(x, y, 9, 15 + dy, 23, 25 + dy, 2); }, l.icon);
    const float shift = open ? -4.0f : 0.0f;
    c.FillColor(0, 0, 32, 32, [=](float x, float y) {
        const float ring = std::fabs(SdCircle(x, y, 16 + shift, 14 + dy, 4.5f)) - 1.3f;
        return std::max(ring, y - (14.5f + dy));
    }, l.icon);
    c.FillColor(0, 0, 32, 32, [=](float x, float y) {
        return std::min(SdSegment(x, y, 11.5f + shift, 14 + dy, 11.5f + shift, 16 + dy, 1.3f),
                        SdSegment(x, y, 20.5f + shift, 14 + dy, 20.5f + shift, open ? 13.0f + dy : 16 + dy, 1.3f));
    }, l.icon);
    return c;
}

Canvas PaintRuleSetBox(int look)
{
    // The box at the top, a plate for the rule's name under it (the button writes the name).
    Canvas c(84, 60);
    const ButtonLook l = LookOf(look);
    const bool ticked = look == 2 || look == 3;
    c.Fill(0, 0, 84, 60, [](float x, float y) { return SdRoundBox(x, y, 2, 36, 82, 58, 6); },
           [=](float, float) { return Hex(0x1a100a, ticked ? 0.85f : 0.6f); });
    c.FillColor(0, 0, 84, 60, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, 36, 82, 58, 6)) - 0.8f; },
                Shade(l.rim, 0.8f));
    c.Fill(0, 0, 84, 60, [](float x, float y) { return SdRoundBox(x, y, 27, 3, 57, 33, 6); },
           [=](float, float y) { return Mix(Shade(l.face, 1.3f), Shade(l.face, 0.75f), y / 34.0f); });
    c.FillColor(0, 0, 84, 60, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 27, 3, 57, 33, 6)) - 1.5f; }, l.rim);
    if (ticked)
        c.FillColor(0, 0, 84, 60, [](float x, float y) {
            return std::min(SdSegment(x, y, 34, 18, 39, 25, 2.2f), SdSegment(x, y, 39, 25, 50, 10, 2.2f));
        }, l.icon);
    return c;
}

Canvas PaintRotateButton(bool right, int look)
{
    // A round button with a three-quarter arrow turning left or right.
    Canvas c(40, 40);
    const ButtonLook l = LookOf(look);
    ButtonFace(c, l, 18);
    const float cx = 20, cy = 20 + l.dy, r = 9;
    c.FillColor(0, 0, 40, 40, [=](float x, float y) {
        const float a = std::atan2(y - cy, x - cx);
        // The ring leaves a gap at the top right (turning right) or top left.
        const float gap = right ? -0.6f : -2.55f;
        const float d = std::fabs(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r) - 1.8f;
        return std::fabs(a - gap) < 0.75f ? 1.0f : d;
    }, l.icon);
    const float tipX = right ? cx + r * std::cos(-0.6f - 0.75f) : cx + r * std::cos(-2.55f + 0.75f);
    const float tipY = cy + r * std::sin(right ? -1.35f : -1.8f);
    const std::vector<Pt> head = right ? std::vector<Pt>{{tipX - 5, tipY - 5}, {tipX + 5, tipY}, {tipX - 5, tipY + 5}}
                                       : std::vector<Pt>{{tipX + 5, tipY - 5}, {tipX - 5, tipY}, {tipX + 5, tipY + 5}};
    FillPolygon(c, head, l.icon);
    return c;
}
