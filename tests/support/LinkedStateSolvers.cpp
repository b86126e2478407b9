/*
 * Plays three games to their end by asking for their state, planning clicks on a model of their
 * rules and clicking at the points the answers give. The counter and the switches are modelled as
 * one int per element, and Search explores these vectors breadth first. The model has to agree
 * with the running game, because each click is waited for until the state read back equals the
 * predicted one. The flood board is planned by growing depth instead, and is read and planned
 * again after each repaint. Nothing is kept between calls; all state is in locals of the solver.
 */
#include "support/LinkedStateSolvers.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace linked_state_solvers {
namespace {

// Splits the answers under the keys for prefix and 0 up to count - 1 into comma fields. Row i
// stays at place i, and the number of fields is left to the callers to check before they index
// into a row.
std::vector<std::vector<std::string>> ReadRows(const TSolverAnswer& answer, const char* prefix)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < answer.Int("count"); ++i)
        rows.push_back(SplitAnswerField(answer.Text(AnswerKey(prefix, i)), ','));
    return rows;
}

// "x:y+x:y" as (x, y) pairs; none for "-".
std::vector<std::pair<int, int>> ReadLinks(const std::string& text)
{
    std::vector<std::pair<int, int>> links;
    if (text.empty() || text == "-")
        return links;
    for (const std::string& piece : SplitAnswerField(text, '+')) {
        const std::vector<std::string> xy = SplitAnswerField(piece, ':');
        // A piece without exactly two parts is dropped: "12:1+7+15:-1" gives (12, 1) and (15, -1).
        if (xy.size() == 2)
            links.emplace_back(static_cast<int>(AnswerNumber(xy[0])), static_cast<int>(AnswerNumber(xy[1])));
    }
    return links;
}

// A finished game also ends the wait with true, so true alone does not mean that the board is
// open.
bool WaitForClicks(IGameController& game, const char* question, const std::string& what, std::string* why)
{
    return WaitFor(game, what + " to take clicks", [&] { return game.Finished() || game.Ask(question).Int("open") == 1; }, why);
}

// Shortest click sequence (at least one click) from `start` to a state `goal` takes, over the
// moves `moves(state, click)` gives (nullopt: not allowed); empty when none within `most` states.
template <class State>
std::vector<int> Search(const State& start, int clicks, const std::function<bool(const State&)>& goal,
                        const std::function<std::optional<State>(const State&, int)>& moves, size_t most = 200000)
{
    // Nodes name their parent by index and not by pointer, since the vector holding them moves its
    // contents as it grows.
    struct TNode
    {
        State state;
        int parent;
        int click;
    };
    std::vector<TNode> nodes = {{start, -1, -1}};
    // The start is left out of seen on purpose of the rule of at least one click: a state equal to
    // it can be reached again, stored as a later node and taken as the goal.
    std::set<State> seen;
    // The vector serves as the queue: at walks over it while new states are added behind, so
    // states are visited in order of their number of clicks and the first goal met has a shortest
    // path. Reaching the limit on stored states ends the search, even with states still waiting to
    // be tested.
    for (size_t at = 0; at < nodes.size() && nodes.size() < most; ++at) {
        if (at > 0 && goal(nodes[at].state)) {
            std::vector<int> path;
            // Walks back from the goal and stops at node 0, whose click of -1 stands for no click.
            // The clicks come out last first, hence the reverse.
            for (int n = static_cast<int>(at); n > 0; n = nodes[static_cast<size_t>(n)].parent)
                path.push_back(nodes[static_cast<size_t>(n)].click);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (int c = 0; c < clicks; ++c) {
            const State from = nodes[at].state;
            // A refused move adds nothing, and a state seen before is not stored again. The first
            // arrival is the one kept, and it took no more clicks than any later one could.
            if (std::optional<State> next = moves(from, c); next && seen.insert(*next).second)
                nodes.push_back({*next, static_cast<int>(at), c});
        }
    }
    return {};
}

// One counted element. The order of the fields matters: ReadCounter fills them by position from
// the eleven fields of a row, so a field added or moved here must be matched there.
struct TCounted
{
    int index = -1;
    int id = 0;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    int look = 0;
    int level = 1;
    int weight = 0;
    int looks = 0;
    int paint = 0;
    std::vector<std::pair<int, int>> links;
};

struct TCounter
{
    int phase = 0;
    int total = 0;
    int target = 0;
    bool levels = false;
    std::vector<TCounted> elements;
};

// Takes a fresh snapshot of the counter. Rows with fewer than eleven fields are skipped, so an
// element's place in the list can differ from its row number; states and links work with the place
// in the list.
TCounter ReadCounter(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("relation");
    TCounter c;
    c.phase = answer.Int("phase");
    c.total = answer.Int("total");
    c.target = answer.Int("target");
    c.levels = answer.Int("levels") == 1;
    for (const std::vector<std::string>& f : ReadRows(answer, "e"))
        if (f.size() >= 11)
            c.elements.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), AnswerNumber(f[3]),
                                  AnswerNumber(f[4]), std::atoi(f[5].c_str()), std::atoi(f[6].c_str()), std::atoi(f[7].c_str()),
                                  std::atoi(f[8].c_str()), std::atoi(f[9].c_str()), ReadLinks(f[10])});
    return c;
}

