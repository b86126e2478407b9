/*
 * Plays three puzzles through the pointer alone, from what the test hook answers about them. Each
 * solver waits until the game is ready, reads its state as rows of text fields, plans a move,
 * makes it and waits for an answer that shows it was taken. The bolt lock and the rope board are
 * read and planned afresh before each move, so only the first step of a plan is ever played; the
 * tower is planned once and its moves are replayed in order. A row that cannot be used, a plan
 * that cannot be found or too many moves end in a failure naming what was wanted.
 */
#include "support/MainRoadSolvers.h"

#include "support/TStepsPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <vector>

namespace
{
// The rows "PREFIX0" ... "PREFIX<count - 1>" of the answer, split at commas.
std::vector<std::vector<std::string>> Rows(const TSolverAnswer& answer, const char* prefix, int count)
{
    std::vector<std::vector<std::string>> rows;
    // Row i always belongs to key i, even when it has too few fields, so callers check a row's
    // size before they index it. A count of zero gives no rows.
    for (int i = 0; i < count; ++i)
        rows.push_back(SplitAnswerField(answer.Text(AnswerKey(prefix, i)), ','));
    return rows;
}
} // namespace

// The bolts' places as bits (1: slid out); a click on a bolt turns its bit and those of the
// bolts it takes along. The shortest series of clicks to the wanted bits, found breadth first,
// is played one click at a time, each once the bolts are at rest.
bool SolveBoltLock(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "bolt lock");
    for (int click = 0; click < 40; ++click)
    {
        if (!play.WaitReady())
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        // Sixteen bolts keep the bits inside an unsigned and the search within 65536 states.
        const int count = std::min(steps.Int("bolts"), 16);
        const std::vector<std::vector<std::string>> bolts = Rows(steps, "b", count);
        // Links between bolts name mutexes, while the bits go by row index; this map leads from
        // one to the other. Where two rows share a mutex, the first keeps it.
        std::map<int, int> byMutex;
        for (int i = 0; i < count; ++i)
            if (bolts[static_cast<size_t>(i)].size() == 7)
                byMutex.emplace(std::atoi(bolts[static_cast<size_t>(i)][1].c_str()), i);
        unsigned now = 0;
        unsigned goal = 0;
        std::vector<unsigned> turns(static_cast<size_t>(count), 0);
        for (int i = 0; i < count; ++i)
        {
            const std::vector<std::string>& b = bolts[static_cast<size_t>(i)];
            if (b.size() != 7)
                return play.Fail("a readable bolt " + std::to_string(i));
            now |= (b[4] == "1" ? 1u : 0u) << i;
            goal |= (b[5] == "1" ? 1u : 0u) << i;
            // A bolt always turns itself. With bolt 0 linked to the mutex of bolt 2 its mask is
            // 101 in binary, so a click takes state 001 to 100. Links are added by OR, so a
            // repeated one does not cancel itself, and a link to a mutex without a bolt adds
            // nothing.
            turns[static_cast<size_t>(i)] = 1u << i;
            for (int mutex : AnswerInts(b[6], '+'))
                if (const auto linked = byMutex.find(mutex); linked != byMutex.end())
                    turns[static_cast<size_t>(i)] |= 1u << linked->second;
        }
        if (now == goal)
            return play.End();
        // Each state reached maps to the state before it and the bolt clicked to get there. The
        // start is entered as its own predecessor, so the search never comes back to it.
        std::map<unsigned, std::pair<unsigned, int>> from = {{now, {now, -1}}};
        std::queue<unsigned> open;
        open.push(now);
        while (!open.empty() && !from.count(goal))
        {
            const unsigned state = open.front();
            open.pop();
            for (int i = 0; i < count; ++i)
                if (const unsigned next = state ^ turns[static_cast<size_t>(i)]; !from.count(next))
                {
                    from[next] = {state, i};
                    open.push(next);
                }
        }
        if (!from.count(goal))
            return play.Fail("a series of clicks that opens the lock");
        // Walks back from the goal to the state one click after the start; that click is the one
        // to play. With masks 5, 3 and 4, from 0 to 6, the search reaches 6 from 5 by bolt 1, and
        // 5 from 0 by bolt 0, so bolt 0 is clicked. The walk needs now and goal to differ, which
        // the return above ensures.
        unsigned state = goal;
        while (from[state].first != now)
            state = from[state].first;
        const std::vector<std::string>& bolt = bolts[static_cast<size_t>(from[state].second)];
        game.Click(AnswerNumber(bolt[2]), AnswerNumber(bolt[3]));
        // Waits only for the lock to become busy, the sign that it took the click; WaitReady at
        // the top of the loop then waits for the bolts to rest. Without this, the old state could
        // be read again and the same bolt clicked twice.
        if (!play.Wait("bolt " + bolt[0] + " slid", [](const TSolverAnswer& s) { return s.Int("ready") == 0; }))
            return false;
    }
    return play.Fail("the end of the bolt lock within 40 clicks");
}

