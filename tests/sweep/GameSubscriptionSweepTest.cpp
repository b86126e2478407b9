// Every type of the game factory leaves the event dispatcher as it found it: made on the first
// demo game of its type (a bare description where the demo has none), started or restored from
// its own saved state, initialised, run and drawn a while on the null backends over the
// gallery's hall (so that the play screen's controls are there to subscribe to), then
// destroyed. Whatever subscription it or a part of it made and did not take back is named,
// scene-scoped ones too: those stay until the scene changes, and a mini window's game goes long
// before that, so an event sent meanwhile would reach a destroyed game. The program is the one
// this folder's sweep started (GameSweepTest.cpp); the test leaves it at the main menu.
#include "app/GlobalObjects.h"
#include "app/TestHook.h"
#include "data/TGame.h"
#include "data/TLocation.h"
#include "data/TLocationListEntry.h"
#include "data/TSaveSubLocation.h"
#include "engine/Engine.h"
#include "engine/Engine_Impl.h"
#include "flow/CGameControlCenter.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "map/CLocationList.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "scenes/SceneIds.h"
#include "shell/CEventDispatcher.h"

#include "support/GameSolvers.h"
#include "support/LoneGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace game_subscription_sweep_test {

namespace
{
constexpr uint32_t kFrameMs = 40;
constexpr int kFrames = 100;

// What the dispatcher holds now, its queued removals applied.
std::vector<TEventSubscription> Held()
{
    g_EventDispatcher.ApplyPendingRemovals();
    return g_EventDispatcher.Subscriptions();
}

// The subscriptions of `after` that `before` did not hold, one line each; the game's own
// address is named as such.
std::string LeftBehind(const std::vector<TEventSubscription>& before, const std::vector<TEventSubscription>& after,
                       const void* game)
{
    std::string lines;
    for (const TEventSubscription& s : after) {
        if (std::find(before.begin(), before.end(), s) != before.end())
            continue;
        char line[200];
        std::snprintf(line, sizeof line, "\n  kind %d event %d from %s, listener %s%s", s.kind, s.id,
                      s.source == EVENT_ANY_SOURCE ? "any source" : "one source",
                      s.listener == game ? "the game itself" : "another object",
                      s.sceneScoped ? " (scene-scoped)" : "");
        lines += line;
    }
    return lines;
}

// The game made, started (or restored from `record` when it takes it), initialised and run
// with drawing, then destroyed as a closing window destroys it; the dispatcher's leftovers.
std::string RunAndDestroy(TGame& desc, TSaveSubLocation* record, TSaveSubLocation* saved)
{
    const std::vector<TEventSubscription> before = Held();
    CBaseGame* game = MakeLoneGame(desc, record);
    if (!game)
        return "\n  the factory made no game";
    CBaseGame* const behind = g_MainGame;
    bool ran = true;
    {
        TLoneFrames frames;
        g_MainGame = TLoneFrames::game = game;
        Engine_Impl* engine = dynamic_cast<Engine_Impl*>(g_Engine);
        for (int f = 0; f < kFrames && ran; ++f)
            ran = engine->StepFrame(kFrameMs);
    }
    if (saved)
        game->SaveState(*saved);

    const void* address = game;
    DropLoneGame(game);
    g_MainGame = behind;
    const std::string left = LeftBehind(before, Held(), address);
    return ran ? left : "\n  the frame loop ended" + left;
}
} // namespace

TEST(GameSubscriptionSweepTest, EveryFactoryTypeTakesBackItsSubscriptionsWhenDestroyed)
{
    ASSERT_NE(g_Engine, nullptr) << "the program was not started";
    ASSERT_NE(dynamic_cast<Engine_Impl*>(g_Engine), nullptr);
    ASSERT_NE(g_ProfileManager.GetCurrentProfile(), nullptr);
    std::map<int, TGame> demo = DemoGameByType(false);
    ASSERT_FALSE(demo.empty()) << "the demo data has no game";
    Engine_Impl* engine = dynamic_cast<Engine_Impl*>(g_Engine);
    g_NextLocationName = "Gallery";
    ASSERT_NE(g_SceneManager.SetScene(SCENE_HIDDEN_OBJECTS, true), nullptr);
    // The location opens on its map between games: the hall is played at once.
    for (int f = 0; f < 5; ++f)
        ASSERT_TRUE(engine->StepFrame(kFrameMs));
    CGameControlCenter* flow = CurrentGameControlCenter();
    ASSERT_NE(flow, nullptr);
    flow->Play(0, 0);
    bool inHall = false;
    for (int f = 0; f < 500 && !inHall; ++f) {
        ASSERT_TRUE(engine->StepFrame(kFrameMs));
        inHall = TSolverAnswer::Parse(AnswerTestHookQuestion("state", "")).Int("played") == 0;
    }
    ASSERT_TRUE(inHall) << "the gallery's hall did not come: " << AnswerTestHookQuestion("state", "");
    for (int i = 0; i < GameClassCount; ++i) {
        const TGameClass& type = GameClasses[i];
        TGame bare;
        bare.game_type = type.gameType;
        bare.unique_name = "subscriptions_" + std::to_string(type.gameType);
        const auto found = demo.find(type.gameType);
        TGame desc = found != demo.end() ? found->second : bare;
        const std::string named = std::string(type.className) + " (type " + std::to_string(type.gameType) + ", " +
                                  (found != demo.end() ? "demo game " + desc.unique_name : "bare description") + ")";

        TSaveSubLocation saved;
        const std::string started = RunAndDestroy(desc, nullptr, &saved);
        EXPECT_TRUE(started.empty()) << named << ", started, left subscriptions behind:" << started;
        const std::string restored = RunAndDestroy(desc, &saved, nullptr);
        EXPECT_TRUE(restored.empty()) << named << ", restored, left subscriptions behind:" << restored;
    }
    ASSERT_NE(g_SceneManager.SetScene(SCENE_MAIN_MENU, true), nullptr);
    for (int f = 0; f < 10; ++f)
        ASSERT_TRUE(engine->StepFrame(kFrameMs));
}

} // namespace game_subscription_sweep_test
