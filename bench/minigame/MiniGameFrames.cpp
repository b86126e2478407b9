// The frame times of the gallery's games while their solvers play them: the real program (this
// build's src/game) in its window, a new game in the gallery (a linked copy of the game's folder
// whose location list opens it first), the hall played to its end by the solvers of
// tests/support/GameSolvers.h, which open every exhibit's game and play it. Each frame's work
// (the program's "frame_work_us" lines) counts for the game type the hook's answers before and
// after it name; the hall's own frames do not count. Prints
//   minigame frame_ms=<slowest median> slowest=<type> type<T>=<median ms> ... frames=<count>
//     [skipped=<types>]
// and exits 1 when the hall is not played to its end.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// The session's controller that notes, at every state answer, how far the log had grown and
// which game type was played. A game whose solver has not won it within kGameLimit is skipped
// by its window's button and named, so that one solver meeting the real program's timing
// leaves the figures of the others.
class SamplingController : public SessionGameController
{
public:
    static constexpr std::chrono::seconds kGameLimit{300};

    explicit SamplingController(GameSession& session) : SessionGameController(session), game(session) {}
    // The hall (type 0) has the session's limit; each of its games has kGameLimit.
    void Solving(int played, int type) override
    {
        if (type <= 0)
            return;
        solving = {played, type};
        deadline = std::chrono::steady_clock::now() + kGameLimit;
    }
    bool WaitUntil(const std::string& step, const std::function<bool()>& done,
                   const std::function<void()>& poke) override
    {
        bool late = false;
        const bool there = SessionGameController::WaitUntil(step, [&] {
            if (std::chrono::steady_clock::now() > deadline) {
                // Late only while that game is still played; after it, no limit but the session's.
                late = game.Ask("state").Int("played") == solving.first;
                if (!late)
                    deadline = std::chrono::steady_clock::time_point::max();
            }
            return late || done();
        }, poke);
        return there && !late;
    }
    bool PassUnsolved(const std::string& why) override
    {
        std::fprintf(stderr, "minigame: game %d (type %d) skipped: %s\n", solving.first, solving.second, why.c_str());
        unsolved.push_back(solving.second);
        // A solver that failed while holding the button leaves it down.
        Button(false);
        Settle();
        return SessionGameController::WaitUntil("the skipped game closed", [&] { return GameEnded(*this, solving.first); },
                                                [&] { (void)game.Click("SkipMiniWindowBtn"); });
    }
    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override
    {
        TSolverAnswer answer = SessionGameController::Ask(kind, argument);
        if (kind == "state" && answer.Has("type"))
            samples.push_back({game.Log().size(), answer.Int("type")});
        return answer;
    }

    struct TSample
    {
        size_t offset;
        int type;
    };
    std::vector<TSample> samples;
    std::vector<int> unsolved;

private:
    GameSession& game;
    std::pair<int, int> solving{-1, -1};
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

// Frame work in microseconds per game type, from the frame lines between two samples of the
// same type.
std::map<int, std::vector<long>> FramesByType(const std::string& log, const std::vector<SamplingController::TSample>& samples)
{
    std::map<int, std::vector<long>> frames;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i].type != samples[i - 1].type || samples[i].type <= 0)
            continue;
        const std::vector<long> between = FrameWorkBetween(log, samples[i - 1].offset, samples[i].offset);
        std::vector<long>& ofType = frames[samples[i].type];
        ofType.insert(ofType.end(), between.begin(), between.end());
    }
    return frames;
}

double MedianMs(std::vector<long> us)
{
    std::sort(us.begin(), us.end());
    return us.empty() ? 0.0 : static_cast<double>(us[us.size() / 2]) / 1000.0;
}

int Fail(const std::string& why)
{
    std::fprintf(stderr, "minigame: %s\n", why.c_str());
    return 1;
}

// The failure with the time the session had run (all its waits share one limit) and the
// game's last report lines (neither frame lines nor hook answers).
int Fail(GameSession& game, std::chrono::steady_clock::time_point started, const std::string& why)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    std::fprintf(stderr, "minigame: after %lld s of the session\n", static_cast<long long>(seconds.count()));
    const std::string& log = game.Log();
    std::vector<std::string> lines;
    for (size_t at = 0; at < log.size();) {
        const size_t end = std::min(log.find('\n', at), log.size());
        const std::string line = log.substr(at, end - at);
        if (line.rfind("frame_work_us=", 0) != 0 && line.rfind("hook_answer ", 0) != 0)
            lines.push_back(line);
        at = end + 1;
    }
    for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "  %s\n", lines[i].c_str());
    return Fail(why);
}
} // namespace

int main()
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    if (gameRoot.empty())
        return Fail("the game's folder could not be linked");
    GameSession::Options options;
    options.gameRoot = gameRoot;
    options.reportFrameTimes = true;
    // The hall's hundred and more games take half an hour, on a loaded machine well over an hour.
    const char* limit = std::getenv("MINIGAME_LIMIT_S");
    options.limit = std::chrono::seconds{limit && std::atoi(limit) > 0 ? std::atoi(limit) : 7200};
    const auto started = std::chrono::steady_clock::now();
    GameSession game(root, options);
    if (!game.Started())
        return Fail("the program did not start");
    SamplingController controller(game);
    if (auto hall = ReachGalleryHall(game, controller); !hall)
        return Fail(game, started, hall.message());
    std::string why;
    if (!SolvePlayedGame(controller, &why))
        return Fail(game, started, why);
    const std::map<int, std::vector<long>> frames = FramesByType(game.Log(), controller.samples);
    game.Close();
    if (frames.empty())
        return Fail("no frame was reported while a game of the gallery was played");
    std::string line;
    int slowest = -1;
    double worst = -1.0;
    size_t count = 0;
    for (const auto& [type, us] : frames) {
        const double ms = MedianMs(us);
        char entry[64];
        std::snprintf(entry, sizeof entry, " type%d=%.3f", type, ms);
        line += entry;
        count += us.size();
        if (ms > worst) {
            worst = ms;
            slowest = type;
        }
    }
    std::string skipped;
    for (int type : controller.unsolved)
        skipped += (skipped.empty() ? " skipped=" : ",") + std::to_string(type);
    std::printf("minigame frame_ms=%.3f slowest=%d%s frames=%zu%s\n", worst, slowest, line.c_str(), count, skipped.c_str());
    return 0;
}
