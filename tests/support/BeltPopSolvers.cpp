/*
 * Plays two pointer games to their end by polling the test hook: one by pressing plates while they
 * glow, the other by dragging from a launcher towards bubbles. Both solvers run the same loop:
 * wait until the game takes input, read a fresh answer, choose one target, act on it, then go
 * round again. The count of played games is read once at the start and handed to GameEnded, which
 * is checked after a wait before its result is used. Each loop has a fixed number of rounds, so a
 * game that never finishes fails with a reason in why instead of hanging.
 */
#include "support/BeltPopSolvers.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace belt_pop_solvers {
namespace {

// Clicks wherever the pointer already stands, so the caller must move it first. The game settles
// between press and release, which keeps the two from arriving as one step.
void Press(IGameController& game)
{
    game.Button(true);
    game.Settle();
    game.Button(false);
    game.Settle();
}

// A plate of the belt game as the "timing" answer gives it: its id, where a press reaches it,
// whether it glows and whether it is matched.
struct TPlate
{
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    bool lit = false;
    bool matched = false;
};

std::vector<TPlate> Plates(const TSolverAnswer& answer)
{
    std::vector<TPlate> plates;
    for (int i = 0; i < answer.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // Entries of other kinds, or with fewer than 13 fields, are skipped, so a plate's place in
        // the result can differ from its number in the answer. The size test has to come first
        // because field 12 is read below.
        if (f.size() < 13 || (f[3] != "t" && f[3] != "m"))
            continue;
        plates.push_back({std::atoi(f[1].c_str()), AnswerNumber(f[4]), AnswerNumber(f[5]), f[12] == "1", f[3] == "m"});
    }
    return plates;
}

} // namespace
} // namespace belt_pop_solvers

using namespace belt_pop_solvers;

bool SolveMatchAndClick(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 40; ++round)
    {
        if (!WaitFor(game, "the belt taking presses", [&] { return GameEnded(game, played) || game.Ask("timing").Int("phase") == 0; },
                     why))
            return false;
        if (GameEnded(game, played))
            return true;
        const std::vector<TPlate> plates = Plates(game.Ask("timing"));
        if (plates.empty())
        {
            *why = "the belt game shows no plate";
            return false;
        }
        bool left = false;
        // One unmatched plate is enough to go on. With none left there is nothing to press, so the
        // solver only waits for the game to end.
        for (const TPlate& plate : plates)
            left = left || !plate.matched;
        if (!left)
            return WaitFor(game, "the end of the belt game with every plate matched", [&] { return GameEnded(game, played); }, why);
        // Whichever plate glows first (the belt's fruits come at random), pressed while it glows.
        TPlate lit;
        // Asks the hook again at every poll, since the plates read above may have changed by the
        // time one glows. The plate found is copied to lit, which the press below uses.
        const auto glowing = [&] {
            for (const TPlate& now : Plates(game.Ask("timing")))
                if (now.lit && !now.matched)
                {
                    lit = now;
                    return true;
                }
            return false;
        };
        if (!WaitFor(game, "a plate glowing", [&] { return GameEnded(game, played) || glowing(); }, why))
            return false;
        // When the wait stopped because the game ended, glowing was not run in that poll and lit
        // may still hold its default position, so this test must precede the move.
        if (GameEnded(game, played))
            return true;
        game.MoveTo(lit.x, lit.y);
        game.Settle();
        Press(game);
    }
    if (GameEnded(game, played))
        return true;
    *why = "the belt game did not end after forty presses";
    return false;
}

bool SolvePopBubbles(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    constexpr int kReady = 0;
    // Bubbles aimed at without taking one since the pool last changed: a straight line to the
    // nearest may leave the field's shape and stop at its edge every time.
    std::set<std::pair<long, long>> missed;
    // No real count is -1, so the first shot always counts as a changed pool.
    int lastCount = -1;
    for (int shot = 0; shot < 60; ++shot)
    {
        if (!WaitFor(game, "the launcher ready", [&] { return GameEnded(game, played) || game.Ask("bubbles").Int("phase") == kReady; },
                     why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TSolverAnswer pool = game.Ask("bubbles");
        const float lx = AnswerNumber(pool.Text("lx"));
        const float ly = AnswerNumber(pool.Text("ly"));
        if (pool.Int("count") != lastCount)
            missed.clear();
        lastCount = pool.Int("count");
        // The nearest bubble not missed since the pool last changed (the nearest of all when
        // every one was).
        float bx = 0.0f;
        float by = 0.0f;
        // The first pass skips missed bubbles; if that leaves none, the set is cleared and the
        // second pass considers them all. With the launcher at 0,0 and bubbles at 30,40 and 0,80,
        // the distances are 50 and 80: the first shot goes to 30,40, the next to 0,80 if the count
        // has not changed, and the third finds both missed, clears the set and returns to 30,40.
        for (int pass = 0; pass < 2; ++pass)
        {
            float best = std::numeric_limits<float>::max();
            for (int i = 0; i < pool.Int("count"); ++i)
            {
                const std::vector<std::string> at = SplitAnswerField(pool.Text(AnswerKey("e", i)), ',');
                if (at.size() != 2)
                    continue;
                const float x = AnswerNumber(at[0]);
                const float y = AnswerNumber(at[1]);
                const float d = std::hypot(x - lx, y - ly);
                if (d < best && !missed.count({std::lround(x), std::lround(y)}))
                {
                    best = d;
                    bx = x;
                    by = y;
                }
            }
            if (best < std::numeric_limits<float>::max())
                break;
            missed.clear();
        }
        if (pool.Int("count") <= 0)
        {
            // Between levels: the next fills, or the game ends.
            if (!WaitFor(game, "the next level's bubbles", [&] {
                    return GameEnded(game, played) || game.Ask("bubbles").Int("count") > 0;
                }, why))
                return false;
            continue;
        }
        // Marked before the outcome is known. If the shot changes the count, the next round clears
        // the mark; otherwise it makes the solver try another bubble. Rounding gives whole-number
        // keys that match on the next read.
        missed.insert({std::lround(bx), std::lround(by)});
        game.MoveTo(lx, ly);
        game.Settle();
        // The shot is a drag: pressed on the launcher, moved with the button held, released on the
        // bubble.
        game.Button(true);
        game.Settle();
        game.MoveTo(bx, by);
        game.Settle();
        game.Button(false);
        game.Settle();
        const std::string step = "the launcher's flight to (" + std::to_string(std::lround(bx)) + ", " +
                                 std::to_string(std::lround(by)) + ")";
        // Phases other than ready also end this wait, but the head of the loop still waits for
        // ready before the next shot.
        if (!WaitFor(game, step, [&] {
                const int phase = game.Ask("bubbles").Int("phase");
                return GameEnded(game, played) || phase == kReady || phase == 3 || phase == 5 || phase == 10;
            }, why))
            return false;
    }
    if (GameEnded(game, played))
        return true;
    *why = "the bubble pool did not end after sixty shots";
    return false;
}
