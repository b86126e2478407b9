#include "support/GateSolvers.h"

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
