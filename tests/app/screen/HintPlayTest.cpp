// The real program on the demo data: a player who follows the hints through the harbour. The
// first hints fly to the coins of the find list on the pier; then they lead to the things to
// take, the key among them. The game reports its hint particles (mode, target on the screen,
// hinted object) on standard error; every hint must arrive where it aims, and the player clicks
// there.
#include "support/DesignMouse.h"
#include "support/TestPaths.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace hint_play_test {

namespace
{
using namespace std::chrono_literals;

// One "hint_report" line of the game.
struct HintReport
{
    bool valid = false;
    int sceneMode = 0, sceneX = 0, sceneY = 0;
    std::string object;
    int inventoryMode = 0, inventoryX = 0, inventoryY = 0;
};

HintReport LastHintReport(const std::string& log)
{
    const std::string text = ScratchFolder::Read(log);
    const size_t at = text.rfind("hint_report ");
    HintReport report;
    if (at == std::string::npos)
        return report;
    char object[128] = {};
    report.valid = std::sscanf(text.c_str() + at, "hint_report scene=%d %d,%d %127s inventory=%d %d,%d", &report.sceneMode,
                               &report.sceneX, &report.sceneY, object, &report.inventoryMode, &report.inventoryX,
                               &report.inventoryY) == 7;
    report.object = object;
    return report;
}

std::string Describe(const HintReport& r)
{
    std::ostringstream out;
    out << "scene mode " << r.sceneMode << " at " << r.sceneX << "," << r.sceneY << " on " << r.object
        << ", inventory mode " << r.inventoryMode << " at " << r.inventoryX << "," << r.inventoryY;
    return out.str();
}

constexpr int kHintX = 84; // the middle of "ButtonHint"
constexpr int kHintY = 608;
} // namespace

TEST(HintPlayTest, PlayerFollowsTheHintsFromTheCoinsToTheKey)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    setenv("GAME_REPORT_HINTS", "1", 1);
    GameProcess game(root, log, true);
    unsetenv("GAME_REPORT_HINTS");
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);
    ASSERT_TRUE(StartNewGame(log, mouse)) << ScratchFolder::Read(log);
    // The tutorial off: its step on the key would hold the hint button until the key is taken.
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { mouse.Click(x, y); }, true))
        << "the tutorial's welcome did not show and close";

    // Presses the hint button; the report of the hint once its particle came to its target
    // (mode 3 is only reached by a live particle of the flight near the target).
    // The button shows once the hint is charged (the map between games hides it), so a press
    // is repeated until a hint arrives, for up to a minute.
    const auto hint = [&](HintReport* out) {
        bool arrived = false;
        HintReport r;
        for (int press = 0; press < 12 && !arrived; ++press)
        {
            mouse.Click(kHintX, kHintY);
            Until([&] { return arrived; },
                  [&] {
                      r = LastHintReport(log);
                      arrived = r.valid && r.sceneMode == 3;
                  },
                  100ms, 5s);
        }
        *out = r;
        return arrived;
    };
    // Pans the pier so that the screen point lies on the screen; the new point.
    const auto bringIntoView = [&](HintReport* r) {
        if (r->sceneX >= 40 && r->sceneX <= 984)
            return;
        mouse.MoveTo(r->sceneX > 984 ? 1020 : 3, 384);
        std::this_thread::sleep_for(4500ms);
        mouse.MoveTo(512, 300);
        std::this_thread::sleep_for(500ms);
        // The particle has gone by now, and its report names no object: only the place on the
        // screen is taken from it.
        const HintReport panned = LastHintReport(log);
        if (panned.valid)
        {
            r->sceneX = panned.sceneX;
            r->sceneY = panned.sceneY;
        }
    };

    HintReport r;
    ASSERT_TRUE(hint(&r)) << Describe(r) << "\n" << ScratchFolder::Read(log).substr(0, 3000);
    EXPECT_EQ(r.object.rfind("harbour_coin", 0), 0u) << "the first hint goes to the find list: " << Describe(r);
    EXPECT_EQ(r.inventoryMode, 0) << Describe(r);

    // Follow the hints: take what they point at until the key is taken. The find list comes
    // first (the two coins on the pier; the third waits behind the locked door), then the
    // things to take in the pier's order, the key among them.
    std::set<std::string> taken;
    for (int round = 0; round < 12 && !taken.count("harbour_key"); ++round)
    {
        SCOPED_TRACE(Describe(r));
        if (round > 0)
        {
            ASSERT_TRUE(hint(&r)) << "the hint does not arrive: " << Describe(r);
        }
        ASSERT_EQ(taken.count(r.object), 0u) << "the hint points again at a taken object";
        ASSERT_NE(r.object, "-");
        if (taken.size() < 2)
        {
            EXPECT_EQ(r.object.rfind("harbour_coin", 0), 0u) << "the pier's coins come first";
        }
        bringIntoView(&r);
        mouse.Click(r.sceneX, r.sceneY);
        taken.insert(r.object);
        std::this_thread::sleep_for(2500ms);
    }
    EXPECT_EQ(taken.count("harbour_coin") + taken.count("harbour_coin_2"), 2u);
    ASSERT_EQ(taken.count("harbour_key"), 1u) << "the hints never led to the key";

    // With the key in the open inventory the hints go on: a hint still arrives at its target.
    mouse.Click(87, 695); // the toolbar's handle opens the inventory
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(hint(&r)) << Describe(r);
    EXPECT_EQ(taken.count(r.object), 0u) << Describe(r);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace hint_play_test
