/*
 * Plays four games by asking and clicking in turn: the game's text answer is read, a move or a
 * whole path is chosen from it, the cells or nodes are clicked, and new answers are awaited until
 * the step has taken effect. What was read goes stale with the next click, so changing state is
 * asked for again, while positions and links are reused. Each solver first waits for the game to
 * take clicks. Success rests on the game reporting itself finished, not on the plan having run
 * out.
 */
#include "support/NetPathsSolvers.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace net_paths_solvers {
namespace {

// One element of the grid as read; a column still below 0 makes the solver pass it over, and the
// goals are (column, row) pairs, any of which counts as home.
struct TGatherPiece
{
    bool piece = false;
    int column = -1;
    int row = -1;
    std::vector<std::pair<int, int>> goals;
};

struct TGatherBoard
{
    int phase = 0;
    // Below 0 means that no element is picked up.
    int chosen = -1;
    float cellW = 1.0f;
    float cellH = 1.0f;
    float left = 0.0f;
    float top = 0.0f;
    int columns = 0;
    // Lit cells as single numbers, column + row * columns.
    std::vector<int> reachable;
    std::vector<TGatherPiece> elements;

    // The middle of a cell, on the design screen.
    std::pair<float, float> Middle(int column, int row) const
    {
        // The half steps to the cell's centre: with left 100 and cellW 50, column 2 gives x = 100
        // + 2.5 * 50 = 225.
        return {left + (static_cast<float>(column) + 0.5f) * cellW, top + (static_cast<float>(row) + 0.5f) * cellH};
    }
    bool Reachable(int column, int row) const
    {
        // With 6 columns, the cell at column 2, row 3 is looked up as 2 + 3 * 6 = 20.
        for (int cell : reachable)
            if (cell == column + row * columns)
                return true;
        return false;
    }
};

TGatherBoard ReadGather(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("gather");
    TGatherBoard board;
    board.phase = answer.Int("phase");
    board.chosen = answer.Int("chosen");
    board.columns = answer.Int("columns");
    const std::vector<std::string> cell = SplitAnswerField(answer.Text("cell"), ',');
    const std::vector<std::string> corner = SplitAnswerField(answer.Text("corner"), ',');
    // Size and corner are taken together or not at all, so a half-given answer leaves the defaults
    // in place rather than a mixed geometry.
    if (cell.size() == 2 && corner.size() == 2) {
        board.cellW = AnswerNumber(cell[0]);
        board.cellH = AnswerNumber(cell[1]);
        board.left = AnswerNumber(corner[0]);
        board.top = AnswerNumber(corner[1]);
    }
    // A lone "-" stands for an empty list; without the test it would be parsed as a number and
    // become cell 0.
    if (answer.Text("reachable") != "-")
        for (const std::string& c : SplitAnswerField(answer.Text("reachable"), '+'))
            board.reachable.push_back(std::atoi(c.c_str()));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // A short record is dropped, so a position in elements can differ from i; the goals below
        // are therefore asked for by i.
        if (f.size() < 4)
            continue;
        TGatherPiece e;
        e.piece = f[1] == "p";
        e.column = std::atoi(f[2].c_str());
        e.row = std::atoi(f[3].c_str());
        const std::string goals = answer.Text(AnswerKey("goals", i));
        if (!goals.empty() && goals != "-")
            for (const std::string& g : SplitAnswerField(goals, '+')) {
                // Goals such as "2:3+4:3" become the cells (2,3) and (4,3); a part without exactly
                // two numbers is left out.
                const std::vector<std::string> cr = SplitAnswerField(g, ':');
                if (cr.size() == 2)
                    e.goals.emplace_back(std::atoi(cr[0].c_str()), std::atoi(cr[1].c_str()));
            }
        board.elements.push_back(e);
    }
    return board;
}

// Waits until the game's answer to `question` says it takes clicks (the start delay behind it).
bool WaitForClicks(IGameController& game, const char* question, const std::string& what, std::string* why)
{
    // A game that is already finished also ends the wait, so callers must still check Finished
    // before they rely on the board.
    return WaitFor(game, what + " to take clicks", [&] { return game.Finished() || game.Ask(question).Int("open") == 1; }, why);
}

// An element without goals is not home by this test.
bool IsHome(const TGatherPiece& e)
{
    for (auto [c, r] : e.goals)
        if (c == e.column && r == e.row)
            return true;
    return false;
}

} // namespace
} // namespace net_paths_solvers

