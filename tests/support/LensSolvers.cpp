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

// The lenses (type 140): goal by goal, the lens whose value the goal asks (its sum minus its own
// value) is exchanged onto it, from a place that no goal already satisfied holds.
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
    const size_t goals = Read(game).goals.size();
    std::set<int> done;
    for (size_t g = 0; g < goals; ++g) {
        if (Ended(game, played))
            return true;
        TRail rail = Read(game);
        const TGoal goal = rail.goals[g];
        const float wanted = goal.need - goal.own;
        const TLens* on = rail.On(goal);
        if (on && on->value == wanted) {
            done.insert(on->index);
            continue;
        }
        const TLens* from = nullptr;
        for (const TLens& l : rail.lenses)
            if (l.value == wanted && !done.count(l.index) && (!on || l.index != on->index))
                from = &l;
        if (!from || !on) {
            *why = "no lens of value " + std::to_string(wanted) + " for a goal";
            return false;
        }
        const int moved = from->index;
        game.Click(from->x, from->y);
        game.Click(on->x, on->y);
        const std::string step = "the exchange onto goal " + std::to_string(g);
        if (!game.WaitUntil(step, [&] { return Ended(game, played) || idle(); })) {
            *why = game.Failure(step);
            return false;
        }
        done.insert(moved);
    }
    if (game.WaitUntil("the lenses won", [&] { return Ended(game, played); }))
        return true;
    *why = game.Failure("the lenses won");
    return false;
}
