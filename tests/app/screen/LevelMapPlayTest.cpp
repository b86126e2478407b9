// The real program on the demo data: a player looks through the spyglass on the pier, which
// starts the magnifier game on the beach; there the map button opens the level map of the
// harbour over the game, and a click on the pier's marker asks the running game for the pier.
// The game reports each change the level map asks for on standard error.
#include "support/DesignMouse.h"
#include "support/TestPaths.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace level_map_play_test {

namespace
{
using namespace std::chrono_literals;

bool Reported(const std::string& log, const std::string& line)
{
    return ScratchFolder::Read(log).find(line) != std::string::npos;
}

// The level map's panel at (112, 80) on the design screen; its parchment shows in the gap
// above the quay's markers.
constexpr int kPanelX = 312, kPanelY = 150, kPanelW = 80, kPanelH = 40;
const std::array<int, 3> kParchment = {0xd9, 0xc3, 0x90};
constexpr int kMapButtonX = 96, kMapButtonY = 152;
// The pier's marker on the first page: the dialog's place plus the element's, to its middle.
constexpr int kPierX = 112 + 180 + 48, kPierY = 80 + 250 + 48;
} // namespace

TEST(LevelMapPlayTest, TheMapOverTheMagnifierGameTakesThePlayerBackToThePier)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    setenv("GAME_REPORT_LEVEL_MAP", "1", 1);
    GameProcess game(root, log, true);
    unsetenv("GAME_REPORT_LEVEL_MAP");
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);
    ASSERT_TRUE(StartNewGame(log, mouse)) << ScratchFolder::Read(log);
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { mouse.Click(x, y); }, true))
        << "the tutorial's welcome did not show and close";

    mouse.Click(420, 360); // the spyglass: the magnifier game
    std::this_thread::sleep_for(4s); // the switch fades through black
    // The beach's sand looks like the map's parchment: the map shows by the parchment and by the
    // dim it lays over the scene beside it. It dims, then scales in; under load that takes
    // seconds, and a click in the first slow frames of the new game can be lost, so the button
    // is pressed again.
    const std::array<int, 3> beach = mouse.Mean(940, 300, 40, 40);
    const auto parchment = [&] {
        return Distance(mouse.Mean(kPanelX, kPanelY, kPanelW, kPanelH), kParchment) < 60 &&
               Distance(mouse.Mean(940, 300, 40, 40), beach) > 60;
    };
    ASSERT_TRUE(Until(parchment, [&] { mouse.Click(kMapButtonX, kMapButtonY); }, 4s, 20s)) << "the map did not open";
    std::this_thread::sleep_for(500ms);

    mouse.Click(kPierX, kPierY);
    EXPECT_TRUE(Until([&] { return Reported(log, "level_map_report request game=0 from=2"); }, [] {}, 200ms, 10s))
        << ScratchFolder::Read(log);
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(LastScreen(log), 2);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace level_map_play_test