// The grid pieces (type 110): each stone off its goals is chosen; when one of its goal cells
// lights, that cell is clicked and the stone glides there; otherwise a click on the stone puts
// it down and the next is tried, round after round, until every stone is home.
bool SolveGatherColumn(IGameController& game, std::string* why)
{
    using namespace net_paths_solvers;
    if (!WaitForClicks(game, "gather", "the grid pieces", why))
        return false;
    // Several rounds are needed because a stone sent home can open the way for one that had no lit
    // goal earlier in the same round.
    for (int round = 0; round < 8; ++round) {
        bool moved = false;
        // Read once a round: a stone's own cell is still good at its turn even though stones
        // before it in the list may have been sent home since.
        const TGatherBoard board = ReadGather(game);
        for (const TGatherPiece& piece : board.elements) {
            if (game.Finished())
                return true;
            if (!piece.piece || piece.column < 0 || IsHome(piece))
                continue;
            const auto [px, py] = board.Middle(piece.column, piece.row);
            game.Click(px, py);
            game.Settle();
            // The board is read again after the click because the lit cells wanted here are those
            // of the stone just chosen.
            const TGatherBoard now = ReadGather(game);
            bool sent = false;
            // The first lit goal in the goals' order wins; once the stone is sent, the remaining
            // goals are passed over.
            for (auto [c, r] : piece.goals) {
                if (sent || !now.Reachable(c, r))
                    continue;
                const auto [gx, gy] = now.Middle(c, r);
                game.Click(gx, gy);
                // Phase 0 marks the end of the glide; going on earlier would click the next stone
                // while this one is still moving.
                if (!WaitFor(game, "the stone at " + std::to_string(piece.column) + "," + std::to_string(piece.row) + " home",
                             [&] { return game.Finished() || ReadGather(game).phase == 0; }, why))
                    return false;
                sent = moved = true;
            }
            // The second click is made only while something is still chosen; if the first click
            // chose nothing, a repeat could pick the stone up instead of putting it down.
            if (!sent && now.chosen >= 0) {
                game.Click(px, py);
                game.Settle();
            }
        }
        if (game.Finished())
            return true;
        // A full round without a move would only repeat itself, so the final wait decides.
        if (!moved)
            break;
    }
    return WaitFor(game, "the grid pieces won", [&] { return game.Finished(); }, why);
}

// The signposted labyrinth (type 101): the point on the traveller's required next place is
// clicked, step after step, until the traveller stands on its goal.
bool SolveLabyrinth(IGameController& game, std::string* why)
{
    using namespace net_paths_solvers;
    if (!WaitForClicks(game, "labyrinth", "the labyrinth", why))
        return false;
    // The step limit keeps a traveller that is sent around in circles from looping forever; the
    // wait after the loop then reports the failure.
    for (int step = 0; step < 40 && !game.Finished(); ++step) {
        const TSolverAnswer answer = game.Ask("labyrinth");
        const std::string next = answer.Text("next");
        std::string point;
        for (int i = 0; i < answer.Int("count") && point.empty(); ++i) {
            const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
            // Places are compared as text, "x,y" against "x,y", so no rounding comes in; the first
            // point that matches ends the search.
            if (f.size() >= 3 && f[1] + "," + f[2] == next)
                point = f[1] + "," + f[2];
        }
        if (point.empty()) {
            *why = game.Failure("a crossing point on the required place " + next);
            return false;
        }
        const std::vector<std::string> at = SplitAnswerField(point, ',');
        game.Click(AnswerNumber(at[0]), AnswerNumber(at[1]));
        // The place alone is not enough: the phase must be back at 0 too, or the next required
        // place could be read in the middle of a step.
        if (!WaitFor(game, "the traveller at " + next, [&] {
                return game.Finished() || (game.Ask("labyrinth").Int("phase") == 0 && game.Ask("labyrinth").Text("traveller") == next);
            }, why))
            return false;
    }
    return WaitFor(game, "the labyrinth won", [&] { return game.Finished(); }, why);
}

