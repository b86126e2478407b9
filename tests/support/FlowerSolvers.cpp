/*
 * Plays two puzzles whose answers share a row format: a flower with swap buttons and a set of
 * wheels. The flower is played by trial: a button is pressed, the misplaced parts are counted
 * again, and a press that made things worse is repeated to take it back. The wheels are played by
 * rule: the items facing the swap button decide whether to swap or to turn a wheel. Both wait for
 * the board to rest between clicks and choose from what the game shows, keeping no model of the
 * moves ahead.
 */
#include "support/FlowerSolvers.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace
{
// One record for both answers; the flower's rows leave items and goals empty. The solvers tell the
// kinds of part apart by mutex.
struct TPart
{
    int id = 0;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    int paint = 0;
    int sequence = 0;
    std::vector<int> items; // a wheel's items; a swap button: wheel A, direction A, wheel B, direction B
    std::vector<int> goals;
};

// The field count both selects the layout and filters the rows: a row of any other length is
// dropped. Pass 8 for the flower or 9 for the wheels, as the second layout reads up to f[8].
std::vector<TPart> Parts(const TSolverAnswer& answer, size_t fields)
{
    std::vector<TPart> parts;
    for (int i = 0; i < answer.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(std::string("e").append(std::to_string(i))), ',');
        if (f.size() != fields)
            continue;
        TPart p;
        p.id = std::atoi(f[0].c_str());
        p.mutex = std::atoi(f[1].c_str());
        p.x = AnswerNumber(f[2]);
        p.y = AnswerNumber(f[3]);
        if (fields == 8) // the flower's: ID,MUTEX,X,Y,ANGLE,SEQUENCE,PAINT,REACH
        {
            p.sequence = std::atoi(f[5].c_str());
            p.paint = std::atoi(f[6].c_str());
        }
        else // the wheels': ID,MUTEX,X,Y,ANGLE,PAINT,SEQUENCE,ITEMS,GOALS
        {
            p.paint = std::atoi(f[5].c_str());
            p.sequence = std::atoi(f[6].c_str());
            // Dashes add nothing, so a swap button's row keeps its four numbers only when all are
            // given: "3:1571:4:0" becomes 3, 1571, 4, 0.
            for (const std::string& item : SplitAnswerField(f[7], ':'))
                if (item != "-")
                    p.items.push_back(std::atoi(item.c_str()));
            for (const std::string& goal : SplitAnswerField(f[8], ':'))
                if (goal != "-")
                    p.goals.push_back(std::atoi(goal.c_str()));
        }
        parts.push_back(p);
    }
    return parts;
}

// The kind is both the question asked and a part of the failure text. True also comes back when
// the game has ended, so callers check GameEnded next.
bool WaitIdle(IGameController& game, int played, const char* kind, std::string* why)
{
    const std::string step = std::string("the ") + kind + " idle and taking clicks";
    if (game.WaitUntil(step, [&] {
            const TSolverAnswer now = game.Ask(kind);
            return GameEnded(game, played) || (now.Int("ready") == 1 && now.Int("phase") == 0);
        }))
        return true;
    *why = game.Failure(step);
    return false;
}

// The measure the flower's play tries to lower: parts of mutex 100 whose sequence differs from
// their paint. It is compared between resting boards, hence the WaitIdle before each count.
int Misplaced(IGameController& game)
{
    int count = 0;
    for (const TPart& p : Parts(game.Ask("flower"), 8))
        if (p.mutex == 100 && p.sequence != p.paint)
            ++count;
    return count;
}
} // namespace

// A greedy descent: every button is tried in turn in each round, and a rotor is clicked when a
// whole round brought no gain.
bool SolveFlowerButtons(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 40; ++round)
    {
        bool helped = false;
        std::vector<TPart> buttons;
        std::vector<TPart> rotors;
        for (const TPart& p : Parts(game.Ask("flower"), 8))
        {
            if (p.mutex == 200)
                buttons.push_back(p);
            if (p.mutex >= 1 && p.mutex <= 99)
                rotors.push_back(p);
        }
        if (buttons.empty())
        {
            *why = "the flower shows no swap button";
            return false;
        }
        for (const TPart& button : buttons)
        {
            if (!WaitIdle(game, played, "flower", why))
                return false;
            if (GameEnded(game, played))
                return true;
            const int before = Misplaced(game);
            game.Click(button.x, button.y);
            if (!WaitIdle(game, played, "flower", why))
                return false;
            if (GameEnded(game, played))
                return true;
            const int after = Misplaced(game);
            // Counts on a second press reversing the first. From 4 misplaced, a press leading to 5
            // is taken back, one leading to 4 stays without counting as help, and one leading to 3
            // stays and counts.
            if (after > before)
            {
                game.Click(button.x, button.y);
                if (!WaitIdle(game, played, "flower", why))
                    return false;
            }
            helped = helped || after < before;
        }
        if (GameEnded(game, played))
            return true;
        // No button lowered the count, so a rotor changes the layout for the next round to work
        // on. The round number picks it, so that repeated stalls do not keep to one rotor: with
        // three rotors, round 4 clicks the one at position 1.
        if (!helped && !rotors.empty())
        {
            const TPart& rotor = rotors[static_cast<size_t>(round) % rotors.size()];
            game.Click(rotor.x, rotor.y);
            if (!WaitIdle(game, played, "flower", why))
                return false;
        }
    }
    // The loop may run out just after the winning click, so the end is waited for once more.
    if (game.WaitUntil("the end of the flower with swap buttons", [&] { return GameEnded(game, played); }))
        return true;
    *why = game.Failure("the end of the flower with swap buttons");
    return false;
}

