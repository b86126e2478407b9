// The real program started for a test: forked with its own user folders (made here), its standard error
// in a log file (with the tutorial's report lines), leak checking off (the GL driver's lifetime allocations cannot be matched by
// the suppressions; the in-process tests keep it on), killed when the test ends before it.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <thread>

#include "support/PlayerSteps.h"

class DesignMouse;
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
// its OK; true when the welcome showed and closed. `click` takes design coordinates. With
// endTutorial, "No more tutorial" is ticked first, so that no later step holds the play.
bool PassPierIntro(const std::string& log, const std::function<void(int, int)>& click, bool endTutorial = false);

// The pier pans while the mouse rests at a screen edge, so where it stands after the intro
// depends on where the last clicks left the mouse: this rests it at the left edge (or, with
// toEnd, the right edge) until the pier stands at its start (end), then moves it to the middle.
void PanPier(const DesignMouse& mouse, bool toEnd = false);

// The id of the game's visible window, waiting up to a minute; empty when none showed.
std::string FindGameWindow();

// From the start of a first run to the main menu: skips the movies (their "ButtonSkip") until
// the menu shows, then names the new profile and confirms it. False when the menu never came.
bool ReachMenuAsNewPlayer(const std::string& log, const DesignMouse& mouse, const std::string& name = "Tester");

// The map between games over the hidden-object screen: once the program reported the room
// ("map_report room=..."), a press on the pier's place, which starts its game. False when no
// room was reported.
bool PassMap(const std::string& log, const std::function<void(int, int)>& click);


// A conversation of that file: once the program reported its first line
// ("conversation_report file=..."), its OK pressed until it reported its end, then its black
// gone. False when it never started or never ended.
bool PassConversation(const std::string& log, const std::function<void(int, int)>& click, const std::string& file);

// From the main menu with a new profile: Play, OK of the difficulty offer, the talk skipped
// until the hidden-object screen shows, its fade in from black, the map's pier pressed and the
// pier's conversation passed with its OK. False when it never came.
bool StartNewGame(const std::string& log, const DesignMouse& mouse);

// After Play on the menu: OK of the difficulty offer, pressed again every two seconds until the
// menu has gone (the offer can come later than any fixed wait under load; where OK lies the bare
// menu shows only the player's name). False when the menu stayed.
bool ConfirmDifficulty(const std::string& log, const DesignMouse& mouse);

// A later start with a saved game: the movies skipped until the menu shows, then Play and
// Continue of the play confirmation. False when the menu never came.
bool ContinueSavedGame(const std::string& log, const DesignMouse& mouse);

// Presses "ButtonSkip" of movies and talks until the log reports the screen; false on timeout.
bool SkipUntilScreen(const std::string& log, const DesignMouse& mouse, int screen);

// From the main menu: Play and OK of the difficulty offer, then the movie skipped until the
// hidden-object screen shows. A Play press that a closing dialog swallowed (a busy machine) is
// made again, three times at most. False when the screen never came.
bool PlayUntilHiddenObjectScreen(const std::string& log, const DesignMouse& mouse);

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