namespace net_paths_solvers {
namespace {

// A node as the planner sees it: mutex 100 is a start or end, 200 can be walked through and 230 is
// a gate; a paint other than 0 means visited. A start and an end belong together when their
// needState is equal.
struct TMazeNode
{
    int index = -1;
    int id = 0;
    int mutex = 0;
    int paint = 0;
    int needState = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<int> needs;
};

// The net in one reading. Nodes and links are keyed by id, but current and start hold indexes, so
// these two must go through ByIndex before they are used as keys.
struct TNodeNet
{
    int state = 0;
    int current = -1;
    int start = -1;
    std::map<int, TMazeNode> nodes; // by id
    std::map<int, std::vector<int>> links; // id -> ids it is linked to, in link order
    const TMazeNode* ByIndex(int index) const
    {
        // Null when no node has the index, as with the -1 that the fields start from; callers must
        // test the result.
        for (const auto& [id, n] : nodes)
            if (n.index == index)
                return &n;
        return nullptr;
    }
};

TNodeNet ReadNodes(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("nodes");
    TNodeNet net;
    net.state = answer.Int("state");
    net.current = answer.Int("current");
    net.start = answer.Int("start");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("n", i)), ',');
        if (f.size() < 7)
            continue;
        TMazeNode n;
        n.index = std::atoi(f[0].c_str());
        n.id = std::atoi(f[1].c_str());
        n.mutex = std::atoi(f[2].c_str());
        n.paint = std::atoi(f[3].c_str());
        n.needState = std::atoi(f[4].c_str());
        n.x = AnswerNumber(f[5]);
        n.y = AnswerNumber(f[6]);
        const std::string needs = answer.Text(AnswerKey("need", i));
        if (!needs.empty() && needs != "-")
            for (const std::string& id : SplitAnswerField(needs, '+'))
                n.needs.push_back(std::atoi(id.c_str()));
        net.nodes[n.id] = n;
    }
    for (int i = 0; i < answer.Int("links"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("l", i)), ',');
        if (f.size() < 3)
            continue;
        const int a = std::atoi(f[0].c_str()), b = std::atoi(f[1].c_str());
        // Each link is entered from both sides, so a path can be walked in either direction.
        net.links[a].push_back(b);
        net.links[b].push_back(a);
    }
    return net;
}

// A way from the node over unvisited nodes to an end of the start's kind (or, failing one, a
// gate), the node first; empty when none. The node is the start, or the running path's node.
std::vector<int> PlanPath(const TNodeNet& net, int fromId, const TMazeNode& start)
{
    // Nodes painted by earlier paths are closed to this one, yet they count as visited when a
    // gate's conditions are checked.
    std::set<int> visited;
    for (const auto& [id, n] : net.nodes)
        if (n.paint != 0)
            visited.insert(id);
    std::vector<int> path = {fromId};
    std::vector<int> gateWay;
    visited.insert(fromId);
    // Depth-first search with undo: on true, path holds the whole way; on false, path and visited
    // are as they were on entry.
    const std::function<bool(int)> search = [&](int at) {
        const auto links = net.links.find(at);
        if (links == net.links.end())
            return false;
        for (int next : links->second) {
            const auto it = net.nodes.find(next);
            if (it == net.nodes.end() || visited.count(next))
                continue;
            const TMazeNode& n = it->second;
            // The conditions belong to the node stood on, not to the gate. If that node needs 4, 7
            // and 9 and the gate is 9, then 4 and 7 must be visited, by older paths or by this
            // one, before the gate opens.
            bool gateOpen = n.mutex == 230;
            for (int id : net.nodes.at(at).needs)
                if (id != next && !visited.count(id))
                    gateOpen = false;
            const bool end = n.mutex == 100 && n.needState == start.needState;
            if (!(n.mutex == 200 || end || gateOpen))
                continue;
            path.push_back(next);
            if (end)
                return true;
            // A gate is not walked through: the first one found is kept as a fallback and the
            // search goes on, since a true end is preferred.
            if (gateOpen) {
                if (gateWay.empty())
                    gateWay = path;
                path.pop_back();
                continue;
            }
            visited.insert(next);
            if (search(next))
                return true;
            // Freed again so that another branch can use the node; left in place, it could block a
            // valid way or open a gate that the final path has not earned.
            visited.erase(next);
            path.pop_back();
        }
        return false;
    };
    if (search(fromId))
        return path;
    return gateWay;
}

} // namespace
} // namespace net_paths_solvers

