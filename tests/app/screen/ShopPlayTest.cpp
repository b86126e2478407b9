// The real program on the demo data: the fish of the pier gives three pearls, the shop (the
// button at the top left of the hidden-object screen) sells the gold look of that button for
// two, and the look is on the button again when the program is started anew and the harbour
// played again.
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

namespace shop_play_test {

namespace
{
using namespace std::chrono_literals;

// The shop button's face, inside its frame.
std::array<int, 3> ButtonFace(const DesignMouse& window)
{
    return window.Mean(40, 26, 112, 28);
}
} // namespace

TEST(ShopPlayTest, ABoughtLookStaysOnItsButtonInTheNextGame)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    std::array<int, 3> plain{}, bought{};
    {
        const std::string log = root.File("first.log");
        GameProcess game(root, log, true);
        const std::string id = FindGameWindow();
        ASSERT_FALSE(id.empty()) << ScratchFolder::Read(log);
        const DesignMouse window(id);
        ASSERT_TRUE(ReachMenuAsNewPlayer(log, window)) << ScratchFolder::Read(log);
        ASSERT_TRUE(StartNewGame(log, window)) << ScratchFolder::Read(log);
        ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { window.Click(x, y); }, true))
            << "the tutorial's welcome did not show and close";
        window.MoveTo(512, 300);
        std::this_thread::sleep_for(500ms);
        plain = ButtonFace(window);
        ASSERT_NE(plain[0], -1) << "no screenshot";

        window.MoveTo(1020, 384); // the right edge pans the pier to its end
        std::this_thread::sleep_for(4s);
        window.Click(484, 522); // the fish: three pearls
        std::this_thread::sleep_for(2s);
        window.Click(96, 40); // the shop button
        std::this_thread::sleep_for(2s);
        window.Click(392, 308); // the gold look (two pearls)
        std::this_thread::sleep_for(2s);
        window.Click(408, 436); // Buy
        std::this_thread::sleep_for(2s);
        window.Click(512, 420); // close the shop: the look is applied and the game saved
        std::this_thread::sleep_for(2s);
        window.MoveTo(512, 300);
        std::this_thread::sleep_for(1s);
        bought = ButtonFace(window);
        EXPECT_GT(Distance(bought, plain), 40) << "the bought look does not show\n" << ScratchFolder::Read(log);
        ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + id);
        EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
    }
    {
        const std::string log = root.File("second.log");
        GameProcess game(root, log, true);
        const std::string id = FindGameWindow();
        ASSERT_FALSE(id.empty()) << ScratchFolder::Read(log);
        const DesignMouse window(id);
        ASSERT_TRUE(ContinueSavedGame(log, window)) << ScratchFolder::Read(log);
        ASSERT_TRUE(SkipUntilScreen(log, window, 2)) << ScratchFolder::Read(log);
        std::this_thread::sleep_for(3s); // the scene fades in from black
        ASSERT_TRUE(PassMap(log, [&](int x, int y) { window.Click(x, y); })) << ScratchFolder::Read(log);
        // The talk before the pier was seen to its end; the title card comes again, dimming
        // the screen until its OK.
        std::this_thread::sleep_for(3s);
        window.Click(512, 476);
        std::this_thread::sleep_for(2s);
        window.MoveTo(512, 300);
        std::this_thread::sleep_for(500ms);
        const std::array<int, 3> again = ButtonFace(window);
        EXPECT_LT(Distance(again, bought), 20) << "the look is gone in the new scene\n" << ScratchFolder::Read(log);
        ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + id);
        EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
    }
}

} // namespace shop_play_test
