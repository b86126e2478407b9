#include "support/PickSwapSolvers.h"

#include "support/TMovesPlayer.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace pick_swap_solvers {
namespace {

// What the moves' loop reads of a board whose first pick, held, is let go by a press on it again.
template <class Piece>
TMovesBoard BoardWithPick(bool idle, bool solved, int selected, const std::vector<Piece>& pieces)
{
    TMovesBoard moves{idle, solved, selected >= 0};
    for (const Piece& p : pieces)
        if (p.index == selected)
            moves.dropX = p.cx, moves.dropY = p.cy;
    return moves;
}

// A piece as the column swap tells it: where a press reaches it, its column, its place on the
// design screen and its x on the field.
struct TPiece
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    float fieldX = 0.0f;
};

struct TColumns
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int selected = -1;
    float step = 0.0f;
    int columns = 0;
    std::vector<TPiece> pieces;
};

TColumns ReadColumns(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("columns");
    TColumns board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    board.selected = answer.Int("selected");
    board.step = AnswerNumber(answer.Text("step"));
    board.columns = answer.Int("columns");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 7)
            board.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                    AnswerNumber(f[4]), AnswerNumber(f[5]), AnswerNumber(f[6])});
    }
    return board;
}

// The game's column test over the pieces' places: state[k] is the column of the piece on place k.
bool Gathered(const TColumns& board, const std::vector<int>& state)
{
    if (board.columns <= 0)
        return true;
    std::set<int> present(state.begin(), state.end());
    float last = 0.0f;
    for (const int column : present) {
        if (column < 1 || column > board.columns)
            continue;
        float x = 0.0f;
        for (size_t k = 0; k < state.size(); ++k) {
            if (state[k] != column)
                continue;
            const float at = board.pieces[k].fieldX;
            if (x == 0.0f) {
                x = at;
                if (x < last)
                    return false;
                last = x;
            } else if (at != x)
                return false;
        }
    }
    return true;
}

// The shortest run of swaps to a gathered board from `start`, the first swap taken from `first`
// (all swaps when empty); empty when none is needed or none reaches it.
std::vector<std::pair<int, int>> Plan(const TColumns& board, const std::vector<std::pair<int, int>>& swaps,
                                      const std::vector<int>& start)
{
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<int, int>>> from;
    std::queue<std::vector<int>> open;
    from[start] = {{}, {-1, -1}};
    open.push(start);
    while (!open.empty() && from.size() < 200000) {
        const std::vector<int> state = open.front();
        open.pop();
        if (Gathered(board, state)) {
            std::vector<std::pair<int, int>> moves;
            for (std::vector<int> s = state; s != start; s = from[s].first)
                moves.insert(moves.begin(), from[s].second);
            return moves;
        }
        for (const auto& [a, b] : swaps) {
            if (state[static_cast<size_t>(a)] == state[static_cast<size_t>(b)])
                continue;
            std::vector<int> next = state;
            std::swap(next[static_cast<size_t>(a)], next[static_cast<size_t>(b)]);
            if (from.emplace(next, std::make_pair(state, std::make_pair(a, b))).second)
                open.push(next);
        }
    }
    return {};
}

// The next swap's presses: the shortest run's first swap; with a piece already chosen (the
// game keeps it chosen when pressed again), the swap of that piece that leaves the shortest run.
std::vector<std::pair<float, float>> NextColumnSwap(const TColumns& board)
{
    const size_t n = board.pieces.size();
    std::vector<int> state;
    for (const TPiece& p : board.pieces)
        state.push_back(p.mutex);
    if (Gathered(board, state))
        return {};
    std::vector<std::pair<int, int>> swaps;
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            if (!(std::hypot(board.pieces[a].x - board.pieces[b].x, board.pieces[a].y - board.pieces[b].y) > board.step))
                swaps.push_back({static_cast<int>(a), static_cast<int>(b)});
    const auto pressOf = [&](int k) { return std::make_pair(board.pieces[static_cast<size_t>(k)].cx, board.pieces[static_cast<size_t>(k)].cy); };
    int chosen = -1;
    for (size_t k = 0; k < n; ++k)
        if (board.pieces[k].index == board.selected)
            chosen = static_cast<int>(k);
    if (chosen >= 0) {
        size_t best = SIZE_MAX;
        int partner = -1;
        for (const auto& [a, b] : swaps) {
            if (a != chosen && b != chosen)
                continue;
            std::vector<int> next = state;
            std::swap(next[static_cast<size_t>(a)], next[static_cast<size_t>(b)]);
            const size_t left = Gathered(board, next) ? 0 : Plan(board, swaps, next).size();
            if ((left > 0 || Gathered(board, next)) && left < best) {
                best = left;
                partner = a == chosen ? b : a;
            }
        }
        if (partner >= 0)
            return {pressOf(partner)};
    }
    const std::vector<std::pair<int, int>> plan = Plan(board, swaps, state);
    if (plan.empty())
        return {};
    return {pressOf(plan.front().first), pressOf(plan.front().second)};
}

// A piece of the neighbour swap: its list place, where a press reaches it, its pair number, its
// place and its target points on the design screen.
struct TNeighbour
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::pair<float, float>> points;
};

