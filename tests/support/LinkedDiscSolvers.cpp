/*
 * Plays the linked discs by searching for the shortest run of presses that leaves exactly five
 * discs at their targets. Read() turns the hook's answer into discs, and Presses() searches
 * breadth first over the lists of their angles. The solver clicks only the first disc of the run,
 * waits until the game is open and idle again, and then reads and plans anew. The search knows a
 * disc by its position in the list, links know it by id, so both must come from the same reading.
 */
#include "support/LinkedDiscSolvers.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace linked_disc_solvers {
namespace {

constexpr int kWaiting = 0;
constexpr int kPressTurn = 45;
// The count must be met exactly: six discs at their targets are no solution.
constexpr int kRightCount = 5;
// The search stops at this many presses.
constexpr int kMaxPresses = 12;

struct TDisc
{
    int index = -1;
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    int angle = 0;
    int need = 0;
    std::vector<std::pair<int, int>> links; // (id, degrees)
};

// C++ keeps the sign in %, hence the added turn: -45 becomes 315, and 405 becomes 45.
int Wrap(int degrees)
{
    return ((degrees % 360) + 360) % 360;
}

// Sets open and phase even when no disc can be read. Entries of fewer than seven fields are left
// out.
std::vector<TDisc> Read(IGameController& game, bool* open, int* phase)
{
    const TSolverAnswer answer = game.Ask("linked_discs");
    *open = answer.Int("open") == 1;
    *phase = answer.Int("phase");
    std::vector<TDisc> discs;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 7)
            continue;
        TDisc d;
        d.index = std::atoi(f[0].c_str());
        d.x = AnswerNumber(f[1]);
        d.y = AnswerNumber(f[2]);
        d.id = std::atoi(f[3].c_str());
        // Rounding comes before the wrap, so 359.6 becomes 360 and then 0, and can equal a need of
        // 0.
        d.angle = Wrap(static_cast<int>(std::lround(AnswerNumber(f[4]))));
        d.need = Wrap(std::atoi(f[5].c_str()));
        // Links read as id:degrees joined by '+': "3:90+7:-45" turns disc 3 by 90 and disc 7 by
        // -45; "-" means none.
        if (f[6] != "-")
            for (const std::string& link : SplitAnswerField(f[6], '+')) {
                const std::vector<std::string> pair = SplitAnswerField(link, ':');
                if (pair.size() == 2)
                    d.links.emplace_back(std::atoi(pair[0].c_str()), std::atoi(pair[1].c_str()));
            }
        discs.push_back(d);
    }
    return discs;
}

bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

// The presses (disc positions in the list) from the angles to exactly five right discs, breadth
// first; empty when there is none within the limit.
std::vector<int> Presses(const std::vector<TDisc>& discs)
{
    const size_t n = discs.size();
    const auto right = [&](const std::vector<int>& angles) {
        int count = 0;
        for (size_t k = 0; k < n; ++k)
            count += angles[k] == discs[k].need ? 1 : 0;
        return count;
    };
    std::vector<int> start;
    for (const TDisc& d : discs)
        start.push_back(d.angle);
    // Doubles as the set of states already seen. The start carries press -1, which stops the walk
    // back.
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> from; // state -> (previous, press)
    std::queue<std::pair<std::vector<int>, int>> open;
    from[start] = {start, -1};
    open.push({start, 0});
    while (!open.empty()) {
        const auto [state, depth] = open.front();
        open.pop();
        // The start itself is not accepted even with five right, so a run has at least one press
        // and an empty result can only mean that none was found.
        if (right(state) == kRightCount && depth > 0) {
            std::vector<int> presses;
            for (std::vector<int> at = state; from[at].second >= 0; at = from[at].first)
                presses.insert(presses.begin(), from[at].second);
            return presses;
        }
        // States twelve presses deep are still tested above but lead no further.
        if (depth >= kMaxPresses)
            continue;
        for (size_t p = 0; p < n; ++p) {
            std::vector<int> next = state;
            next[p] = Wrap(next[p] + kPressTurn);
            // Linked turns start from the angle before the press, so they replace rather than add
            // up: a disc linked to itself by 90 turns 90, not 135, and of two links to one disc
            // the later counts.
            for (const auto& [id, degrees] : discs[p].links)
                for (size_t k = 0; k < n; ++k)
                    if (discs[k].id == id)
                        next[k] = Wrap(state[k] + degrees);
            // Breadth first reaches a state by a shortest run, so the first way found is kept.
            if (!from.count(next)) {
                from[next] = {state, static_cast<int>(p)};
                open.push({next, depth + 1});
            }
        }
    }
    return {};
}

} // namespace
} // namespace linked_disc_solvers

// The linked discs (type 188): the first press of the shortest run that leaves exactly five
// discs at their targets, one turn at a time.
bool SolveLinkedDiscs(IGameController& game, std::string* why)
{
    using namespace linked_disc_solvers;
    const int played = game.State().Int("played");
    bool open = false;
    int phase = 0;
    // Calls Read() only for the open and phase it refreshes.
    const auto idle = [&] {
        Read(game, &open, &phase);
        return open && phase == kWaiting;
    };
    if (!game.WaitUntil("the linked discs open to presses", [&] { return Ended(game, played) || idle(); })) {
        *why = game.Failure("the linked discs open to presses");
        return false;
    }
    // The run is planned afresh before every press: a press the game did not take (a window
    // opened again, its start delay still running) is simply planned again.
    for (int press = 0; press < 4 * kMaxPresses && !Ended(game, played); ++press) {
        const std::vector<TDisc> discs = Read(game, &open, &phase);
        const std::vector<int> presses = Presses(discs);
        // The game may have ended between the loop's check and the reading, which is success and
        // not a missing run.
        if (presses.empty()) {
            if (Ended(game, played))
                return true;
            *why = "no run of presses leaves exactly five linked discs right";
            return false;
        }
        const TDisc& d = discs[static_cast<size_t>(presses.front())];
        game.Click(d.x, d.y);
        const std::string step = "the turns after a press on disc " + std::to_string(d.id);
        if (!game.WaitUntil(step, [&] { return Ended(game, played) || idle(); })) {
            *why = game.Failure(step);
            return false;
        }
    }
    // Reached when the game has ended or the 48 presses are used up; a win still under way gets
    // its time here.
    if (game.WaitUntil("the linked discs won", [&] { return Ended(game, played); }))
        return true;
    *why = game.Failure("the linked discs won");
    return false;
}
