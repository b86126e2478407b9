// What the mini-games' tests share: the GUI frame driver's engine with a null drawing device,
// a scratch folder with the engine's log in it, the flow link that keeps the game's stage, a
// game started from a description file as the controller starts it and updated (and, when
// asked, drawn) by every driven frame, a player's click at a design point, and frames run while
// the game moves.
#pragma once

#include "FrameworkFixture.h"

#include "engine/Engine.h"
#include "games/framework/CTemplateMiniGame.h"
#include "gui/CGuiManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace mini_game_fixture {

// How a game is started: the frames run after its start, whether every frame draws it too, and
// whether a kit game is stepped through its row's start delay in game time first (one frame of
// the delay's length: a "more than" delay then opens on the next frame).
struct TStart
{
    int frames = 0;
    bool draws = false;
    bool pastDelay = false;
};

class MiniGameTest : public ::testing::Test
{
protected:
    // The game's description number (its stage 1: played) and its game type.
    explicit MiniGameTest(int number = 9, int gameType = 0)
    {
        desc.n = number;
        desc.game_type = gameType;
    }

    void SetUp() override
    {
        link.stages[desc.n] = 1;
        driver().Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    }
    void TearDown() override
    {
        driver().afterGuiUpdate = nullptr;
        driver().Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
        g_ModalDialogs.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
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
        if constexpr (std::is_base_of_v<CTemplateMiniGame, Game>)
            if (const TMiniGameRow* row = raw->Row(); start.pastDelay && row && row->delay.kind != EStartDelay::None)
                driver().Frame(static_cast<float>(row->delay.ms) / 1000.0f);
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
    size_t m_LogRead = 0;
};

} // namespace mini_game_fixture
