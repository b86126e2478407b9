/*
 * Plays two pipe puzzles, one by swapping pieces and one by turning them, with the same kind of
 * loop: wait until the game takes input, read the network afresh, search for a full arrangement,
 * click towards it and wait until the answer shows the change. Both searches work on a copy of the
 * nodes and test each trial by flooding the network from its sources along the links. No plan is
 * kept between rounds, so each one is made from what the game shows at that moment.
 */
#include "support/WaterFlowSolvers.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace water_flow_solvers {
namespace {

// An outlet that counts only while its element shows `variant`; `target` is the id of the element
// it leads to, not its index.
struct TLink
{
    int variant = 0;
    int target = 0;
};

struct TNode
{
    // Links, goals and feeders name an element by `id`; `index` is compared with "selected" and
    // finds the same element again in a later answer.
    int index = -1;
    int id = 0;
    int mutex = 0;
    int brush = 0;
    int look = 0;
    float x = 0.0f;
    float y = 0.0f;
    int needX = 0; // the swapped pipes: the variant that fills goal needY
    int needY = 0;
    int feeder = 0; // the turned pipes: "need_state"
    int target = 0; // the turned pipes: "need_angle"
    // Variants are tried from 1 up to this number; it is filled for the turned pipes only.
    int variants = 0;
    std::vector<TLink> links;
};

struct TNetwork
{
    bool open = false;
    int phase = 0;
    int selected = -1;
    std::vector<TNode> nodes;
};

std::vector<TLink> ReadLinks(const std::string& text)
{
    // "1>5;2>7" becomes {1, 5} and {2, 7}; "-" stands for no links, and a part without '>' is
    // dropped.
    std::vector<TLink> links;
    if (text == "-")
        return links;
    for (const std::string& link : SplitAnswerField(text, ';')) {
        const size_t at = link.find('>');
        if (at != std::string::npos)
            links.push_back({std::atoi(link.substr(0, at).c_str()), std::atoi(link.substr(at + 1).c_str())});
    }
    return links;
}

TNetwork Read(IGameController& game, bool turned)
{
    const TSolverAnswer answer = game.Ask("water");
    TNetwork net;
    net.open = answer.Int("open") == 1;
    net.phase = answer.Int("phase");
    net.selected = turned ? -1 : answer.Int("selected");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // Both layouts are read alike up to f[7] and differ after it, so `turned` must match the
        // game being played. An entry too short for its layout is left out.
        if (f.size() < (turned ? 12u : 10u))
            continue;
        TNode n;
        n.index = std::atoi(f[0].c_str());
        n.id = std::atoi(f[1].c_str());
        n.mutex = std::atoi(f[2].c_str());
        n.brush = std::atoi(f[3].c_str());
        n.look = std::atoi(f[4].c_str());
        n.x = AnswerNumber(f[6]);
        n.y = AnswerNumber(f[7]);
        if (turned) {
            n.feeder = std::atoi(f[8].c_str());
            n.target = std::atoi(f[9].c_str());
            n.variants = std::atoi(f[10].c_str());
            n.links = ReadLinks(f[11]);
        } else {
            // "2;15" means that this element fills goal 15 while it shows variant 2; anything but
            // two parts leaves both at 0.
            const std::vector<std::string> need = SplitAnswerField(f[8], ';');
            n.needX = need.size() == 2 ? std::atoi(need[0].c_str()) : 0;
            n.needY = need.size() == 2 ? std::atoi(need[1].c_str()) : 0;
            n.links = ReadLinks(f[9]);
        }
        net.nodes.push_back(n);
    }
    return net;
}

// The result points into `nodes`, so it holds only while that vector is alive and not resized;
// null when no element has the id.
const TNode* ById(const std::vector<TNode>& nodes, int id)
{
    for (const TNode& n : nodes)
        if (n.id == id)
            return &n;
    return nullptr;
}

// The elements water reaches from the sources (mutex 20), each by the variant `variantOf` gives.
template <class VariantOf>
std::set<int> Reached(const std::vector<TNode>& nodes, VariantOf variantOf)
{
    std::set<int> reached;
    std::vector<const TNode*> open;
    for (const TNode& n : nodes)
        if (n.mutex == 20 && reached.insert(n.id).second)
            open.push_back(&n);
    // An element is pushed only when its id is new to the set, so pipes linked in a ring are not
    // walked twice and the loop ends.
    while (!open.empty()) {
        const TNode* n = open.back();
        open.pop_back();
        const int v = variantOf(*n);
        for (const TLink& l : n->links)
            if (l.variant == v)
                if (const TNode* t = ById(nodes, l.target); t && reached.insert(t->id).second)
                    open.push_back(t);
    }
    return reached;
}