// The value at place i belongs to c.elements[i]. In levels mode it is the level, otherwise the
// look, and the link rule and the total read it the same way, so states are comparable only
// between counters of the same mode.
std::vector<int> CounterState(const TCounter& c)
{
    std::vector<int> s;
    for (const TCounted& e : c.elements)
        s.push_back(c.levels ? e.level : e.look);
    return s;
}

// The counter's link rule on the values (looks or levels) of its counted elements.
std::vector<int> ApplyCounterLinks(const TCounter& c, std::vector<int> s, const TCounted& clicked)
{
    // Links apply in their listed order, each to the first element with that mutex. The clicked
    // element itself changes only if one of its own links leads back to it.
    for (const auto& [mutex, step] : clicked.links) {
        const auto t = std::find_if(c.elements.begin(), c.elements.end(), [m = mutex](const TCounted& e) { return e.mutex == m; });
        if (t == c.elements.end())
            continue;
        int& v = s[static_cast<size_t>(t - c.elements.begin())];
        if (!c.levels) {
            // With fewer than two looks the range below would have its upper end under its lower
            // one, which std::clamp does not allow.
            if (t->looks < 2)
                continue;
            // Values stay in 1 to looks - 1. With 4 looks, a value of 3 stepped by 1 stays at 3,
            // and 1 stepped by -1 stays at 1.
            v = std::clamp(v + step, 1, t->looks - 1);
            continue;
        }
        // The number of levels is looks divided by paint, rounded down, with a paint of zero or
        // less counted as 1 to avoid dividing by zero. 12 looks with paint 3 give a top of 4.
        const int k = t->paint > 0 ? t->paint : 1;
        const int top = t->looks / k;
        // With a top of 1 the step back from above the top would give level 0, so such elements
        // are left as they are.
        if (top <= 1)
            continue;
        // Unlike looks, a level that passes the top lands one below it: with a top of 4, 3 stepped
        // by 1 gives 4, but 4 stepped by 1 gives 3. Below 1 it stops at 1.
        v += step;
        if (v < 1)
            v = 1;
        else if (v > top)
            v = top - 1;
    }
    return s;
}

// A value of 1 adds nothing: weight 5 at value 3 adds 10. The state must not be longer than the
// list of elements.
int CounterTotal(const TCounter& c, const std::vector<int>& s)
{
    int total = 0;
    for (size_t i = 0; i < s.size(); ++i)
        total += c.elements[i].weight * (s[i] - 1);
    return total;
}

} // namespace
} // namespace linked_state_solvers

