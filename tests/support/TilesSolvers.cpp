#include "support/TilesSolvers.h"

#include "support/TMovesPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

namespace tiles_solvers {
namespace {

constexpr size_t kMostStates = 400000;

// A piece of a sliding board: its index, role, place and target (design units, or cells for
// the blocks), its size in cells, and where a click reaches it.
struct TPiece
{
    int index = -1;
    int mutex = 0;
    int x = 0;
    int y = 0;
    int nx = 0;
    int ny = 0;
    bool target = false;
    int columns = 1;
    int rows = 1;
    float cx = 0.0f;
    float cy = 0.0f;
};

struct TSlideBoard
{
    bool open = false;
    bool solved = false;
    bool busy = false;
    int phase = 0;
    int gap = -1;
    int w = 0;
    int h = 0;
    std::vector<TPiece> pieces;
    // The gap's place in `pieces`; -1 without one.
    int GapAt() const
    {
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].index == gap)
                return static_cast<int>(i);
        return -1;
    }
};

int Round(const std::string& text)
{
    return static_cast<int>(std::lround(AnswerNumber(text)));
}

TSlideBoard ReadBoard(const TSolverAnswer& answer)
{
    TSlideBoard board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.busy = answer.Int("busy") == 1;
    board.phase = answer.Int("phase");
    board.gap = answer.Int("gap");
    return board;
}

TSlideBoard ReadTiles(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("tiles");
    TSlideBoard board = ReadBoard(answer);
    const std::vector<std::string> cell = SplitAnswerField(answer.Text("cell"), ',');
    if (cell.size() == 2) {
        board.w = std::atoi(cell[0].c_str());
        board.h = std::atoi(cell[1].c_str());
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 9)
            continue;
        TPiece p;
        p.index = std::atoi(f[0].c_str());
        p.mutex = std::atoi(f[1].c_str());
        p.x = Round(f[2]);
        p.y = Round(f[3]);
        p.nx = Round(f[4]);
        p.ny = Round(f[5]);
        p.target = f[6] == "1";
        p.cx = AnswerNumber(f[7]);
        p.cy = AnswerNumber(f[8]);
        board.pieces.push_back(p);
    }
    return board;
}

TSlideBoard ReadBlocks(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("blocks");
    TSlideBoard board = ReadBoard(answer);
    const std::vector<std::string> grid = SplitAnswerField(answer.Text("grid"), ',');
    if (grid.size() != 4)
        return board;
    const float gx = AnswerNumber(grid[0]), gy = AnswerNumber(grid[1]);
    board.w = std::atoi(grid[2].c_str());
    board.h = std::atoi(grid[3].c_str());
    if (board.w < 1 || board.h < 1)
        return board;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 10)
            continue;
        TPiece p;
        p.index = std::atoi(f[0].c_str());
        p.mutex = std::atoi(f[1].c_str());
        p.x = static_cast<int>(std::lround((AnswerNumber(f[2]) - gx) / static_cast<float>(board.w)));
        p.y = static_cast<int>(std::lround((AnswerNumber(f[3]) - gy) / static_cast<float>(board.h)));
        p.columns = std::atoi(f[4].c_str());
        p.rows = std::atoi(f[5].c_str());
        p.nx = std::atoi(f[6].c_str());
        p.ny = std::atoi(f[7].c_str());
        p.target = p.mutex == 2000;
        p.cx = AnswerNumber(f[8]);
        p.cy = AnswerNumber(f[9]);
        board.pieces.push_back(p);
    }
    return board;
}

// The places of every piece, x and y in turn.
using TPlaces = std::vector<int>;

TPlaces PlacesOf(const TSlideBoard& board)
{
    TPlaces places;
    for (const TPiece& p : board.pieces) {
        places.push_back(p.x);
        places.push_back(p.y);
    }
    return places;
}

// The move of piece `i` into the gap as the game takes it: the places after it, or none.
using TRule = std::optional<TPlaces> (*)(const TSlideBoard&, const TPlaces&, size_t, size_t);

std::optional<TPlaces> TileMove(const TSlideBoard& board, const TPlaces& at, size_t i, size_t gap)
{
    const int x = at[i * 2], y = at[i * 2 + 1], gx = at[gap * 2], gy = at[gap * 2 + 1];
    if (!((x == gx && std::abs(y - gy) <= board.h) || (y == gy && std::abs(x - gx) <= board.w)))
        return std::nullopt;
    TPlaces next = at;
    std::swap(next[i * 2], next[gap * 2]);
    std::swap(next[i * 2 + 1], next[gap * 2 + 1]);
    return next;
}

