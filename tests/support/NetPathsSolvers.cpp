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
    int chosen = -1;
    float cellW = 1.0f;
    float cellH = 1.0f;
    float left = 0.0f;
    float top = 0.0f;
    int columns = 0;
    std::vector<int> reachable;
    std::vector<TGatherPiece> elements;

    // The middle of a cell, on the design screen.
    std::pair<float, float> Middle(int column, int row) const
    {
        return {left + (static_cast<float>(column) + 0.5f) * cellW, top + (static_cast<float>(row) + 0.5f) * cellH};
    }
    bool Reachable(int column, int row) const
    {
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
    if (cell.size() == 2 && corner.size() == 2) {
        board.cellW = AnswerNumber(cell[0]);
        board.cellH = AnswerNumber(cell[1]);
        board.left = AnswerNumber(corner[0]);
        board.top = AnswerNumber(corner[1]);
    }
    if (answer.Text("reachable") != "-")
        for (const std::string& c : SplitAnswerField(answer.Text("reachable"), '+'))
            board.reachable.push_back(std::atoi(c.c_str()));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 4)
            continue;
        TGatherPiece e;
        e.piece = f[1] == "p";
        e.column = std::atoi(f[2].c_str());
        e.row = std::atoi(f[3].c_str());
        const std::string goals = answer.Text(AnswerKey("goals", i));
        if (!goals.empty() && goals != "-")
            for (const std::string& g : SplitAnswerField(goals, '+')) {
                const std::vector<std::string> cr = SplitAnswerField(g, ':');
                if (cr.size() == 2)
                    e.goals.emplace_back(std::atoi(cr[0].c_str()), std::atoi(cr[1].c_str()));
            }
        board.elements.push_back(e);
    }
    return board;
}

bool WaitFor(IGameController& game, const std::string& step, const std::function<bool()>& done, std::string* why)
{
    if (game.WaitUntil(step, done))
        return true;
    *why = game.Failure(step);
    return false;
}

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
    if (!WaitFor(game, "the grid pieces to take clicks", [&] { return game.Finished() || game.Ask("gather").Int("open") == 1; }, why))
        return false;
    for (int round = 0; round < 8; ++round) {
        bool moved = false;
        const TGatherBoard board = ReadGather(game);
        for (const TGatherPiece& piece : board.elements) {
            if (game.Finished())
                return true;
            if (!piece.piece || piece.column < 0 || IsHome(piece))
                continue;
            const auto [px, py] = board.Middle(piece.column, piece.row);
            game.Click(px, py);
            game.Settle();
            const TGatherBoard now = ReadGather(game);
            bool sent = false;
            for (auto [c, r] : piece.goals) {
                if (sent || !now.Reachable(c, r))
                    continue;
                const auto [gx, gy] = now.Middle(c, r);
                game.Click(gx, gy);
                if (!WaitFor(game, "the stone at " + std::to_string(piece.column) + "," + std::to_string(piece.row) + " home",
                             [&] { return game.Finished() || ReadGather(game).phase == 0; }, why))
                    return false;
                sent = moved = true;
            }
            if (!sent && now.chosen >= 0) {
                game.Click(px, py);
                game.Settle();
            }
        }
        if (game.Finished())
            return true;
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
    if (!WaitFor(game, "the labyrinth to take clicks", [&] { return game.Finished() || game.Ask("labyrinth").Int("open") == 1; }, why))
        return false;
    for (int step = 0; step < 40 && !game.Finished(); ++step) {
        const TSolverAnswer answer = game.Ask("labyrinth");
        const std::string next = answer.Text("next");
        std::string point;
        for (int i = 0; i < answer.Int("count") && point.empty(); ++i) {
            const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
            if (f.size() >= 3 && f[1] + "," + f[2] == next)
                point = f[1] + "," + f[2];
        }
        if (point.empty()) {
            *why = game.Failure("a crossing point on the required place " + next);
            return false;
        }
        const std::vector<std::string> at = SplitAnswerField(point, ',');
        game.Click(AnswerNumber(at[0]), AnswerNumber(at[1]));
        if (!WaitFor(game, "the traveller at " + next, [&] {
                return game.Finished() || (game.Ask("labyrinth").Int("phase") == 0 && game.Ask("labyrinth").Text("traveller") == next);
            }, why))
            return false;
    }
    return WaitFor(game, "the labyrinth won", [&] { return game.Finished(); }, why);
}

namespace net_paths_solvers {
namespace {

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

struct TNodeNet
{
    int state = 0;
    int current = -1;
    int start = -1;
    std::map<int, TMazeNode> nodes; // by id
    std::map<int, std::vector<int>> links; // id -> ids it is linked to, in link order
    const TMazeNode* ByIndex(int index) const
    {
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
        net.links[a].push_back(b);
        net.links[b].push_back(a);
    }
    return net;
}

// A way from the start over unvisited nodes to an end of the start's kind (or, failing one, a
// gate), the start first; empty when none.
std::vector<int> PlanPath(const TNodeNet& net, int startId)
{
    const TMazeNode& start = net.nodes.at(startId);
    std::set<int> visited;
    for (const auto& [id, n] : net.nodes)
        if (n.paint != 0)
            visited.insert(id);
    std::vector<int> path = {startId};
    std::vector<int> gateWay;
    visited.insert(startId);
    const std::function<bool(int)> search = [&](int at) {
        const auto links = net.links.find(at);
        if (links == net.links.end())
            return false;
        for (int next : links->second) {
            const auto it = net.nodes.find(next);
            if (it == net.nodes.end() || visited.count(next))
                continue;
            const TMazeNode& n = it->second;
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
            if (gateOpen) {
                if (gateWay.empty())
                    gateWay = path;
                path.pop_back();
                continue;
            }
            visited.insert(next);
            if (search(next))
                return true;
            visited.erase(next);
            path.pop_back();
        }
        return false;
    };
    if (search(startId))
        return path;
    return gateWay;
}

} // namespace
} // namespace net_paths_solvers

// The node maze (type 191): for each start node not yet visited, a way to an end of its kind is
// planned over the net the hook tells and walked a click a node; a reveal is waited out.
bool SolveNodeMaze(IGameController& game, std::string* why)
{
    using namespace net_paths_solvers;
    if (!WaitFor(game, "the node maze to take clicks", [&] { return game.Finished() || game.Ask("nodes").Int("open") == 1; }, why))
        return false;
    for (int round = 0; round < 16 && !game.Finished(); ++round) {
        const TNodeNet net = ReadNodes(game);
        std::vector<int> path;
        for (const auto& [id, n] : net.nodes)
            if (path.empty() && n.mutex == 100 && n.paint == 0)
                path = PlanPath(net, id);
        if (path.empty())
            break;
        for (size_t k = 0; k < path.size(); ++k) {
            const TMazeNode& n = net.nodes.at(path[k]);
            game.Click(n.x, n.y);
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
