// The loading screen of the hidden-object scene: a harbour at dawn behind a wooden progress
// frame, the golden line that grows in it, the glass over it and the spark at its end.
#include "Pictures.h"

#include <cmath>

Canvas PaintLoadingBack()
{
    Canvas c(1024, 768);
    c.Fill(0, 0, 1024, 768, [](float, float) { return -1.0f; }, [](float x, float y) {
        // Sky and sea are both computed and the horizon at y = 470 picks one; the sky's blend
        // starts at y = 60 and is nearly complete (410 of 420) when it gets there.
        const Rgba sky = Mix(Hex(0x1b2a4a), Hex(0xe8a868), std::clamp((y - 60.0f) / 420.0f, 0.0f, 1.0f));
        const Rgba sea = Mix(Hex(0x24486a), Hex(0x0e1c2e), std::clamp((y - 470.0f) / 300.0f, 0.0f, 1.0f));
        // The noise changes faster down than across, which draws it out into flat ripples.
        const float ripple = 0.92f + 0.1f * Fbm(x / 90.0f, y / 12.0f, 7u, 3);
        return y < 470.0f ? sky : Shade(sea, ripple);
    });
    // The sun on the horizon and its path on the water.
    c.Fill(392, 330, 632, 470, [](float x, float y) { return std::max(SdCircle(x, y, 512, 470, 110), y - 470.0f); },
           [](float, float y) { return Mix(Hex(0xfff0c0), Hex(0xffb060), (470.0f - y) / 110.0f); });
    // The path narrows by half a pixel per row on each side, from 200 pixels wide at the horizon
    // to 50 at y = 620.
    c.Fill(412, 470, 612, 620, [](float x, float y) { return std::fabs(x - 512.0f) - (100.0f - (y - 470.0f) * 0.5f); },
           [](float x, float y) { return Hex(0xffd890, 0.35f * (0.6f + 0.4f * Fbm(x / 20.0f, y / 4.0f, 9u, 2))); });
    // Hills on both sides.
    c.Fill(0, 380, 1024, 470, [](float x, float y) { return y - (440.0f - 50.0f * std::exp(-std::pow((x - 170.0f) / 190.0f, 2.0f)) - 36.0f * std::exp(-std::pow((x - 880.0f) / 160.0f, 2.0f))); },
           [](float, float y) { return Mix(Hex(0x3a4a5a), Hex(0x26323e), (y - 380.0f) / 90.0f); });
    return c;
}

Canvas PaintLoadingCanvas()
{
    Canvas c(528, 56);
    c.Fill(0, 0, 528, 56, [](float x, float y) { return SdRoundBox(x, y, 2, 2, 526, 54, 14); },
           [](float x, float y) { return Shade(Mix(Hex(0x9a6a3a), Hex(0x5a3a1c), y / 56.0f), 0.85f + 0.25f * Fbm(x / 40.0f, y / 6.0f, 3u, 3)); });
    // The slot is 496 x 24 with corner radius 8, the same as the picture of PaintLoadingLine, so
    // the full line fits it exactly.
    c.FillColor(0, 0, 528, 56, [](float x, float y) { return SdRoundBox(x, y, 16, 16, 512, 40, 8); }, Hex(0x1a100a));
    c.FillColor(0, 0, 528, 56, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, 2, 526, 54, 14)) - 1.2f; },
                Hex(0xd0a040));
    return c;
}

Canvas PaintLoadingLine()
{
    Canvas c(496, 24);
    c.Fill(0, 0, 496, 24, [](float x, float y) { return SdRoundBox(x, y, 0, 0, 496, 24, 8); },
           [](float, float y) { return Mix(Hex(0xffe080), Hex(0xc07820), y / 24.0f); });
    return c;
}

Canvas PaintLoadingOver()
{
    Canvas c(528, 56);
    // The canvas has the frame's size, so the gloss falls on the upper part of the slot when both
    // are placed at one point; its opacity fades from 0.28 at y = 17 to 0 at y = 28.
    c.Fill(0, 0, 528, 56, [](float x, float y) { return SdRoundBox(x, y, 18, 17, 510, 28, 6); },
           [](float, float y) { return Hex(0xffffff, 0.28f * (1.0f - (y - 17.0f) / 11.0f)); });
    return c;
}

Canvas PaintLoadingCursor()
{
    Canvas c(40, 40);
    c.Fill(0, 0, 40, 40, [](float x, float y) { return SdCircle(x, y, 20, 20, 19); }, [](float x, float y) {
        const float d = std::hypot(x - 20.0f, y - 20.0f) / 19.0f;
        // Squaring the falloff gives a small bright core and a soft rim: halfway out the opacity
        // is 0.25, and it reaches 0 at radius 19, the edge of the circle.
        return Hex(0xfff4c8, std::clamp(1.0f - d, 0.0f, 1.0f) * std::clamp(1.0f - d, 0.0f, 1.0f));
    });
    c.FillColor(0, 0, 40, 40, [](float x, float y) {
        return std::min(SdRoundBox(x, y, 19, 4, 21, 36, 1), SdRoundBox(x, y, 4, 19, 36, 21, 1));
    }, Hex(0xffffff, 0.9f));
    return c;
}
