// The real program on the demo data: the pier's tutorial. Its welcome shows two seconds into
// the game (once the title card is gone) and closes on its OK; then the note on the key shows
// and closes when the key is taken. The program reports each step window that shows or closes.
#include "support/DesignMouse.h"
#include "support/TestPaths.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace tutorial_play_test {

namespace
{
using namespace std::chrono_literals;

bool Reported(const std::string& log, const std::string& line)
{
    return ScratchFolder::Read(log).find("tutorial_report " + line + "\n") != std::string::npos;
}
} // namespace

TEST(TutorialPlayTest, WelcomeClosesOnOkAndTheKeyNoteClosesWhenTheKeyIsTaken)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    setenv("GAME_REPORT_TUTORIAL", "1", 1);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    const auto idle = [] {};
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);
    ASSERT_TRUE(StartNewGame(log, mouse)) << ScratchFolder::Read(log);
    mouse.Click(512, 476); // OK of the pier's title card
    EXPECT_FALSE(Reported(log, "step=tutorial_key shown=1")) << "the key note waits for the welcome";

    ASSERT_TRUE(Until([&] { return Reported(log, "step=tutorial_welcome shown=1"); }, idle, 200ms, 20s))
        << ScratchFolder::Read(log);
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(Reported(log, "step=tutorial_welcome shown=0")) << "the welcome stays until its OK";
    mouse.Click(512, 420); // OK of the welcome
    ASSERT_TRUE(Until([&] { return Reported(log, "step=tutorial_welcome shown=0"); }, idle, 200ms, 10s))
        << ScratchFolder::Read(log);
    ASSERT_TRUE(Until([&] { return Reported(log, "step=tutorial_key shown=1"); }, idle, 200ms, 10s))
        << ScratchFolder::Read(log);
    std::this_thread::sleep_for(1s);
    mouse.Click(660, 530); // a coin: the key note stays
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(Reported(log, "step=tutorial_key shown=0"));
    mouse.Click(777, 568); // the key
    EXPECT_TRUE(Until([&] { return Reported(log, "step=tutorial_key shown=0"); }, idle, 200ms, 10s))
        << ScratchFolder::Read(log);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace tutorial_play_test
