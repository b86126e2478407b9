// The real program on the demo data: a player looks through the spyglass on the pier, which
// starts the magnifier game on the beach; there the map button opens the level map of the
// harbour over the game, and a click on the pier's marker asks the running game for the pier.
// The game reports each change the level map asks for on standard error.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

namespace level_map_play_test {

namespace
{
using namespace std::chrono_literals;

const std::array<int, 3> kParchment = {0xd9, 0xc3, 0x90};
constexpr int kPier = 0;
constexpr int kMagnifier = 2;

int RunningGame(GameSession& game)
{
    const THookAnswer state = game.Ask("state");
    return state.Has("game") ? state.Int("game") : -1000;
}
} // namespace

TEST(LevelMapPlayTest, TheMapOverTheMagnifierGameTakesThePlayerBackToThePier)
{
    ScratchFolder root;
    GameSession::Options options;
    options.environment["GAME_REPORT_LEVEL_MAP"] = "1";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game, true)) << "the tutorial's welcome did not show and close";

    // The spyglass: the magnifier game, through black. It is clicked until the switch begins.
    ASSERT_TRUE(game.WaitUntil(
        "the magnifier game after a click on the spyglass", [&] { return RunningGame(game) == kMagnifier; },
        [&] {
            if (RunningGame(game) != kPier || game.Ask("state").Int("black") != 0)
                return;
            if (game.Ask("object", "harbour_spyglass").Int("hit") != 1 && !ShowObject(game, "harbour_spyglass"))
                return;
            const THookAnswer at = game.Ask("object", "harbour_spyglass");
            if (at.Int("hit") == 1)
                game.ClickAt(at.Int("px"), at.Int("py"));
        },
        1500ms));
    ASSERT_TRUE(WaitForNoBlack(game));
    // The beach's sand looks like the map's parchment: the map shows by the parchment and by the
    // dim it lays over the scene beside it.
    const std::string beach = root.File("beach.png");
    ASSERT_TRUE(TakeScreenshot(game, beach));

    // A click in the first slow frames of the new game can be lost, so the button is pressed
    // again while the map stays shut.
    ASSERT_TRUE(game.WaitUntil(
        "the level map to open all the way", [&] { return game.Ask("level", std::to_string(kPier)).Int("hit") == 1; },
        [&] {
            if (game.Ask("control", "map_levels_dialog").Int("visible") != 1)
                ClickIfShown(game, "MapLevelsBtn");
        },
        4s))
        << "the map did not open";
    // The panel's parchment in the gap under its title, above the quay's markers; the scene
    // right of the panel.
    THookAnswer panel;
    ASSERT_TRUE(WaitForControlSettled(game, "map_levels_dialog/BackGround", &panel));
    const int x = panel.Int("x"), y = panel.Int("y"), w = panel.Int("w"), h = panel.Int("h");
    const TWindowRect gap{x + w / 4, y + h / 8, w / 10, h / 14};
    const int side = (game.WindowWidth() - x - w) * 2 / 5;
    const TWindowRect beside{(x + w + game.WindowWidth() - side) / 2, y + h * 3 / 8, side, side};
    const std::array<int, 3> sand = MeanOfPicture(beach, beside);
    ASSERT_TRUE(game.WaitUntil("the parchment of the level map", [&] {
        return ColourDistance(MeanOnScreen(game, gap), kParchment) < 60 && ColourDistance(MeanOnScreen(game, beside), sand) > 60;
    })) << "the map did not open";

    EXPECT_TRUE(game.WaitUntil(
        "the request for the pier after a click on its marker",
        [&] { return game.Reported("level_map_report request game=0 from=2\n"); },
        [&] {
            const THookAnswer at = game.Ask("level", std::to_string(kPier));
            if (at.Int("hit") == 1)
                game.ClickAt(at.Int("px"), at.Int("py"));
        },
        1500ms));
    // The pier again, on the hidden-object screen.
    EXPECT_TRUE(game.WaitUntil("the pier to run again", [&] { return RunningGame(game) == kPier; }));
    EXPECT_EQ(game.Screen(), 2);

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace level_map_play_test
