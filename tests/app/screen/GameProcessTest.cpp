// The real program on the demo data under the test display: it starts, shows its
// title and a picture, takes Alt+Enter, refuses a second start and ends on close; and a
// player goes from the menu into the demo location, takes an object and returns.
#include "shell/CTranslateTable.h"
#include "support/TestPaths.h"
#include "shell/CVfs.h"

#include "support/DesignMouse.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace game_process_test {

namespace
{
using namespace std::chrono_literals;

std::string FindWindow(const std::string& title, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // The program's windows by class; the title is compared exactly.
        const std::string ids = ShellOutput("xdotool search --onlyvisible --class '^game$' 2>/dev/null");
        size_t start = 0;
        while (start < ids.size()) {
            size_t end = ids.find('\n', start);
            if (end == std::string::npos)
                end = ids.size();
            const std::string id = ids.substr(start, end - start);
            if (ShellOutput("xprop -id " + id + " _NET_WM_NAME").find("\"" + title + "\"") != std::string::npos)
                return id;
            start = end + 1;
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::string();
}

TEST(GameProcessTest, RunsOnTheDemoDataAndEndsCleanly)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    g_Vfs = CreateVfs();
    CTranslateTable words;
    const bool loaded = words.Load();
    delete g_Vfs;
    g_Vfs = nullptr;
    ASSERT_TRUE(loaded);
    const std::string title = words.GetAnsiText("GameTitle");
    ASSERT_FALSE(title.empty());

    ScratchFolder root;
    GameProcess game(root, root.File("first.log"));

    const std::string window = FindWindow(title, 30s);
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(root.File("first.log"));
    EXPECT_NE(ShellOutput("xprop -id " + window + " _NET_WM_NAME WM_NAME").find("\"" + title + "\""), std::string::npos);

    // Some frames later the main menu is on the screen.
    int lit = 0;
    for (int i = 0; i < 300 && lit == 0; ++i) { // a loaded CI machine can take many seconds
        std::this_thread::sleep_for(100ms);
        lit = std::atoi(ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py pixels " + window).c_str());
    }
    EXPECT_GT(lit, 0) << "the window stays black";

    // Alt+Enter goes through the engine's input; the game keeps running.
    ShellOutput("xdotool windowfocus --sync " + window + " key --clearmodifiers alt+Return 2>/dev/null");
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(game.Wait(10ms), -1000) << ScratchFolder::Read(root.File("first.log"));

    // A second start ends at once with -1 and brings the first window forward.
    const std::string rootWindow = ShellOutput("xwininfo -root | awk '/Window id/ {print $4}'");
    ShellOutput("xdotool windowfocus " + rootWindow + " 2>/dev/null");
    ASSERT_NE(ShellOutput("xdotool getwindowfocus"), window);
    GameProcess second(root, root.File("second.log"));
    EXPECT_EQ(second.Wait(20s), -1) << ScratchFolder::Read(root.File("second.log"));
    EXPECT_EQ(game.Wait(10ms), -1000);
    EXPECT_EQ(FindWindow(title, 10s), window);
    std::string focused;
    for (int i = 0; i < 200 && focused != window; ++i) {
        std::this_thread::sleep_for(50ms);
        focused = ShellOutput("xdotool getwindowfocus");
    }
    EXPECT_EQ(focused, window);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(20s), 0) << ScratchFolder::Read(root.File("first.log"));
}

TEST(GameProcessTest, PlayerEntersTheDemoLocationTakesAnObjectAndReturnsToTheMenu)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    const auto menu = [&] { return LastScreen(log) == 1; };
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);
    ASSERT_TRUE(StartNewGame(log, mouse)) << ScratchFolder::Read(log);
    // The tutorial off: its note on the key takes no other click.
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { mouse.Click(x, y); }, true))
        << "the tutorial's welcome did not show and close";
    PanPier(mouse);
    mouse.Click(660, 530); // the coin on the pier
    std::this_thread::sleep_for(3s);
    // Escape closes the top dialog first (the prompt the first find brings), then leaves.
    ASSERT_TRUE(Until(menu, [&] { ShellOutput("xdotool key --window " + window + " Escape 2>/dev/null"); }, 4s, 60s))
        << ScratchFolder::Read(log);

    // Leaving stored the game: the coin is found and the pier keeps its other 21 objects.
    std::string save;
    std::string files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path())) {
        files += entry.path().string() + "\n";
        if (entry.path().filename() == "Tester.save") {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            save = bytes.str();
        }
    }
    ASSERT_FALSE(save.empty()) << "no save of the profile among\n" << files;
    EXPECT_NE(save.find("Harbour"), std::string::npos);
    EXPECT_NE(save.find("harbour_coin"), std::string::npos);
    EXPECT_NE(save.find("<objects size=\"21\">"), std::string::npos);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}
} // namespace

} // namespace game_process_test