struct TNeighbours
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int selected = -1;
    bool targets = false;
    std::vector<TNeighbour> pieces;
};

TNeighbours ReadNeighbours(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("neighbours");
    TNeighbours board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    board.selected = answer.Int("selected");
    board.targets = answer.Int("targets") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 7)
            continue;
        TNeighbour piece{std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                         AnswerNumber(f[4]), AnswerNumber(f[5]), {}};
        if (f[6] != "-")
            for (const std::string& p : SplitAnswerField(f[6], '+')) {
                const std::vector<std::string> xy = SplitAnswerField(p, ':');
                if (xy.size() == 2)
                    piece.points.push_back({AnswerNumber(xy[0]), AnswerNumber(xy[1])});
            }
        board.pieces.push_back(piece);
    }
    return board;
}

// The next swap of list neighbours, as a bubble sort of the pieces by the list place each wants:
// its pair's places, or the place whose slot holds one of its target points.
std::vector<std::pair<float, float>> NextNeighbourSwap(const TNeighbours& board)
{
    const size_t n = board.pieces.size();
    std::vector<int> key(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const TNeighbour& p = board.pieces[i];
        if (!board.targets) {
            key[i] = p.mutex;
            continue;
        }
        key[i] = INT32_MAX;
        for (size_t j = 0; j < n; ++j)
            for (const auto& [x, y] : p.points)
                if (std::hypot(board.pieces[j].x - x, board.pieces[j].y - y) < 2.0f)
                    key[i] = std::min(key[i], board.pieces[j].index);
    }
    for (size_t i = 0; i + 1 < n; ++i)
        if (board.pieces[i + 1].index == board.pieces[i].index + 1 && key[i] > key[i + 1])
            return {{board.pieces[i].cx, board.pieces[i].cy}, {board.pieces[i + 1].cx, board.pieces[i + 1].cy}};
    return {};
}

// A counter: where a press reaches it, its place and its goal on the design screen, and how
// near its goal counts as placed.
struct TCounter
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
    float tolerance = 0.0f;
};

struct TCounters
{
    bool open = false;
    bool solved = false;
    bool busy = false;
    int selected = -1;
    std::vector<TCounter> counters;
};

TCounters ReadCounters(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("counters");
    TCounters board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.busy = answer.Int("swapping") == 1 || answer.Int("pressing") == 1;
    board.selected = answer.Int("selected");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 8)
            board.counters.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                                      AnswerNumber(f[4]), AnswerNumber(f[5]), AnswerNumber(f[6]), AnswerNumber(f[7])});
    }
    return board;
}

// The next swap: the first counter off its goal and the counter standing nearest that goal.
std::vector<std::pair<float, float>> NextCounterSwap(const TCounters& board)
{
    for (const TCounter& c : board.counters) {
        if (std::hypot(c.x - c.nx, c.y - c.ny) <= c.tolerance)
            continue;
        const TCounter* there = nullptr;
        for (const TCounter& o : board.counters)
            if (o.index != c.index &&
                (!there || std::hypot(o.x - c.nx, o.y - c.ny) < std::hypot(there->x - c.nx, there->y - c.ny)))
                there = &o;
        if (there)
            return {{c.cx, c.cy}, {there->cx, there->cy}};
    }
    return {};
}

} // namespace
} // namespace pick_swap_solvers

// The column swap (type 61): the shortest run of swaps of pieces within reach, planned afresh
// before each from the places shown, each a press on both pieces.
bool SolveSwapColumns(IGameController& game, std::string* why)
{
    using namespace pick_swap_solvers;
    TMovesPlayer player;
    player.what = "the columns";
    player.look = [&] {
        const TColumns board = ReadColumns(game);
        return TMovesBoard{board.open && board.phase == 0, board.solved, false};
    };
    player.next = [&] { return NextColumnSwap(ReadColumns(game)); };
    return player.Play(game, why);
}

// The neighbour swap (type 59): a bubble sort of the list, each exchange a press on a piece and
// one on its neighbour; a piece left chosen is pressed again, which drops it.
bool SolveNeighbourSwaps(IGameController& game, std::string* why)
{
    using namespace pick_swap_solvers;
    TMovesPlayer player;
    player.what = "the neighbours";
    player.look = [&] {
        const TNeighbours board = ReadNeighbours(game);
        return BoardWithPick(board.open && board.phase == 0, board.solved, board.selected, board.pieces);
    };
    player.next = [&] { return NextNeighbourSwap(ReadNeighbours(game)); };
    return player.Play(game, why);
}

// The swapped counters (type 24): each counter off its goal swapped with the one standing there,
// a press on each; a counter left selected is pressed again, which drops it.
bool SolveSwapCounters(IGameController& game, std::string* why)
{
    using namespace pick_swap_solvers;
    TMovesPlayer player;
    player.what = "the counters";
    player.look = [&] {
        const TCounters board = ReadCounters(game);
        return BoardWithPick(board.open && !board.busy, board.solved, board.selected, board.counters);
    };
    player.next = [&] { return NextCounterSwap(ReadCounters(game)); };
    return player.Play(game, why);
}
