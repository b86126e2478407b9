// The real program on the demo data: the first click on the pier's lantern writes its page into
// the notebook; the notebook button then opens the notebook on that page, its picture where the
// page goes, and OK closes it again.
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

namespace notebook_play_test {

namespace
{
using namespace std::chrono_literals;

bool Reported(const std::string& log, const std::string& line)
{
    return ScratchFolder::Read(log).find(line) != std::string::npos;
}

// The notebook at (192, 80) (Data/Gui/Hiding/main.xml): its page picture at (160, 72) inside.
constexpr int kPageX = 192 + 160 + 40, kPageY = 80 + 72 + 40, kPageSize = 240 - 80;
} // namespace

TEST(NotebookPlayTest, TheLanternWritesItsPageAndTheNotebookOpensOnIt)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    setenv("GAME_REPORT_NOTEBOOK", "1", 1);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string id = FindGameWindow();
    ASSERT_FALSE(id.empty()) << ScratchFolder::Read(log);
    const DesignMouse window(id);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, window)) << ScratchFolder::Read(log);
    ASSERT_TRUE(StartNewGame(log, window)) << ScratchFolder::Read(log);
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { window.Click(x, y); }, true))
        << "the tutorial's welcome did not show and close";
    PanPier(window);
    const std::array<int, 3> before = window.Mean(kPageX, kPageY, kPageSize, kPageSize);

    window.Click(118, 420); // the lantern, at the left edge of the pier
    std::this_thread::sleep_for(1s);
    window.Click(48, 216); // the notebook button under the level-map button
    EXPECT_TRUE(Until([&] { return Reported(log, "notebook_report shown section=0 position=0 page=2"); },
                      [] {}, 250ms, 20s))
        << ScratchFolder::Read(log);
    window.MoveTo(512, 740);
    // The notebook opens through its animation; on a busy machine that takes a while.
    EXPECT_TRUE(Until([&] { return Distance(window.Mean(kPageX, kPageY, kPageSize, kPageSize), before) > 30; },
                      [] {}, 250ms, 10s))
        << "no page picture";

    window.Click(192 + 140 + 80, 80 + 500 + 24); // OK
    EXPECT_TRUE(Until([&] { return Distance(window.Mean(kPageX, kPageY, kPageSize, kPageSize), before) < 20; },
                      [] {}, 250ms, 20s))
        << "the notebook stays";

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + id);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace notebook_play_test
