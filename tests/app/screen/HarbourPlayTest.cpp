// The real program on the demo data: a scripted player plays the harbour through. Two coins
// on the pier, the key into the inventory, the key carried from its slot onto the locked door,
// which opens on the third coin; the scene completes, the harbour master's closing talk and the
// comic play, and the map shows the pier finished, again after the program is started anew.
#include "support/DesignMouse.h"
#include "support/TestPaths.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace harbour_play_test {

namespace
{
using namespace std::chrono_literals;

bool Reported(const std::string& log, const std::string& line)
{
    return ScratchFolder::Read(log).find(line) != std::string::npos;
}

const std::string kPierFinished = "map_report room=0 places=0:finished";
} // namespace

TEST(HarbourPlayTest, PlayerFindsTheCoinsOpensTheDoorWithTheKeyAndClearsThePier)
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
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { mouse.Click(x, y); })) << "the tutorial's welcome did not show and close";
    PanPier(mouse);

    // The tutorial's note on the key takes no other click: the key first, as it asks.
    ASSERT_TRUE(Until([&] { return TutorialReported(log, "step=tutorial_key shown=1"); }, [] {}, 200ms, 10s));
    mouse.Click(777, 568); // the key; it flies to the inventory
    EXPECT_TRUE(Until([&] { return TutorialReported(log, "step=tutorial_key shown=0"); }, [] {}, 200ms, 10s))
        << "the note on the key stays after the key was taken";
    std::this_thread::sleep_for(3s);
    mouse.Click(660, 530); // the first coin, beside the chest
    std::this_thread::sleep_for(3s);
    mouse.Click(87, 695); // the toolbar's handle opens the inventory
    std::this_thread::sleep_for(2s);
    mouse.Click(258, 698); // the key's slot (the first: it was taken first) picks it up
    std::this_thread::sleep_for(400ms);
    mouse.Glide(258, 698, 239, 474);
    mouse.Click(239, 474); // dropped on the locked door
    std::this_thread::sleep_for(3s);
    mouse.Click(240, 502); // the third coin in the open doorway
    std::this_thread::sleep_for(3s);
    mouse.MoveTo(1020, 384); // the right edge pans the pier to its end
    std::this_thread::sleep_for(4s);
    mouse.Click(574, 566); // the second coin, 616 pixels further along

    // The completed scene has no next game: the player stays on the pier, and the game is
    // stored with its finds counted by type (a length-prefixed name and a 32-bit count).
    const std::string coinsFound("\x04\x00\x00\x00"
                                 "coin\x03\x00\x00\x00",
                                 12);
    std::string save;
    EXPECT_TRUE(Until([&] { return save.find(coinsFound) != std::string::npos; }, [&] { save = ReadSave(root); },
                      500ms, 30s))
        << "the scene is not stored as completed";
    ASSERT_FALSE(save.empty()) << ScratchFolder::Read(log);

    // The closing talk, then the comic, then the map with the pier finished.
    EXPECT_TRUE(PassConversation(log, [&](int x, int y) { mouse.Click(x, y); }, "Data/Scripts/Dialogs/pier_after.xml"))
        << ScratchFolder::Read(log);
    EXPECT_TRUE(Until([&] { return Reported(log, kPierFinished); }, [] {}, 500ms, 60s)) << ScratchFolder::Read(log);
    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);

    // Continued: the map still knows the pier is done (the open place by default is not a done one).
    const std::string again = root.File("again.log");
    GameProcess second(root, again, true);
    const std::string window2 = FindGameWindow();
    ASSERT_FALSE(window2.empty()) << ScratchFolder::Read(again);
    const DesignMouse mouse2(window2);
    ASSERT_TRUE(ContinueSavedGame(again, mouse2)) << ScratchFolder::Read(again);
    EXPECT_TRUE(Until([&] { return Reported(again, kPierFinished); }, [] {}, 500ms, 60s)) << ScratchFolder::Read(again);
    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window2);
    EXPECT_EQ(second.Wait(30s), 0) << ScratchFolder::Read(again);
}

} // namespace harbour_play_test
