#include "support/WalkerSolvers.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

namespace walker_solvers {
namespace {

// The hook's "walker_grid": cells of the labyrinth, '0' closed, '1' open, '2' on the exit.
struct TGrid
{
    int columns = 0;
    int rows = 0;
    float x = 0.0f;
    float y = 0.0f;
    float cell = 0.0f;
    std::string free;
    char At(int c, int r) const
    {
        return c < 0 || r < 0 || c >= columns || r >= rows ? '0' : free[static_cast<size_t>(r * columns + c)];
    }
    float CentreX(int c) const { return x + static_cast<float>(c) * cell; }
    float CentreY(int r) const { return y + static_cast<float>(r) * cell; }
};

struct TWalker
{
    bool found = false;
    int phase = 0;
    bool walking = false;
    bool input = false;
    float x = 0.0f;
    float y = 0.0f;
};

TWalker ReadWalker(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("walker");
    TWalker w;
    w.found = answer.Int("count") == 1;
    w.phase = answer.Int("phase");
    w.walking = answer.Int("walking") == 1;
    w.input = answer.Int("input") == 1;
    const std::vector<std::string> at = SplitAnswerField(answer.Text("token"), ',');
    if (at.size() == 2) {
        w.x = AnswerNumber(at[0]);
        w.y = AnswerNumber(at[1]);
    }
    return w;
}

TGrid ReadGrid(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("walker_grid");
    TGrid grid;
    const std::vector<std::string> f = SplitAnswerField(answer.Text("grid"), ',');
    if (f.size() == 5) {
        grid.columns = std::atoi(f[0].c_str());
        grid.rows = std::atoi(f[1].c_str());
        grid.x = AnswerNumber(f[2]);
        grid.y = AnswerNumber(f[3]);
        grid.cell = AnswerNumber(f[4]);
    }
    grid.free = answer.Text("free");
    if (grid.free.size() != static_cast<size_t>(grid.columns * grid.rows))
        grid.columns = grid.rows = 0;
    return grid;
}

} // namespace

// The design points where the way through `cells` turns, its first and last cell too.
std::vector<std::pair<float, float>> TurnsOf(const TGrid& grid, const std::vector<int>& cells)
{
    if (cells.empty())
        return {};
    std::vector<std::pair<float, float>> turns;
    const auto point = [&](int at) {
        return std::make_pair(grid.CentreX(at % grid.columns), grid.CentreY(at / grid.columns));
    };
    turns.push_back(point(cells.front()));
    for (size_t i = 1; i + 1 < cells.size(); ++i)
        if (cells[i] - cells[i - 1] != cells[i + 1] - cells[i])
            turns.push_back(point(cells[i]));
    if (cells.size() > 1)
        turns.push_back(point(cells.back()));
    return turns;
}

// The index of the open cell under the design point; -1 when it is closed or outside.
int OpenCellAt(const TGrid& grid, float x, float y)
{
    if (grid.columns == 0 || grid.cell <= 0.0f)
        return -1;
    const int c = static_cast<int>(std::lround((x - grid.x) / grid.cell));
    const int r = static_cast<int>(std::lround((y - grid.y) / grid.cell));
    return grid.At(c, r) == '0' ? -1 : r * grid.columns + c;
}

constexpr std::pair<int, int> kSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// The way over open cells (four neighbours, breadth first) from the cell under the design point
// to the nearest exit cell, as the design points where it turns, its last on the exit; empty
// when none.
std::vector<std::pair<float, float>> WayOut(const TGrid& grid, float fromX, float fromY)
{
    const int start = OpenCellAt(grid, fromX, fromY);
    if (start < 0)
        return {};
    std::vector<int> from(grid.free.size(), -2);
    std::deque<int> queue = {start};
    from[static_cast<size_t>(queue.front())] = -1;
    int end = -1;
    while (!queue.empty() && end < 0) {
        const int at = queue.front();
        queue.pop_front();
        const int c = at % grid.columns, r = at / grid.columns;
        if (grid.At(c, r) == '2') {
            end = at;
            break;
        }
        for (auto [dc, dr] : kSides) {
            const int n = (r + dr) * grid.columns + (c + dc);
            if (grid.At(c + dc, r + dr) != '0' && from[static_cast<size_t>(n)] == -2) {
                from[static_cast<size_t>(n)] = at;
                queue.push_back(n);
            }
        }
    }
    if (end < 0)
        return {};
    std::vector<int> cells;
    for (int at = end; at >= 0; at = from[static_cast<size_t>(at)])
        cells.insert(cells.begin(), at);
    return TurnsOf(grid, cells);
}

// The way out kept clear of the walls: the cheapest over open cells, where a cell beside a
// closed one (of its eight) costs far more than one in the open and each turn costs a few steps,
// so that a token steered to within half a cell of its turns does not brush a wall or the trap.
std::vector<std::pair<float, float>> ClearWayOut(const TGrid& grid, float fromX, float fromY)
{
    const int start = OpenCellAt(grid, fromX, fromY);
    if (start < 0)
        return {};
    const auto crowded = [&](int c, int r) {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (grid.At(c + dc, r + dr) == '0')
                    return true;
        return false;
    };
    constexpr int kStep = 10, kCrowded = 400, kTurn = 30;
    // States are a cell and the side it was entered from.
    const size_t states = grid.free.size() * 4;
    std::vector<int> cost(states, INT_MAX), back(states, -1);
    using TEntry = std::pair<int, int>;
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<TEntry>> open;
    for (int side = 0; side < 4; ++side) {
        const int state = start * 4 + side;
        cost[static_cast<size_t>(state)] = 0;
        open.push({0, state});
    }
    int end = -1;
    while (!open.empty()) {
        const auto [paid, state] = open.top();
        open.pop();
        if (paid != cost[static_cast<size_t>(state)])
            continue;
        const int at = state / 4, side = state % 4;
        const int c = at % grid.columns, r = at / grid.columns;
        if (grid.At(c, r) == '2') {
            end = state;
            break;
        }
        for (int next = 0; next < 4; ++next) {
            const auto [dc, dr] = kSides[next];
            if (grid.At(c + dc, r + dr) == '0')
                continue;
            const int to = ((r + dr) * grid.columns + (c + dc)) * 4 + next;
            const int price =
                paid + kStep + (crowded(c + dc, r + dr) ? kCrowded : 0) + (next != side && at != start ? kTurn : 0);
            if (price < cost[static_cast<size_t>(to)]) {
                cost[static_cast<size_t>(to)] = price;
                back[static_cast<size_t>(to)] = state;
                open.push({price, to});
            }
        }
    }
    if (end < 0)
        return {};
    std::vector<int> cells;
    for (int state = end; state >= 0; state = back[static_cast<size_t>(state)])
        cells.insert(cells.begin(), state / 4);
    return TurnsOf(grid, cells);
}

} // namespace walker_solvers

