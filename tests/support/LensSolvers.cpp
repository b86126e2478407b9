#include "support/LensSolvers.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace lens_solvers {
namespace {

constexpr int kWaiting = 0;

struct TLens
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    float px = 0.0f;
    float py = 0.0f;
    float value = 0.0f;
};

struct TGoal
{
    float x = 0.0f;
    float y = 0.0f;
    float need = 0.0f;
    float own = 0.0f;
};

struct TRail
{
    bool open = false;
    int phase = 0;
    int selected = -1;
    std::vector<TLens> lenses;
    std::vector<TGoal> goals;

    // The first lens standing on the goal's place; null for none.
    const TLens* On(const TGoal& goal) const
    {
        for (const TLens& l : lenses)
            if (l.px == goal.x && l.py == goal.y)
                return &l;
        return nullptr;
    }
};

TRail Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("lenses");
    TRail rail;
    rail.open = answer.Int("open") == 1;
    rail.phase = answer.Int("phase");
    rail.selected = answer.Int("selected");
    if (answer.Text("goals") != "-")
        for (const std::string& goal : SplitAnswerField(answer.Text("goals"), '+')) {
            const std::vector<std::string> f = SplitAnswerField(goal, ':');
            if (f.size() >= 6)
                rail.goals.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[4]), AnswerNumber(f[5])});
        }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 7)
            rail.lenses.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                                   AnswerNumber(f[4]), AnswerNumber(f[5])});
    }
    return rail;
}

bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

} // namespace
} // namespace lens_solvers

// The lenses (type 140): the first goal not yet right gets the lens whose value it asks (its sum
// minus its own value) exchanged onto it, from a place that no goal already right holds.
bool SolveLenses(IGameController& game, std::string* why)
{
    using namespace lens_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TRail rail = Read(game);
        return rail.open && rail.phase == kWaiting;
    };
    if (!game.WaitUntil("the lenses open to presses", [&] { return Ended(game, played) || idle(); })) {
        *why = game.Failure("the lenses open to presses");
        return false;
    }
    // Read afresh before every exchange: one the game did not take (a window opened again, its
    // start delay still running) is simply made again.
    for (int exchange = 0; exchange < 20 && !Ended(game, played); ++exchange) {
        const TRail rail = Read(game);
        // A selection left over from an exchange half taken is dropped first.
        if (rail.selected >= 0) {
            for (const TLens& l : rail.lenses)
                if (l.index == rail.selected)
                    game.Click(l.x, l.y);
            if (!game.WaitUntil("the selection dropped", [&] { return Ended(game, played) || Read(game).selected < 0; })) {
                *why = game.Failure("the selection dropped");
                return false;
            }
            continue;
        }
        std::set<int> placed;
        const TGoal* open = nullptr;
        for (const TGoal& goal : rail.goals) {
            const TLens* on = rail.On(goal);
            if (on && on->value == goal.need - goal.own)
                placed.insert(on->index);
            else if (!open)
                open = &goal;
        }
        if (!open)
            break;
        const float wanted = open->need - open->own;
        const TLens* on = rail.On(*open);
        const TLens* from = nullptr;
        for (const TLens& l : rail.lenses)
            if (l.value == wanted && !placed.count(l.index) && (!on || l.index != on->index))
                from = &l;
        if (!from || !on) {
            *why = "no lens of value " + std::to_string(wanted) + " for a goal";
            return false;
        }
        game.Click(from->x, from->y);
        game.Click(on->x, on->y);
        if (!game.WaitUntil("the exchange onto a goal", [&] { return Ended(game, played) || idle(); })) {
            *why = game.Failure("the exchange onto a goal");
            return false;
        }
    }
    if (game.WaitUntil("the lenses won", [&] { return Ended(game, played); }))
        return true;
    *why = game.Failure("the lenses won");
    return false;
}