// The node maze (type 191): a running path (a restored one) is walked on to an end of its
// start's kind; then for each start node not yet visited, a way to an end of its kind is
// planned over the net the hook tells and walked a click a node; a reveal is waited out.
bool SolveNodeMaze(IGameController& game, std::string* why)
{
    using namespace net_paths_solvers;
    if (!WaitForClicks(game, "nodes", "the node maze", why))
        return false;
    // One path is walked per round and the net is then read anew, because the walk paints nodes
    // that the next plan must avoid.
    for (int round = 0; round < 16 && !game.Finished(); ++round) {
        const TNodeNet net = ReadNodes(game);
        std::vector<int> path;
        size_t first = 0;
        const TMazeNode* current = net.ByIndex(net.current);
        const TMazeNode* start = net.ByIndex(net.start);
        if (net.state == 5 && current && start) {
            // The path's node is stood on already.
            path = PlanPath(net, current->id, *start);
            first = 1;
        }
        // Starts are tried in id order, and one whose plan comes back empty passes the turn to the
        // next.
        for (const auto& [id, n] : net.nodes)
            if (path.empty() && n.mutex == 100 && n.paint == 0)
                path = PlanPath(net, id, n);
        if (path.empty())
            break;
        for (size_t k = first; k < path.size(); ++k) {
            const TMazeNode& n = net.nodes.at(path[k]);
            game.Click(n.x, n.y);
            // The last click is confirmed by the state, the others by the current node. For the
            // path 1, 4, 9 the waits are for current 1, then current 4, then state 0 or 10.
            const bool last = k + 1 == path.size();
            if (!WaitFor(game, "the step onto node " + std::to_string(n.id), [&] {
                    if (game.Finished())
                        return true;
                    const TNodeNet now = ReadNodes(game);
                    const TMazeNode* current = now.ByIndex(now.current);
                    return last ? (now.state == 0 || now.state == 10) : (current && current->id == n.id);
                }, why))
                return false;
        }
    }
    return WaitFor(game, "the node maze won", [&] { return game.Finished(); }, why);
}

namespace net_paths_solvers {
namespace {

// A token or a weighed node. The pair x, y is where it is clicked, while px, py serve to measure
// which nodes are neighbours; paint 1 means uncoloured.
struct TBalancePiece
{
    int index = -1;
    int id = 0;
    bool token = false;
    int paint = 1;
    int weight = 0;
    float x = 0.0f;
    float y = 0.0f;
    float px = 0.0f;
    float py = 0.0f;
};

struct TBalance
{
    int state = 0;
    int selected = -1;
    // Neighbours differ by less than these limits on both axes; left at 0, no two nodes are
    // neighbours.
    float nearX = 0.0f;
    float nearY = 0.0f;
    std::map<int, TBalancePiece> pieces; // by id
};

TBalance ReadBalance(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("balance");
    TBalance b;
    b.state = answer.Int("state");
    b.selected = answer.Int("selected");
    const std::vector<std::string> near = SplitAnswerField(answer.Text("near"), ',');
    if (near.size() == 2) {
        b.nearX = AnswerNumber(near[0]);
        b.nearY = AnswerNumber(near[1]);
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("n", i)), ',');
        if (f.size() < 9)
            continue;
        TBalancePiece p;
        p.index = std::atoi(f[0].c_str());
        p.id = std::atoi(f[1].c_str());
        p.token = f[2] == "10";
        p.paint = std::atoi(f[3].c_str());
        p.weight = std::atoi(f[4].c_str());
        p.x = AnswerNumber(f[5]);
        p.y = AnswerNumber(f[6]);
        p.px = AnswerNumber(f[7]);
        p.py = AnswerNumber(f[8]);
        b.pieces[p.id] = p;
    }
    return b;
}

