// The real program on the demo data in cheat mode: from the main menu the key L enters the
// level mode; its first level starts with the global map over the help page; Play closes the
// map and OK the help; the key W counts the level as solved, and after its bonus count and
// the end delay the level-end dialog shows; its Continue starts the next level.
// A player who has come to the gallery's levels in the level mode finds the mini-game dialog's
// group 1 open; it starts the level mode on the word search, and each of the group's levels
// follows by the level-end dialog's Continue: the word search, the picture puzzle and the pairs
// played by their solvers to their wins over the levels' scenes, the shelf ended by the key;
// after the last one the main menu comes back.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ProfileSettingsEdit.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include "profiles/CProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

constexpr int kWordsType = 11;
constexpr int kPuzzleType = 5;
constexpr int kPairsType = 15;
constexpr int kWordsLevel = 6; // the first level of the gallery's group 1
constexpr int kPuzzleLevel = 7;

// The profile's level-mode progress set in its ".prf" as the game writes it; false when the
// file is not there or cannot be read or written.
bool SetLevelModeProgress(const ScratchFolder& root, int progress)
{
    return EditTesterSettings(root, [progress](TProfileSettings& settings) { settings.reserved_value = progress; });
}

// The help page of a level start closed by its OK.
testing::AssertionResult CloseHelp(GameSession& game)
{
    return game.WaitUntil(
        "the help page to close after its OK", [&] { return Reports(game, "help=0"); },
        [&] {
            if (Reports(game, "help=1"))
                ClickIfShown(game, "help_dialog/button_ok");
        },
        1s);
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

TEST(LevelModePlayTest, AMiniGameGroupIsPlayedToItsEndAndGoesBackToTheMainMenu)
{
    ScratchFolder root;
    {
        GameSession first(root);
        ASSERT_TRUE(first.Started());
        ASSERT_TRUE(ReachMenuAsNewPlayer(first));
        EXPECT_EQ(first.Close(), 0) << first.Log();
    }
    ASSERT_TRUE(SetLevelModeProgress(root, kWordsLevel)) << "no profile file of Tester";

    GameSession::Options options;
    options.log = "group.log";
    // Cheats for the key W, which ends the one level whose game cannot play in the level mode.
    options.commandLine = "cheats_on";
    options.environment["GAME_REPORT_LEVEL_MODE"] = "1";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(SkipToMenu(game));
    ASSERT_TRUE(game.Click("MGames"));
    ASSERT_TRUE(game.WaitForControl("mini_games_dialog/G1"));
    EXPECT_EQ(game.Ask("control", "mini_games_dialog/G2").Int("enabled"), 0) << "a group the demo has not";
    ASSERT_TRUE(game.Click("mini_games_dialog/G1"));

    // Group 1 in the order of the level list: each level's game, played by its solver to the
    // win that solves the level; type 0 marks the shelf, whose game needs the hidden-object
    // interface's inventory: the level shows its scene without a game and is ended by the key.
    struct TGroupLevel
    {
        int level;
        int type;
    };
    const TGroupLevel kGroup[] = {{kWordsLevel, kWordsType}, {kPuzzleLevel, kPuzzleType}, {8, kPairsType}, {9, 0}};
    SessionGameController controller(game);
    bool first = true;
    for (const TGroupLevel& entry : kGroup)
    {
        SCOPED_TRACE("level " + std::to_string(entry.level));
        const std::string level = "level=" + std::to_string(entry.level) + " ";
        if (first)
            ASSERT_TRUE(game.WaitUntil("the group's first level", [&] { return Reports(game, level); }))
                << LastReport(game);
        else
            ASSERT_TRUE(game.WaitUntil(
                "the group's next level after Continue", [&] { return Reports(game, level) && Reports(game, "end=0"); },
                [&] {
                    if (Reports(game, "end=1"))
                        ClickIfShown(game, "exit_splash/button_ok");
                },
                1s))
                << LastReport(game);
        first = false;
        EXPECT_FALSE(Reports(game, "map=1")) << "a group played alone opens no global map";
        ASSERT_TRUE(CloseHelp(game)) << LastReport(game);
        if (entry.type != 0)
        {
            ASSERT_TRUE(game.WaitUntil("the level's game",
                                       [&] { return Reports(game, "game=" + std::to_string(entry.type)); }))
                << LastReport(game);
            ASSERT_EQ(controller.State().Int("type"), entry.type) << controller.State().Text("played");
            std::string why;
            ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
            ASSERT_TRUE(game.WaitUntil("the level-end dialog after the win", [&] { return Reports(game, "end=1"); }))
                << LastReport(game);
        }
        else
        {
            EXPECT_TRUE(Reports(game, "game=-1")) << LastReport(game);
            ASSERT_TRUE(game.WaitUntil(
                "the level-end dialog after the key W", [&] { return Reports(game, "end=1"); }, [&] { game.Key("w"); },
                2s))
                << LastReport(game);
        }
    }

    // After the group's last level its Continue goes back to the main menu.
    ASSERT_TRUE(game.WaitUntil(
        "the main menu after the group's last level", [&] { return game.Screen() == 1; },
        [&] {
            if (Reports(game, "end=1"))
                ClickIfShown(game, "exit_splash/button_ok");
        },
        1s))
        << LastReport(game);
    EXPECT_TRUE(game.WaitForControl("MGames"));

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace level_mode_play_test
