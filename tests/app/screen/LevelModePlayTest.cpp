// The real program on the demo data in cheat mode: from the main menu the key L enters the
// level mode; its first level starts with the global map over the help page; Play closes the
// map and OK the help; the key W counts the level as solved, and after its bonus count and
// the end delay the level-end dialog shows; its Continue starts the next level.
#include "support/DesignMouse.h"
#include "support/TestPaths.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace level_mode_play_test {

namespace
{
using namespace std::chrono_literals;

// The newest report line of the level mode, empty before the first.
std::string LastReport(const std::string& log)
{
    const std::string text = ScratchFolder::Read(log);
    const size_t at = text.rfind("level_mode_report ");
    if (at == std::string::npos)
        return std::string();
    return text.substr(at, text.find('\n', at) - at);
}

bool Reports(const std::string& log, const std::string& part)
{
    return LastReport(log).find(part) != std::string::npos;
}

// The buttons of the demo's level screen (Data/Gui/Base/), at their centres.
constexpr int kMapPlayX = 928, kMapPlayY = 728;  // "button_ok" of the global map
constexpr int kHelpOkX = 672, kHelpOkY = 616;    // "button_ok" of the help page
constexpr int kContinueX = 512, kContinueY = 504; // "button_ok" of the level-end dialog
} // namespace

TEST(LevelModePlayTest, TheLevelModeShowsItsMapStartsALevelAndEndsItWithTheSummary)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    setenv("GAME_REPORT_LEVEL_MODE", "1", 1);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true, "cheats_on");
    const std::string id = FindGameWindow();
    ASSERT_FALSE(id.empty()) << ScratchFolder::Read(log);
    const DesignMouse window(id);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, window)) << ScratchFolder::Read(log);

    const auto idle = [] {};
    ASSERT_TRUE(Until([&] { return !LastReport(log).empty(); }, [] { ShellOutput("xdotool key l 2>/dev/null"); },
                      2s, 20s))
        << "the level mode did not start\n" << ScratchFolder::Read(log);
    EXPECT_TRUE(Until([&] { return Reports(log, "level=0 ") && Reports(log, "map=1"); }, idle, 250ms, 10s))
        << LastReport(log);

    std::this_thread::sleep_for(1500ms); // the map scales in
    window.Click(kMapPlayX, kMapPlayY);
    ASSERT_TRUE(Until([&] { return Reports(log, "map=0"); }, idle, 250ms, 10s)) << LastReport(log);
    std::this_thread::sleep_for(1s);
    if (Reports(log, "help=1"))
        window.Click(kHelpOkX, kHelpOkY);
    ASSERT_TRUE(Until([&] { return Reports(log, "help=0"); }, idle, 250ms, 10s)) << LastReport(log);

    ASSERT_TRUE(Until([&] { return Reports(log, "end=1"); }, [] { ShellOutput("xdotool key w 2>/dev/null"); }, 2s,
                      20s))
        << "the level-end dialog did not show\n" << LastReport(log);
    std::this_thread::sleep_for(1500ms);
    window.Click(kContinueX, kContinueY);
    EXPECT_TRUE(Until([&] { return Reports(log, "level=1 ") && Reports(log, "end=0"); }, idle, 250ms, 10s))
        << LastReport(log);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + id);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace level_mode_play_test
