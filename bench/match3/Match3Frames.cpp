// The frame times of the gallery's 8 x 8 match-3 board while its solver plays it: the real
// program (this build's src/game) in its window, a new game in the gallery, the board's exhibit
// opened by a click and the board played to its win by the solver of tests/support (the hint's
// swap each move: cascades, 64 chips of two animation layers). Each frame's work (the program's
// "frame_work_us" lines) between two answers that both name the board counts. Prints
//   match3 frame_ms=<median> worst_ms=<slowest frame> frames=<count>
// and exits 1 when the board is not played to its end.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kBoardType = 14;

// The session's controller that notes, at every state answer, how far the log had grown and
// whether the board was played.
class SamplingController : public SessionGameController
{
public:
    explicit SamplingController(GameSession& session) : SessionGameController(session), game(session) {}
    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override
    {
        TSolverAnswer answer = SessionGameController::Ask(kind, argument);
        if (kind == "state" && answer.Has("type"))
            samples.push_back({game.Log().size(), answer.Int("type") == kBoardType});
        return answer;
    }

    struct TSample
    {
        size_t offset;
        bool board;
    };
    std::vector<TSample> samples;

private:
    GameSession& game;
};

std::vector<long> BoardFrames(const std::string& log, const std::vector<SamplingController::TSample>& samples)
{
    std::vector<long> frames;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (!samples[i].board || !samples[i - 1].board)
            continue;
        const std::vector<long> between = FrameWorkBetween(log, samples[i - 1].offset, samples[i].offset);
        frames.insert(frames.end(), between.begin(), between.end());
    }
    return frames;
}

int Fail(const std::string& why)
{
    std::fprintf(stderr, "match3: %s\n", why.c_str());
    return 1;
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
    // The session's waits share this limit: the whole board is played, one rule set after
    // another, at the frame rate the machine gives the software renderer.
    options.limit = std::chrono::seconds{1200};
    GameSession game(root, options);
    if (!game.Started())
        return Fail("the program did not start");
    SamplingController controller(game);
    if (auto hall = ReachGalleryHall(game, controller); !hall)
        return Fail(hall.message());
    if (!controller.Object("gallery_match3").found)
        return Fail("the hall has no match-3 exhibit");
    // The hall pans: the pointer at the screen's edge toward the exhibit until it shows.
    const auto shown = [&] {
        const TSolverPoint at = controller.Object("gallery_match3");
        return at.hit && at.x >= 200.0f && at.x <= 824.0f;
    };
    if (!shown()) {
        const bool left = controller.Object("gallery_match3").x < 512.0f;
        controller.MoveTo(left ? 1.0f : 1022.0f, 384.0f);
        if (auto panned = game.WaitUntil("the match-3 exhibit panned into view", shown); !panned)
            return Fail(panned.message());
        controller.MoveTo(512.0f, 300.0f);
        for (int i = 0; i < 30; ++i)
            controller.Settle();
    }
    const TSolverPoint exhibit = controller.Object("gallery_match3");
    controller.Click(exhibit.x, exhibit.y);
    if (auto open = game.WaitUntil("the match-3 board to open", [&] { return controller.State().Int("type") == kBoardType; }); !open)
        return Fail(open.message());
    std::string why;
    if (!SolvePlayedGame(controller, &why))
        return Fail(why);
    std::vector<long> frames = BoardFrames(game.Log(), controller.samples);
    game.Close();
    if (frames.empty())
        return Fail("no frame was reported while the board was played");
    std::sort(frames.begin(), frames.end());
    std::printf("match3 frame_ms=%.3f worst_ms=%.3f frames=%zu\n", static_cast<double>(frames[frames.size() / 2]) / 1000.0,
                static_cast<double>(frames.back()) / 1000.0, frames.size());
    return 0;
}
