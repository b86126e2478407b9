// The real program on the demo data: a player who follows the hints through the harbour. The
// first hints fly to the coins of the find list on the pier; then they lead to the things to
// take, the key among them. The game reports its hint particles (mode, target on the screen,
// hinted object) on standard error; every hint must arrive where it aims, and the player clicks
// there.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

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

HintReport ParseHintReport(const std::string& text, size_t at)
{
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

// The newest hint report of the log from `from` on; with `mode`, the newest of that scene mode.
HintReport LastHintReport(const std::string& text, size_t from, int mode = -1)
{
    const std::string tag = mode < 0 ? "hint_report " : "hint_report scene=" + std::to_string(mode) + " ";
    const size_t at = text.rfind(tag);
    return ParseHintReport(text, at == std::string::npos || at < from ? std::string::npos : at);
}

std::string Describe(const HintReport& r)
{
    std::ostringstream out;
    out << "scene mode " << r.sceneMode << " at " << r.sceneX << "," << r.sceneY << " on " << r.object
        << ", inventory mode " << r.inventoryMode << " at " << r.inventoryX << "," << r.inventoryY;
    return out.str();
}

// Presses the hint button until a hint's particle comes to its target (mode 3 is only reached
// by a live particle of the flight near the target); its report. The button shows once the
// hint is charged (the map between games hides it), so a press is repeated until one arrives.
testing::AssertionResult Hint(GameSession& game, HintReport* out)
{
    size_t from = game.Log().size();
    auto pressed = std::chrono::steady_clock::now() - 1h;
    HintReport r;
    testing::AssertionResult arrived = game.WaitUntil(
        "a hint to arrive at its target after presses on the hint button",
        [&] {
            r = LastHintReport(game.Log(), from, 3);
            return r.valid;
        },
        [&] {
            // A hint in flight is left to arrive; a press that started none is made again.
            const HintReport now = LastHintReport(game.Log(), from);
            if ((now.valid && now.sceneMode != 0) || std::chrono::steady_clock::now() - pressed < 2500ms)
                return;
            // An object prompt over the scene holds the button: it takes the next click.
            if (ClosePrompt(game))
                return;
            from = game.Log().size();
            if (ClickIfShown(game, "ButtonHint"))
                pressed = std::chrono::steady_clock::now();
        });
    if (!r.valid)
        r = LastHintReport(game.Log(), from);
    *out = r;
    return arrived << "; the last hint report: " << Describe(r);
}

// Where the hint points on the screen once its target is in view: the pier is panned to the
// edge toward it, and then a report made after the pan stopped gives the place (the particle
// has gone by then and its report names no object: only the place is taken from it).
testing::AssertionResult BringIntoView(GameSession& game, HintReport* r)
{
    if (r->sceneX >= 40 && r->sceneX <= 984)
        return testing::AssertionSuccess();
    if (auto panned = PanToEdge(game, r->sceneX > 984); !panned)
        return panned;
    const size_t from = game.Log().size();
    HintReport panned;
    testing::AssertionResult reported = game.WaitUntil("a hint report after the pan", [&] {
        panned = LastHintReport(game.Log(), from);
        return panned.valid;
    });
    if (!reported)
        return reported;
    r->sceneX = panned.sceneX;
    r->sceneY = panned.sceneY;
    if (r->sceneX < 40 || r->sceneX > 984)
        return testing::AssertionFailure() << "the hinted place stays off the screen after the pan: " << Describe(*r);
    return testing::AssertionSuccess();
}

// Clicks where the hint points until the hinted object is taken (it goes, hides or changes state).
testing::AssertionResult TakeWhereTheHintPoints(GameSession& game, const HintReport& r)
{
    const std::string state = game.Ask("object", r.object).Text("state");
    return game.WaitUntil(
        "the hinted object " + r.object + " to be taken by a click at " + std::to_string(r.sceneX) + "," +
            std::to_string(r.sceneY),
        [&] {
            const THookAnswer now = game.Ask("object", r.object);
            return now.Has("found") && (now.Int("found") == 0 || now.Int("visible") == 0 || now.Text("state") != state);
        },
        [&] {
            if (!ClosePrompt(game))
                game.ClickAtDesign(r.sceneX, r.sceneY);
        },
        2s);
}
} // namespace

TEST(HintPlayTest, PlayerFollowsTheHintsFromTheCoinsToTheKey)
{
    ScratchFolder root;
    GameSession::Options options;
    options.environment["GAME_REPORT_HINTS"] = "1";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    // The tutorial off: its step on the key would hold the hint button until the key is taken.
    ASSERT_TRUE(PassPierIntro(game, true)) << "the tutorial's welcome did not show and close";

    HintReport r;
    ASSERT_TRUE(Hint(game, &r));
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
            ASSERT_TRUE(Hint(game, &r)) << "the hint does not arrive";
        }
        ASSERT_EQ(taken.count(r.object), 0u) << "the hint points again at a taken object";
        ASSERT_NE(r.object, "-");
        if (taken.size() < 2)
        {
            EXPECT_EQ(r.object.rfind("harbour_coin", 0), 0u) << "the pier's coins come first";
        }
        ASSERT_TRUE(BringIntoView(game, &r));
        ASSERT_TRUE(TakeWhereTheHintPoints(game, r));
        taken.insert(r.object);
    }
    EXPECT_EQ(taken.count("harbour_coin") + taken.count("harbour_coin_2"), 2u);
    ASSERT_EQ(taken.count("harbour_key"), 1u) << "the hints never led to the key";

    // With the key in the open inventory the hints go on: a hint still arrives at its target.
    // The inventory slides open while the mouse rests on the toolbar's handle.
    ASSERT_TRUE(game.WaitUntil(
        "the inventory to open with the key", [&] { return game.Ask("item", "harbour_key").Int("visible") == 1; },
        [&] {
            const THookAnswer handle = game.Ask("control", "InventoryBtn2");
            if (handle.Int("visible") == 1)
                game.MoveTo(handle.Int("px"), handle.Int("py"));
        }));
    EXPECT_TRUE(Hint(game, &r));
    EXPECT_EQ(taken.count(r.object), 0u) << Describe(r);

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace hint_play_test