std::optional<TPlaces> BlockMove(const TSlideBoard& board, const TPlaces& at, size_t i, size_t gap)
{
    const TPiece& b = board.pieces[i];
    const TPiece& g = board.pieces[gap];
    const int bx = at[i * 2], by = at[i * 2 + 1], gx = at[gap * 2], gy = at[gap * 2 + 1];
    TPlaces next = at;
    const auto put = [&](int nbx, int nby, int ngx, int ngy) {
        next[i * 2] = nbx;
        next[i * 2 + 1] = nby;
        next[gap * 2] = ngx;
        next[gap * 2 + 1] = ngy;
        return std::optional<TPlaces>(next);
    };
    if (by == gy) {
        if (b.rows != g.rows)
            return std::nullopt;
        if (bx > gx)
            return bx - gx <= 1 ? put(gx, gy, bx + b.columns - 1, by) : std::nullopt;
        return gx - bx <= b.columns ? put(bx + g.columns, by, bx, by) : std::nullopt;
    }
    if (bx == gx) {
        if (b.columns != g.columns)
            return std::nullopt;
        if (by > gy)
            return by - gy <= 1 ? put(gx, gy, bx, by + b.rows - 1) : std::nullopt;
        return gy - by <= b.rows ? put(bx, by + g.rows, bx, by) : std::nullopt;
    }
    return std::nullopt;
}

bool Home(const TSlideBoard& board, const TPlaces& at, int within)
{
    for (size_t i = 0; i < board.pieces.size(); ++i)
        if (board.pieces[i].target && (std::abs(at[i * 2] - board.pieces[i].nx) >= within || std::abs(at[i * 2 + 1] - board.pieces[i].ny) >= within))
            return false;
    return true;
}

// The piece whose click starts the shortest run home, breadth first; -1 when none is found.
int FirstMove(const TSlideBoard& board, TRule rule, int within)
{
    const int gapAt = board.GapAt();
    if (gapAt < 0)
        return -1;
    const size_t gap = static_cast<size_t>(gapAt);
    const TPlaces start = PlacesOf(board);
    std::map<TPlaces, int> first;
    std::queue<TPlaces> open;
    first[start] = -1;
    open.push(start);
    while (!open.empty() && first.size() < kMostStates) {
        const TPlaces at = open.front();
        open.pop();
        for (size_t i = 0; i < board.pieces.size(); ++i) {
            if (i == gap)
                continue;
            const std::optional<TPlaces> next = rule(board, at, i, gap);
            if (!next || first.count(*next))
                continue;
            const int move = first[at] < 0 ? static_cast<int>(i) : first[at];
            if (Home(board, *next, within))
                return move;
            first[*next] = move;
            open.push(*next);
        }
    }
    return -1;
}

} // namespace
} // namespace tiles_solvers

namespace {

bool PlayBoard(IGameController& game, std::string* why, const char* what, tiles_solvers::TSlideBoard (*read)(IGameController&),
               tiles_solvers::TRule rule, int within, bool gapWins)
{
    using namespace tiles_solvers;
    TMovesPlayer player;
    player.what = what;
    player.most = 200;
    player.look = [&] {
        const TSlideBoard board = read(game);
        TMovesBoard look;
        look.solved = board.solved;
        look.idle = board.open && !board.busy && board.phase == 0;
        return look;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TSlideBoard board = read(game);
        const TPlaces at = PlacesOf(board);
        if (Home(board, at, within)) {
            // Home but not won (a start already home): the gap onto itself ends a glide there.
            const int gap = board.GapAt();
            if (!gapWins || gap < 0)
                return {};
            return {{board.pieces[static_cast<size_t>(gap)].cx, board.pieces[static_cast<size_t>(gap)].cy}};
        }
        const int move = FirstMove(board, rule, within);
        if (move < 0)
            return {};
        const TPiece& p = board.pieces[static_cast<size_t>(move)];
        return {{p.cx, p.cy}};
    };
    return player.Play(game, why);
}

} // namespace

// The sliding tiles (type 162): each move the click on the tile that starts the shortest run
// of glides to every target within 2 pixels.
bool SolveSlidingTiles(IGameController& game, std::string* why)
{
    return PlayBoard(game, why, "the sliding tiles", tiles_solvers::ReadTiles, tiles_solvers::TileMove, 2, true);
}

// The sliding blocks (type 165): each move the click on the block that starts the shortest run
// of slides that brings every key block onto its cell.
bool SolveSlidingBlocks(IGameController& game, std::string* why)
{
    return PlayBoard(game, why, "the sliding blocks", tiles_solvers::ReadBlocks, tiles_solvers::BlockMove, 1, false);
}

