// The real program on the demo data: Play opens the map between games on the quay with the
// pier open, the lighthouse closed and the wreck hidden; a release on the quay's arrow goes to
// the bay, where the bay is open as well; a press on the pier starts the pier's game (its
// conversation, title card and tutorial welcome).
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

namespace map_play_test {

namespace
{
using namespace std::chrono_literals;

bool Reported(const std::string& log, const std::string& line)
{
    return ScratchFolder::Read(log).find(line + "\n") != std::string::npos;
}
} // namespace

TEST(MapPlayTest, PlayOpensTheMapWhoseArrowChangesRoomsAndWhosePierStartsTheGame)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string id = FindGameWindow();
    ASSERT_FALSE(id.empty()) << ScratchFolder::Read(log);
    const DesignMouse window(id);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, window)) << ScratchFolder::Read(log);
    window.Click(512, 252); // Play
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(ConfirmDifficulty(log, window)) << ScratchFolder::Read(log);
    ASSERT_TRUE(SkipUntilScreen(log, window, 2)) << ScratchFolder::Read(log);

    const std::string quay = "map_report room=0 places=0:open,2:closed,3:hidden";
    ASSERT_TRUE(Until([&] { return Reported(log, quay); }, [] {}, 200ms, 20s)) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(3s); // the map fades in from black
    window.MoveTo(900, 700);
    std::this_thread::sleep_for(500ms);
    // The seals as drawn: the pier's is golden, the lighthouse's grey.
    const std::array<int, 3> pier = window.Mean(300, 404, 40, 40);
    const std::array<int, 3> lighthouse = window.Mean(620, 244, 40, 40);
    EXPECT_GT(pier[0] - pier[2], 60) << pier[0] << "," << pier[1] << "," << pier[2];
    EXPECT_LT(std::abs(lighthouse[0] - lighthouse[2]), 30) << lighthouse[0] << "," << lighthouse[1] << "," << lighthouse[2];

    // A press on the closed lighthouse does nothing; the release on the arrow goes to the bay.
    window.Click(640, 264);
    std::this_thread::sleep_for(1s);
    window.Click(900, 600);
    EXPECT_TRUE(Until([&] { return Reported(log, "map_report room=1 places=0:open,1:open"); }, [] {}, 200ms, 10s))
        << ScratchFolder::Read(log);
    EXPECT_EQ(LastScreen(log), 2);

    const auto click = [&](int x, int y) { window.Click(x, y); };
    ASSERT_TRUE(PassMap(log, click));
    ASSERT_TRUE(PassConversation(log, click, kPierConversation)) << ScratchFolder::Read(log);
    EXPECT_TRUE(PassPierIntro(log, click))
        << "the pier's game did not start\n" << ScratchFolder::Read(log);
    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + id);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace map_play_test
