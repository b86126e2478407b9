// The real program on the demo data: a player who clears the pier without asking for a hint
// earns the achievements of the demo rules; their notice shows at the top right over the scene,
// and the save keeps them. A hint asked for on the way costs the achievement of a scene without
// hints.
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

namespace achievement_play_test {

namespace
{
using namespace std::chrono_literals;

// The achievement notice's place (Data/Game_Param.xml and Data/Gui/Hiding/main.xml).
constexpr int kNoticeX = 708, kNoticeY = 30, kNoticeWidth = 280, kNoticeHeight = 68;

// Plays the pier through (asking for a hint before the last coin when told to); the save
// after the window closed and whether an achievement notice showed on the way.
void PlayThePier(bool askForHint, std::string* save, bool* seen)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string id = FindGameWindow();
    ASSERT_FALSE(id.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(id);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(3s); // the name dialog closes, the menu settles
    ASSERT_TRUE(StartNewGame(log, mouse)) << ScratchFolder::Read(log);
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { mouse.Click(x, y); }, true))
        << "the tutorial's welcome did not show and close";
    PanPier(mouse);
    const std::array<int, 3> before = mouse.Mean(kNoticeX, kNoticeY, kNoticeWidth, kNoticeHeight);
    ASSERT_NE(before[0], -1) << "no screenshot of the notice's place";

    // The notice may show while the player goes on: the place is watched between the clicks.
    *seen = false;
    const auto watch = [&](std::chrono::milliseconds span) {
        Until([&] { return false; },
              [&] {
                  *seen = *seen || Distance(mouse.Mean(kNoticeX, kNoticeY, kNoticeWidth, kNoticeHeight), before) > 60;
              },
              250ms, span);
    };
    mouse.Click(777, 568); // the key; it flies to the inventory
    watch(3s);
    mouse.Click(660, 530); // the first coin, beside the chest
    watch(3s);
    mouse.Click(87, 695); // the toolbar's handle opens the inventory
    watch(2s);
    mouse.Click(257, 698); // the key's slot (the first: the key came first) picks it up
    std::this_thread::sleep_for(400ms);
    mouse.Glide(257, 698, 239, 474);
    mouse.Click(239, 474); // dropped on the locked door
    watch(3s);
    mouse.Click(240, 502); // the third coin in the open doorway
    watch(3s);
    mouse.MoveTo(1020, 384); // the right edge pans the pier to its end
    watch(4s);
    mouse.MoveTo(700, 384);
    if (askForHint)
    {
        mouse.Click(300, 100); // the sky: closes the prompt the second coin brought, which takes the next click
        watch(1s);
        mouse.Click(84, 608); // the hint button
        watch(4s);
    }
    mouse.Click(574, 566); // the second coin
    watch(8s);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + id);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
    *save = ReadSave(root);
}
} // namespace

TEST(AchievementPlayTest, CoinsFoundWithoutAHintEarnTheSharpEyeWhoseNoticeShows)
{
    std::string save;
    bool seen = false;
    PlayThePier(false, &save, &seen);
    EXPECT_TRUE(seen) << "no achievement notice showed";
    EXPECT_NE(save.find("sharp_eye"), std::string::npos) << "the scene without a hint is not rewarded";
    EXPECT_EQ(save.find("shell_collector"), std::string::npos) << "granted though the shell was never opened";
    EXPECT_NE(save.find("harbour_master"), std::string::npos) << "the scene did not complete";
}

TEST(AchievementPlayTest, AHintAskedForOnThePierEarnsNoSharpEye)
{
    std::string save;
    bool seen = false;
    PlayThePier(true, &save, &seen);
    EXPECT_EQ(save.find("shell_collector"), std::string::npos) << "granted though the shell was never opened";
    EXPECT_NE(save.find("harbour_master"), std::string::npos) << "the scene did not complete";
    EXPECT_EQ(save.find("sharp_eye"), std::string::npos) << "the scene with a hint is rewarded";
}

} // namespace achievement_play_test
