#include "support/WalkerSolvers.h"

#include <cmath>
#include <cstdlib>
#include <deque>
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

// The way over open cells (four neighbours, breadth first) from the cell under the design point
// to the nearest exit cell, as the design points where it turns, its last on the exit; empty
// when none.
std::vector<std::pair<float, float>> WayOut(const TGrid& grid, float fromX, float fromY)
{
    if (grid.columns == 0 || grid.cell <= 0.0f)
        return {};
    const int c0 = static_cast<int>(std::lround((fromX - grid.x) / grid.cell));
    const int r0 = static_cast<int>(std::lround((fromY - grid.y) / grid.cell));
    if (grid.At(c0, r0) == '0')
        return {};
    std::vector<int> from(grid.free.size(), -2);
    std::deque<int> queue = {r0 * grid.columns + c0};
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
        for (auto [dc, dr] : {std::make_pair(1, 0), std::make_pair(0, 1), std::make_pair(-1, 0), std::make_pair(0, -1)}) {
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
// of the way out in turn, along x and then along y, each button held until the token is there
// (within a step) or the game has ended.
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
    const std::vector<std::pair<float, float>> way = WayOut(ReadGrid(game), start.x, start.y);
    if (!start.found || way.empty() || button("up").first < 0.0f) {
        *why = game.Failure("a way out of the maze and its buttons");
        return false;
    }
    constexpr float kNear = 0.75f;
    for (const auto& [x, y] : way)
        for (int axis = 0; axis < 2; ++axis) {
            if (game.Finished())
                return true;
            const TWalker now = ReadWalker(game);
            if (now.phase != 0)
                return WaitFor(game, "the maze won", [&] { return game.Finished(); }, why);
            const float goal = axis == 0 ? x : y;
            const float delta = goal - (axis == 0 ? now.x : now.y);
            if (std::fabs(delta) < kNear)
                continue;
            // Held in steps of at most half the way left, looked at every two frames, and the
            // other way after a step that went past: the real program's answers come frames
            // apart, and a token left off its turn meets the wall of the next leg.
            const auto along = [&] {
                const TWalker w = ReadWalker(game);
                return goal - (axis == 0 ? w.x : w.y);
            };
            float left = along();
            for (int hold = 0; hold < 40 && std::fabs(left) >= kNear; ++hold) {
                const float from = left;
                const auto [bx, by] = button(axis == 0 ? (from > 0 ? "right" : "left") : (from > 0 ? "down" : "up"));
                game.MoveTo(bx, by);
                game.Settle();
                game.Button(true);
                for (int look = 0, still = 0; look < 2000 && still < 30; ++look) {
                    game.Settle();
                    const float was = left;
                    left = along();
                    still = left == was ? still + 1 : 0;
                    if (game.Finished() || ReadWalker(game).phase != 0 || std::fabs(left) < kNear ||
                        from * left < 0.0f || std::fabs(from - left) >= std::fabs(from) / 2.0f)
                        break;
                }
                game.Button(false);
                game.Settle();
                if (game.Finished() || ReadWalker(game).phase != 0)
                    break;
                left = along();
                if (left == from)
                    break; // a wall: the token does not move this way
            }
            if (!game.Finished() && ReadWalker(game).phase == 0 && std::fabs(along()) >= kNear) {
                *why = game.Failure("the token at a turn of the way out");
                return false;
            }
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