bool GoalsFill(const std::vector<TNode>& nodes)
{
    const std::set<int> reached = Reached(nodes, [](const TNode& n) { return n.brush; });
    std::set<int> filled;
    // Being reached is not enough: with needX 2 and needY 15, a reached element fills goal 15
    // while it shows variant 2 but not while it shows 1.
    for (const TNode& n : nodes)
        if (reached.count(n.id) && n.needX == n.brush)
            filled.insert(n.needY);
    for (const TNode& n : nodes)
        if (n.mutex == 30 && !filled.count(n.id))
            return false;
    return true;
}

bool TargetsFlow(const std::vector<TNode>& nodes)
{
    const std::set<int> reached = Reached(nodes, [&](const TNode& n) {
        // An element with a feeder lets water through by the feeder's variant, so turning one
        // piece can redirect others. Its own variant counts when it names no feeder or the id is
        // not found.
        const TNode* feeder = n.feeder != 0 ? ById(nodes, n.feeder) : nullptr;
        return feeder ? feeder->brush : n.brush;
    });
    for (const TNode& n : nodes)
        if (n.target == 1 && !reached.count(n.id))
            return false;
    return true;
}

// The pieces' variants (in list order) that fill every goal, fewest pieces moved; empty for none.
std::vector<int> SwapPlan(std::vector<TNode> nodes)
{
    std::vector<size_t> pieces;
    std::vector<int> brushes;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].mutex == 10) {
            pieces.push_back(i);
            brushes.push_back(nodes[i].brush);
        }
    std::vector<int> now = brushes;
    std::vector<int> best;
    // One more than the most pieces that can move, so a plan that moves all of them is still
    // accepted.
    size_t bestMoved = pieces.size() + 1;
    // next_permutation reaches every arrangement only from sorted order. Equal variants are not
    // told apart: 2,1,2 is tried as 1,2,2 then 2,1,2 then 2,2,1, three trials and not six.
    std::sort(brushes.begin(), brushes.end());
    do {
        for (size_t k = 0; k < pieces.size(); ++k)
            nodes[pieces[k]].brush = brushes[k];
        size_t moved = 0;
        for (size_t k = 0; k < pieces.size(); ++k)
            moved += brushes[k] != now[k];
        // The cheap count comes first and spares the flood for plans that are no better. A board
        // already filled gives 0 moved and returns its own arrangement, which the caller takes as
        // nothing left to swap.
        if (moved < bestMoved && GoalsFill(nodes)) {
            best = brushes;
            bestMoved = moved;
        }
    } while (std::next_permutation(brushes.begin(), brushes.end()));
    return best;
}

// The pieces' variants (in list order) that bring water to every target; empty for none.
std::vector<int> TurnPlan(std::vector<TNode> nodes)
{
    std::vector<size_t> pieces;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].mutex == 100)
            pieces.push_back(i);
    std::vector<int> turn(pieces.size(), 1);
    for (;;) {
        for (size_t k = 0; k < pieces.size(); ++k)
            nodes[pieces[k]].brush = turn[k];
        if (TargetsFlow(nodes))
            return turn;
        // Counts up like an odometer with the first piece fastest: pieces of 2 and 3 variants go
        // 1,1 then 2,1 then 1,2 up to 2,3. When every piece has rolled over to 1, all combinations
        // were tried.
        size_t k = 0;
        for (; k < pieces.size(); ++k) {
            if (turn[k] < std::max(1, nodes[pieces[k]].variants)) {
                ++turn[k];
                break;
            }
            turn[k] = 1;
        }
        if (k == pieces.size())
            return {};
    }
}

} // namespace
} // namespace water_flow_solvers