namespace tiles_solvers {
namespace {

constexpr float kReach = 300.0f;
constexpr float kPi = 3.14159265f;
constexpr int kSettings = 16;

struct TTabletop
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    float bx = 0.0f, by = 0.0f;
    float cx = 0.0f, cy = 0.0f;
    float angle = 0.0f;
    float speed = 0.0f;
    // The hole's rectangle (design units) and the ball's half size.
    float hole[4] = {0, 0, 0, 0};
    float half = 0.0f;
    // The board's press point.
    float px = 0.0f, py = 0.0f;
    // The walker's grid: '0' closed, '1' open, '2' on the goal.
    int columns = 0, rows = 0;
    float gx = 0.0f, gy = 0.0f, cell = 0.0f;
    std::string free;
    // The grid cell nearest a point; -1 outside the grid.
    int CellAt(float x, float y) const
    {
        if (!(cell > 0.0f))
            return -1;
        const int c = static_cast<int>(std::lround((x - gx) / cell));
        const int r = static_cast<int>(std::lround((y - gy) / cell));
        return c < 0 || r < 0 || c >= columns || r >= rows ? -1 : r * columns + c;
    }
    char At(float x, float y) const
    {
        const int i = CellAt(x, y);
        return i < 0 ? '0' : free[static_cast<size_t>(i)];
    }
    bool InHole(float x, float y) const
    {
        return x + half > hole[0] && x - half < hole[2] && y + half > hole[1] && y - half < hole[3];
    }
};

bool Pair(const std::string& text, float& x, float& y, char by = ',')
{
    const std::vector<std::string> f = SplitAnswerField(text, by);
    if (f.size() != 2)
        return false;
    x = AnswerNumber(f[0]);
    y = AnswerNumber(f[1]);
    return true;
}

TTabletop ReadTabletop(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("tabletop");
    TTabletop t;
    t.open = answer.Int("open") == 1;
    t.solved = answer.Int("solved") == 1;
    t.phase = answer.Int("phase");
    Pair(answer.Text("ball"), t.bx, t.by);
    Pair(answer.Text("centre"), t.cx, t.cy);
    Pair(answer.Text("board"), t.px, t.py, ':');
    t.angle = AnswerNumber(answer.Text("angle"));
    t.speed = AnswerNumber(answer.Text("speed"));
    t.half = AnswerNumber(answer.Text("half"));
    const std::vector<std::string> hole = SplitAnswerField(answer.Text("hole"), ',');
    for (size_t i = 0; i < 4 && hole.size() == 4; ++i)
        t.hole[i] = AnswerNumber(hole[i]);
    const std::vector<std::string> grid = SplitAnswerField(answer.Text("grid"), ',');
    if (grid.size() == 5) {
        t.columns = std::atoi(grid[0].c_str());
        t.rows = std::atoi(grid[1].c_str());
        t.gx = AnswerNumber(grid[2]);
        t.gy = AnswerNumber(grid[3]);
        t.cell = AnswerNumber(grid[4]);
    }
    t.free = answer.Text("free");
    if (t.free.size() != static_cast<size_t>(t.columns) * static_cast<size_t>(t.rows))
        t.columns = t.rows = 0;
    return t;
}

// Grid steps from each open cell to the goal's cells ('2'), breadth first; -1 for none.
std::vector<int> GoalDistances(const TTabletop& t)
{
    std::vector<int> far(t.free.size(), -1);
    std::queue<int> open;
    for (size_t i = 0; i < t.free.size(); ++i)
        if (t.free[i] == '2') {
            far[i] = 0;
            open.push(static_cast<int>(i));
        }
    while (!open.empty()) {
        const int i = open.front();
        open.pop();
        const int c = i % t.columns, r = i / t.columns;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
            const int nc = c + s[0], nr = r + s[1];
            if (nc < 0 || nr < 0 || nc >= t.columns || nr >= t.rows)
                continue;
            const size_t n = static_cast<size_t>(nr * t.columns + nc);
            if (t.free[n] == '0' || far[n] >= 0)
                continue;
            far[n] = far[static_cast<size_t>(i)] + 1;
            open.push(static_cast<int>(n));
        }
    }
    return far;
}