// The unlit labyrinth (type 219): once input opens, the figure is sent to each turn of the way
// out in turn, each click waiting for the walk before; the last turn stands on the exit.
bool SolveDarkLabyrinth(IGameController& game, std::string* why)
{
    using namespace walker_solvers;
    if (!WaitFor(game, "the labyrinth taking input", [&] { return game.Finished() || ReadWalker(game).input; }, why))
        return false;
    const TWalker start = ReadWalker(game);
    const std::vector<std::pair<float, float>> way = WayOut(ReadGrid(game), start.x, start.y);
    if (!start.found || way.empty()) {
        *why = game.Failure("a way out of the labyrinth");
        return false;
    }
    for (const auto& [x, y] : way) {
        if (game.Finished())
            return true;
        game.Click(x, y);
        if (!WaitFor(game, "the figure at a turn of the way out",
                     [&] {
                         const TWalker w = ReadWalker(game);
                         return game.Finished() || w.phase != 0 || !w.walking;
                     },
                     why))
            return false;
    }
    return WaitFor(game, "the labyrinth won", [&] { return game.Finished(); }, why);
}

// The maze of direction buttons (type 215): once input opens, the token is steered to each turn
// of a way out kept clear of the walls, along x and then along y, each button held in steps
// until the token is within half a cell of the turn or the game has ended.
bool SolveButtonMaze(IGameController& game, std::string* why)
{
    using namespace walker_solvers;
    if (!WaitFor(game, "the maze taking input", [&] { return game.Finished() || ReadWalker(game).input; }, why))
        return false;
    const TSolverAnswer answer = game.Ask("walker");
    const auto button = [&](const char* name) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(name), ',');
        return f.size() == 2 ? std::make_pair(AnswerNumber(f[0]), AnswerNumber(f[1])) : std::make_pair(-1.0f, -1.0f);
    };
    const TWalker start = ReadWalker(game);
    const TGrid grid = ReadGrid(game);
    const std::vector<std::pair<float, float>> way = ClearWayOut(grid, start.x, start.y);
    if (!start.found || way.empty() || button("up").first < 0.0f) {
        *why = game.Failure("a way out of the maze and its buttons");
        return false;
    }
    const auto ended = [&] { return game.Finished() || ReadWalker(game).phase != 0; };
    for (const auto& [x, y] : way)
        for (int axis = 0; axis < 2; ++axis) {
            const float goal = axis == 0 ? x : y;
            const auto left = [&] {
                const TWalker w = ReadWalker(game);
                return goal - (axis == 0 ? w.x : w.y);
            };
            const auto aim = [&](float way) {
                const auto [bx, by] = button(axis == 0 ? (way > 0 ? "right" : "left") : (way > 0 ? "down" : "up"));
                game.MoveTo(bx, by);
                return true;
            };
            if (!HoldInSteps(game, left, grid.cell / 2.0f, aim, ended)) {
                *why = game.Failure("the token at a turn of the way out");
                return false;
            }
            if (ended())
                return WaitFor(game, "the maze won", [&] { return game.Finished(); }, why);
        }
    return WaitFor(game, "the maze won", [&] { return game.Finished(); }, why);
}