// The linked states counter (type 122): the clicks that bring the total to the target are
// searched over the counted elements' looks (or levels) by the links the hook tells; each click
// is waited for until the elements show what the rule gives.
bool SolveLinkedCounter(IGameController& game, std::string* why)
{
    using namespace linked_state_solvers;
    if (!WaitForClicks(game, "relation", "the counter", why))
        return false;
    const TCounter start = ReadCounter(game);
    // Clicks in the plan are places in this list, not in start.elements. The pointers stay valid
    // because start is const and lives to the end of the function.
    std::vector<const TCounted*> clickable;
    for (const TCounted& e : start.elements)
        if (e.id == 0)
            clickable.push_back(&e);
    const std::vector<int> plan = Search<std::vector<int>>(
        CounterState(start), static_cast<int>(clickable.size()),
        [&](const std::vector<int>& s) { return CounterTotal(start, s) == start.target; },
        [&](const std::vector<int>& s, int click) -> std::optional<std::vector<int>> {
            return ApplyCounterLinks(start, s, *clickable[static_cast<size_t>(click)]);
        });
    if (plan.empty()) {
        *why = game.Failure("a plan of clicks reaching the counter's target");
        return false;
    }
    // The expected state is carried on from click to click by the same rule the search used, so a
    // difference between rule and game shows up at the click where it first occurs.
    std::vector<int> state = CounterState(start);
    for (int click : plan) {
        if (game.Finished())
            return true;
        const TCounted& e = *clickable[static_cast<size_t>(click)];
        state = ApplyCounterLinks(start, state, e);
        game.Click(e.x, e.y);
        if (!WaitFor(game, "the click on element " + std::to_string(e.index) + " taken", [&] {
                if (game.Finished())
                    return true;
                const TCounter now = ReadCounter(game);
                // Both the values and the total must match before the next click. Phase 10 is
                // accepted as well, whatever the elements show then.
                return now.phase == 10 || (CounterState(now) == state && now.total == CounterTotal(start, state));
            }, why))
            return false;
    }
    return WaitFor(game, "the counter won", [&] { return game.Finished(); }, why);
}

namespace linked_state_solvers {
namespace {

// One switch, filled by position in ReadSwitches. need is its value when no stage is set and for
// the group test; targets holds one wanted variant per stage.
struct TSwitch
{
    int index = -1;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    int variant = 0;
    int need = 0;
    int variants = 0;
    std::vector<int> targets;
    std::vector<std::pair<int, int>> links;
};

// The whole board as read at one moment. A negative stage means that the switches are compared
// with need instead of their targets, and lock makes finished groups refuse clicks.
struct TSwitches
{
    int phase = 0;
    int stage = -1;
    int stages = 0;
    bool lock = false;
    std::vector<TSwitch> switches;
};

TSwitches ReadSwitches(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("switches");
    TSwitches b;
    b.phase = answer.Int("phase");
    b.stage = answer.Int("stage");
    b.stages = answer.Int("stages");
    b.lock = answer.Int("lock") == 1;
    // The fields at places 1 and 8 are passed over, so the places in the row and the members of
    // TSwitch do not run in step.
    for (const std::vector<std::string>& f : ReadRows(answer, "e"))
        if (f.size() >= 11)
            b.switches.push_back({std::atoi(f[0].c_str()), std::atoi(f[2].c_str()), AnswerNumber(f[3]), AnswerNumber(f[4]),
                                  std::atoi(f[5].c_str()), std::atoi(f[6].c_str()), std::atoi(f[7].c_str()),
                                  AnswerInts(f[9], '+'), ReadLinks(f[10])});
    return b;
}

// The value at place i belongs to b.switches[i]; this vector is the state that the search, Press
// and the wait after a click compare.
std::vector<int> Variants(const TSwitches& b)
{
    std::vector<int> s;
    for (const TSwitch& e : b.switches)
        s.push_back(e.variant);
    return s;
}

// Variants run from 1 to e.variants and wrap at both ends: with 4 variants, 4 goes forward to 1
// and 1 goes back to 4. A direction of zero counts as back. A value beyond the range is brought in
// again, 6 going forward to 1 and back to 4.
void StepSwitch(const TSwitch& e, int& v, int direction)
{
    if (e.variants < 1)
        return;
    if (direction > 0)
        v = v + 1 > e.variants ? 1 : v + 1;
    else
        v = v - 1 <= 0 || v - 1 > e.variants ? e.variants : v - 1;
}

// The clicked switch moves one forward first, then its links act in order, so a link to its own
// mutex can move it a second time. The state is taken by value and the caller's stays unchanged.
std::vector<int> Press(const TSwitches& b, std::vector<int> s, size_t clicked)
{
    StepSwitch(b.switches[clicked], s[clicked], 1);
    for (const auto& [mutex, direction] : b.switches[clicked].links)
        for (size_t t = 0; t < b.switches.size(); ++t)
            if (b.switches[t].mutex == mutex) {
                StepSwitch(b.switches[t], s[t], direction);
                // A link moves just the first switch with its mutex, though several may share one
                // as a group.
                break;
            }
    return s;
}

// Compares with need, also while a stage is being played.
bool GroupSolved(const TSwitches& b, const std::vector<int>& s, int mutex)
{
    for (size_t i = 0; i < b.switches.size(); ++i)
        if (b.switches[i].mutex == mutex && s[i] != b.switches[i].need)
            return false;
    return true;
}

// In a stage, a switch without a target for it is ignored. With targets 2, 1 and 3, stage 1 wants
// variant 1, as stages count from 0.
bool StageMatched(const TSwitches& b, const std::vector<int>& s, int stage)
{
    for (size_t i = 0; i < b.switches.size(); ++i) {
        const TSwitch& e = b.switches[i];
        if (stage < 0) {
            if (s[i] != e.need)
                return false;
        } else if (!e.targets.empty() && static_cast<size_t>(stage) < e.targets.size() &&
                   s[i] != e.targets[static_cast<size_t>(stage)])
            return false;
    }
    return true;
}

} // namespace
} // namespace linked_state_solvers

