// What the mini-games' tests share: the GUI frame driver's engine with a null drawing device,
// a scratch folder with the engine's log in it, the flow link that keeps the game's stage, the
// mini-games' clock in the test's hand, a game started from a description file as the
// controller starts it and updated (and, when asked, drawn) by every driven frame, a player's
// click at a design point, and frames run while the game moves.
#pragma once

#include "FrameworkFixture.h"

#include "engine/Engine.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameClock.h"
#include "gui/CGuiManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace mini_game_fixture {

// The mini-games' clock while a test runs, in milliseconds.
inline uint32_t& Now()
{
    static uint32_t now = 0;
    return now;
}

inline uint32_t TestClock()
{
    return Now();
}

// How a game is started: the clock moved on after its start (past a start delay), the frames
// then run, whether every frame draws it too, and whether a kit game is stepped through its
// row's start delay in game time (one frame of the delay's length: a "more than" delay then
// opens on the next frame).
struct TStart
{
    uint32_t laterMs = 0;
    int frames = 0;
    bool draws = false;
    bool pastDelay = false;
};

class MiniGameTest : public ::testing::Test
{
protected:
    // The game's description number (its stage 1: played), its game type and the clock's
    // start; without `testClock` the games run on the platform's clock.
    explicit MiniGameTest(int number = 9, int gameType = 0, uint32_t clockStart = 5000, bool testClock = true)
        : m_ClockStart(clockStart), m_TestClock(testClock)
    {
        desc.n = number;
        desc.game_type = gameType;
    }

    void SetUp() override
    {
        link.stages[desc.n] = 1;
        Now() = m_ClockStart;
        if (m_TestClock)
            SetMiniGameClock(&TestClock);
        driver().Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    }
    void TearDown() override
    {
        driver().afterGuiUpdate = nullptr;
        driver().Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
        g_ModalDialogs.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        SetMiniGameClock(nullptr);
    }

    // The game, its description `xml` written to `file`, started as the controller starts it
    // (description, Start, Init), then updated by every driven frame.
    template <class Game>
    std::unique_ptr<Game> Enter(std::unique_ptr<Game> game, const std::string& file, const std::string& xml,
                                const TStart& start = TStart())
    {
        desc.path = folder.Write(file, xml);
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        Game* raw = game.get();
        const bool draws = start.draws;
        driver().afterGuiUpdate = [raw, draws](float dt) {
            raw->Update(dt);
            if (draws)
                raw->Render();
        };
        Now() += start.laterMs;
        if constexpr (std::is_base_of_v<CTemplateMiniGame, Game>)
            if (const TMiniGameRow* row = raw->Row(); start.pastDelay && row && row->delay != EStartDelay::None)
                driver().Frame(static_cast<float>(row->delayMs) / 1000.0f);
        driver().Frames(start.frames);
        return game;
    }

    GuiFrameDriver& driver() { return engine.driver; }

    // A player's click at a design point: the pointer there, the press and the release, a frame
    // each.
    void Click(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    }
    // The click, then the pointer off to a corner for a frame.
    void ClickAndLeave(float x, float y)
    {
        Click(x, y);
        driver().MoveMouse(5, 5);
        driver().Frame();
    }
    // Frames while `moving` holds, at most `limit`; true when it stopped.
    template <class Moving>
    bool RunWhile(Moving moving, int limit = 600)
    {
        for (int i = 0; i < limit && moving(); ++i)
            driver().Frame();
        return !moving();
    }

    // What the game logged, all of it or since the last call.
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }
    std::string NewLog()
    {
        const std::string all = Log();
        const std::string fresh = all.size() > m_LogRead ? all.substr(m_LogRead) : std::string();
        m_LogRead = all.size();
        return fresh;
    }

    framework_fixture::DrivenEngine engine;
    ScratchFolder folder;
    framework_fixture::StageFlowLink link;
    TGame desc;

private:
    uint32_t m_ClockStart;
    bool m_TestClock;
    size_t m_LogRead = 0;
};

} // namespace mini_game_fixture
