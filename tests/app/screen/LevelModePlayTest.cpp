// The real program on the demo data in cheat mode: from the main menu the key L enters the
// level mode; its first level starts with the global map over the help page; Play closes the
// map and OK the help; the key W counts the level as solved, and after its bonus count and
// the end delay the level-end dialog shows; its Continue starts the next level.
// A player who has come to the gallery's levels in the level mode finds the mini-game dialog's
// group 1 open; it starts the level mode on the word search, which its solver plays to its win
// over the level's scene; the level-end dialog follows, and its Continue starts the group's
// next level, the picture puzzle with its game.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include "profiles/CProfile.h"
#include "profiles/CProfileSettingsFile.h"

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
constexpr int kWordsLevel = 6; // the first level of the gallery's group 1
constexpr int kPuzzleLevel = 7;

// The profile's level-mode progress set in its ".prf" as the game writes it; false when the
// file is not there or cannot be read or written.
bool SetLevelModeProgress(const ScratchFolder& root, int progress)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.File("home"), ec))
    {
        if (entry.path().filename() != "Tester.prf")
            continue;
        std::string image;
        if (CProfileSettingsFile::ReadFile(entry.path().string(), &image) != CProfileSettingsFile::kRead)
            return false;
        std::wstring name;
        std::string rank;
        TProfileSettings settings;
        if (CProfileSettingsFile::Decode(image, &name, &rank, &settings) != CProfileSettingsFile::kRead)
            return false;
        settings.reserved_value = progress;
        std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
        out << CProfileSettingsFile::Encode("Tester", rank, settings);
        return static_cast<bool>(out);
    }
    return false;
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

TEST(LevelModePlayTest, AMiniGameGroupPlaysTheWordSearchToItsWinAndGoesOnToTheNextGame)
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
    options.environment["GAME_REPORT_LEVEL_MODE"] = "1";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(SkipToMenu(game));
    ASSERT_TRUE(game.Click("MGames"));
    ASSERT_TRUE(game.WaitForControl("mini_games_dialog/G1"));
    EXPECT_EQ(game.Ask("control", "mini_games_dialog/G2").Int("enabled"), 0) << "a group the demo has not";
    ASSERT_TRUE(game.Click("mini_games_dialog/G1"));

    ASSERT_TRUE(game.WaitUntil("the word search level with its game", [&] {
        return Reports(game, "level=" + std::to_string(kWordsLevel) + " ") && Reports(game, "game=11");
    })) << LastReport(game);
    EXPECT_FALSE(Reports(game, "map=1")) << "a group played alone opens no global map";
    ASSERT_TRUE(CloseHelp(game)) << LastReport(game);

    SessionGameController controller(game);
    ASSERT_EQ(controller.State().Int("type"), kWordsType) << controller.State().Text("played");
    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(game.WaitUntil("the level-end dialog after the win", [&] { return Reports(game, "end=1"); }))
        << LastReport(game);
    ASSERT_TRUE(game.WaitUntil(
        "the group's next level after Continue",
        [&] { return Reports(game, "level=" + std::to_string(kPuzzleLevel) + " ") && Reports(game, "end=0"); },
        [&] {
            if (Reports(game, "end=1"))
                ClickIfShown(game, "exit_splash/button_ok");
        },
        1s))
        << LastReport(game);
    ASSERT_TRUE(CloseHelp(game)) << LastReport(game);
    EXPECT_TRUE(game.WaitUntil("the picture puzzle of the level",
                               [&] { return controller.State().Int("type") == kPuzzleType; }))
        << LastReport(game);
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    EXPECT_TRUE(game.WaitUntil("the level-end dialog after the puzzle", [&] { return Reports(game, "end=1"); }))
        << LastReport(game);

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace level_mode_play_test