// Where the ball comes to rest with the low point at `angle` as the game rolls it (the whole
// move, else along x, else along y, on the grid's open cells): its distance to the goal, 0 on
// it, -1 when it falls into the hole or rests where no way leads on.
int RestOf(const TTabletop& t, const std::vector<int>& far, float angle)
{
    const float lx = t.cx + kReach * std::cos(angle), ly = t.cy + kReach * std::sin(angle);
    float x = t.bx, y = t.by;
    // Steps of 2 pixels: finer than the grid, coarse enough to be quick.
    const float s = 2.0f;
    for (int step = 0; step < 4000; ++step) {
        if (t.InHole(x, y))
            return -1;
        if (t.At(x, y) == '2')
            return 0;
        float dx = x - lx, dy = y - ly;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 0.0f))
            break;
        dx /= length;
        dy /= length;
        const float tries[3][2] = {{x - dx * s, y - dy * s}, {x - dx * s, y}, {x, y - dy * s}};
        bool moved = false;
        for (const auto& to : tries) {
            if (t.InHole(to[0], to[1]))
                return -1;
            // A closed cell stops the ball only where it enters one: the grid's cells are
            // coarser than the ball's true place, which may round onto a closed one.
            const bool enters = t.CellAt(to[0], to[1]) != t.CellAt(x, y);
            if ((!enters || t.At(to[0], to[1]) != '0') && (std::fabs(to[0] - x) + std::fabs(to[1] - y)) > 0.001f) {
                x = to[0];
                y = to[1];
                moved = true;
                break;
            }
        }
        if (!moved)
            break;
    }
    // The nearest open cell's way to the goal (the place may round onto a closed one).
    int best = -1;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int i = t.CellAt(x + static_cast<float>(dx) * t.cell, y + static_cast<float>(dy) * t.cell);
            if (i >= 0 && far[static_cast<size_t>(i)] >= 0 && (best < 0 || far[static_cast<size_t>(i)] < best))
                best = far[static_cast<size_t>(i)];
        }
    return best;
}

} // namespace
} // namespace tiles_solvers

// The turning board (type 203): each time the ball rests, the board is turned (held on it and
// dragged round its centre in small steps) to the one of sixteen settings of the low point
// under which the ball, rolled on the walls' grid as the game rolls it, comes to rest nearest
// the goal without touching the hole; then the ball is left to roll until it rests again.
bool SolveTurningBoard(IGameController& game, std::string* why)
{
    using namespace tiles_solvers;
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played) || ReadTabletop(game).solved; };
    if (!WaitFor(game, "the turning board taking input", [&] { return ended() || ReadTabletop(game).open; }, why))
        return false;
    for (int turn = 0; turn < 40; ++turn) {
        if (ended())
            return true;
        // At rest: the ball stands still between two looks.
        TTabletop before = ReadTabletop(game);
        bool rests = false;
        for (int look = 0; look < 200 && !rests && !ended(); ++look) {
            game.Settle();
            const TTabletop now = ReadTabletop(game);
            rests = std::fabs(now.bx - before.bx) < 0.01f && std::fabs(now.by - before.by) < 0.01f;
            before = now;
        }
        if (ended())
            return true;
        const TTabletop t = ReadTabletop(game);
        if (!rests || t.columns == 0) {
            *why = game.Failure(rests ? "the turning board's grid of walls" : "the ball at rest");
            return false;
        }
        const std::vector<int> far = GoalDistances(t);
        int best = -1;
        float bestAngle = 0.0f;
        for (int k = 0; k < kSettings; ++k) {
            const float angle = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(kSettings);
            const int rest = RestOf(t, far, angle);
            if (rest >= 0 && (best < 0 || rest < best)) {
                best = rest;
                bestAngle = angle;
            }
        }
        if (best < 0) {
            *why = game.Failure("a turn of the board that rolls the ball on toward the goal");
            return false;
        }
        // Turned the shorter way, the pointer going round the centre in steps of a tenth of a
        // quarter turn.
        float turnBy = bestAngle - t.angle;
        while (turnBy > kPi)
            turnBy -= 2.0f * kPi;
        while (turnBy < -kPi)
            turnBy += 2.0f * kPi;
        const float from = std::atan2(t.py - t.cy, t.px - t.cx);
        const float radius = std::hypot(t.px - t.cx, t.py - t.cy);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turnBy) / (kPi / 20.0f))));
        game.MoveTo(t.px, t.py);
        game.Settle();
        game.Button(true);
        game.Settle();
        for (int i = 1; i <= steps; ++i) {
            const float a = from + turnBy * static_cast<float>(i) / static_cast<float>(steps);
            game.MoveTo(t.cx + radius * std::cos(a), t.cy + radius * std::sin(a));
            game.Settle();
        }
        game.Button(false);
        game.Settle();
    }
    if (ended())
        return true;
    *why = game.Failure("the ball on the goal within 40 turns of the board");
    return false;
}
