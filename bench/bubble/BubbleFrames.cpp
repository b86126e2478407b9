// The frame times of the bubble shooter on the gallery's full field of 150 slots: the real
// program (this build's src/game) in its window, a new game in the gallery (a linked copy of
// the game's folder whose location list opens it first), the bubble exhibit opened from the
// hall and played to its end by its solver (tests/support/BubbleSolvers.h): every shot flies,
// is tested against the field's masks in the drawing, settles, pops and drops by flood fills.
// The work of each frame (the program's "frame_work_us" lines) from a shot's flight to its
// settling counts. Prints
//   bubble frame_ms=<worst frame> median_ms=<median> shots=<count> frames=<count>
// and exits 1 when the game is not played to its end.
#include "support/BubbleSolvers.h"
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <algorithm>
#include <utility>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& why)
{
    std::fprintf(stderr, "bubble: %s\n", why.c_str());
    return 1;
}

// Notes, from the solver's looks at the field, where in the log each shot's flight began (the
// first look at it flying) and where it had settled (the next look at the field waiting again).
class ShotController : public SessionGameController
{
public:
    explicit ShotController(GameSession& session) : SessionGameController(session), game(session) {}
    using SessionGameController::Ask;
    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override
    {
        TSolverAnswer answer = SessionGameController::Ask(kind, argument);
        if (kind == "bubbles" && answer.Has("phase")) {
            const int phase = answer.Int("phase");
            const bool flying = phase != 0 && phase != 10;
            if (flying && !inShot) {
                inShot = true;
                start = game.Log().size();
            } else if (!flying && inShot) {
                inShot = false;
                shots.push_back({start, game.Log().size()});
            }
        }
        return answer;
    }
    std::vector<std::pair<size_t, size_t>> shots;

private:
    GameSession& game;
    bool inShot = false;
    size_t start = 0;
};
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
    options.limit = std::chrono::seconds{600};
    GameSession game(root, options);
    if (!game.Started())
        return Fail("the program did not start");
    ShotController controller(game);
    if (auto hall = ReachGalleryHall(game, controller); !hall)
        return Fail(hall.message());
    // The hall pans: the pointer at the screen's edge toward the exhibit until it shows.
    const auto shown = [&] {
        const TSolverPoint at = controller.Object("gallery_bubbles");
        return at.hit && at.x >= 200.0f && at.x <= 824.0f;
    };
    if (!shown()) {
        const bool left = controller.Object("gallery_bubbles").x < 512.0f;
        controller.MoveTo(left ? 1.0f : 1022.0f, 384.0f);
        game.WaitUntil("the bubble exhibit panned into view", shown);
        controller.MoveTo(512.0f, 300.0f);
        for (int i = 0; i < 30; ++i)
            controller.Settle();
    }
    const TSolverPoint exhibit = controller.Object("gallery_bubbles");
    if (!exhibit.found || !exhibit.hit)
        return Fail("the bubble exhibit cannot be clicked in the hall");
    controller.Click(exhibit.x, exhibit.y);
    if (auto open = game.WaitUntil("the bubble shooter to take aim", [&] {
            const TSolverAnswer state = controller.State();
            const TSolverAnswer field = controller.Ask("bubbles", "");
            return state.Int("type") == 197 && state.Int("black") == 0 && field.Int("count") > 0 && field.Int("phase") == 0;
        });
        !open)
        return Fail(open.message());
    std::string why;
    if (!SolveBubbles(controller, &why))
        return Fail(why);
    std::vector<long> us;
    for (const auto& [from, to] : controller.shots)
        for (const long frame : FrameWorkBetween(game.Log(), from, to))
            us.push_back(frame);
    game.Close();
    if (us.empty())
        return Fail("no frame was reported while a shot flew");
    std::sort(us.begin(), us.end());
    std::printf("bubble frame_ms=%.3f median_ms=%.3f shots=%zu frames=%zu\n", static_cast<double>(us.back()) / 1000.0,
                static_cast<double>(us[us.size() / 2]) / 1000.0, controller.shots.size(), us.size());
    return 0;
}
