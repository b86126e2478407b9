// The real program on the demo data: the first click on the pier's buoy hands out the harbour
// master's dossier, whose sheet shows over the pier; a click outside the sheet sends it shrinking
// into the HUD's notebook button, and the pier shows again where the sheet was.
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

namespace dossier_play_test {

namespace
{
using namespace std::chrono_literals;

// "DossierDialog" at (312, 150) (Data/Gui/Hiding/main.xml): its sheet of 400 x 300 at the top.
constexpr int kSheetX = 312 + 60, kSheetY = 150 + 40, kSheetSize = 200;
// The buoy on the pier (Data/Maps/Harbour/harbour_pier.xml) once the pier is panned to its end,
// and the notebook button's middle.
constexpr int kBuoyX = 366, kBuoyY = 676; // on the ring, not in its hole
constexpr int kNotebookX = 48, kNotebookY = 216;
} // namespace

TEST(DossierPlayTest, TheBuoysDossierShrinksIntoTheNotebookButton)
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
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { window.Click(x, y); }, true))
        << "the tutorial's welcome did not show and close";
    PanPier(window, true);
    const std::array<int, 3> before = window.Mean(kSheetX, kSheetY, kSheetSize, kSheetSize);
    const std::array<int, 3> buttonBefore = window.Mean(kNotebookX - 24, kNotebookY - 24, 48, 48);

    window.Click(kBuoyX, kBuoyY);
    window.MoveTo(900, 100);
    EXPECT_TRUE(Until([&] { return Distance(window.Mean(kSheetX, kSheetY, kSheetSize, kSheetSize), before) > 30; },
                      [] {}, 250ms, 10s))
        << "no dossier sheet";
    std::this_thread::sleep_for(1s);

    window.Click(900, 100); // outside the sheet
    EXPECT_TRUE(Until([&] { return Distance(window.Mean(kSheetX, kSheetY, kSheetSize, kSheetSize), before) < 20; },
                      [] {}, 100ms, 10s))
        << "the sheet stays";
    // It went toward the button: the button's place is not left covered by the sheet.
    EXPECT_LT(Distance(window.Mean(kNotebookX - 24, kNotebookY - 24, 48, 48), buttonBefore), 40);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + id);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace dossier_play_test