// The towers searched breadth first by the game's rule (onto an empty peg, or a top disc as
// wide and of a rank above 0 and not below the held one's) to every disc on its peg; each move
// a click on the top disc and one on the peg it goes to.
bool SolveHanoiTower(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "tower");
    if (!play.WaitReady())
        return false;
    if (play.Ended())
        return true;
    struct TDisc
    {
        float x, y;
        int paint;
        float width;
        int need;
    };
    TSolverAnswer steps = play.Steps();
    // pegs, start and every later layout share one index, the peg's row number, while pegPoint and
    // a disc's need go by the peg's mutex. A stack lists its discs from the bottom up, so back()
    // is the top one.
    std::vector<int> pegs;
    std::vector<std::vector<int>> start;
    std::map<int, std::pair<float, float>> pegPoint;
    for (const std::vector<std::string>& p : Rows(steps, "p", steps.Int("pegs")))
    {
        if (p.size() != 4)
            return play.Fail("a readable peg");
        const int mutex = std::atoi(p[0].c_str());
        pegs.push_back(mutex);
        pegPoint[mutex] = {AnswerNumber(p[1]), AnswerNumber(p[2])};
        start.push_back(AnswerInts(p[3], '+'));
    }
    std::map<int, TDisc> discs;
    for (const std::vector<std::string>& d : Rows(steps, "d", steps.Int("discs")))
        if (d.size() == 6)
            discs[std::atoi(d[0].c_str())] = {AnswerNumber(d[1]), AnswerNumber(d[2]), std::atoi(d[3].c_str()),
                                              AnswerNumber(d[4]), std::atoi(d[5].c_str())};
    // Only the peg under each disc counts, not the order in the stack; an empty peg passes.
    const auto done = [&](const std::vector<std::vector<int>>& towers) {
        for (size_t p = 0; p < towers.size(); ++p)
            for (int disc : towers[p])
                if (discs[disc].need != pegs[p])
                    return false;
        return true;
    };
    // An equal width or rank is accepted. A held disc of width 40 and rank 2 goes onto a top disc
    // of width 60 and rank 3, but not onto one of rank 1, however wide.
    const auto fits = [&](int held, const std::vector<int>& onto) {
        if (onto.empty())
            return true;
        const TDisc& top = discs[onto.back()];
        return top.width >= discs[held].width && discs[held].paint > 0 && top.paint > 0 && top.paint >= discs[held].paint;
    };
    using TTowers = std::vector<std::vector<int>>;
    // Each layout reached maps to the layout before it and the move between them as peg indexes,
    // from and to. The pair of -1 marks the start and stops the walk back.
    std::map<TTowers, std::pair<TTowers, std::pair<int, int>>> from = {{start, {start, {-1, -1}}}};
    std::queue<TTowers> open;
    open.push(start);
    TTowers goal;
    bool found = done(start);
    if (found)
        goal = start;
    // The limit on layouts seen bounds time and memory when the goal is out of reach.
    while (!open.empty() && !found && from.size() < 100000)
    {
        const TTowers towers = open.front();
        open.pop();
        for (size_t a = 0; a < towers.size() && !found; ++a)
            for (size_t b = 0; b < towers.size() && !found; ++b)
            {
                if (a == b || towers[a].empty() || !fits(towers[a].back(), towers[b]))
                    continue;
                TTowers next = towers;
                next[b].push_back(next[a].back());
                next[a].pop_back();
                if (from.count(next))
                    continue;
                from[next] = {towers, {static_cast<int>(a), static_cast<int>(b)}};
                open.push(next);
                // Tested as a layout is first reached, in breadth-first order, so the plan found
                // has the fewest moves.
                if (done(next))
                {
                    found = true;
                    goal = next;
                }
            }
    }
    if (!found)
        return play.Fail("a series of moves that sets every disc on its peg");
    // The walk back yields the last move first, hence the reversal. A tower already in its goal
    // layout gives no moves and goes straight to the end.
    std::vector<std::pair<int, int>> moves;
    for (TTowers at = goal; from[at].second.first >= 0; at = from[at].first)
        moves.push_back(from[at].second);
    std::reverse(moves.begin(), moves.end());
    for (const auto& [a, b] : moves)
    {
        if (!play.WaitReady())
            return false;
        if (play.Ended())
            return true;
        // Discs change place with every move, so the clicked disc and its point are read anew; the
        // peg points are kept from the first answer. The plan relies on the rows of the pegs
        // keeping their order.
        steps = play.Steps();
        const std::vector<std::string> peg = SplitAnswerField(steps.Text(AnswerKey("p", a)), ',');
        const std::vector<int> stack = peg.size() == 4 ? AnswerInts(peg[3], '+') : std::vector<int>();
        if (stack.empty())
            return play.Fail("a disc on peg " + std::to_string(pegs[static_cast<size_t>(a)]));
        const int disc = stack.back();
        float x = 0.0f;
        float y = 0.0f;
        for (const std::vector<std::string>& d : Rows(steps, "d", steps.Int("discs")))
            if (d.size() == 6 && std::atoi(d[0].c_str()) == disc)
            {
                x = AnswerNumber(d[1]);
                y = AnswerNumber(d[2]);
            }
        // The hook's "held" must name this disc before the peg is clicked, and must be back at 0
        // before the next move begins.
        game.Click(x, y);
        if (!play.Wait("disc " + std::to_string(disc) + " picked up",
                       [&](const TSolverAnswer& s) { return s.Int("held") == disc; }))
            return false;
        const auto [px, py] = pegPoint[pegs[static_cast<size_t>(b)]];
        game.Click(px, py);
        if (!play.Wait("disc " + std::to_string(disc) + " onto peg " + std::to_string(pegs[static_cast<size_t>(b)]),
                       [&](const TSolverAnswer& s) { return s.Int("held") == 0; }))
            return false;
    }
    return play.End();
}

