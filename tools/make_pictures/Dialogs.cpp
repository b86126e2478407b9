// The dialog pictures: the wooden panel of the menu's dialogs, the small dialog button
// looks, the nine-part popup frame, the three tool-tip parts and the lantern-glow strip.
#include "Pictures.h"

#include <cmath>

namespace {

// Dark wood under the light texts of the dialogs.
Rgba Panel(float x, float y, float y0, float y1)
{
    float n = Fbm(x / 40.0f, y / 12.0f, 78u, 3);
    return Shade(Mix(Hex(0x5a3d28), Hex(0x2e1e14), (y - y0) / (y1 - y0)), 0.88f + 0.2f * n);
}

} // namespace

Canvas PaintDialogPanel(int width, int height)
{
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    Canvas c(width, height);
    c.Fill(0, 0, W, H, [=](float x, float y) { return SdRoundBox(x, y, 4, 4, W - 4, H - 4, 20); },
           [=](float x, float y) { return Panel(x, y, 4, H - 4); });
    c.FillColor(0, 0, W, H, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 4, 4, W - 4, H - 4, 20)) - 2.5f; },
                Hex(0xb4842c));
    c.FillColor(0, 0, W, H, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 14, 14, W - 14, H - 14, 12)) - 0.8f; },
                Hex(0x9a6d22));
    return c;
}

Canvas PaintSmallButton(int look)
{
    const float W = 160;
    Canvas c(160, 48);
    struct Look { Rgba face; Rgba rim; float dy; };
    // Normal, hover, pressed, disabled; then the shop's gold and slate skins.
    const Look looks[6] = {{Hex(0x7a4a26), Hex(0xd0a040), 0.0f},
                           {Hex(0x9a6032), Hex(0xffd060), 0.0f},
                           {Hex(0x5a3418), Hex(0xb08030), 2.0f},
                           {Hex(0x5c5650), Hex(0x8c8680), 0.0f},
                           {Hex(0xc8961e), Hex(0xfff0a0), 0.0f},
                           {Hex(0x3c4a58), Hex(0xa0b0c0), 0.0f}};
    const Look& l = looks[std::clamp(look, 0, 5)];
    const float y0 = 5 + l.dy, y1 = 43 + l.dy;
    c.Fill(4, y0, W - 4, y1, [=](float x, float y) { return SdRoundBox(x, y, 4, y0, W - 4, y1, 16); },
           [=](float, float y) { return Mix(Shade(l.face, 1.3f), Shade(l.face, 0.75f), (y - y0) / (y1 - y0)); });
    c.FillColor(4, y0, W - 4, y1, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 4, y0, W - 4, y1, 16)) - 2.0f; },
                l.rim);
    return c;
}

Canvas PaintPopupFrame()
{
    // Corners of 16 x 16: the popup templates cut the frame at 16 and 48.
    Canvas c(64, 64);
    c.Fill(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 1, 1, 63, 63, 10); },
           [](float, float y) { return Mix(Hex(0x3a2a4a, 0.92f), Hex(0x1e1428, 0.92f), y / 64.0f); });
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 1.5f, 1.5f, 62.5f, 62.5f, 10)) - 1.2f; },
                Hex(0xe0b050));
    return c;
}

// 0 top, 1 middle (stretched: the tool tip crops it to its height), 2 bottom; 256 wide.
Canvas PaintToolTipPart(int part)
{
    const float W = 256;
    const int H = part == 1 ? 160 : 24;
    Canvas c(256, H);
    const Rgba fill = Hex(0x2b2038, 0.94f), rim = Hex(0xe0b050);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < 256; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // The box edges run through the three parts; only the top and bottom parts round
            // their corners.
            float d;
            if (part == 0)
                d = SdRoundBox(px, py, 2, 2, W - 2, 60, 12);
            else if (part == 2)
                d = SdRoundBox(px, py, 2, -40, W - 2, 22, 12);
            else
                d = std::max(2 - px, px - (W - 2));
            float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (inside <= 0.0f)
                continue;
            float border = std::clamp(1.0f - std::fabs(d + 1.5f) / 1.5f, 0.0f, 1.0f);
            Rgba p = Mix(fill, rim, border);
            p.a *= inside;
            c.At(x, y) = p;
        }
    return c;
}

Canvas PaintLanternStrip()
{
    // Eight frames of a warm glow that swells and shrinks, for a looping animation.
    Canvas c(512, 64);
    for (int f = 0; f < 8; ++f) {
        float phase = f / 8.0f;
        float radius = 26.0f + 4.0f * std::sin(phase * 6.28318f) + 1.5f * std::sin(phase * 18.85f);
        float cx = f * 64.0f + 32.0f, cy = 32.0f;
        for (int y = 0; y < 64; ++y)
            for (int x = f * 64; x < f * 64 + 64; ++x) {
                float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
                float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                c.At(x, y) = {1.0f, 0.84f, 0.45f, a * 0.75f};
            }
    }
    return c;
}