// Makes one swap a round, by a click on each of two pipes, and plans again after it. Each swap
// puts at least one piece right and disturbs none that is right, so the pieces out of place grow
// fewer.
bool SolveWaterFlow(IGameController& game, std::string* why)
{
    using namespace water_flow_solvers;
    const int played = game.State().Int("played");
    const auto ready = [&] {
        if (GameEnded(game, played))
            return true;
        const TNetwork n = Read(game, false);
        return n.open && n.phase == 0;
    };
    for (int move = 0; move < 24; ++move) {
        if (!WaitFor(game, "the pipes taking a pick", ready, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TNetwork net = Read(game, false);
        if (net.selected >= 0) {
            // A pick of before (a restore forgets none, a Reset keeps it): dropped first.
            for (const TNode& n : net.nodes)
                if (n.index == net.selected)
                    game.Click(n.x, n.y);
            if (!WaitFor(game, "the picked pipe dropped", [&] { return GameEnded(game, played) || Read(game, false).selected < 0; }, why))
                return false;
            // The drop uses up one of the 24 rounds, and the next round reads the network again.
            continue;
        }
        const std::vector<int> plan = SwapPlan(net.nodes);
        if (plan.empty()) {
            *why = game.Failure("an arrangement of the pipes that fills every goal");
            return false;
        }
        std::vector<const TNode*> pieces;
        for (const TNode& n : net.nodes)
            if (n.mutex == 10)
                pieces.push_back(&n);
        size_t wrong = 0;
        while (wrong < pieces.size() && pieces[wrong]->brush == plan[wrong])
            ++wrong;
        if (wrong == pieces.size())
            return WaitFor(game, "the goals filled and the pipes won", [&] { return GameEnded(game, played); }, why);
        // The partner must hold the wanted variant and be out of place itself. With 3,1,1 and the
        // plan 1,1,3 the second piece is passed over and the third taken, which finishes in one
        // swap.
        size_t with = wrong + 1;
        while (with < pieces.size() && (pieces[with]->brush != plan[wrong] || pieces[with]->brush == plan[with]))
            ++with;
        if (with == pieces.size()) {
            *why = game.Failure("a pipe to swap with the pipe " + std::to_string(pieces[wrong]->id));
            return false;
        }
        const int first = pieces[wrong]->index;
        const int wanted = plan[wrong];
        game.Click(pieces[wrong]->x, pieces[wrong]->y);
        if (!WaitFor(game, "the pipe " + std::to_string(pieces[wrong]->id) + " picked",
                     [&] { return GameEnded(game, played) || Read(game, false).selected == first; }, why))
            return false;
        game.Click(pieces[with]->x, pieces[with]->y);
        // The swap counts as done once the first position shows the wanted variant and no pick is
        // left, so the next round does not plan from a half-made swap.
        if (!WaitFor(game, "the pipe " + std::to_string(pieces[wrong]->id) + " swapped", [&] {
                if (GameEnded(game, played))
                    return true;
                const TNetwork after = Read(game, false);
                for (const TNode& n : after.nodes)
                    if (n.index == first)
                        return after.selected < 0 && n.brush == wanted;
                return false;
            }, why))
            return false;
    }
    *why = game.Failure("the pipes arranged within 24 swaps");
    return false;
}

// Turns one pipe by one click a round. TurnPlan overwrites the variants of all pieces, so its plan
// does not depend on how they stand now and stays the same from round to round while the rest of
// the network does.
bool SolveWaterFlow2(IGameController& game, std::string* why)
{
    using namespace water_flow_solvers;
    const int played = game.State().Int("played");
    const auto ready = [&] {
        if (GameEnded(game, played))
            return true;
        const TNetwork n = Read(game, true);
        return n.open && n.phase == 0;
    };
    for (int move = 0; move < 40; ++move) {
        if (!WaitFor(game, "the pipes taking a turn", ready, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TNetwork net = Read(game, true);
        const std::vector<int> plan = TurnPlan(net.nodes);
        if (plan.empty()) {
            *why = game.Failure("the turns of the pipes that bring water to every target");
            return false;
        }
        size_t k = 0;
        const TNode* off = nullptr;
        // `k` advances only for pieces, and only until one is found off, because the tests before
        // it cut the expression short. Reordering them would pair pieces with the wrong entries of
        // the plan.
        for (const TNode& n : net.nodes)
            if (n.mutex == 100 && !off && n.brush != plan[k++])
                off = &n;
        if (!off)
            return WaitFor(game, "the water at every target", [&] { return GameEnded(game, played); }, why);
        const int index = off->index;
        const int before = off->brush;
        game.Click(off->x, off->y);
        // Any change of variant will do, not just the planned one: the next round compares again
        // and clicks the same pipe once more if it is still off.
        if (!WaitFor(game, "the pipe " + std::to_string(off->id) + " turned", [&] {
                if (GameEnded(game, played))
                    return true;
                for (const TNode& n : Read(game, true).nodes)
                    if (n.index == index)
                        return n.brush != before;
                return false;
            }, why))
            return false;
    }
    *why = game.Failure("the pipes turned within 40 turns");
    return false;
}
