#include "support/PivotsSolvers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace pivots_solvers {
namespace {

struct TRing
{
    int index = -1;
    float x = -1.0f;
    float y = -1.0f;
    int reading = -1;
    int target = 0;
};

std::vector<TRing> ReadSphere(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("sphere");
    std::vector<TRing> rings;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 6)
            continue;
        rings.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[2]), AnswerNumber(f[3]), std::atoi(f[4].c_str()),
                         std::atoi(f[5].c_str())});
    }
    return rings;
}

} // namespace
} // namespace pivots_solvers

// The click-turned rings (type 47): each ring off its reading is clicked, a step a click, until
// it reads its target; the release after the last click wins.
bool SolveSphere(IGameController& game, std::string* why)
{
    using namespace pivots_solvers;
    const int played = game.State().Int("played");
    for (int click = 0; click < 100; ++click) {
        if (!WaitFor(game, "the rings taking clicks", [&] { return GameEnded(game, played) || game.Ask("sphere").Int("open") == 1; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const std::vector<TRing> rings = ReadSphere(game);
        const TRing* off = nullptr;
        for (const TRing& ring : rings)
            if (ring.reading != ring.target && !off)
                off = &ring;
        if (!off)
            break;
        if (off->x < 0.0f || off->reading < 0) {
            *why = "ring " + std::to_string(off->index) + " takes no click or has no reading";
            return false;
        }
        const TRing ring = *off;
        game.Click(ring.x, ring.y);
        if (!WaitFor(game, "ring " + std::to_string(ring.index) + " turned", [&] {
                if (GameEnded(game, played))
                    return true;
                for (const TRing& now : ReadSphere(game))
                    if (now.index == ring.index)
                        return now.reading != ring.reading;
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "the rings read home and won", [&] { return GameEnded(game, played); }, why);
}
