// What the locks' tests share: the state games' board of 40 x 40 tiles on a field at (200, 200),
// a game entered with no frame run, and a click whose press and release take no game time after
// frames summing a given time, so that a start delay's boundary shows on the stepped clock.
#pragma once

#include "games/framework/StateGamesFixture.h"

#include "gui/CGuiManager.h"

#include <memory>
#include <string>

namespace locks_fixture {

using namespace state_games_fixture;

class LocksTest : public StateGamesTest
{
protected:
    // The game loaded and initialised as the controller starts it; no frame has run.
    template <class Game>
    std::unique_ptr<Tiles<Game>> Entered(const std::string& xml)
    {
        auto game = std::make_unique<Tiles<Game>>();
        game->tile = tile.get();
        return Enter(std::move(game), "game.xml", xml);
    }
    // The pointer on the field point, `ms` of game time in one frame, then the press and the
    // release in frames of no time.
    void ClickAfter(float ms, float x, float y)
    {
        driver().MoveMouse(static_cast<int>(kField.x + x), static_cast<int>(kField.y + y));
        driver().Frame(ms / 1000.0f);
        driver().ButtonDown();
        driver().Frame(0.0f);
        driver().ButtonUp();
        driver().Frame(0.0f);
    }
    // A press on the element's place, held for a frame, then released there.
    void PressOn(const TSpriteStates& e)
    {
        driver().MoveMouse(static_cast<int>(kField.x + e.position.x), static_cast<int>(kField.y + e.position.y));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame();
    }
};

} // namespace locks_fixture
