#include "support/FlightSolvers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace flight_solvers {
namespace {

constexpr int kFlying = 5;
constexpr float kTwoPi = 6.2831855f;
// The course error is taken back over this many updates; the pointer moves at most this far
// between looks, so that the slider stays under it.
constexpr float kUpdatesToTurn = 12.0f;
constexpr float kMaxPointerStep = 6.0f;
constexpr int kMaxLooks = 4000;

struct TPair
{
    float x = 0.0f;
    float y = 0.0f;
};

TPair PairOf(const TSolverAnswer& answer, const std::string& key)
{
    const std::vector<std::string> f = SplitAnswerField(answer.Text(key), ',');
    return f.size() >= 2 ? TPair{AnswerNumber(f[0]), AnswerNumber(f[1])} : TPair{-1.0f, -1.0f};
}

struct TFlight
{
    bool open = false;
    int state = 0;
    TPair flyer, course, goal, slider;
    float start = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
    float steer = 1.0f;
};

TFlight Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("fly");
    TFlight f;
    f.open = answer.Int("open") == 1;
    f.state = answer.Int("state");
    f.flyer = PairOf(answer, "flyer");
    f.course = PairOf(answer, "course");
    f.goal = PairOf(answer, "goal");
    f.slider = PairOf(answer, "slider");
    f.start = AnswerNumber(answer.Text("start"));
    const TPair range = PairOf(answer, "range");
    f.low = range.x;
    f.high = range.y;
    f.steer = AnswerNumber(answer.Text("steer"));
    return f;
}

bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

// Where the slider should stand: its offset turns the course toward the goal by a share of the
// error each update. The flyer moves against its course.
float SliderTarget(const TFlight& f)
{
    const float mx = -f.course.x;
    const float my = -f.course.y;
    const float dx = f.goal.x - f.flyer.x;
    const float dy = f.goal.y - f.flyer.y;
    const float error = std::atan2(mx * dy - my * dx, mx * dx + my * dy);
    const float offset = error / kUpdatesToTurn * f.steer * kTwoPi;
    return std::clamp(f.start + offset, f.low + 2.0f, f.high - 2.0f);
}

} // namespace
} // namespace flight_solvers

// The steered flight (type 239): once the flyer flies, the slider is held and moved, look by
// look, to the offset that turns the flyer toward the goal.
bool SolveFlySprite(IGameController& game, std::string* why)
{
    using namespace flight_solvers;
    const int played = game.State().Int("played");
    const std::string flying = "the flyer flies";
    if (!game.WaitUntil(flying, [&] {
            const TFlight f = Read(game);
            return Ended(game, played) || (f.open && f.state == kFlying);
        })) {
        *why = game.Failure(flying);
        return false;
    }
    TFlight f = Read(game);
    if (f.slider.x < 0.0f) {
        *why = "the flight has no slider";
        return false;
    }
    float x = f.slider.x;
    const float y = f.slider.y;
    game.MoveTo(x, y);
    game.Settle();
    game.Button(true);
    for (int look = 0; look < kMaxLooks && !Ended(game, played); ++look) {
        f = Read(game);
        const float step = std::clamp(SliderTarget(f) - x, -kMaxPointerStep, kMaxPointerStep);
        // The pointer stays on the slider: it follows the slider's own place.
        x = std::clamp(f.slider.x + step, f.low + 1.0f, f.high - 1.0f);
        game.MoveTo(x, y);
        game.Settle();
    }
    game.Button(false);
    game.Settle();
    if (game.WaitUntil("the flight won", [&] { return Ended(game, played); }))
        return true;
    *why = game.Failure("the flight won");
    return false;
}
