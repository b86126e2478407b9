#include "support/CodeLockSolvers.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Where a click reaches the "pieces" element whose "mutex" is `mutex`; false when none.
bool ClickPointOf(const TSolverAnswer& pieces, int mutex, float* x, float* y)
{
    for (int i = 0; i < pieces.Int("count"); ++i) {
        const std::vector<std::string> row = SplitAnswerField(pieces.Text(AnswerKey("e", i)), ',');
        if (row.size() >= 5 && std::atoi(row[2].c_str()) == mutex) {
            *x = AnswerNumber(row[3]);
            *y = AnswerNumber(row[4]);
            return true;
        }
    }
    return false;
}

// Presses the element of the "mutex" `next` chooses until the lock ends: each once the lock is
// at rest ("busy" 0), waited for until `progress` of the answer has changed with the lock at
// rest again.
bool PressCode(IGameController& game, std::string* why, const std::string& what,
               const std::function<int(const TSolverAnswer&)>& next,
               const std::function<std::string(const TSolverAnswer&)>& progress)
{
    const int played = game.State().Int("played");
    return PlayMoves(
        game, played, what, 40, "presses", why,
        [&] {
            return WaitFor(game, "the " + what + " at rest",
                           [&] { return GameEnded(game, played) || game.Ask("pieces").Int("busy") == 0; }, why);
        },
        [&]() -> std::optional<bool> {
            const TSolverAnswer pieces = game.Ask("pieces");
            const int mutex = next(pieces);
            float x = 0.0f;
            float y = 0.0f;
            if (!ClickPointOf(pieces, mutex, &x, &y)) {
                *why = game.Failure("the button " + std::to_string(mutex) + " of the " + what + " somewhere");
                return false;
            }
            const std::string before = progress(pieces);
            game.Click(x, y);
            if (!WaitFor(game, "the " + what + " taking the press on " + std::to_string(mutex),
                         [&] {
                             if (GameEnded(game, played))
                                 return true;
                             const TSolverAnswer now = game.Ask("pieces");
                             return now.Int("busy") == 0 && progress(now) != before;
                         },
                         why))
                return false;
            return std::nullopt;
        });
}

// The code's entry after those already given; the first button for an empty code.
int CodeEntryAfter(const TSolverAnswer& a, const char* doneKey)
{
    const std::vector<int> code = AnswerInts(a.Text("code"), '+');
    const int done = a.Int(doneKey);
    return done >= 0 && static_cast<size_t>(done) < code.size() ? code[static_cast<size_t>(done)] : 1;
}
} // namespace

// The buttons of the code's digits in order, from where the entry's end already is.
bool SolveCombinationLock(IGameController& game, std::string* why)
{
    return PressCode(
        game, why, "combination lock", [](const TSolverAnswer& a) { return CodeEntryAfter(a, "progress"); },
        [](const TSolverAnswer& a) { return a.Text("presses"); });
}

// The buttons of the code in order, from the entry's length.
bool SolveSequenceLock(IGameController& game, std::string* why)
{
    return PressCode(
        game, why, "sequence lock", [](const TSolverAnswer& a) { return CodeEntryAfter(a, "progress"); },
        [](const TSolverAnswer& a) { return a.Text("presses"); });
}

// The keys of the code in order, once no error shows; after a wrong press any key, until the
// entry is cleared.
bool SolveKeyOrder(IGameController& game, std::string* why)
{
    return PressCode(
        game, why, "key sequence lock", [](const TSolverAnswer& a) { return CodeEntryAfter(a, "progress"); },
        [](const TSolverAnswer& a) { return a.Text("entered") + "/" + a.Text("error"); });
}
