/*
 * Starts the game in a child process and plays it from a test: input goes in through xdotool,
 * questions through a request file, and answers come back as lines in the game's log. Ask writes a
 * numbered question and reads Log until the answer with that number is there; the game clock, the
 * control and object waits and the clicks rest on it. WaitUntil holds the waits to one deadline
 * set at construction, so time spent early is missing later. WaitForExit reaps the child and keeps
 * its exit code, after which Ask returns empty answers at once.
 */
#include "support/GameSession.h"

#include "support/ScratchFolder.h"
#include "support/TestPaths.h"
#include "support/TestProcess.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Used in failure messages. The frame and time of an answer are kept outside values and so do not
// show; an unanswered question reads "none".
std::string Describe(const THookAnswer& answer)
{
    std::string text;
    for (const auto& [key, value] : answer.values)
        text += (text.empty() ? "" : " ") + key + "=" + value;
    return text.empty() ? "none" : text;
}

// rfind from position 0 tests the start of the line. Without this filter the last line of a log
// would mostly be an answer to the waiting test's own questions.
bool IsReportLine(const std::string& line)
{
    return !line.empty() && line.rfind("hook_answer ", 0) != 0 && line.rfind("frame_work_us=", 0) != 0;
}
} // namespace

// A missing key gives -1, so a test for 0 or 1 fails on an unanswered question. A value that is no
// number gives 0, as atoi does.
int THookAnswer::Int(const std::string& key) const
{
    const auto it = values.find(key);
    return it == values.end() ? -1 : std::atoi(it->second.c_str());
}

