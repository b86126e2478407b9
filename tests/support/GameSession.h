// The real program in its window for an end-to-end run, driven as a player would: started with
// its own user folders on the run's display (tests/support/with-display.sh), its standard
// error read as it grows, and a hook folder through which the test asks where a named control
// or world object is (the game answers in window pixels, see src/app/TestHook.h), so that
// clicks go to what is drawn, wherever the layout puts it. Nothing sleeps a fixed time: every
// wait polls for what it needs, and all waits of one session share one generous limit. A wait
// that runs out fails with the step it waited for, the game's last report line and how the game
// takes the input. With GAME_TEST_KEEP_LOGS naming a folder, a failed test leaves the game's log
// there.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <sys/types.h>

class ScratchFolder;

// One answer of the hook: its words "key=value"; empty when no answer came. The clock words
// that end every answer are kept apart: the frame and game time (ms) it was answered at.
struct THookAnswer
{
    std::map<std::string, std::string> values;
    long long frame = -1;
    long long ms = -1;
    bool Has(const std::string& key) const { return values.count(key) != 0; }
    int Int(const std::string& key) const;
    std::string Text(const std::string& key) const;
};

class GameSession
{
public:
    struct Options
    {
        std::string log = "play.log";        // under the scratch folder
        std::string commandLine;             // the program's one argument, e.g. "cheats_on"
        bool reportFrameTimes = false;       // "frame_work_us=... screen=S" lines
        std::chrono::seconds limit{600};     // for every wait of the session together
        std::map<std::string, std::string> environment; // more variables for the program
        std::string gameRoot;                // the folder it runs in; empty for the source tree
    };

    // Starts the program and waits for its window; Started() tells whether it came.
    explicit GameSession(const ScratchFolder& root);
    // A later start beside an earlier one: its log under another name.
    GameSession(const ScratchFolder& root, const std::string& log);
    GameSession(const ScratchFolder& root, const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    testing::AssertionResult Started() const;
    const std::string& LogPath() const { return logPath; }
    // Everything the program wrote to standard error so far.
    const std::string& Log();
    bool Reported(const std::string& text) { return Log().find(text) != std::string::npos; }
    // The newest line that is neither a hook answer nor a frame line; "" when none.
    std::string LastReportLine();

    // Polls `done` every `every` until it holds; `poke`, if given, runs after a poll that failed,
    // the first time and then once the game has run a few frames since the last poke (a loaded
    // machine runs them slowly, and a poke is something the game must see before the next).
    testing::AssertionResult WaitUntil(const std::string& step, const std::function<bool()>& done,
                                       const std::function<void()>& poke = nullptr,
                                       std::chrono::milliseconds every = std::chrono::milliseconds(200));
    // The game's own clock from a fresh answer of the hook: the frames it has answered in and
    // its frame time in milliseconds; -1 before the first answer.
    long long GameFrames();
    long long GameMs();
    // Until the game has run on by that much of its own time.
    testing::AssertionResult WaitGameTime(const std::string& step, std::chrono::milliseconds time);
    // Polls `done` until it holds (true) or the game has run on by `time` of its own, or the
    // session's time is up (false): for what may come, or not, within a time the game counts.
    bool WithinGameTime(const std::function<bool()>& done, std::chrono::milliseconds time,
                        std::chrono::milliseconds every = std::chrono::milliseconds(100));
    // Until the log holds `text`.
    testing::AssertionResult WaitForLine(const std::string& text);

    // The hook's answer to "KIND ARGUMENT"; empty when the program ended or answered nothing
    // within the session's time.
    THookAnswer Ask(const std::string& kind, const std::string& argument = std::string());
    // The current screen (1 menu, 2 play...), -1 without an answer.
    int Screen();
    // The names of the open modal dialogs, "-" for none.
    std::string Modals();

    // Until the control is shown, enabled and not covered; its answer.
    testing::AssertionResult WaitForControl(const std::string& name, THookAnswer* answer = nullptr);
    // Until the control has gone (hidden, or no longer there).
    testing::AssertionResult WaitForControlGone(const std::string& name);
    // Clicks the control once it can be clicked.
    testing::AssertionResult Click(const std::string& name);
    // Clicks the world object where a click hits it, once it shows on the screen.
    testing::AssertionResult ClickObject(const std::string& name);
    // Until a point of the object shows on the screen; its answer.
    testing::AssertionResult WaitForObject(const std::string& name, THookAnswer* answer = nullptr);
    // Until the inventory element of that name shows in its slot; its answer.
    testing::AssertionResult WaitForItem(const std::string& name, THookAnswer* answer = nullptr);
    // Picks the inventory element up, moves it in small steps to where a click hits the
    // object, and puts it down there.
    testing::AssertionResult DragItemToObject(const std::string& item, const std::string& object);

    // The mouse in window pixels; a click there; a key by its xdotool name; typed text.
    void MoveTo(int x, int y);
    void ClickAt(int x, int y);
    void Key(const std::string& keys);
    // A key pressed and kept down until KeyUp, for what the game reads as held.
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void Type(const std::string& text);
    // The left button pressed or released where the pointer is.
    void PressButton(bool down);
    // The right button pressed and released where the pointer is, a frame or more apart.
    void RightClick();
    // Two quick clicks at a window point (a double click where a frame is shorter than 120 ms).
    void DoubleClickAt(int x, int y);
    // The wheel turned by `notches` where the pointer is (positive: toward the user).
    void Wheel(int notches);
    // Two left clicks where the pointer is, 120 ms apart (within a double click's time).
    void DoubleClick();
    // The design point (1024 x 768) in window pixels, by the window's size.
    void MoveToDesign(int x, int y);
    void ClickAtDesign(int x, int y);

    // The window manager's close request, then the exit code (-1000 while it still runs).
    int Close();
    // The exit code within the session's limit; -1000 while it still runs.
    int WaitForExit();
    const std::string& Window() const { return window; }
    // The program's process (for what /proc tells of it).
    pid_t Pid() const { return pid; }
    int WindowWidth() const { return width; }
    int WindowHeight() const { return height; }

private:
    testing::AssertionResult TimedOut(const std::string& step);
    std::chrono::milliseconds Left() const;

    std::string logPath;
    std::string hookFolder;
    std::string log;
    size_t logRead = 0;
    std::string window;
    int width = 1024;
    int height = 768;
    int nextQuestion = 1;
    long long hookFrame = -1; // the game's clock as of its newest answer
    long long hookMs = -1;
    pid_t pid = -1;
    bool finished = false;
    int exitCode = -1000;
    std::chrono::steady_clock::time_point deadline;
};
