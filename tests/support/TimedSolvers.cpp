/*
 * Plays two timed games through the test hook: a look asks the game for its state, parses the
 * answer into a board, decides from it and clicks, then waits for the game to show the effect. The
 * slalom is played by reaction, one sidestep at a time. The gauges are worked out beforehand by
 * computing fill times for the lever settings, then set and started. Both solvers take the
 * `played` count first and hand it to GameEnded to notice the end.
 */
#include "support/TimedSolvers.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace timed_solvers {
namespace {

// --- The slalom ---

struct TSlalomBoard
{
    TSolverAnswer answer;
    // Per path (0, 1, 2): its obstacles' progress.
    std::vector<std::vector<int>> paths = std::vector<std::vector<int>>(3);
    int Int(const char* key) const { return answer.Int(key); }
};

TSlalomBoard SlalomBoard(IGameController& game)
{
    TSlalomBoard board;
    board.answer = game.Ask("slalom");
    for (int k = 0; k < board.answer.Int("count"); ++k)
    {
        const std::vector<std::string> f = SplitAnswerField(board.answer.Text(AnswerKey("t", k)), ',');
        if (f.size() < 2)
            continue;
        const int id = std::atoi(f[0].c_str());
        // Paths count from 1 in the answer and from 0 here; dropping other ids keeps the index
        // inside `paths`.
        if (id >= 1 && id <= 3)
            board.paths[static_cast<size_t>(id - 1)] = AnswerInts(f[1], '+');
    }
    return board;
}

// The nearest an obstacle on the path has come, among those still to pass (below 100); -1 for
// none past `from`.
int Threat(const TSlalomBoard& board, int path, int from)
{
    int most = -1;
    for (const int p : board.paths[static_cast<size_t>(path)])
        if (p >= from && p < 100)
            most = std::max(most, p);
    return most;
}

// The way to go (-1, 0, +1): off a path an obstacle is about to reach, to the side whose
// nearest obstacle is farthest off; none while no side is clear enough.
int SlalomMove(const TSlalomBoard& board)
{
    // An obstacle at kLeave or beyond forces the runner off its path, a neighbour's obstacles
    // count from kLook on, and a neighbour is entered only below kClear. On path 1 with an
    // obstacle at 55, neighbours at 40 and 65 give -1, neighbours at 70 and 65 give 0.
    constexpr int kLeave = 50;
    constexpr int kLook = 30;
    constexpr int kClear = 62;
    const int path = board.Int("path");
    if (path < 0 || path > 2 || Threat(board, path, kLeave) < 0)
        return 0;
    int best = 0;
    int bestThreat = std::numeric_limits<int>::max();
    for (const int step : {-1, 1})
    {
        const int next = path + step;
        if (next < 0 || next > 2)
            continue;
        const int threat = Threat(board, next, kLook);
        // An empty neighbour scores -1 and so beats one with obstacles; on a tie the strict
        // comparison keeps the lower path, tried first.
        if (threat < bestThreat)
        {
            bestThreat = threat;
            best = step;
        }
    }
    return bestThreat < kClear ? best : 0;
}

// --- The gauges ---

struct TGauge
{
    int index = 0;
    int id = 0;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    int brush = 0;
    int positions = 0;
    int lever = 0;
    // The lever position in which this gauge takes part in a run.
    int at = 0;
    float fill = 0.0f;
    float rate = 0.0f;
    bool final = false;
    // Indexes, not ids, of gauges; the first of them to fill lets this one begin.
    std::vector<int> needs;
    bool free = false;
};

struct TGaugeBoard
{
    TSolverAnswer answer;
    std::vector<TGauge> elements;
    int Int(const char* key) const { return answer.Int(key); }
    // Points into `elements`, so the result must not outlive this board. With a repeated id the
    // first entry wins.
    const TGauge* ById(int id) const
    {
        for (const TGauge& e : elements)
            if (e.id == id)
                return &e;
        return nullptr;
    }
    const TGauge* Start() const
    {
        for (const TGauge& e : elements)
            if (e.mutex == 100)
                return &e;
        return nullptr;
    }
};

TGaugeBoard GaugeBoard(IGameController& game)
{
    TGaugeBoard board;
    board.answer = game.Ask("gauges");
    for (int i = 0; i < board.answer.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(board.answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 16)
            continue;
        const auto n = [&](size_t k) { return std::atoi(f[k].c_str()); };
        TGauge e;
        e.index = n(0);
        e.id = n(1);
        e.mutex = n(2);
        e.x = static_cast<float>(n(3));
        e.y = static_cast<float>(n(4));
        e.brush = n(5);
        e.positions = static_cast<int>(AnswerNumber(f[6]));
        e.lever = n(7);
        e.at = n(8);
        e.fill = AnswerNumber(f[9]);
        // Sent in thousandths: 2500 becomes 2.5, which fills a gauge from 0 to 100 in 40 time
        // units.
        e.rate = static_cast<float>(n(10)) / 1000.0f;
        e.final = n(11) == 1;
        e.needs = AnswerInts(f[12], '+');
        e.free = n(13) == 1;
        board.elements.push_back(e);
    }
    return board;
}

// The position a lever steps to from `brush`.
int NextPosition(int brush, int positions)
{
    // Positions run from 1 and wrap: with three of them 1, 2, 3, 1.
    return positions > brush ? brush + 1 : 1;
}

// Whether a run with the levers at `at` (lever id -> position) is won: when the first final
// gauge is full, every gauge that takes part is full or has not begun, with a margin either
// side.
bool RunWins(const TGaugeBoard& board, const std::vector<std::pair<int, int>>& at)
{
    constexpr float kNever = std::numeric_limits<float>::infinity();
    constexpr float kMargin = 0.2f;
    const auto position = [&](int lever) {
        for (const auto& [id, p] : at)
            if (id == lever)
                return p;
        return -1;
    };
    std::vector<const TGauge*> taking;
    // A gauge whose lever id matches no element always takes part; the others only when their
    // lever stands at `at`.
    for (const TGauge& e : board.elements)
        if (e.mutex == 10 && (!board.ById(e.lever) || position(e.lever) == e.at))
            taking.push_back(&e);
    const size_t n = taking.size();
    std::vector<float> start(n, kNever);
    std::vector<float> full(n, kNever);
    // The listing need not follow the order of filling, so times are passed on in repeated rounds;
    // a chain of n gauges settles within n. Free gauge A at rate 2 is full at 50; B, which needs A
    // and has rate 4, begins at 50 and is full at 75.
    for (size_t round = 0; round <= n; ++round)
        for (size_t g = 0; g < n; ++g)
        {
            float begins = taking[g]->free ? 0.0f : kNever;
            for (const int need : taking[g]->needs)
                for (size_t h = 0; h < n; ++h)
                    if (taking[h]->index == need)
                        begins = std::min(begins, full[h]);
            start[g] = begins;
            // A rate of zero or less never fills, and a gauge that depends on it alone never
            // begins.
            full[g] = taking[g]->rate > 0.0f ? begins + 100.0f / taking[g]->rate : kNever;
        }
    float judged = kNever;
    size_t judge = n;
    for (size_t g = 0; g < n; ++g)
        if (taking[g]->final && full[g] < judged)
        {
            judged = full[g];
            judge = g;
        }
    if (judge == n)
        return false;
    // With the judge full at 75, another begun gauge must be full by 74.8 or begin at 75.2 or
    // later; one that runs from 10 to 80 loses the run.
    for (size_t g = 0; g < n; ++g)
        if (g != judge && start[g] != kNever && !(full[g] <= judged - kMargin) && !(start[g] >= judged + kMargin))
            return false;
    return true;
}

// The lever positions of a won run, fewest presses first; empty when none wins.
std::vector<std::pair<int, int>> WinningLevers(const TGaugeBoard& board)
{
    std::vector<const TGauge*> levers;
    for (const TGauge& e : board.elements)
        if (e.mutex == 50)
            levers.push_back(&e);
    std::vector<std::pair<int, int>> best;
    int bestPresses = std::numeric_limits<int>::max();
    std::vector<int> choice(levers.size(), 1);
    for (int combos = 0; combos < 4096; ++combos)
    {
        std::vector<std::pair<int, int>> at;
        int presses = 0;
        for (size_t k = 0; k < levers.size(); ++k)
        {
            at.emplace_back(levers[k]->id, choice[k]);
            // Counts presses by stepping the lever round: from 3 of 3 to 2 takes two, by way of 1.
            // The limit of 64 bounds the count.
            int p = levers[k]->brush;
            for (int step = 0; p != choice[k] && step < 64; ++step, ++presses)
                p = NextPosition(p, levers[k]->positions);
        }
        if (presses < bestPresses && RunWins(board, at))
        {
            best = at;
            bestPresses = presses;
        }
        // Steps on like an odometer, the first lever fastest: levers of 2 and 3 positions go
        // (1,1), (2,1), (1,2) up to (2,3), then k runs past the last lever and the search ends.
        size_t k = 0;
        while (k < levers.size() && ++choice[k] > std::max(1, levers[k]->positions))
            choice[k++] = 1;
        if (k == levers.size())
            break;
    }
    return best;
}

} // namespace
} // namespace timed_solvers