// A missing key and an empty value look the same here.
std::string THookAnswer::Text(const std::string& key) const
{
    const auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

GameSession::GameSession(const ScratchFolder& root) : GameSession(root, Options()) {}

GameSession::GameSession(const ScratchFolder& root, const std::string& log)
    : GameSession(root, [&] {
          // The delegated constructor needs its options as one expression, so a lambda called on
          // the spot builds them; all but the log keep their defaults.
          Options options;
          options.log = log;
          return options;
      }())
{
}

// The log's name also names the hook folder: "a.log" gets "hook-a.log". Sessions sharing a root
// thus need different log names, or they would read each other's questions. The deadline is set
// before the fork, so the game's start counts against it.
GameSession::GameSession(const ScratchFolder& root, const Options& options)
    : logPath(root.File(options.log)), hookFolder(root.File("hook-" + options.log)),
      deadline(std::chrono::steady_clock::now() + options.limit)
{
    std::filesystem::create_directories(root.File("run"));
    std::filesystem::permissions(root.File("run"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_directories(root.File("home/data"));
    std::filesystem::create_directories(hookFolder);
    const std::string program = TestBinaryDir() + "/src/game";
    pid = fork();
    if (pid == 0) {
        // The game ends with the test program, also when that is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The codes 120 (folder), 121 (log) and 122 (program not started) tell in Started's
        // message which step before the game failed.
        if (chdir(options.gameRoot.empty() ? TestSourceDir().c_str() : options.gameRoot.c_str()) != 0)
            _exit(120);
        UseOwnUserFolders(root);
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        setenv("GAME_TEST_HOOK", hookFolder.c_str(), 1);
        for (const char* report : {"GAME_REPORT_TUTORIAL", "GAME_REPORT_MAP", "GAME_REPORT_STORY", "GAME_REPORT_EXTRAS"})
            setenv(report, "1", 1);
        if (options.reportFrameTimes)
            setenv("GAME_REPORT_FRAME_TIMES", "1", 1);
        // Set after the settings above, so a test's own value replaces any of them, ASAN_OPTIONS
        // included.
        for (const auto& [name, value] : options.environment)
            setenv(name.c_str(), value.c_str(), 1);
        if (!freopen(logPath.c_str(), "w", stderr))
            _exit(121);
        if (options.commandLine.empty())
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), options.commandLine.c_str(), static_cast<char*>(nullptr));
        _exit(122);
    }
    // Searching by process id keeps this session from taking the window of another game running
    // beside it.
    const std::string search = "xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null | head -1";
    // The wait also ends when the game does, so a crash at the start does not use up the session's
    // time. The result is dropped here; Started judges by whether a window was found.
    WaitUntil("the game's window", [&] {
        window = ShellOutput(search);
        return !window.empty() || WaitForExit() != -1000 || finished;
    });
    if (window.empty())
        return;
    // For "800x600" the first atoi stops at the x and gives 800, the second starts after it and
    // gives 600. MoveToDesign and ClickAtDesign scale by these.
    const std::string size = ShellOutput("xdotool getwindowgeometry " + window + " | awk '/Geometry/ {print $2}'");
    if (size.find('x') != std::string::npos) {
        width = std::atoi(size.c_str());
        height = std::atoi(size.c_str() + size.find('x') + 1);
    }
}

GameSession::~GameSession()
{
    // The game's log of a failed run outlives the scratch folder where the run is told to keep it.
    if (const char* keep = std::getenv("GAME_TEST_KEEP_LOGS"); keep && *keep && testing::Test::HasFailure()) {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id added to this name keeps several sessions of one test apart; "session"
        // stands in when no test is running.
        const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "session";
        // Errors go into ec and are ignored, as an exception out of a destructor would end the
        // test program.
        std::error_code ec;
        std::filesystem::create_directories(keep, ec);
        std::filesystem::copy_file(logPath, std::string(keep) + "/" + name + "-" + std::to_string(pid) + ".log",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    // A child already reaped must not be signalled, since its pid may have been given to another
    // process.
    if (pid > 0 && !finished) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

testing::AssertionResult GameSession::Started() const
{
    if (!window.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the game's window did not show (exit code " << exitCode << "); its log:\n"
                                       << ScratchFolder::Read(logPath);
}

// Reads just what was added since the last call and returns the text gathered so far. The
// reference is to the member, so a later call, also one made inside Ask, changes what the caller
// sees through it.
const std::string& GameSession::Log()
{
    std::ifstream in(logPath, std::ios::binary);
    if (in) {
        in.seekg(static_cast<std::streamoff>(logRead));
        std::ostringstream more;
        more << in.rdbuf();
        const std::string text = more.str();
        // Only whole lines: the game may be writing the last one.
        const size_t end = text.rfind('\n');
        // With "abc\nde" new in the file, the last newline is at 3, so four bytes are taken and
        // logRead grows by 4; "de" is read again next time, when its line may be whole.
        if (end != std::string::npos) {
            log.append(text, 0, end + 1);
            logRead += end + 1;
        }
    }
    return log;
}

std::string GameSession::LastReportLine()
{
    std::istringstream lines(Log());
    std::string line;
    std::string last;
    while (std::getline(lines, line))
        if (IsReportLine(line))
            last = line;
    return last;
}

// Negative once the deadline has passed.
std::chrono::milliseconds GameSession::Left() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
}

// Runs when the time is already up, so its two questions live on the ten seconds Ask still grants.
// After the game's end they return at once and read "none".
testing::AssertionResult GameSession::TimedOut(const std::string& step)
{
    return testing::AssertionFailure() << "gave up waiting for " << step << " (the run's time is up); the game's last report line: \""
                                       << LastReportLine() << "\"" << (finished ? ", and the game has ended" : "")
                                       << "; its state: " << Describe(Ask("state")) << "; its input: " << Describe(Ask("input"));
}

testing::AssertionResult GameSession::WaitUntil(const std::string& step, const std::function<bool()>& done,
                                                const std::function<void()>& poke, std::chrono::milliseconds every)
{
    // A poke again only once the game has run a few frames since the last one: it has seen it
    // and had a frame to answer, however slowly a loaded machine runs it.
    constexpr long long kPokeFrames = 3;
    long long pokedFrame = -1;
    bool poked = false;
    while (Left() > 0ms) {
        if (done())
            return testing::AssertionSuccess();
        // If the clock stands at frame 100 after a poke, the next one waits for frame 103. When
        // the clock goes unanswered, GameFrames repeats the old number and no poke is made. The
        // first poke needs no frame count.
        if (poke && (!poked || GameFrames() - pokedFrame >= kPokeFrames)) {
            poke();
            poked = true;
            pokedFrame = GameFrames();
        }
        std::this_thread::sleep_for(every);
    }
    // One more look, for a condition that came true during the last sleep or as the time ran out.
    if (done())
        return testing::AssertionSuccess();
    return TimedOut(step);
}

// Ask stores the newest frame number as a side effect. When it gets no answer this returns the
// last known number, so callers see a clock that stands still, not one that jumps back.
long long GameSession::GameFrames()
{
    Ask("clock");
    return hookFrame;
}

long long GameSession::GameMs()
{
    Ask("clock");
    return hookMs;
}

// Time is counted on the game's clock, so a slow machine that runs few frames does not use it up;
// the session's deadline still bounds the wait.
bool GameSession::WithinGameTime(const std::function<bool()>& done, std::chrono::milliseconds time,
                                 std::chrono::milliseconds every)
{
    const long long from = GameMs();
    bool held = false;
    // The condition is also true when the time is up or the game has ended, so WaitUntil's result
    // says nothing here and held carries the answer. done is asked before the clock, so a
    // condition met at the last look still counts.
    WaitUntil("", [&] {
        held = done();
        const long long now = GameMs();
        return held || finished || (from >= 0 && now - from >= time.count());
    }, nullptr, every);
    return held;
}

// Counting starts at the first clock value this wait receives: from 5000 with a time of 2000 it
// ends at 7000 or the first look after it.
testing::AssertionResult GameSession::WaitGameTime(const std::string& step, std::chrono::milliseconds time)
{
    long long from = -1;
    return WaitUntil(step, [&] {
        const long long now = GameMs();
        if (from < 0)
            from = now;
        return now >= 0 && now - from >= time.count();
    });
}

testing::AssertionResult GameSession::WaitForLine(const std::string& text)
{
    return WaitUntil("the line \"" + text + "\"", [&] { return Reported(text); });
}

// Returns an answer without values when the game has ended or none came in time, so callers must
// tell a missing key from a real value.
THookAnswer GameSession::Ask(const std::string& kind, const std::string& argument)
{
    THookAnswer answer;
    if (finished || pid <= 0)
        return answer;
    const int id = nextQuestion++;
    // The trailing space keeps question 1 from matching the answer to question 12.
    const std::string tag = "hook_answer id=" + std::to_string(id) + " ";
    {
        // Written under another name, closed and then renamed within the same folder, so the game
        // finds either no request or a whole one.
        const std::string temporary = hookFolder + "/request.tmp";
        std::ofstream out(temporary);
        out << id << ' ' << kind << ' ' << argument << '\n';
        out.close();
        std::filesystem::rename(temporary, hookFolder + "/request");
    }
    // The answer comes on the game's next frame, however long a loaded machine makes it: the
    // wait ends only with the session's time (a question asked after it, such as the failure's
    // description, still gets ten seconds) or the program. An answer taken as missing would read
    // as "no game played" to whoever asked.
    const auto end = std::max(deadline, std::chrono::steady_clock::now() + 10s);
    // The answer can only come after the text read so far, so the search starts near its end
    // instead of going through a long log each round. The 4096 bytes of step back are harmless, as
    // the id is used once.
    size_t searchFrom = log.size();
    while (std::chrono::steady_clock::now() < end) {
        const std::string& text = Log();
        const size_t at = text.find(tag, searchFrom > 4096 ? searchFrom - 4096 : 0);
        if (at != std::string::npos) {
            // Log hands out whole lines, so the newline is there. From "hook_answer id=7
            // hook_frame=120 screen=2" the frame becomes 120 and values gets screen=2. Words are
            // split at spaces and then at their first "=", so a value may hold "=" but no space.
            const size_t lineEnd = text.find('\n', at);
            std::istringstream words(text.substr(at + tag.size(), lineEnd - at - tag.size()));
            std::string word;
            while (words >> word) {
                const size_t eq = word.find('=');
                if (eq == std::string::npos)
                    continue;
                const std::string key = word.substr(0, eq);
                if (key == "hook_frame")
                    answer.frame = std::atoll(word.c_str() + eq + 1);
                else if (key == "hook_ms")
                    answer.ms = std::atoll(word.c_str() + eq + 1);
                else
                    answer.values[key] = word.substr(eq + 1);
            }
            hookFrame = std::max(hookFrame, answer.frame);
            hookMs = std::max(hookMs, answer.ms);
            return answer;
        }
        // An ended game answers nothing more, so waiting on would only use up the time.
        if (WaitForExit() != -1000)
            break;
        std::this_thread::sleep_for(20ms);
    }
    // No answer: the request may still lie there; take it back so that it is not answered late.
    std::error_code ec;
    std::filesystem::remove(hookFolder + "/request", ec);
    return answer;
}

int GameSession::Screen()
{
    const THookAnswer state = Ask("state");
    return state.Has("screen") ? state.Int("screen") : -1;
}

// Empty also when the question got no answer.
std::string GameSession::Modals()
{
    return Ask("state").Text("modals");
}

// All three flags must be 1 in the same answer; a missing one reads -1 and keeps the wait going.
// The last answer is handed out on failure too, and answer may be null.
testing::AssertionResult GameSession::WaitForControl(const std::string& name, THookAnswer* answer)
{
    THookAnswer last;
    const auto ready = [&] {
        last = Ask("control", name);
        return last.Int("visible") == 1 && last.Int("enabled") == 1 && last.Int("hit") == 1;
    };
    testing::AssertionResult result = WaitUntil("the control " + name + " to be shown and free to click", ready);
    if (!result)
        result << "; the hook's last answer on it: " << Describe(last);
    if (answer)
        *answer = last;
    return result;
}

testing::AssertionResult GameSession::WaitForControlGone(const std::string& name)
{
    return WaitUntil("the control " + name + " to go", [&] {
        const THookAnswer a = Ask("control", name);
        // An unanswered question has no "found" and so does not pass for a control that has gone.
        return a.Has("found") && (a.Int("found") == 0 || a.Int("visible") == 0);
    });
}

testing::AssertionResult GameSession::Click(const std::string& name)
{
    THookAnswer at;
    testing::AssertionResult ready = WaitForControl(name, &at);
    if (!ready)
        return ready;
    // px and py go to the window unscaled, unlike design coordinates. Success means that the click
    // was sent, not that the game acted on it.
    ClickAt(at.Int("px"), at.Int("py"));
    return testing::AssertionSuccess();
}

testing::AssertionResult GameSession::WaitForObject(const std::string& name, THookAnswer* answer)
{
    THookAnswer last;
    testing::AssertionResult result = WaitUntil("the object " + name + " to show on the screen", [&] {
        last = Ask("object", name);
        return last.Int("hit") == 1;
    });
    if (!result)
        result << "; the hook's last answer on it: " << Describe(last);
    if (answer)
        *answer = last;
    return result;
}

testing::AssertionResult GameSession::ClickObject(const std::string& name)
{
    THookAnswer at;
    testing::AssertionResult shown = WaitForObject(name, &at);
    if (!shown)
        return shown;
    ClickAt(at.Int("px"), at.Int("py"));
    return testing::AssertionSuccess();
}

testing::AssertionResult GameSession::WaitForItem(const std::string& name, THookAnswer* answer)
{
    THookAnswer last;
    testing::AssertionResult result = WaitUntil("the inventory item " + name + " to show in its slot", [&] {
        last = Ask("item", name);
        return last.Int("hit") == 1;
    });
    if (!result)
        result << "; the hook's last answer on it: " << Describe(last);
    if (answer)
        *answer = last;
    return result;
}

// The item is carried with no button held: one click takes it, the pointer travels, a second click
// puts it down. Both places are asked for before the first click, so a missing object fails the
// step with the item still in its slot.
testing::AssertionResult GameSession::DragItemToObject(const std::string& item, const std::string& object)
{
    THookAnswer from;
    testing::AssertionResult ready = WaitForItem(item, &from);
    if (!ready)
        return ready;
    THookAnswer to;
    testing::AssertionResult shown = WaitForObject(object, &to);
    if (!shown)
        return shown;
    const int x0 = from.Int("px"), y0 = from.Int("py"), x1 = to.Int("px"), y1 = to.Int("py");
    ClickAt(x0, y0);
    // The game sees each step of the way in a frame of its own.
    for (int step = 1; step <= 8; ++step) {
        // From 100 to 500 the steps are 150, 200 and so on up to 500. Multiplying before dividing
        // makes the eighth step land exactly on the target.
        MoveTo(x0 + (x1 - x0) * step / 8, y0 + (y1 - y0) * step / 8);
        Ask("clock");
        Ask("clock");
    }
    ClickAt(x1, y1);
    return testing::AssertionSuccess();
}

void GameSession::MoveTo(int x, int y)
{
    ShellOutput("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                " 2>/dev/null");
}

void GameSession::ClickAt(int x, int y)
{
    // The game sees the pointer over its target for a frame or more before the press, and the
    // button held for a frame or more: a press and release that a slow frame takes in together
    // is no click to the controls that watch the button's state from frame to frame. (Each
    // answer of the hook comes from a later frame than the one before it.)
    MoveTo(x, y);
    Ask("state");
    Ask("state");
    ShellOutput("xdotool mousedown 1 2>/dev/null");
    Ask("state");
    Ask("state");
    ShellOutput("xdotool mouseup 1 2>/dev/null");
}

// Acts where the pointer stands and waits for no frame, so a caller that needs the game to see the
// press must ask something before the release.
void GameSession::PressButton(bool down)
{
    ShellOutput(std::string("xdotool ") + (down ? "mousedown" : "mouseup") + " 1 2>/dev/null");
}

void GameSession::DoubleClickAt(int x, int y)
{
    // The two clicks 120 ms apart: frames between them, and well within a double click's time.
    MoveTo(x, y);
    Ask("state");
    Ask("state");
    DoubleClick();
    Ask("state");
}

void GameSession::Wheel(int notches)
{
    // In X11 a wheel notch is a click of button 5 (down) or 4 (up), so Wheel(-2) scrolls up two
    // notches.
    const int button = notches >= 0 ? 5 : 4;
    for (int i = 0; i < std::abs(notches); ++i) {
        ShellOutput("xdotool click " + std::to_string(button) + " 2>/dev/null");
        // Waiting for an answer gives the game a frame between notches, so they are not all taken
        // in together.
        Ask("state");
    }
}

// Clicks where the pointer already is; move it there first.
void GameSession::RightClick()
{
    ShellOutput("xdotool mousedown 3 2>/dev/null");
    Ask("state");
    Ask("state");
    ShellOutput("xdotool mouseup 3 2>/dev/null");
}

void GameSession::DoubleClick()
{
    ShellOutput("xdotool click --repeat 2 --delay 120 1 2>/dev/null");
}

// Takes xdotool's key names, several separated by spaces, such as "End BackSpace".
void GameSession::Key(const std::string& keys)
{
    ShellOutput("xdotool key --delay 50 " + keys + " 2>/dev/null");
}

// The key stays down until KeyUp is called with the same name; the session does not release it by
// itself.
void GameSession::KeyDown(const std::string& key)
{
    ShellOutput("xdotool keydown " + key + " 2>/dev/null");
}

void GameSession::KeyUp(const std::string& key)
{
    ShellOutput("xdotool keyup " + key + " 2>/dev/null");
}

void GameSession::Type(const std::string& text)
{
    // The text stands in single quotes for the shell, so it must hold none itself.
    ShellOutput("xdotool type --delay 50 '" + text + "' 2>/dev/null");
}

void GameSession::MoveToDesign(int x, int y)
{
    // Scales from the 1024x768 design to the real window: at 800x600 the point 512,384 becomes
    // 400,300. Fractions are cut off.
    MoveTo(x * width / 1024, y * height / 768);
}

void GameSession::ClickAtDesign(int x, int y)
{
    ClickAt(x * width / 1024, y * height / 768);
}

// Gives the exit code, also when the game had ended before, or -1000 when it is still running at
// the session's deadline.
int GameSession::Close()
{
    if (!finished && !window.empty())
        ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    int code = -1000;
    WaitUntil("the game to end after its window was closed", [&] { return (code = WaitForExit()) != -1000; });
    return code;
}

// Does not block. The system hands out a child's status once, so the code is stored here for later
// calls.
int GameSession::WaitForExit()
{
    if (finished)
        return exitCode;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
        finished = true;
        // The cast turns 255, which exit(-1) leaves, back into -1. Real codes lie in -128 to 127
        // and so cannot be taken for -2000 (ended by a signal) or -1000 (still running).
        exitCode = WIFEXITED(status) ? static_cast<signed char>(WEXITSTATUS(status)) : -2000;
    }
    return finished ? exitCode : -1000;
}
