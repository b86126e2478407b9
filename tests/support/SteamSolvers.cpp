/*
 * Solves both networks by trial: no flow is worked out, the controls are turned one at a time
 * through their combinations until the game ends or a stage goes up. Valves and switches are
 * addressed by their slot in the answer, which must therefore keep its order from one read to the
 * next. After each click the code waits for the control to show its turn, because the counts of
 * turns kept here must stay in step with the board.
 */
#include "support/SteamSolvers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace steam_solvers {
namespace {

struct TValve
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int brush = 0;
    int positions = 1;
    bool oneShot = false;
    bool used = false;
};

struct TValves
{
    bool open = false;
    std::vector<TValve> valves;
};

TValves ReadValves(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("steam");
    TValves board;
    board.open = answer.Int("open") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("v", i)), ',');
        // An entry of fewer than seven fields is dropped, and the valves after it then move down a
        // slot.
        if (f.size() >= 7)
            board.valves.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                    std::atoi(f[4].c_str()), f[5] == "1", f[6] == "1"});
    }
    return board;
}

// Clicks the valve at `slot` of the answer and waits until its position changes.
bool TurnValve(IGameController& game, int played, size_t slot, std::string* why)
{
    const TValves before = ReadValves(game);
    if (slot >= before.valves.size()) {
        *why = game.Failure("the valve " + std::to_string(slot) + " answered");
        return false;
    }
    const TValve valve = before.valves[slot];
    game.Click(valve.x, valve.y);
    return WaitFor(game, "the valve " + std::to_string(valve.index) + " turned", [&] {
        // The end of the game also counts as a turn, so a caller must ask GameEnded again after a
        // true result.
        if (GameEnded(game, played))
            return true;
        const TValves now = ReadValves(game);
        return slot < now.valves.size() && (now.valves[slot].brush != valve.brush || now.valves[slot].used != valve.used);
    }, why);
}

} // namespace
} // namespace steam_solvers

bool SolveSteamValves(IGameController& game, std::string* why)
{
    using namespace steam_solvers;
    // Taken before any click, since every later GameEnded call is measured against this count.
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the network taking input", [&] { return GameEnded(game, played) || ReadValves(game).open; }, why))
        return false;
    if (GameEnded(game, played))
        return true;
    // The kinds and numbers of positions are used from this one reading to the end; only places
    // and brushes are read again for each turn.
    const TValves start = ReadValves(game);
    std::vector<size_t> turning;
    for (size_t s = 0; s < start.valves.size(); ++s) {
        const TValve& v = start.valves[s];
        if (!v.oneShot) {
            // A valve with a single position has no other brush to show, so waiting for its turn
            // would fail the whole solve.
            if (v.positions > 1)
                turning.push_back(s);
            continue;
        }
        // A one-shot valve that is already used is passed over. The rest are turned within this
        // loop, so all of them are done before the first layout is tried.
        if (v.used)
            continue;
        if (!TurnValve(game, played, s, why))
            return false;
        if (GameEnded(game, played))
            return true;
    }
    // Every layout in turn, as an odometer counts.
    long layouts = 1;
    for (const size_t s : turning)
        layouts *= start.valves[s].positions;
    // The layouts are the product of the positions: valves of 2, 3 and 4 make 24. With nothing to
    // turn the product stays 1, so the empty list needs its own test.
    if (turning.empty() || layouts > 4096) {
        *why = game.Failure("a network of few enough valve layouts to try");
        return false;
    }
    std::vector<int> counts(turning.size(), 0);
    // Each try counts one on. With 2 and 3 positions the counts run 1,0 then 0,1 then 1,1 then 0,2
    // then 1,2 and after the sixth try 0,0 again; the bound allows two such rounds.
    for (long tries = 0; tries < 2 * layouts; ++tries) {
        for (size_t digit = 0; digit < turning.size(); ++digit) {
            if (!TurnValve(game, played, turning[digit], why))
                return false;
            // Asked after every single click, so a layout met halfway through a carry ends the
            // search as well.
            if (GameEnded(game, played))
                return true;
            if (++counts[digit] < start.valves[turning[digit]].positions)
                break;
            // A full turn of this valve carries over: the inner loop goes on and clicks the next
            // one too.
            counts[digit] = 0;
        }
    }
    *why = game.Failure("a valve layout that fills the goal");
    return false;
}

