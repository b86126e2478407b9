// The real program started for a test: forked with its own user folders, its standard error
// in a log file (with the tutorial's report lines), leak checking off (the GL driver's lifetime allocations cannot be matched by
// the suppressions; the in-process tests keep it on), killed when the test ends before it.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <thread>

class ScratchFolder;

class GameProcess
{
public:
    // With reportFrameTimes the program writes a frame line ("... screen=S") per frame; a
    // non-empty commandLine is its one argument (e.g. "cheats_on").
    GameProcess(const ScratchFolder& root, const std::string& log, bool reportFrameTimes = false,
                const std::string& commandLine = std::string());
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The exit code, or -1000 while it still runs after the wait.
    int Wait(std::chrono::milliseconds limit);

    pid_t pid = -1;
    bool finished = false;
};

// The screen number of the newest frame line in the program's log, -1 when there is none.
int LastScreen(const std::string& log);

// True once the program reported the tutorial line (e.g. "step=tutorial_welcome shown=1").
bool TutorialReported(const std::string& log, const std::string& line);

// The first seconds on the pier: OK of its title card, then, once the tutorial's welcome shows,
// its OK; true when the welcome showed and closed. `click` takes design coordinates.
bool PassPierIntro(const std::string& log, const std::function<void(int, int)>& click);

// Repeats `step` every `every` until `done` holds, at most `limit`; true when it held.
template <typename Done, typename Step>
bool Until(Done done, Step step, std::chrono::milliseconds every, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        step();
        std::this_thread::sleep_for(every);
    }
    return done();
}
