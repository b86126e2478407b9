// The pictures of the notices over the hidden-object screen: their panel comes from
// PaintDialogPanel; here the two 64 x 64 icons, a gold star (an obtained resource) and a trophy
// cup (an earned achievement).
#include "Pictures.h"

#include <cmath>
#include <vector>

Canvas PaintNoticeStar()
{
    Canvas c(64, 64);
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + static_cast<float>(i) * 0.62831853f;
        const float r = i % 2 == 0 ? 28.0f : 12.0f;
        star.push_back(Pt{32.0f + r * std::cos(a), 33.0f + r * std::sin(a)});
    }
    FillPolygon(c, star, Hex(0xf2c230));
    StrokePolygon(c, star, 2.0f, Hex(0x8a5a10));
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdCircle(x, y, 27, 26, 4); }, Hex(0xfff2b0, 0.8f));
    return c;
}

Canvas PaintNoticeTrophy()
{
    Canvas c(64, 64);
    const Rgba gold = Hex(0xe8b828), dark = Hex(0x8a5a10);
    // Handles, then the cup, the stem and the foot.
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return std::fabs(SdCircle(x, y, 14, 20, 8)) - 2.5f; }, dark);
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return std::fabs(SdCircle(x, y, 50, 20, 8)) - 2.5f; }, dark);
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return std::max(SdEllipse(x, y, 32, 14, 18, 26), y - 34.0f); }, gold);
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 28, 33, 36, 48, 2); }, gold);
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 18, 48, 46, 58, 3); }, dark);
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdEllipse(x, y, 25, 18, 4, 9); }, Hex(0xfff2b0, 0.7f));
    return c;
}
