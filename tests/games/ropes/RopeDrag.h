// The rope games' tests carry a peg or knot as a player does: pressed at its place, moved to a
// point of the field in four frames and, when asked, let go there.
#pragma once

#include "games/framework/StateGamesFixture.h"

#include "support/GuiFrameDriver.h"

namespace rope_drag {

// Element `id` of the game pressed, carried to (x, y) of the field and released when asked.
template <class Game>
void Drag(GuiFrameDriver& driver, Game& game, int id, float x, float y, bool release = true)
{
    using state_games_fixture::kField;
    const TSpriteStates* element = game.GetElementById(id);
    ASSERT_NE(element, nullptr) << "element " << id;
    engVector from;
    element->GetAbsolutePosition(from);
    const float fromX = kField.x + from.x;
    const float fromY = kField.y + from.y;
    driver.MoveMouse(static_cast<int>(fromX), static_cast<int>(fromY));
    driver.Frame();
    driver.ButtonDown();
    driver.Frame();
    for (int step = 1; step <= 4; ++step)
    {
        const float t = static_cast<float>(step) / 4.0f;
        driver.MoveMouse(static_cast<int>(fromX + t * (kField.x + x - fromX)), static_cast<int>(fromY + t * (kField.y + y - fromY)));
        driver.Frame();
    }
    if (release)
    {
        driver.ButtonUp();
        driver.Frame();
    }
}

} // namespace rope_drag
