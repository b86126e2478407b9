// The real program on the demo data in cheat mode: from the main menu the key L enters the
// level mode; its first level starts with the global map over the help page; Play closes the
// map and OK the help; the key W counts the level as solved, and after its bonus count and
// the end delay the level-end dialog shows; its Continue starts the next level.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace level_mode_play_test {

namespace
{
using namespace std::chrono_literals;

// The newest report line of the level mode, empty before the first.
std::string LastReport(GameSession& game)
{
    const std::string& text = game.Log();
    const size_t at = text.rfind("level_mode_report ");
    if (at == std::string::npos)
        return std::string();
    return text.substr(at, text.find('\n', at) - at);
}

bool Reports(GameSession& game, const std::string& part)
{
    return LastReport(game).find(part) != std::string::npos;
}
} // namespace

TEST(LevelModePlayTest, TheLevelModeShowsItsMapStartsALevelAndEndsItWithTheSummary)
{
    ScratchFolder root;
    GameSession::Options options;
    options.commandLine = "cheats_on";
    options.environment["GAME_REPORT_LEVEL_MODE"] = "1";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));

    ASSERT_TRUE(game.WaitUntil(
        "the level mode after the key L", [&] { return !LastReport(game).empty(); }, [&] { game.Key("l"); }, 2s))
        << "the level mode did not start";
    EXPECT_TRUE(game.WaitUntil("the first level with its global map",
                               [&] { return Reports(game, "level=0 ") && Reports(game, "map=1"); }))
        << LastReport(game);

    // Each button is pressed while the report shows its dialog, until the dialog has gone.
    ASSERT_TRUE(game.WaitUntil(
        "the global map to close after its Play", [&] { return Reports(game, "map=0"); },
        [&] {
            if (Reports(game, "map=1"))
                ClickIfShown(game, "global_map_dialog/button_ok");
        },
        1s))
        << LastReport(game);
    ASSERT_TRUE(game.WaitUntil(
        "the help page to close after its OK", [&] { return Reports(game, "help=0"); },
        [&] {
            if (Reports(game, "help=1"))
                ClickIfShown(game, "help_dialog/button_ok");
        },
        1s))
        << LastReport(game);

    ASSERT_TRUE(game.WaitUntil(
        "the level-end dialog after the key W", [&] { return Reports(game, "end=1"); }, [&] { game.Key("w"); }, 2s))
        << "the level-end dialog did not show\n" << LastReport(game);
    EXPECT_TRUE(game.WaitUntil(
        "the next level after Continue", [&] { return Reports(game, "level=1 ") && Reports(game, "end=0"); },
        [&] {
            if (Reports(game, "end=1"))
                ClickIfShown(game, "exit_splash/button_ok");
        },
        1s))
        << LastReport(game);

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace level_mode_play_test
