#include "support/NetPathsSolvers.h"

#include <cmath>
#include <cstdlib>
#include <functional>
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