// The steps (colour, node id) that colour exactly eleven nodes with equal sums, each path
// grown from its head: a token's first node, then free neighbours. Empty when none does.
std::vector<std::pair<int, int>> PlanBalance(const TBalance& b)
{
    // A working copy for the search to colour and uncolour; nodes that are coloured at the start
    // count towards the eleven.
    std::map<int, int> paint;
    for (const auto& [id, p] : b.pieces)
        paint[id] = p.paint;
    const auto isNode = [&](int id) { return b.pieces.count(id) && !b.pieces.at(id).token; };
    std::vector<std::pair<int, int>> plan;
    // The layouts already searched in vain: the colours and the two heads.
    std::set<std::string> failed;
    const std::function<bool(int, int)> search = [&](int head2, int head3) {
        // Heads and colours fix all that can still happen, whatever order the nodes were coloured
        // in. Heads 11 and 12 over three uncoloured pieces give "11,12:111", with the colours in
        // id order.
        std::string key = std::to_string(head2) + "," + std::to_string(head3) + ":";
        for (const auto& [id, c] : paint)
            key += static_cast<char>('0' + c);
        if (failed.count(key))
            return false;
        int coloured = 0, sum2 = 0, sum3 = 0;
        for (const auto& [id, c] : paint)
            if (isNode(id) && c != 1) {
                ++coloured;
                (c == 2 ? sum2 : sum3) += b.pieces.at(id).weight;
            }
        // Eleven ends the branch either way: sums of 14 and 14 accept the plan, 14 and 15 send the
        // search back to try another node.
        if (coloured == 11)
            return sum2 == sum3;
        for (int colour : {3, 2}) {
            const int head = colour == 2 ? head2 : head3;
            std::vector<int> next;
            // A token has one fixed first node, 105 for colour 3 and 107 for colour 2; the
            // distance test applies from then on.
            if (b.pieces.at(head).token)
                next.push_back(colour == 3 ? 105 : 107);
            else
                for (const auto& [id, p] : b.pieces)
                    if (!p.token && std::fabs(p.px - b.pieces.at(head).px) < b.nearX &&
                        std::fabs(p.py - b.pieces.at(head).py) < b.nearY)
                        next.push_back(id);
            for (int id : next) {
                // Skips a fixed first node that the net does not have, and nodes already coloured,
                // among them the head itself, which lies within its own limits.
                if (!isNode(id) || paint[id] != 1)
                    continue;
                // Colour and plan are changed together and undone together; on success both stay,
                // which leaves the finished plan for the caller.
                paint[id] = colour;
                plan.emplace_back(colour, id);
                if (search(colour == 2 ? id : head2, colour == 3 ? id : head3))
                    return true;
                plan.pop_back();
                paint[id] = 1;
            }
        }
        failed.insert(key);
        return false;
    };
    // Both tokens are checked first because the search looks its heads up with at(), which throws
    // on an unknown id.
    if (!b.pieces.count(11) || !b.pieces.count(12) || !search(11, 12))
        plan.clear();
    return plan;
}

} // namespace
} // namespace net_paths_solvers

// The balance (type 193): the two paths are planned over the weighed net the hook tells so that
// eleven nodes are coloured with equal sums; each step selects its path's head (the token
// first) and clicks the node, the beam let come to rest in between.
bool SolveBalance(IGameController& game, std::string* why)
{
    using namespace net_paths_solvers;
    if (!WaitForClicks(game, "balance", "the balance", why))
        return false;
    // Positions and indexes come from this one reading for the whole run; later readings serve to
    // check the state and the selection.
    const TBalance start = ReadBalance(game);
    const std::vector<std::pair<int, int>> plan = PlanBalance(start);
    if (plan.empty()) {
        *why = game.Failure("a plan of the two paths");
        return false;
    }
    // The same pairing as in the search: colour 2 grows from token 11, colour 3 from token 12.
    std::map<int, int> head = {{2, 11}, {3, 12}};
    // Used for heads and new nodes alike, since a click on either must leave that piece selected
    // and the state at 0 or 10 before the next click.
    const auto clickAndRest = [&](const TBalancePiece& p, const std::string& step) {
        game.Click(p.x, p.y);
        return WaitFor(game, step, [&] {
            if (game.Finished())
                return true;
            const TBalance now = ReadBalance(game);
            return (now.state == 0 || now.state == 10) && now.selected == p.index;
        }, why);
    };
    for (const auto& [colour, id] : plan) {
        if (game.Finished())
            return true;
        const TBalancePiece& h = start.pieces.at(head[colour]);
        // A node just stepped onto is already selected, so two steps of one colour in a row need
        // no click between them; changing from colour 3 to colour 2 first clicks the head of
        // colour 2.
        if (ReadBalance(game).selected != h.index && !clickAndRest(h, "the head " + std::to_string(h.id) + " selected"))
            return false;
        if (!clickAndRest(start.pieces.at(id), "the step onto " + std::to_string(id)))
            return false;
        // The new node is now the end of its path, and the next step of this colour must start
        // from it.
        head[colour] = id;
    }
    return WaitFor(game, "the balance won", [&] { return game.Finished(); }, why);
}