// The pegs tied in a ring or a chain laid in its order onto neighbouring anchors round their
// middle (or onto a ring of its own in the play area when the board does not snap), a peg in
// the way first put on a free anchor; each move a drag by the peg's picture.
bool SolveRopeBoard(IGameController& game, std::string* why)
{
    TStepsPlayer play(game, why, "rope board");
    struct TPeg
    {
        int mutex;
        float x, y;   // where it stands
        float cx, cy; // where a press takes it
        std::vector<int> ties;
    };
    for (int move = 0; move < 40; ++move)
    {
        if (!play.WaitReady())
            return false;
        if (play.Ended())
            return true;
        const TSolverAnswer steps = play.Steps();
        std::map<int, TPeg> pegs;
        for (const std::vector<std::string>& g : Rows(steps, "g", steps.Int("pegs")))
            if (g.size() == 8 && g[6] == "1")
                pegs[std::atoi(g[1].c_str())] = {std::atoi(g[1].c_str()), AnswerNumber(g[2]), AnswerNumber(g[3]),
                                                 AnswerNumber(g[4]), AnswerNumber(g[5]), AnswerInts(g[7], '+')};
        // A tie may be listed by just one of its two pegs, so it is entered both ways; the sets
        // drop doubles. Ties to a peg that was not taken above, or to itself, are left out.
        std::map<int, std::set<int>> next;
        for (const auto& [mutex, peg] : pegs)
            for (int tied : peg.ties)
                if (pegs.count(tied) && tied != mutex)
                {
                    next[mutex].insert(tied);
                    next[tied].insert(mutex);
                }
        // The pegs in ring or chain order.
        int first = pegs.empty() ? 0 : pegs.begin()->first;
        // A chain has to be walked from an end, a peg with a single neighbour. A ring has none and
        // starts at its lowest mutex.
        for (const auto& [mutex, around] : next)
            if (around.size() == 1)
                first = mutex;
        std::vector<int> order;
        // Mutex 0 stands for no further peg and ends the walk. In a ring of 1, 2 and 3 it starts
        // at 1, takes the last unvisited neighbour, 3, then 2, and stops, as both neighbours of 2
        // are already in the order.
        for (int at = first, before = -1; at != 0 && order.size() < pegs.size();)
        {
            order.push_back(at);
            int after = 0;
            for (int n : next[at])
                if (n != before && std::find(order.begin(), order.end(), n) == order.end())
                    after = n;
            before = at;
            at = after;
        }
        for (const auto& [mutex, around] : next)
            if (around.size() > 2)
                return play.Fail("pegs tied in a ring or a chain (peg " + std::to_string(mutex) + " has " +
                                 std::to_string(around.size()) + " ties)");
        // A shorter order means some pegs are not connected to the ones walked.
        if (order.size() != pegs.size())
            return play.Fail("pegs tied in one ring or chain");
        // The places: the anchors round their middle, or a ring inside the play area.
        std::vector<std::pair<float, float>> places;
        for (const std::string& point : SplitAnswerField(steps.Text("anchors"), '+'))
        {
            const std::vector<std::string> xy = SplitAnswerField(point, ':');
            if (xy.size() == 2)
                places.emplace_back(AnswerNumber(xy[0]), AnswerNumber(xy[1]));
        }
        const std::vector<std::string> area = SplitAnswerField(steps.Text("area"), ',');
        if (area.size() != 4)
            return play.Fail("the play area");
        const bool snaps = !places.empty();
        if (!snaps)
        {
            const float mx = (AnswerNumber(area[0]) + AnswerNumber(area[2])) / 2.0f;
            const float my = (AnswerNumber(area[1]) + AnswerNumber(area[3])) / 2.0f;
            // The radius is 0.35 of the area's shorter side. An area from 100,100 to 700,500 has
            // its middle at 400,300 and a radius of 140, so four pegs get 540,300, 400,440,
            // 260,300 and 400,160.
            const float r = 0.35f * std::min(AnswerNumber(area[2]) - AnswerNumber(area[0]), AnswerNumber(area[3]) - AnswerNumber(area[1]));
            for (size_t i = 0; i < order.size(); ++i)
            {
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(order.size());
                places.emplace_back(std::round(mx + r * std::cos(a)), std::round(my + r * std::sin(a)));
            }
        }
        if (places.size() < order.size())
            return play.Fail("a place for every peg");
        float mx = 0.0f;
        float my = 0.0f;
        for (const auto& [x, y] : places)
        {
            mx += x / static_cast<float>(places.size());
            my += y / static_cast<float>(places.size());
        }
        // Sorted by angle round the mean point, consecutive places are neighbours, and so are the
        // pegs tied in order. The first order.size() places are the pegs' targets; those after
        // them are spare.
        std::sort(places.begin(), places.end(), [&](const auto& a, const auto& b) {
            return std::atan2(a.second - my, a.first - mx) < std::atan2(b.second - my, b.first - mx);
        });
        const auto at = [](const TPeg& peg, const std::pair<float, float>& place) {
            return std::fabs(peg.x - place.first) < 0.5f && std::fabs(peg.y - place.second) < 0.5f;
        };
        // The first peg off its place goes there; a peg standing there first to a free place
        // that no peg is meant for.
        const TPeg* moving = nullptr;
        std::pair<float, float> to;
        for (size_t i = 0; i < order.size() && !moving; ++i)
        {
            const TPeg& peg = pegs[order[i]];
            if (at(peg, places[i]))
                continue;
            moving = &peg;
            to = places[i];
            // A peg on the wanted anchor moves away first, and the wanted move is planned again in
            // a later round. The spare places are tried from the last down: with six places and
            // four pegs, index 5, then 4. Indexes below order.size() are passed over because
            // another peg is due there.
            for (const auto& [mutex, other] : pegs)
                if (snaps && mutex != peg.mutex && at(other, places[i]))
                    for (size_t k = places.size(); k-- > order.size();)
                        if (std::none_of(pegs.begin(), pegs.end(), [&](const auto& p) { return at(p.second, places[k]); }))
                        {
                            moving = &other;
                            to = places[k];
                            break;
                        }
        }
        if (!moving)
            return play.End();
        // The press may take the peg away from its own position, so the release keeps the same
        // offset. A peg at 100,50 pressed at 110,50 and bound for 200,80 is released at 210,80.
        game.Drag(moving->cx, moving->cy, moving->cx + to.first - moving->x, moving->cy + to.second - moving->y);
        const float fromX = moving->x;
        const float fromY = moving->y;
        const int mutex = moving->mutex;
        // Any change of position in phase 0 counts as a drop, wherever the peg landed, since the
        // next round plans from where it stands. Phase 10 ends the wait at once and is taken below
        // as the end of the board.
        if (!play.Wait("peg " + std::to_string(mutex) + " dropped", [&](const TSolverAnswer& s) {
                if (s.Int("phase") == 10)
                    return true;
                if (s.Int("phase") != 0)
                    return false;
                for (const std::vector<std::string>& g : Rows(s, "g", s.Int("pegs")))
                    if (g.size() == 8 && std::atoi(g[1].c_str()) == mutex)
                        return AnswerNumber(g[2]) != fromX || AnswerNumber(g[3]) != fromY;
                return false;
            }))
            return false;
        if (play.Steps().Int("phase") == 10)
            return play.End();
    }
    return play.Fail("the end of the rope board within 40 moves");
}
