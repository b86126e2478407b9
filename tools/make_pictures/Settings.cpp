// The settings dialog's pictures: check boxes, the slider groove and knob, the sunken field
// behind edit fields and lists, and the highlight of a chosen list row.
#include "Pictures.h"

#include <cmath>

// Looks: 0 clear, 1 clear under the cursor, 2 ticked, 3 ticked under the cursor, 4 disabled.
// Another value paints like 0. Look 4 never gets the tick, so a disabled box looks the same
// whether it was ticked or not.
Canvas PaintCheckBox(int look)
{
    Canvas c(32, 32);
    const bool ticked = look == 2 || look == 3, hover = look == 1 || look == 3, disabled = look == 4;
    const Rgba face = disabled ? Hex(0x4a4642) : Hex(0x2a1c12);
    const Rgba rim = disabled ? Hex(0x8c8680) : hover ? Hex(0xffd060) : Hex(0xd0a040);
    // The face is darker at the top than at the bottom, so the box looks sunken.
    c.Fill(0, 0, 32, 32, [](float x, float y) { return SdRoundBox(x, y, 3, 3, 29, 29, 6); },
           [=](float, float y) { return Mix(Shade(face, 0.8f), Shade(face, 1.3f), y / 32.0f); });
    // The absolute distance minus 1.5 turns the solid box into a band 3 pixels wide along its
    // edge. The box starts at 3, so the band stays inside the canvas.
    c.FillColor(0, 0, 32, 32, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 3, 3, 29, 29, 6)) - 1.5f; }, rim);
    if (ticked) {
        const Rgba tick = hover ? Hex(0xfff2c0) : Hex(0xf6e7c1);
        // The smaller of two distances joins the shapes. Both strokes share the point (14, 22),
        // which closes the corner of the tick.
        c.FillColor(0, 0, 32, 32, [](float x, float y) {
            return std::min(SdSegment(x, y, 9, 16, 14, 22, 2.2f), SdSegment(x, y, 14, 22, 24, 9, 2.2f));
        }, tick);
    }
    return c;
}

Canvas PaintSliderTrack(bool filled)
{
    Canvas c(232, 16);
    const Rgba top = filled ? Hex(0xe0a040) : Hex(0x140c08), bottom = filled ? Hex(0x8a5a20) : Hex(0x3a2618);
    // The gradient runs over the groove's own height: y = 4 gives the top colour, y = 8 an even
    // mix, y = 12 the bottom colour. Both variants share one outline, so the filled picture fits
    // exactly over the empty one.
    c.Fill(0, 0, 232, 16, [](float x, float y) { return SdRoundBox(x, y, 2, 4, 230, 12, 4); },
           [=](float, float y) { return Mix(top, bottom, (y - 4) / 8.0f); });
    c.FillColor(0, 0, 232, 16, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, 4, 230, 12, 4)) - 0.8f; },
                Hex(0x9a6d22));
    return c;
}

Canvas PaintSliderKnob(int look)
{
    Canvas c(24, 32);
    const Rgba face = look == 2 ? Hex(0x8a5a2c) : look == 1 ? Hex(0xc08a40) : Hex(0xa87434);
    // Light above and dark below makes the knob look raised, the reverse of the check box.
    c.Fill(0, 0, 24, 32, [](float x, float y) { return SdRoundBox(x, y, 3, 2, 21, 30, 5); },
           [=](float, float y) { return Mix(Shade(face, 1.35f), Shade(face, 0.7f), y / 32.0f); });
    c.FillColor(0, 0, 24, 32, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 3, 2, 21, 30, 5)) - 1.2f; },
                look == 1 ? Hex(0xffd060) : Hex(0xd0a040));
    return c;
}

Canvas PaintInsetBox(int width, int height)
{
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    Canvas c(width, height);
    // Dividing x by 30 but y by 10 stretches the noise into grain that runs along the box.
    c.Fill(0, 0, W, H, [=](float x, float y) { return SdRoundBox(x, y, 1, 1, W - 1, H - 1, 6); },
           [=](float x, float y) { return Shade(Hex(0x1c120c, 0.92f), 0.9f + 0.15f * Fbm(x / 30.0f, y / 10.0f, 31u, 2)); });
    c.FillColor(0, 0, W, H, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 1, 1, W - 1, H - 1, 6)) - 0.9f; },
                Hex(0x7a5420));
    return c;
}

Canvas PaintListRow()
{
    Canvas c(256, 24);
    c.FillColor(0, 0, 256, 24, [](float x, float y) { return SdRoundBox(x, y, 3, 1, 253, 23, 4); }, Hex(0xb4842c, 0.55f));
    return c;
}