using namespace timed_solvers;

bool SolveSlalom(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    if (SlalomBoard(game).Int("playable") != 1)
    {
        *why = "the slalom has no runner";
        return false;
    }
    for (int round = 0; round < 4000; ++round)
    {
        const int left = SlalomBoard(game).Int("left");
        int move = 0;
        if (!WaitFor(game, "an obstacle to dodge or the end of the run", [&] {
                if (GameEnded(game, played))
                    return true;
                const TSlalomBoard board = SlalomBoard(game);
                if (board.Int("state") != 0 || board.Int("countdown") >= 0 || board.Int("moving") == 1)
                    return false;
                move = SlalomMove(board);
                // A quiet stretch also ends the wait once `left` has dropped by more than 5000,
                // say from 20000 to below 15000; `move` stays 0 and the next round takes a new
                // mark.
                return move != 0 || board.Int("left") < left - 5000;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        if (move == 0)
            continue;
        const TSlalomBoard board = SlalomBoard(game);
        const std::vector<std::string> runner = SplitAnswerField(board.answer.Text("runner"), ',');
        if (runner.size() < 2)
        {
            *why = "the slalom tells no runner";
            return false;
        }
        const float line = static_cast<float>(board.Int("line"));
        // The side of the click gives the direction: with `line` at 400, a move of -1 clicks at x
        // 340 and +1 at 460.
        game.Click(line + 60.0f * static_cast<float>(move), AnswerNumber(runner[1]) - 20.0f);
        if (!WaitFor(game, "the runner on its new path", [&] {
                const TSlalomBoard now = SlalomBoard(game);
                return GameEnded(game, played) || now.Int("moving") == 0;
            }, why))
            return false;
    }
    // The last round's waits also return true when the game ends, so the end is looked for once
    // more before giving up.
    if (GameEnded(game, played))
        return true;
    *why = "the slalom still runs after 4000 looks";
    return false;
}

bool SolveSpeedControl(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int run = 0; run < 6; ++run)
    {
        if (!WaitFor(game, "the gauges taking presses", [&] {
                if (GameEnded(game, played))
                    return true;
                const TGaugeBoard board = GaugeBoard(game);
                // Phase 0 takes new lever settings, 3 is a run under way and 10 a won one; 9, a
                // run judged but not won, is waited out here.
                const int phase = board.Int("phase");
                return board.Int("open") == 1 && (phase == 0 || phase == 3 || phase == 10);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        TGaugeBoard board = GaugeBoard(game);
        if (board.Int("playable") != 1)
        {
            *why = "the gauges' machine has no element of mutex 999";
            return false;
        }
        // Points into `board`, which must therefore stay unchanged until the start click after the
        // levers are set; the lever loop reads into boards of its own.
        const TGauge* start = board.Start();
        if (!start)
        {
            *why = "the gauges have no start button";
            return false;
        }
        if (board.Int("phase") == 10)
            return WaitFor(game, "the end of the won gauges", [&] { return GameEnded(game, played); }, why);
        if (board.Int("phase") == 3)
        {
            // A run under way: stopped, then set again.
            game.Click(start->x, start->y);
            continue;
        }
        const std::vector<std::pair<int, int>> levers = WinningLevers(board);
        if (levers.empty())
        {
            *why = "no lever setting of the gauges wins";
            return false;
        }
        // A click moves a lever one position, so the loop waits for that step and reads the board
        // again before pressing on. `id` is a plain copy because older C++ standards do not let a
        // lambda capture a structured binding.
        for (const auto& [leverId, target] : levers)
            for (int press = 0, id = leverId; press < 16; ++press)
            {
                const TGaugeBoard now = GaugeBoard(game);
                const TGauge* lever = now.ById(id);
                if (!lever || lever->brush == target)
                    break;
                const int before = lever->brush;
                game.Click(lever->x, lever->y);
                if (!WaitFor(game, "lever " + std::to_string(id) + " stepped on", [&] {
                        const TGaugeBoard after = GaugeBoard(game);
                        const TGauge* stepped = after.ById(id);
                        return !stepped || stepped->brush != before;
                    }, why))
                    return false;
            }
        game.Click(start->x, start->y);
        if (!WaitFor(game, "the gauges' run judged", [&] {
                if (GameEnded(game, played))
                    return true;
                const int phase = GaugeBoard(game).Int("phase");
                return phase == 9 || phase == 10;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        if (GaugeBoard(game).Int("phase") == 10)
            return WaitFor(game, "the end of the won gauges", [&] { return GameEnded(game, played); }, why);
    }
    if (GameEnded(game, played))
        return true;
    *why = "the gauges failed six runs";
    return false;
}
