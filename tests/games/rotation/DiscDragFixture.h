// What the dragged discs' tests share: a disc's square (64 x 64, opaque, hot spot in the middle)
// at field (200, 200) on the field at (100, 100), its middle at design (300, 300); the pointer
// pressed above the middle and taken round it in small steps.
#pragma once

#include "../collect/CollectFixture.h"

#include <cmath>

namespace disc_drag_fixture {

constexpr float kPi = 3.1415927f;
constexpr float kMiddleX = 300.0f;
constexpr float kMiddleY = 300.0f;
// The pointer goes round this far from the middle, in steps of at most this many radians.
constexpr float kRadius = 120.0f;
constexpr float kStep = 0.15f;

class DiscDragTest : public collect_fixture::CollectTest
{
protected:
    // The pointer to the direction `a` (radians, clockwise from +x) at kRadius about (cx, cy).
    void PointAt(float a, float cx = kMiddleX, float cy = kMiddleY, float dt = 0.016f)
    {
        driver().MoveMouse(static_cast<int>(std::lround(cx + kRadius * std::cos(a))),
                           static_cast<int>(std::lround(cy + kRadius * std::sin(a))));
        driver().Frame(dt);
    }
    // The button pressed 20 above the middle, the pointer out to kRadius above it.
    void Grab(float cx = kMiddleX, float cy = kMiddleY, float dt = 0.016f)
    {
        driver().MoveMouse(static_cast<int>(cx), static_cast<int>(cy - 20.0f));
        driver().Frame(dt);
        driver().ButtonDown();
        driver().Frame(dt);
        PointAt(-kPi / 2.0f, cx, cy, dt);
    }
    // Turns the held pointer from straight up by `turn` radians.
    void TurnBy(float turn, float cx = kMiddleX, float cy = kMiddleY, float dt = 0.016f)
    {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / kStep)));
        for (int i = 1; i <= steps; ++i)
            PointAt(-kPi / 2.0f + turn * static_cast<float>(i) / static_cast<float>(steps), cx, cy, dt);
    }
    void LetGo(float dt = 0.016f)
    {
        driver().ButtonUp();
        driver().Frame(dt);
    }
    // Grab, turn by `turn`, let go.
    void DragBy(float turn, float cx = kMiddleX, float cy = kMiddleY, float dt = 0.016f)
    {
        Grab(cx, cy, dt);
        TurnBy(turn, cx, cy, dt);
        LetGo(dt);
    }
    static std::string Saved(CTemplateMiniGame& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }
};

} // namespace disc_drag_fixture
