// The crucible of the hidden-object screen: the stone plate it rests on, the round button over
// the plate (its looks), the crucible itself and the glowing crucible that follows the cursor.
#include "Pictures.h"

#include <cmath>

namespace {

// A clay crucible centred in a 64 x 64 canvas; `glow` lights its rim and contents.
void Crucible(Canvas& c, float glow)
{
    const float cx = 32.0f;
    // The body: a bowl that narrows to a flat foot.
    c.Fill(0, 0, 64, 64, [=](float x, float y) {
        const float bowl = SdEllipse(x, y, cx, 30.0f, 22.0f, 24.0f);
        return std::max(bowl, std::max(16.0f - y, y - 54.0f));
    }, [=](float x, float y) {
        const float side = std::fabs(x - cx) / 22.0f;
        return Shade(Mix(Hex(0xb0653a), Hex(0x5a2c18), side * 0.8f + (y - 16.0f) / 80.0f), 1.0f + 0.3f * glow);
    });
    // The rim and the molten metal inside it.
    c.FillColor(0, 0, 64, 64, [=](float x, float y) { return SdEllipse(x, y, cx, 17.0f, 23.0f, 6.0f); },
                Shade(Hex(0xc98a5a), 1.0f + 0.2f * glow));
    c.FillColor(0, 0, 64, 64, [=](float x, float y) { return SdEllipse(x, y, cx, 17.5f, 18.0f, 3.8f); },
                Mix(Hex(0xff9a20), Hex(0xfff0a0), glow));
    // Two small lips for pouring.
    c.FillColor(0, 0, 64, 64, [=](float x, float y) { return SdCircle(x, y, 9.5f, 17.0f, 3.0f); }, Hex(0xa45c34));
    c.FillColor(0, 0, 64, 64, [=](float x, float y) { return SdCircle(x, y, 54.5f, 17.0f, 3.0f); }, Hex(0xa45c34));
}

} // namespace

Canvas PaintTiegelBack()
{
    Canvas c(96, 96);
    c.Fill(0, 0, 96, 96, [](float x, float y) { return SdCircle(x, y, 48, 48, 45); }, [](float x, float y) {
        const float n = Fbm(x / 20.0f, y / 20.0f, 907u, 3);
        return Shade(Mix(Hex(0x7a7268), Hex(0x3a3530), y / 96.0f), 0.85f + 0.25f * n);
    });
    c.FillColor(0, 0, 96, 96, [](float x, float y) { return std::fabs(SdCircle(x, y, 48, 48, 44)) - 1.8f; },
                Hex(0xc0902e));
    c.FillColor(0, 0, 96, 96, [](float x, float y) { return SdCircle(x, y, 48, 48, 34); }, Hex(0x1e1a16, 0.55f));
    return c;
}

Canvas PaintTiegelButton(int look)
{
    // 0 normal, 1 hover, 2 pressed, 3 disabled: a faint disc that the picture shows through.
    Canvas c(80, 80);
    const float alpha[4] = {0.08f, 0.28f, 0.4f, 0.0f};
    const int index = look < 0 || look > 3 ? 0 : look;
    if (alpha[index] > 0.0f)
        c.FillColor(0, 0, 80, 80, [](float x, float y) { return SdCircle(x, y, 40, 40, 38); },
                    Hex(0xfff0b0, alpha[index]));
    if (index == 1 || index == 2)
        c.FillColor(0, 0, 80, 80, [](float x, float y) { return std::fabs(SdCircle(x, y, 40, 40, 37)) - 1.5f; },
                    Hex(0xffd060));
    return c;
}

Canvas PaintTiegel(bool drag)
{
    Canvas c(64, 64);
    Crucible(c, drag ? 1.0f : 0.0f);
    return c;
}
