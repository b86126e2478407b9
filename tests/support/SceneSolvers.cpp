#include "support/SceneSolvers.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace scene_solvers {
namespace {

bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

// The numbers of a "K=a,b,c" field of the answer.
std::vector<float> Fields(const TSolverAnswer& answer, const std::string& key)
{
    std::vector<float> out;
    std::istringstream in(answer.Text(key));
    std::string part;
    while (std::getline(in, part, ','))
        out.push_back(AnswerNumber(part));
    return out;
}

// The first entry "PREFIXk" whose fields pass `take`; empty when none.
template <class Take>
std::vector<float> FirstEntry(const TSolverAnswer& answer, const char* prefix, Take take)
{
    for (int k = 0; k < answer.Int("count"); ++k) {
        std::vector<float> f = Fields(answer, AnswerKey(prefix, k));
        if (take(f))
            return f;
    }
    return {};
}

} // namespace
} // namespace scene_solvers

using namespace scene_solvers;

// Find the details (type 160): each detail not yet found is released on, at the place it is
// drawn (its turn leaves that point where it is), until the picture is solved.
bool SolveFindDetail(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const std::string ready = "the details game taking releases";
    if (!game.WaitUntil(ready, [&] { return Ended(game, played) || game.Ask("scene").Int("ready") == 1; })) {
        *why = game.Failure(ready);
        return false;
    }
    for (int round = 0; round < 60; ++round) {
        if (Ended(game, played))
            return true;
        const TSolverAnswer answer = game.Ask("scene");
        const std::vector<float> detail = FirstEntry(answer, "d", [](const std::vector<float>& f) { return f.size() >= 4 && f[3] == 0.0f; });
        if (detail.empty()) {
            const std::string end = "the end of the details game with every detail found";
            if (!game.WaitUntil(end, [&] { return Ended(game, played); })) {
                *why = game.Failure(end);
                return false;
            }
            return true;
        }
        const int index = static_cast<int>(detail[0]);
        game.Click(detail[1], detail[2]);
        game.WaitUntil("detail " + std::to_string(index) + " found", [&] {
            const TSolverAnswer now = game.Ask("scene");
            return Ended(game, played) ||
                   FirstEntry(now, "d", [&](const std::vector<float>& f) { return f.size() >= 4 && f[0] == index && f[3] == 1.0f; })
                       .size() >= 4;
        });
    }
    *why = game.Failure("the end of the details game within 60 rounds");
    return false;
}

// The flashlight (type 217): while a stage is in play (state 0), its first hidden item is
// released on; between stages, and while the found items' movies run, the solver waits.
bool SolveFlashlight(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 60; ++round) {
        if (Ended(game, played))
            return true;
        const std::string ready = "a hidden item of the flashlight's stage in play";
        if (!game.WaitUntil(ready, [&] {
                const TSolverAnswer now = game.Ask("scene");
                return Ended(game, played) || (now.Int("state") == 0 && now.Int("count") > 0);
            })) {
            *why = game.Failure(ready);
            return false;
        }
        if (Ended(game, played))
            return true;
        const std::vector<float> item = FirstEntry(game.Ask("scene"), "i", [](const std::vector<float>& f) { return f.size() >= 3; });
        if (item.empty())
            continue;
        const int index = static_cast<int>(item[0]);
        game.Click(item[1], item[2]);
        game.WaitUntil("item " + std::to_string(index) + " found", [&] {
            const TSolverAnswer now = game.Ask("scene");
            return Ended(game, played) ||
                   FirstEntry(now, "i", [&](const std::vector<float>& f) { return f.size() >= 3 && f[0] == index; }).empty();
        });
    }
    *why = game.Failure("the end of the flashlight within 60 rounds");
    return false;
}

// The morphing scene (type 1000): an object to carry is picked up by a click on it, then a
// press where the game says its target takes it uses it; until nothing is left to carry.
bool SolveMorphObjects(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 40; ++round) {
        if (Ended(game, played))
            return true;
        const TSolverAnswer answer = game.Ask("scene");
        if (answer.Has("held")) {
            if (answer.Text("target") == "none") {
                *why = game.Failure("a target for the carried " + answer.Text("held"));
                return false;
            }
            const std::string held = answer.Text("held");
            game.Click(AnswerNumber(answer.Text("x")), AnswerNumber(answer.Text("y")));
            game.WaitUntil(held + " used on its target", [&] { return Ended(game, played) || !game.Ask("scene").Has("held"); });
            continue;
        }
        const std::string carry = answer.Text("carry");
        if (carry.empty() || carry == "none") {
            // Nothing left to carry: what the scene's find list asks for is found by a click.
            const std::vector<TSolverTarget> targets = game.Targets();
            if (!targets.empty()) {
                const std::string name = targets.front().name;
                game.Click(targets.front().x, targets.front().y);
                game.WaitUntil(name + " found", [&] {
                    if (Ended(game, played))
                        return true;
                    for (const TSolverTarget& target : game.Targets())
                        if (target.name == name)
                            return false;
                    return true;
                });
                continue;
            }
            const std::string end = "the end of the morphing scene with nothing left to carry";
            if (!game.WaitUntil(end, [&] { return Ended(game, played); })) {
                *why = game.Failure(end);
                return false;
            }
            return true;
        }
        if (!game.WaitUntil(carry + " ready to be picked up", [&] { return Ended(game, played) || game.Ask("scene").Int("ready") == 1; }))
        {
            *why = game.Failure(carry + " ready to be picked up");
            return false;
        }
        if (Ended(game, played))
            return true;
        const TSolverPoint at = game.Object(carry);
        if (!at.found) {
            *why = game.Failure("the object " + carry + " on the screen");
            return false;
        }
        game.Click(at.x, at.y);
        game.WaitUntil(carry + " picked up", [&] { return Ended(game, played) || game.Ask("scene").Has("held"); });
    }
    *why = game.Failure("the end of the morphing scene within 40 rounds");
    return false;
}
