/*
 * Forks the game program for a test, points its standard error at a log file, and then steers it
 * from outside by polling that log and clicking at fixed design coordinates. The waits go through
 * Until, which looks at its condition, runs a step such as a click, and sleeps. LastScreen reads
 * the frame lines, so the helpers built on it need a process started with reportFrameTimes. The
 * helpers chain: StartNewGame runs the menu, the map and the pier's conversation in turn, each
 * leaving the screen where the next one starts. Fixed sleeps cover fades and moving windows, which
 * the log does not report.
 */
#include "support/GameProcess.h"
#include "support/TestPaths.h"

#include "support/DesignMouse.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

GameProcess::GameProcess(const ScratchFolder& root, const std::string& log, bool reportFrameTimes,
                         const std::string& commandLine)
{
    std::filesystem::create_directories(root.File("run"));
    // The mode is set outright, because a newly made folder's mode depends on the umask and a
    // folder that is already there keeps its old one.
    std::filesystem::permissions(root.File("run"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_directories(root.File("home/data"));
    pid = fork();
    if (pid == 0) {
        // The child leaves by _exit, so the test program's exit handlers and copied output buffers
        // do not run a second time. The codes tell the failed step: 120 the folder, 121 the log,
        // 122 the start of the program.
        if (chdir(TestSourceDir().c_str()) != 0)
            _exit(120);
        UseOwnUserFolders(root);
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Appended after the caller's own options, so that this setting wins over an earlier
        // detect_leaks.
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        setenv("GAME_REPORT_TUTORIAL", "1", 1);
        setenv("GAME_REPORT_MAP", "1", 1);
        setenv("GAME_REPORT_STORY", "1", 1);
        setenv("GAME_REPORT_EXTRAS", "1", 1);
        if (reportFrameTimes)
            setenv("GAME_REPORT_FRAME_TIMES", "1", 1);
        // Done before execl, since the program inherits the redirected stream. A relative log path
        // would be taken from the source folder, because chdir has come first.
        if (!freopen(log.c_str(), "w", stderr))
            _exit(121);
        const std::string program = TestBinaryDir() + "/src/game";
        if (commandLine.empty())
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), commandLine.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl failed; on success it does not return.
        _exit(122);
    }
}

GameProcess::~GameProcess()
{
    // A reaped child's pid may belong to another process, so the kill is skipped once finished is
    // set. The waitpid after it leaves no zombie behind.
    if (pid > 0 && !finished) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

int GameProcess::Wait(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            finished = true;
            // The cast brings back negative exit codes: exit(-1) arrives as 255 and becomes -1.
            // Real codes thus lie in -128 to 127, clear of -2000 (ended by a signal) and -1000
            // (still running).
            return WIFEXITED(status) ? static_cast<signed char>(WEXITSTATUS(status)) : -2000;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1000;
}

int LastScreen(const std::string& log)
{
    const std::string text = ScratchFolder::Read(log);
    const size_t at = text.rfind(" screen=");
    // The 8 is the length of " screen=", so atoi starts at the number and stops at the first
    // character that is no digit.
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 8);
}

bool TutorialReported(const std::string& log, const std::string& line)
{
    // The newline makes the match cover the line to its end: a half-written line does not count,
    // and "shown=1" does not match "shown=10".
    return ScratchFolder::Read(log).find("tutorial_report " + line + "\n") != std::string::npos;
}

bool PassPierIntro(const std::string& log, const std::function<void(int, int)>& click, bool endTutorial)
{
    using namespace std::chrono_literals;
    const auto idle = [] {};
    click(512, 476); // OK of the pier's title card
    if (!Until([&] { return TutorialReported(log, "step=tutorial_welcome shown=1"); }, idle, 200ms, 30s))
        return false;
    std::this_thread::sleep_for(1s); // the window scales in
    if (endTutorial) {
        // Must come before the welcome's OK, which closes the window holding this box.
        click(336, 372); // "No more tutorial"
        std::this_thread::sleep_for(500ms);
    }
    click(512, 420); // OK of the welcome
    if (!Until([&] { return TutorialReported(log, "step=tutorial_welcome shown=0"); }, idle, 200ms, 10s))
        return false;
    std::this_thread::sleep_for(1s);
    return true;
}

void PanPier(const DesignMouse& mouse, bool toEnd)
{
    using namespace std::chrono_literals;
    mouse.MoveTo(toEnd ? 1020 : 2, 384);
    std::this_thread::sleep_for(4s);
    mouse.MoveTo(512, 300);
    std::this_thread::sleep_for(500ms);
}

std::string FindGameWindow()
{
    using namespace std::chrono_literals;
    std::string window;
    // Until tests before it steps, so the first search runs at once, and a found window ends the
    // wait at the next test.
    Until([&] { return !window.empty(); },
          [&] { window = ShellOutput("xdotool search --onlyvisible --class '^game$' 2>/dev/null | head -1"); }, 200ms,
          60s);
    if (!window.empty())
        std::this_thread::sleep_for(500ms);
    return window;
}

bool ConfirmDifficulty(const std::string& log, const DesignMouse& mouse)
{
    using namespace std::chrono_literals;
    // A log without frame lines gives -1, which also differs from 1 and would end the wait at once
    // without a click.
    return Until([&] { return LastScreen(log) != 1; }, [&] { mouse.Click(512, 466); }, 2s, 30s);
}

bool ContinueSavedGame(const std::string& log, const DesignMouse& mouse)
{
    using namespace std::chrono_literals;
    if (!SkipUntilScreen(log, mouse, 1))
        return false;
    std::this_thread::sleep_for(2s);
    mouse.Click(512, 252); // Play
    std::this_thread::sleep_for(2s);
    // Nothing checks these two presses; true says that the menu came, not that the game went on.
    mouse.Click(512, 352); // Continue of the play confirmation
    return true;
}

bool SkipUntilScreen(const std::string& log, const DesignMouse& mouse, int screen)
{
    using namespace std::chrono_literals;
    // One press each 1.5 seconds for 90 seconds makes about 60 at most. The screen is looked at
    // before each press, so none lands on the wanted screen once it is reported.
    return Until([&] { return LastScreen(log) == screen; }, [&] { mouse.Click(927, 727); }, 1500ms, 90s);
}

bool ReachMenuAsNewPlayer(const std::string& log, const DesignMouse& mouse, const std::string& name)
{
    using namespace std::chrono_literals;
    if (!SkipUntilScreen(log, mouse, 1))
        return false;
    std::this_thread::sleep_for(2s);
    mouse.Click(512, 354); // the name field of the new profile
    // The six BackSpaces from the end clear a prefilled name of up to six characters; what is
    // longer would stay in front of the typed name.
    ShellOutput("xdotool key --delay 50 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace 2>/dev/null");
    ShellOutput("xdotool type --delay 50 '" + name + "' 2>/dev/null");
    mouse.Click(416, 460); // OK
    std::this_thread::sleep_for(2s);
    return true;
}

bool PassMap(const std::string& log, const std::function<void(int, int)>& click)
{
    using namespace std::chrono_literals;
    // The whole log is searched, so a room reported earlier in the same log satisfies this at
    // once.
    const auto shown = [&] { return ScratchFolder::Read(log).find("map_report room=") != std::string::npos; };
    if (!Until(shown, [] {}, 200ms, 20s))
        return false;
    std::this_thread::sleep_for(1500ms); // the map fades in from black
    click(320, 424); // the pier's place
    std::this_thread::sleep_for(2s);  // the map fades out and the pier comes
    return true;
}

bool PassConversation(const std::string& log, const std::function<void(int, int)>& click, const std::string& file)
{
    using namespace std::chrono_literals;
    // Its start is the same text that started looks for, so a conversation that has already ended
    // passes both waits without a press.
    const std::string ended = "conversation_report file=" + file + " ended\n";
    const auto started = [&] { return ScratchFolder::Read(log).find("conversation_report file=" + file) != std::string::npos; };
    if (!Until(started, [] {}, 200ms, 20s))
        return false;
    // OK of the conversation, until it has ended and its black has gone.
    if (!Until([&] { return ScratchFolder::Read(log).find(ended) != std::string::npos; }, [&] { click(928, 727); }, 1500ms,
               30s))
        return false;
    std::this_thread::sleep_for(1500ms);
    return true;
}

bool PlayUntilHiddenObjectScreen(const std::string& log, const DesignMouse& mouse)
{
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        mouse.Click(512, 252); // Play
        std::this_thread::sleep_for(2s);
        mouse.Click(512, 466); // OK of the difficulty offer
        // An attempt takes up to 47 seconds (2 of sleep, 45 of waiting), so three failed ones take
        // about 141.
        if (Until([&] { return LastScreen(log) == 2; }, [&] { mouse.Click(927, 727); }, 1500ms, 45s))
            return true;
    }
    return false;
}

bool StartNewGame(const std::string& log, const DesignMouse& mouse)
{
    using namespace std::chrono_literals;
    if (!PlayUntilHiddenObjectScreen(log, mouse))
        return false;
    std::this_thread::sleep_for(3s); // the scene fades in from black
    const auto click = [&](int x, int y) { mouse.Click(x, y); };
    return PassMap(log, click) && PassConversation(log, click, kPierConversation);
}
