#include "support/GameProcess.h"

#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

GameProcess::GameProcess(const ScratchFolder& root, const std::string& log, bool reportFrameTimes,
                         const std::string& commandLine)
{
    pid = fork();
    if (pid == 0) {
        if (chdir(GAME_SOURCE_DIR) != 0)
            _exit(120);
        UseOwnUserFolders(root);
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        setenv("GAME_REPORT_TUTORIAL", "1", 1);
        if (reportFrameTimes)
            setenv("GAME_REPORT_FRAME_TIMES", "1", 1);
        if (!freopen(log.c_str(), "w", stderr))
            _exit(121);
        const std::string program = std::string(GAME_BINARY_DIR) + "/src/game";
        if (commandLine.empty())
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), commandLine.c_str(), static_cast<char*>(nullptr));
        _exit(122);
    }
}

GameProcess::~GameProcess()
{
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
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 8);
}

bool TutorialReported(const std::string& log, const std::string& line)
{
    return ScratchFolder::Read(log).find("tutorial_report " + line + "\n") != std::string::npos;
}

bool PassPierIntro(const std::string& log, const std::function<void(int, int)>& click)
{
    using namespace std::chrono_literals;
    const auto idle = [] {};
    click(512, 476); // OK of the pier's title card
    if (!Until([&] { return TutorialReported(log, "step=tutorial_welcome shown=1"); }, idle, 200ms, 30s))
        return false;
    std::this_thread::sleep_for(1s); // the window scales in
    click(512, 420); // OK of the welcome
    if (!Until([&] { return TutorialReported(log, "step=tutorial_welcome shown=0"); }, idle, 200ms, 10s))
        return false;
    std::this_thread::sleep_for(1s);
    return true;
}