// The variant switches (type 154): for the current stage (or the one target set) the shortest
// run of clicks to its match is searched by the links the hook tells (a finished group refused
// where the game locks it); each click is waited for until the switches show the rule's
// variants.
bool SolveVariantSwitches(IGameController& game, std::string* why)
{
    using namespace linked_state_solvers;
    if (!WaitForClicks(game, "switches", "the switches", why))
        return false;
    // Each round plans for one stage from a fresh reading, since the stage, and with it the goal,
    // can change once the plan has been played.
    for (int round = 0; round < 40; ++round) {
        if (game.Finished())
            return true;
        const TSwitches b = ReadSwitches(game);
        const std::vector<int> plan = Search<std::vector<int>>(
            Variants(b), static_cast<int>(b.switches.size()),
            [&](const std::vector<int>& s) { return StageMatched(b, s, b.stage); },
            [&](const std::vector<int>& s, int click) -> std::optional<std::vector<int>> {
                // Just the group of the clicked switch is tested, on the state reached within the
                // search. A click elsewhere may still move switches of a finished group through
                // its links.
                if (b.lock && GroupSolved(b, s, b.switches[static_cast<size_t>(click)].mutex))
                    return std::nullopt;
                return Press(b, s, static_cast<size_t>(click));
            });
        if (plan.empty()) {
            *why = game.Failure("a plan of clicks matching stage " + std::to_string(b.stage));
            return false;
        }
        std::vector<int> state = Variants(b);
        for (int click : plan) {
            if (game.Finished())
                return true;
            const TSwitch& e = b.switches[static_cast<size_t>(click)];
            state = Press(b, state, static_cast<size_t>(click));
            game.Click(e.x, e.y);
            if (!WaitFor(game, "the click on switch " + std::to_string(e.index) + " taken", [&] {
                    if (game.Finished())
                        return true;
                    const TSwitches now = ReadSwitches(game);
                    // The predicted variants alone are not enough: the phase must also be 0 or 10
                    // before the next click is made.
                    return (now.phase == 0 || now.phase == 10) && Variants(now) == state;
                }, why))
                return false;
            game.Settle();
        }
    }
    *why = game.Failure("the end of the switches within 40 stages");
    return false;
}

