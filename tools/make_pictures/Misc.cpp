// The small pictures: back tile, particle dot, button looks, sparkle animation strip.
#include "Pictures.h"

#include <cmath>

Canvas PaintBackTile()
{
    Canvas c(64, 64, Hex(0x2a1c14));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A diamond lattice that tiles seamlessly: distance to the nearest lattice line.
            float u = std::fabs(std::fmod(x + y + 0.5f, 32.0f) - 16.0f), v = std::fabs(std::fmod(x - y + 64.5f, 32.0f) - 16.0f);
            float line = std::min(u, v);
            float k = 1.0f + 0.25f * std::clamp(1.5f - line, 0.0f, 1.0f);
            c.At(x, y) = Shade(Hex(0x2a1c14), k);
        }
    return c;
}

Canvas PaintParticle()
{
    Canvas c(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::hypot(x + 0.5f - 16.0f, y + 0.5f - 16.0f) / 16.0f;
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            c.At(x, y) = {1.0f, 1.0f, 1.0f, a * a};
        }
    return c;
}

// One look of the menu button. Each look is a texture of its own: a layout's "sprites"
// take the region (0, 0, control size) of their texture.
Canvas PaintButton(int look)
{
    Canvas c(256, 64);
    struct Look { Rgba face; Rgba rim; float glow; float dy; };
    const Look looks[4] = {{Hex(0x7a4a26), Hex(0xd0a040), 0.0f, 0.0f},
                           {Hex(0x9a6032), Hex(0xffd060), 0.5f, 0.0f},
                           {Hex(0x5a3418), Hex(0xb08030), 0.0f, 2.0f},
                           {Hex(0x5c5650), Hex(0x8c8680), 0.0f, 0.0f}};
    const Look& l = looks[std::clamp(look, 0, 3)];
    const float y0 = 6 + l.dy, y1 = 58 + l.dy;
    if (l.glow > 0.0f)
        c.Fill(0, 0, 255, 63, [=](float x, float y) { return SdRoundBox(x, y, 2, y0 - 4, 254, y1 + 4, 26); },
               [=](float x, float y) {
                   float d = -SdRoundBox(x, y, 8, y0, 248, y1, 22);
                   return Hex(0xffe080, l.glow * std::clamp(1.0f - std::fabs(d) / 6.0f, 0.0f, 1.0f));
               });
    c.Fill(8, y0, 248, y1, [=](float x, float y) { return SdRoundBox(x, y, 8, y0, 248, y1, 22); },
           [=](float, float y) { return Mix(Shade(l.face, 1.3f), Shade(l.face, 0.75f), (y - y0) / (y1 - y0)); });
    c.FillColor(8, y0, 248, y1, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 8, y0, 248, y1, 22)) - 2.0f; }, l.rim);
    c.FillColor(8, y0, 248, y1, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, 14, y0 + 6, 242, y1 - 6, 16)) - 0.7f; },
                Shade(l.rim, 0.8f));
    return c;
}

Canvas PaintSparkleStrip()
{
    Canvas c(512, 64);
    for (int f = 0; f < 8; ++f) {
        float phase = f / 8.0f;
        float size = 8.0f + 20.0f * std::sin(phase * 3.14159f);
        float angle = phase * 1.5708f;
        float cx = f * 64.0f + 32.0f, cy = 32.0f;
        c.Fill(cx - 32, 0, cx + 31, 63, [=](float x, float y) {
            float dx = x - cx, dy = y - cy;
            float rx = dx * std::cos(angle) + dy * std::sin(angle), ry = -dx * std::sin(angle) + dy * std::cos(angle);
            // Four-pointed star: thin along the axes, round in the centre.
            float star = std::min(std::fabs(rx) * 4.0f + std::fabs(ry), std::fabs(ry) * 4.0f + std::fabs(rx)) - size;
            return std::min(star, std::hypot(dx, dy) - size * 0.25f);
        }, [=](float x, float y) {
            float d = std::hypot(x - cx, y - cy) / (size + 1.0f);
            return Mix(Hex(0xffffff), Hex(0xffd860), std::clamp(d, 0.0f, 1.0f));
        });
    }
    return c;
}

// The editor's stand-in picture for objects and states that have no sprite yet: a dashed
// magenta frame with a cross, plain enough not to pass for a scene's own picture.
Canvas PaintEditorPlaceholder()
{
    Canvas c(64, 64, Hex(0x202020, 0.35f));
    const Rgba ink = Hex(0xff40ff);
    c.FillColor(0, 0, 63, 63, [](float x, float y) {
        const float edge = std::fabs(SdRoundBox(x, y, 3, 3, 61, 61, 4)) - 1.5f;
        // Dashes of 8 pixels along the frame, measured along whichever side is nearer.
        const float along = std::fabs(x - 32.0f) > std::fabs(y - 32.0f) ? y : x;
        const float dash = std::fabs(std::fmod(along + 2.0f, 12.0f) - 6.0f) - 4.0f;
        return std::max(edge, dash);
    }, ink);
    c.FillColor(0, 0, 63, 63, [](float x, float y) {
        return std::min(SdSegment(x, y, 14, 14, 50, 50, 2.0f), SdSegment(x, y, 50, 14, 14, 50, 2.0f));
    }, ink);
    return c;
}