bool SolveWheels(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int move = 0; move < 120; ++move)
    {
        if (!WaitIdle(game, played, "wheels", why))
            return false;
        if (GameEnded(game, played))
            return true;
        const std::vector<TPart> parts = Parts(game.Ask("wheels"), 9);
        // Wheels name their items by mutex, not by id; the first part with a mutex is kept. The
        // pointers here lead into parts, which must stay unchanged for the rest of the move.
        std::map<int, const TPart*> byMutex;
        const TPart* swap = nullptr;
        std::map<int, const TPart*> turners;
        for (const TPart& p : parts)
        {
            if (!byMutex.count(p.mutex))
                byMutex[p.mutex] = &p;
            if (p.mutex == 300 && p.sequence == -1 && p.items.size() == 4)
                swap = &p;
            // A turner's sequence is the mutex of the wheel it turns, which is how it is looked up
            // below.
            if (p.mutex == 200)
                turners[p.sequence] = &p;
        }
        if (!swap)
        {
            *why = "the wheels show no swap button";
            return false;
        }
        // The item of a wheel nearest the direction, and whether it is a kind the wheel wants.
        const auto facing = [&](int wheelMutex, float direction, bool* wanted) -> const TPart* {
            const auto it = byMutex.find(wheelMutex);
            if (it == byMutex.end())
                return nullptr;
            const TPart& wheel = *it->second;
            const TPart* best = nullptr;
            // Wider than any gap, which is at most pi, so the first item found is always taken.
            float bestGap = 10.0f;
            for (const int item : wheel.items)
            {
                const auto found = byMutex.find(item);
                if (found == byMutex.end())
                    continue;
                const float a = std::atan2(found->second->y - wheel.y, found->second->x - wheel.x);
                // The remainder takes the short way round the circle: angles 3.1 and -3.1 differ
                // by 6.2 but come out about 0.08 apart.
                const float gap = std::fabs(std::remainder(a - direction, 6.2831855f));
                if (gap < bestGap)
                {
                    bestGap = gap;
                    best = found->second;
                }
            }
            *wanted = false;
            for (const int kind : wheel.goals)
                if (best && best->paint == kind)
                    *wanted = true;
            return best;
        };
        bool wantedA = false;
        bool wantedB = false;
        const int wheelA = swap->items[0];
        const int wheelB = swap->items[2];
        // Directions come in thousandths of a radian: 1571 is 1.571, about a quarter turn.
        const TPart* a = facing(wheelA, static_cast<float>(swap->items[1]) / 1000.0f, &wantedA);
        const TPart* b = facing(wheelB, static_cast<float>(swap->items[3]) / 1000.0f, &wantedB);
        if (!a || !b)
        {
            *why = "the swap button's directions find no item";
            return false;
        }
        const TPart* press = nullptr;
        // Swap only when neither facing item is wanted by its wheel, so no settled item is given
        // away. Otherwise a wheel is turned to bring up another item: A if its facing item is
        // wanted and it has a turner, else B. With both wanted, A is turned on later moves until
        // it faces an unwanted item, and then B.
        if (!wantedA && !wantedB)
            press = swap;
        else if (wantedA && turners.count(wheelA))
            press = turners[wheelA];
        else if (turners.count(wheelB))
            press = turners[wheelB];
        if (!press)
        {
            *why = "no wheel of the swap button can be turned";
            return false;
        }
        // The wait at the top of the next move lets this click finish before the parts are read
        // again.
        game.Click(press->x, press->y);
    }
    if (game.WaitUntil("the end of the wheels", [&] { return GameEnded(game, played); }))
        return true;
    *why = game.Failure("the end of the wheels");
    return false;
}
