#include "support/GateSolvers.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Where a click reaches the element of that index in the "pieces" answer; false when none.
bool PlaceOfIndex(const TSolverAnswer& pieces, int index, float* x, float* y)
{
    for (int i = 0; i < pieces.Int("count"); ++i) {
        const std::vector<std::string> row = SplitAnswerField(pieces.Text(AnswerKey("e", i)), ',');
        if (row.size() >= 5 && std::atoi(row[0].c_str()) == index) {
            *x = AnswerNumber(row[3]);
            *y = AnswerNumber(row[4]);
            return true;
        }
    }
    return false;
}

// Waits until the game has ended or is at rest ("busy" 0).
bool AtRest(IGameController& game, int played, const std::string& what, std::string* why)
{
    return WaitFor(game, "the " + what + " at rest", [&] { return GameEnded(game, played) || game.Ask("pieces").Int("busy") == 0; },
                   why);
}
} // namespace

// The chosen boards still up, one press each, every press waited for until the board is down
// (a wrong board down from before is sent back by the third).
bool SolveBarnGate(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int press = 0; press < 16; ++press) {
        if (!AtRest(game, played, "barn gate", why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer a = game.Ask("pieces");
        const std::vector<int> boards = AnswerInts(a.Text("boards"), '+');
        const std::vector<int> chosen = AnswerInts(a.Text("chosen"), '+');
        const std::vector<int> states = AnswerInts(a.Text("states"), '+');
        int next = -1;
        for (size_t i = 0; i < boards.size() && i < chosen.size() && i < states.size() && next < 0; ++i)
            if (chosen[i] != 0 && states[i] == 0)
                next = boards[i];
        if (next < 0 || a.Int("solved") != 0)
            return WaitFor(game, "the end of the barn gate", [&] { return GameEnded(game, played); }, why);
        float x = 0.0f;
        float y = 0.0f;
        if (!PlaceOfIndex(a, next, &x, &y)) {
            *why = game.Failure("board " + std::to_string(next) + " of the barn gate somewhere");
            return false;
        }
        const std::string before = a.Text("states");
        game.Click(x, y);
        const std::string step = "the barn gate taking the press on board " + std::to_string(next);
        if (!WaitFor(game, step, [&] {
                const TSolverAnswer now = game.Ask("pieces");
                return GameEnded(game, played) || (now.Int("busy") == 0 && now.Text("states") != before);
            }, why))
            return false;
    }
    *why = game.Failure("the end of the barn gate within 16 presses");
    return false;
}

// The first solution that hides as many buttons as the presses allowed: the presses reset
// first when a button it shows is hidden, then its buttons pressed one by one, each waited for
// until its movie has ended.
bool SolveLocker(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int press = 0; press < 24; ++press) {
        if (!AtRest(game, played, "locker", why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer a = game.Ask("pieces");
        if (a.Int("solved") != 0)
            return WaitFor(game, "the end of the locker", [&] { return GameEnded(game, played); }, why);
        std::vector<int> plan;
        bool found = false;
        for (const std::string& solution : SplitAnswerField(a.Text("solutions"), '+')) {
            std::vector<int> ids;
            if (solution != "none" && solution != "-")
                for (const std::string& id : SplitAnswerField(solution, '.'))
                    ids.push_back(std::atoi(id.c_str()));
            if (static_cast<int>(ids.size()) == a.Int("max")) {
                plan = ids;
                found = true;
                break;
            }
        }
        if (!found) {
            *why = game.Failure("a solution of the locker that its presses reach (" + a.Text("solutions") + ")");
            return false;
        }
        // Each element's row: index, id, mutex, x, y, ..., right (hidden) at 9.
        int next = -1;
        int reset = -1;
        bool stray = false;
        for (int i = 0; i < a.Int("count"); ++i) {
            const std::vector<std::string> row = SplitAnswerField(a.Text(AnswerKey("e", i)), ',');
            if (row.size() < 10)
                continue;
            const int index = std::atoi(row[0].c_str());
            const int id = std::atoi(row[1].c_str());
            const int mutex = std::atoi(row[2].c_str());
            const bool hidden = row[9] == "1";
            const bool planned = std::find(plan.begin(), plan.end(), id) != plan.end();
            if (mutex == 2 && reset < 0)
                reset = index;
            if (mutex == 1 && hidden && !planned)
                stray = true;
            if (mutex == 1 && !hidden && planned && next < 0)
                next = index;
        }
        const int target = stray || next < 0 ? reset : next;
        float x = 0.0f;
        float y = 0.0f;
        if (target < 0 || !PlaceOfIndex(a, target, &x, &y)) {
            *why = game.Failure("the locker's next button or its reset button somewhere");
            return false;
        }
        const std::string before = a.Text("presses");
        game.Click(x, y);
        // Taken: the count went on, or the game went busy (a movie, a pause) and came to rest.
        bool wasBusy = false;
        if (!WaitFor(game, "the locker taking the press on element " + std::to_string(target), [&] {
                const TSolverAnswer now = game.Ask("pieces");
                const bool busy = now.Int("busy") != 0;
                wasBusy = wasBusy || busy;
                return GameEnded(game, played) || (!busy && (wasBusy || now.Text("presses") != before));
            }, why))
            return false;
        game.MoveTo(5.0f, 5.0f);
    }
    *why = game.Failure("the end of the locker within 24 presses");
    return false;
}
