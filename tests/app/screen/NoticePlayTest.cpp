// The real program on the demo data: a click on the compass of the pier hands out a star and
// earns the navigator achievement; the star's notice (top middle) and the achievement's notice
// (top right) show over the scene, then close by themselves and leave the scene as it was. The
// save keeps the star and the achievement.
#include "support/DesignMouse.h"
#include "support/TestPaths.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace notice_play_test {

namespace
{
using namespace std::chrono_literals;


// Where the notices show (Data/Game_Param.xml and Data/Gui/Hiding/main.xml), inside their panels.
struct Area
{
    const char* what;
    int x, y, width, height;
};
constexpr Area kResourceNotice{"the star's notice", 372, 30, 280, 68};
constexpr Area kAchievementNotice{"the achievement's notice", 708, 30, 280, 68};
} // namespace

TEST(NoticePlayTest, TheCompassHandsOutAStarAndAnAchievementWhoseNoticesShowAndGo)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string id = FindGameWindow();
    ASSERT_FALSE(id.empty()) << ScratchFolder::Read(log);
    const DesignMouse window(id);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, window)) << ScratchFolder::Read(log);
    ASSERT_TRUE(StartNewGame(log, window)) << ScratchFolder::Read(log);
    // "No more tutorial" ticked on the welcome, so that its steps let every object be clicked.
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { window.Click(x, y); }, true))
        << "the tutorial's welcome did not show and close";
    PanPier(window);

    const Area areas[] = {kResourceNotice, kAchievementNotice};
    std::array<int, 3> before[2];
    for (int i = 0; i < 2; ++i)
    {
        before[i] = window.Mean(areas[i].x, areas[i].y, areas[i].width, areas[i].height);
        ASSERT_NE(before[i][0], -1) << "no screenshot of " << areas[i].what;
    }

    window.Click(950, 505); // the compass, at the right edge of the first view of the pier
    window.MoveTo(512, 300);
    // Each notice covers its place for a while (one may wait for the other: a resource shows on
    // a screen without notices), then both go.
    bool seen[2] = {false, false};
    EXPECT_TRUE(Until(
        [&] { return seen[0] && seen[1]; },
        [&] {
            for (int i = 0; i < 2; ++i)
                seen[i] = seen[i] || Distance(window.Mean(areas[i].x, areas[i].y, areas[i].width, areas[i].height), before[i]) > 60;
        },
        250ms, 20s))
        << "shown: " << seen[0] << " " << seen[1] << "\n" << ScratchFolder::Read(log);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Until([&] { return Distance(window.Mean(areas[i].x, areas[i].y, areas[i].width, areas[i].height), before[i]) < 20; },
                          [] {}, 250ms, 20s))
            << areas[i].what << " stays";

    // The star and the achievement are kept: the save is written when the game is stored.
    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + id);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
    const std::string save = ReadSave(root);
    EXPECT_NE(save.find("star"), std::string::npos) << save.substr(0, 4000);
    EXPECT_NE(save.find("harbour_navigator"), std::string::npos) << save.substr(0, 4000);
}

} // namespace notice_play_test