namespace linked_state_solvers {
namespace {

// middles and colours are filled together, so one index names the same cell in both. Cells run row
// by row, the index being row * columns + column.
struct TFlood
{
    int phase = 0;
    int moves = 0;
    int selected = 0;
    int repaints = 0;
    int columns = 0;
    int rows = 0;
    bool dialog = false;
    std::set<int> badges;
    std::vector<std::pair<float, float>> middles;
    std::vector<int> colours;
};

// Takes a fresh snapshot; it is called again inside the waits, where selected, repaints and phase
// tell whether a click was taken.
TFlood ReadFlood(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("flood");
    TFlood b;
    b.phase = answer.Int("phase");
    b.moves = answer.Int("moves");
    b.selected = answer.Int("selected");
    b.repaints = answer.Int("repaints");
    b.columns = answer.Int("columns");
    b.rows = answer.Int("rows");
    b.dialog = answer.Int("dialog") == 1;
    for (int colour : AnswerInts(answer.Text("badges"), '+'))
        b.badges.insert(colour);
    for (const std::vector<std::string>& f : ReadRows(answer, "c"))
        if (f.size() >= 4) {
            b.middles.emplace_back(AnswerNumber(f[0]), AnswerNumber(f[1]));
            b.colours.push_back(std::atoi(f[2].c_str()));
        }
    return b;
}

// The cells joined to cell 0 by one colour, on the grid of `columns`.
std::vector<bool> Region(const std::vector<int>& colours, int columns)
{
    // One flag per cell, with nothing set for an empty grid or without columns, which also keeps
    // the division by columns below from being by zero.
    std::vector<bool> in(colours.size(), false);
    if (colours.empty() || columns < 1)
        return in;
    std::vector<int> open = {0};
    in[0] = true;
    while (!open.empty()) {
        const int a = open.back();
        open.pop_back();
        const int r = a / columns, c = a % columns;
        const int near[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
        for (const auto& n : near) {
            // The column has to be tested before the index is built: with 5 columns, the left
            // neighbour of cell 5 would come out as cell 4, the end of the row above.
            if (n[1] < 0 || n[1] >= columns || n[0] < 0)
                continue;
            const int b = n[0] * columns + n[1];
            // The test against the size covers the cells below the last row. Cells already in the
            // region are skipped, which ends the walk.
            if (b >= static_cast<int>(colours.size()) || in[static_cast<size_t>(b)] || colours[static_cast<size_t>(b)] != colours[0])
                continue;
            in[static_cast<size_t>(b)] = true;
            open.push_back(b);
        }
    }
    return in;
}

// Colours ending a flood from cell 0 within `depth` repaints on a colour of `ends`; the first
// found by growing depth, or empty.
bool PlanFlood(const std::vector<int>& colours, int columns, int depth, const std::set<int>& ends, std::vector<int>& plan)
{
    // On the row 1, 2, 3 the region is the first cell and the colours outside are 2 and 3. Depth 1
    // fails; at depth 2 a repaint in 2 leaves just 3 outside, so the plan is 2, 3 if 3 is among
    // the ends.
    const std::vector<bool> in = Region(colours, columns);
    std::set<int> outside;
    for (size_t i = 0; i < colours.size(); ++i)
        if (!in[i])
            outside.insert(colours[i]);
    // A grid of one colour already: a repaint in its own colour completes it.
    if (outside.empty() && !colours.empty() && ends.count(colours[0])) {
        plan.push_back(colours[0]);
        return true;
    }
    // With one colour left outside, a repaint in it makes the whole grid that colour, so this is
    // the last step.
    if (outside.size() == 1 && ends.count(*outside.begin())) {
        plan.push_back(*outside.begin());
        return true;
    }
    // One repaint cannot finish a grid with two or more colours outside, and a grid already in one
    // colour outside the wanted ends is a dead end.
    if (depth <= 1 || outside.empty())
        return false;
    // A colour found nowhere outside the region could not make it grow, so such colours are not
    // tried.
    for (int colour : outside) {
        std::vector<int> next = colours;
        for (size_t i = 0; i < next.size(); ++i)
            if (in[i])
                next[i] = colour;
        plan.push_back(colour);
        if (PlanFlood(next, columns, depth - 1, ends, plan))
            return true;
        // Takes back the colour that led nowhere, so a call that returns false leaves the plan as
        // it got it. The caller's loops over depth rely on this when they test for an empty plan.
        plan.pop_back();
    }
    return false;
}

} // namespace
} // namespace linked_state_solvers

// The flood board (type 213): each grid is flooded from its first cell: the shortest run of
// colours that leaves the whole grid in a colour whose badge still shows is searched (any
// colour when none fits the moves left), and each repaint is two clicks, the first cell's
// region and then a cell of the next colour beyond it.
bool SolveFloodBoard(IGameController& game, std::string* why)
{
    using namespace linked_state_solvers;
    if (!WaitForClicks(game, "flood", "the flood board", why))
        return false;
    for (int move = 0; move < 400; ++move) {
        if (game.Finished())
            return true;
        const TFlood b = ReadFlood(game);
        // The board is already won here, and what remains is for the game itself to end.
        if (b.phase == 10)
            return WaitFor(game, "the flood board won", [&] { return game.Finished(); }, why);
        if (b.dialog || b.colours.empty()) {
            *why = game.Failure(b.dialog ? "a grid flooded within its moves" : "a dealt grid");
            return false;
        }
        std::vector<int> plan;
        std::set<int> any(b.colours.begin(), b.colours.end());
        // Trying depth 1, 2, 3 and so on makes the first plan found the shortest. The later loops
        // run only while there is no plan: first for any colour on the grid within the moves left,
        // then up to depth 16 regardless of them.
        for (int depth = 1; depth <= b.moves && plan.empty(); ++depth)
            PlanFlood(b.colours, b.columns, depth, b.badges, plan);
        for (int depth = 1; depth <= std::max(1, b.moves) && plan.empty(); ++depth)
            PlanFlood(b.colours, b.columns, depth, any, plan);
        for (int depth = 1; depth <= 16 && plan.empty(); ++depth)
            PlanFlood(b.colours, b.columns, depth, any, plan);
        if (plan.empty()) {
            *why = game.Failure("a plan flooding the grid");
            return false;
        }
        // Only the first colour of the plan is played in this pass; the next pass reads the board
        // and plans anew.
        const std::vector<bool> in = Region(b.colours, b.columns);
        size_t target = 0;
        while (target < b.colours.size() && (in[target] || b.colours[target] != plan.front()))
            ++target;
        // On a grid of one colour no cell lies outside the region, so the repaint in its own
        // colour is made by clicking the first cell.
        if (target == b.colours.size() && plan.front() == b.colours[0])
            target = 0;
        if (target == b.colours.size()) {
            *why = game.Failure("a cell of colour " + std::to_string(plan.front()));
            return false;
        }
        // A region that is already selected is not clicked again; the click on the target then
        // follows directly.
        if (b.selected == 0) {
            game.Click(b.middles[0].first, b.middles[0].second);
            if (!WaitFor(game, "the first region selected", [&] { return game.Finished() || ReadFlood(game).selected > 0; }, why))
                return false;
        }
        game.Click(b.middles[target].first, b.middles[target].second);
        if (!WaitFor(game, "the region repainted", [&] {
                if (game.Finished())
                    return true;
                const TFlood now = ReadFlood(game);
                // The count is compared for being different, not greater, so a count that starts
                // over also ends the wait.
                return now.phase == 10 || now.repaints != b.repaints;
            }, why))
            return false;
    }
    *why = game.Failure("the end of the flood board within 400 repaints");
    return false;
}
