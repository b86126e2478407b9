#include "support/RaySolvers.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace ray_solvers {
namespace {

constexpr int kWaiting = 0;
// The game's in-place distance is 40 px.
constexpr float kInPlace = 40.0f;

struct TSource
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    float needX = 0.0f;
    float needY = 0.0f;
};

std::vector<TSource> Read(IGameController& game, bool* open, int* state)
{
    const TSolverAnswer answer = game.Ask("rays");
    *open = answer.Int("open") == 1;
    *state = answer.Int("state");
    std::vector<TSource> sources;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 7)
            continue;
        sources.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                           AnswerNumber(f[4])});
    }
    return sources;
}

bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

} // namespace
} // namespace ray_solvers

// The rays (type 250): each source away from its target is dragged from where it stands to its
// target, which lies on its track.
bool SolveIntersecRays(IGameController& game, std::string* why)
{
    using namespace ray_solvers;
    const int played = game.State().Int("played");
    bool open = false;
    int state = 0;
    if (!game.WaitUntil("the rays open to presses", [&] {
            Read(game, &open, &state);
            return Ended(game, played) || (open && state == kWaiting);
        })) {
        *why = game.Failure("the rays open to presses");
        return false;
    }
    // A game that restores none of its positions may start afresh while solved: the sources are
    // read again before each drag, round after round.
    for (int round = 0; round < 3 && !Ended(game, played); ++round) {
        const size_t count = Read(game, &open, &state).size();
        for (size_t k = 0; k < count; ++k) {
            if (Ended(game, played))
                return true;
            const std::vector<TSource> now = Read(game, &open, &state);
            if (k >= now.size())
                break;
            const TSource& s = now[k];
            if (std::hypot(s.x - s.needX, s.y - s.needY) < kInPlace / 2.0f)
                continue;
            game.Drag(s.x, s.y, s.needX, s.needY);
            const std::string step = "the drag of source " + std::to_string(s.index) + " ends";
            if (!game.WaitUntil(step, [&] {
                    Read(game, &open, &state);
                    return Ended(game, played) || state == kWaiting;
                })) {
                *why = game.Failure(step);
                return false;
            }
        }
    }
    if (game.WaitUntil("the rays won", [&] { return Ended(game, played); }))
        return true;
    *why = game.Failure("the rays won");
    return false;
}
