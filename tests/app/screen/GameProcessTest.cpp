// The real program on the demo data under the test display: it starts, shows its
// title and a picture, takes Alt+Enter, refuses a second start and ends on close; and a
// player goes from the menu into the demo location, takes an object and returns.
#include "shell/CTranslateTable.h"
#include "support/TestPaths.h"
#include "shell/CVfs.h"

#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace game_process_test {

namespace
{
using namespace std::chrono_literals;

// The program's visible window of that title (compared exactly), by its class; "" for none.
std::string WindowTitled(const std::string& title)
{
    const std::string ids = ShellOutput("xdotool search --onlyvisible --class '^game$' 2>/dev/null");
    std::istringstream lines(ids);
    std::string id;
    while (std::getline(lines, id))
        if (!id.empty() && ShellOutput("xprop -id " + id + " _NET_WM_NAME").find("\"" + title + "\"") != std::string::npos)
            return id;
    return std::string();
}

int LitPixels(const std::string& window)
{
    return std::atoi(ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py pixels " + window).c_str());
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
    GameSession game(root, "first.log");
    ASSERT_TRUE(game.Started());

    std::string window;
    ASSERT_TRUE(game.WaitUntil("a window titled \"" + title + "\"", [&] { return !(window = WindowTitled(title)).empty(); }))
        << game.Log();
    EXPECT_NE(ShellOutput("xprop -id " + window + " _NET_WM_NAME WM_NAME").find("\"" + title + "\""), std::string::npos);

    // Some frames later the main menu is on the screen.
    int lit = 0;
    EXPECT_TRUE(game.WaitUntil("the window's first picture", [&] { return (lit = LitPixels(window)) > 0; }, nullptr, 100ms));
    EXPECT_GT(lit, 0) << "the window stays black";

    // Alt+Enter goes through the engine's input; the game keeps running.
    ShellOutput("xdotool windowfocus --sync " + window + " key --clearmodifiers alt+Return 2>/dev/null");
    LetFramesPass(game, 3);
    EXPECT_EQ(game.WaitForExit(), -1000) << game.Log();

    // A second start ends at once with -1 and brings the first window forward.
    const std::string rootWindow = ShellOutput("xwininfo -root | awk '/Window id/ {print $4}'");
    ShellOutput("xdotool windowfocus " + rootWindow + " 2>/dev/null");
    ASSERT_NE(ShellOutput("xdotool getwindowfocus"), window);
    GameSession second(root, "second.log");
    int secondCode = -1000;
    EXPECT_TRUE(second.WaitUntil("the second start to end", [&] { return (secondCode = second.WaitForExit()) != -1000; }));
    EXPECT_EQ(secondCode, -1) << second.Log();
    EXPECT_EQ(game.WaitForExit(), -1000);
    std::string titled;
    EXPECT_TRUE(game.WaitUntil("the first window titled \"" + title + "\"", [&] { return !(titled = WindowTitled(title)).empty(); }));
    EXPECT_EQ(titled, window);
    std::string focused;
    EXPECT_TRUE(game.WaitUntil("the first window to take the focus",
                               [&] { return (focused = ShellOutput("xdotool getwindowfocus")) == window; }, nullptr, 50ms));
    EXPECT_EQ(focused, window);

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

TEST(GameProcessTest, PlayerEntersTheDemoLocationTakesAnObjectAndReturnsToTheMenu)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    // The tutorial off: its note on the key takes no other click.
    ASSERT_TRUE(PassPierIntro(game, true)) << "the tutorial's welcome did not show and close";
    ASSERT_TRUE(FindObject(game, "harbour_coin")); // the coin on the pier
    // Escape closes the top dialog first (the prompt the first find brings), then leaves.
    ASSERT_TRUE(game.WaitUntil("the main menu after Escape", [&] { return game.Screen() == 1; },
                               [&] { game.Key("Escape"); }, 4s));

    // Leaving stored the game (the menu may show before the save is on disk): the coin is found
    // and the pier keeps its other 21 objects.
    std::string save;
    std::string files;
    const bool saved = game.WaitUntil("the save of the profile", [&] {
        files.clear();
        std::error_code ec;
        // The game may write its files meanwhile: a walk that met a file going is made again.
        for (auto it = std::filesystem::recursive_directory_iterator(root.Path(), ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            files += it->path().string() + "\n";
            if (it->path().filename() == "Tester.save") {
                std::ifstream in(it->path(), std::ios::binary);
                std::stringstream bytes;
                bytes << in.rdbuf();
                save = bytes.str();
            }
        }
        return !ec && !save.empty();
    });
    ASSERT_TRUE(saved && !save.empty()) << "no save of the profile among\n" << files;
    EXPECT_NE(save.find("Harbour"), std::string::npos);
    EXPECT_NE(save.find("harbour_coin"), std::string::npos);
    // The pier's scene is kept as its changes against its file, which the save names.
    EXPECT_NE(save.find("<SceneChanges scene=\"Data/"), std::string::npos);

    EXPECT_EQ(game.Close(), 0) << game.Log();
}
} // namespace

} // namespace game_process_test
