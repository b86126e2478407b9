// The real program on the demo data: a scripted player opens the chest on the pier, which
// starts the staged game; the bottle and the lantern of its first stage wait as pictures, the
// buoy and the shell of its second as lines of the find list. Both stages played, the game ends
// and play goes back to the pier; the save shows each step.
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

namespace staged_play_test {

namespace
{
using namespace std::chrono_literals;



bool InLastState(const std::string& object)
{
    return object.find("<current_state>1</current_state>") != std::string::npos;
}
} // namespace

TEST(StagedPlayTest, TheChestOpensTheStagedGameWhoseTwoStagesPlayThroughBackToThePier)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);
    ASSERT_TRUE(StartNewGame(log, mouse)) << ScratchFolder::Read(log);
    // The tutorial off: its step on the key refuses clicks on every other object.
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { mouse.Click(x, y); }, true))
        << "the tutorial's welcome did not show and close";
    PanPier(mouse);
    mouse.Click(520, 494); // the chest
    // Leaving for the staged game stores the pier with the chest open.
    std::string save;
    ASSERT_TRUE(Until([&] { return InLastState(SavedObject(save, "harbour_chest")); }, [&] { save = ReadSave(root); },
                      500ms, 20s))
        << ScratchFolder::Read(log);
    std::this_thread::sleep_for(3s); // the switch fades through black
    mouse.Click(200, 430); // the bottle, first stage
    std::this_thread::sleep_for(1s);
    mouse.Click(520, 360); // the lantern
    std::this_thread::sleep_for(3s); // the pictures leave the box, the find list opens
    mouse.Click(800, 440); // the buoy's ring (its middle is a hole), second stage
    std::this_thread::sleep_for(1s);
    mouse.Click(380, 520); // the shell

    // One second after the last stage the game is finished; going back to the pier stores its
    // scene with the first stage in its last state and the second stage found and gone.
    EXPECT_TRUE(Until(
        [&] {
            return InLastState(SavedObject(save, "harbour_staged_bottle")) &&
                   InLastState(SavedObject(save, "harbour_staged_lantern")) &&
                   SavedObject(save, "harbour_staged_buoy").empty() && SavedObject(save, "harbour_staged_shell").empty();
        },
        [&] { save = ReadSave(root); }, 500ms, 30s))
        << save.substr(0, 4000);
    EXPECT_EQ(LastScreen(log), 2);
    // Back on the pier the harbour master's talk, seen to its end before, does not start again.
    std::this_thread::sleep_for(4s);
    const std::string talk = ScratchFolder::Read(log);
    const std::string firstLine = "conversation_report file=" + kPierConversation + " dialog=0 line=0";
    size_t starts = 0;
    for (size_t at = talk.find(firstLine); at != std::string::npos; at = talk.find(firstLine, at + 1))
        ++starts;
    EXPECT_EQ(starts, 1u) << talk;

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace staged_play_test
