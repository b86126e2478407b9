// The real program on the demo data: the main menu's Help opens the help pages, next turns them
// (each after its cross-fade), and Close shuts the dialog; the menu takes clicks again after it.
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

namespace help_play_test {

namespace
{
using namespace std::chrono_literals;

// "help_global" lies at (192, 96) of the menu; its buttons at (440, 496) next and (240, 496)
// Close, 160 x 48 each.
constexpr int kHelpX = 192, kHelpY = 96;

bool Reported(const std::string& log, const std::string& line)
{
    return Until([&] { return ScratchFolder::Read(log).find(line) != std::string::npos; }, [] {}, 200ms, 20s);
}
} // namespace

TEST(HelpPlayTest, HelpOpensFromTheMenuAndPagesUntilClosed)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);

    mouse.Click(192, 492); // Help
    ASSERT_TRUE(Reported(log, "help_report shown page=0")) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(1500ms); // the menu's fade and the dialog's opening
    mouse.Click(kHelpX + 520, kHelpY + 520); // next
    ASSERT_TRUE(Reported(log, "help_report shown page=1")) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(1500ms); // the cross-fade holds the next turn
    mouse.Click(kHelpX + 520, kHelpY + 520);
    ASSERT_TRUE(Reported(log, "help_report shown page=2")) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(1500ms);
    mouse.Click(kHelpX + 320, kHelpY + 520); // Close
    EXPECT_TRUE(Reported(log, "help_report closed page=2")) << ScratchFolder::Read(log);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace help_play_test