namespace steam_solvers {
namespace {

struct TSwitch
{
    int index = -1;
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    int brush = 0;
};

struct TRouting
{
    bool open = false;
    int phase = 0;
    int stage = 0;
    std::vector<TSwitch> switches;
};

int StageOfSwitch(int id)
{
    // The hundreds of the id give the stage: 1105 is of stage 1, 1210 of stage 2, 1301 and above
    // of stage 3. Ids between the ranges, such as 1200 or 1300, give 0.
    if (id >= 1101 && id <= 1199)
        return 1;
    if (id >= 1201 && id <= 1299)
        return 2;
    return id >= 1301 ? 3 : 0;
}

TRouting ReadRouting(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("routing");
    TRouting board;
    board.open = answer.Int("open") == 1;
    board.phase = answer.Int("phase");
    board.stage = answer.Int("stage");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("s", i)), ',');
        if (f.size() >= 5)
            board.switches.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), AnswerNumber(f[2]),
                                      AnswerNumber(f[3]), std::atoi(f[4].c_str())});
    }
    return board;
}

} // namespace
} // namespace steam_solvers

bool SolveSteamRouting(IGameController& game, std::string* why)
{
    using namespace steam_solvers;
    const int played = game.State().Int("played");
    for (int stages = 0; stages < 8; ++stages) {
        // This wait also spans the pause after a passed stage, as it holds until the phase is back
        // at 0.
        if (!WaitFor(game, "the switches taking input", [&] {
                if (GameEnded(game, played))
                    return true;
                const TRouting now = ReadRouting(game);
                return now.open && now.phase == 0;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TRouting start = ReadRouting(game);
        std::vector<size_t> turning;
        for (size_t s = 0; s < start.switches.size(); ++s)
            if (StageOfSwitch(start.switches[s].id) == start.stage)
                turning.push_back(s);
        // Six switches make 3 * 3 * 3 * 3 * 3 * 3 = 729 layouts, the most that are tried for a
        // stage.
        if (turning.empty() || turning.size() > 6) {
            *why = game.Failure("a stage of one to six switches");
            return false;
        }
        long layouts = 1;
        // The routing answer carries no number of positions, so three are assumed for each switch,
        // here and in the carry below.
        for (size_t i = 0; i < turning.size(); ++i)
            layouts *= 3;
        std::vector<int> counts(turning.size(), 0);
        bool passed = false;
        for (long tries = 0; tries < 2 * layouts && !passed; ++tries) {
            for (size_t digit = 0; digit < turning.size(); ++digit) {
                const TRouting before = ReadRouting(game);
                const TSwitch sw = before.switches[turning[digit]];
                game.Click(sw.x, sw.y);
                if (!WaitFor(game, "the switch " + std::to_string(sw.id) + " turned", [&] {
                        if (GameEnded(game, played))
                            return true;
                        const TRouting now = ReadRouting(game);
                        return now.switches.size() > turning[digit] && now.switches[turning[digit]].brush != sw.brush;
                    }, why))
                    return false;
                if (GameEnded(game, played))
                    return true;
                const TRouting now = ReadRouting(game);
                // Either sign means the stage is passed: the phase has left 0 or the stage number
                // has changed. Turning on would spoil the count, so both loops are left and the
                // next stage is read afresh.
                if (now.phase != 0 || now.stage != start.stage) {
                    passed = true;
                    break;
                }
                if (++counts[digit] < 3)
                    break;
                counts[digit] = 0;
            }
        }
        if (!passed) {
            *why = game.Failure("a switch layout that reaches the stage's target");
            return false;
        }
    }
    *why = game.Failure("the last stage passed");
    return false;
}
