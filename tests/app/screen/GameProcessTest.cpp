// The real program on the demo data under the test display: it starts, shows its
// title and a picture, takes Alt+Enter, refuses a second start and ends on close.
#include "shell/CTranslateTable.h"
#include "shell/CVfs.h"

#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
using namespace std::chrono_literals;

class GameProcess
{
public:
    GameProcess(const ScratchFolder& root, const std::string& log)
    {
        pid = fork();
        if (pid == 0) {
            if (chdir(GAME_SOURCE_DIR) != 0)
                _exit(120);
            UseOwnUserFolders(root);
            // The GL driver is unloaded before the leak report, so its own lifetime
            // allocations cannot be matched by the suppressions; the exit code is what
            // this test reads, and the in-process tests keep leak checking on.
            const char* asan = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
            if (!freopen(log.c_str(), "w", stderr))
                _exit(121);
            const std::string program = std::string(GAME_BINARY_DIR) + "/src/game";
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(122);
        }
    }
    ~GameProcess()
    {
        if (pid > 0 && !finished) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // The exit code, or -1000 while it still runs after the wait.
    int Wait(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                finished = true;
                return WIFEXITED(status) ? static_cast<signed char>(WEXITSTATUS(status)) : -2000;
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1000;
    }
    pid_t pid = -1;
    bool finished = false;
};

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
    std::filesystem::create_directories(root.File("run"));
    std::filesystem::permissions(root.File("run"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_directories(root.File("home/data"));
    GameProcess game(root, root.File("first.log"));

    const std::string window = FindWindow(title, 30s);
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(root.File("first.log"));
    EXPECT_NE(ShellOutput("xprop -id " + window + " _NET_WM_NAME WM_NAME").find("\"" + title + "\""), std::string::npos);

    // Some frames later the main menu is on the screen.
    int lit = 0;
    for (int i = 0; i < 300 && lit == 0; ++i) { // a loaded CI machine can take many seconds
        std::this_thread::sleep_for(100ms);
        lit = std::atoi(ShellOutput("python3 " GAME_SOURCE_DIR "/tests/app/screen/xwin.py pixels " + window).c_str());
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

    ShellOutput("python3 " GAME_SOURCE_DIR "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(20s), 0) << ScratchFolder::Read(root.File("first.log"));
}
} // namespace