namespace walker_solvers {
namespace {

struct TStepTile
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    bool right = false;
    bool done = false;
};

struct TStepBoard
{
    int state = 0;
    int tile = -1;
    bool input = false;
    std::vector<TStepTile> tiles;
    std::vector<std::pair<float, float>> checks;
};

TStepBoard ReadStepBoard(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("find_step");
    TStepBoard board;
    board.state = answer.Int("state");
    board.tile = answer.Int("tile");
    board.input = answer.Int("input") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("t", i)), ',');
        if (f.size() < 6)
            continue;
        board.tiles.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), f[3] == "1", f[4] == "1"});
    }
    for (int i = 0; i < answer.Int("checks"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("c", i)), ',');
        if (f.size() == 3)
            board.checks.emplace_back(AnswerNumber(f[1]), AnswerNumber(f[2]));
    }
    return board;
}

} // namespace
} // namespace walker_solvers

// The safe step crossing (type 226): once input opens, a check is spent on the stone the walker
// stands on while it waits for one; otherwise the walker is sent to the next stone that holds.
// Each press waits for the walk (or the win) before the next.
bool SolveFindStep(IGameController& game, std::string* why)
{
    using namespace walker_solvers;
    if (!WaitFor(game, "the crossing taking input", [&] { return game.Finished() || ReadStepBoard(game).input; }, why))
        return false;
    for (int move = 0; move < 64; ++move) {
        if (game.Finished())
            return true;
        const TStepBoard board = ReadStepBoard(game);
        if (board.state == 10)
            break;
        if (board.state != 0) {
            *why = game.Failure("the crossing waiting for a step");
            return false;
        }
        const TStepTile* waiting = nullptr;
        const TStepTile* next = nullptr;
        for (const TStepTile& t : board.tiles) {
            if (t.index == board.tile && !t.done)
                waiting = &t;
            if (t.right && !t.done && !next)
                next = &t;
        }
        if (waiting && waiting->right && !board.checks.empty())
            game.Click(board.checks.front().first, board.checks.front().second);
        else if (next)
            game.Click(next->x, next->y);
        else {
            *why = game.Failure("a stone that holds left to step on");
            return false;
        }
        if (!WaitFor(game, "the walker on its stone",
                     [&] {
                         const int state = ReadStepBoard(game).state;
                         return game.Finished() || state == 0 || state == 10;
                     },
                     why))
            return false;
    }
    return WaitFor(game, "the crossing won", [&] { return game.Finished(); }, why);
}
