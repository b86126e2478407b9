#include "support/SwapcSolvers.h"

#include "support/TMovesPlayer.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace swapc_solvers {
namespace {

constexpr int kIdle = 0;
constexpr int kLineCells = 9;

struct TArrow
{
    float cx = 0.0f;
    float cy = 0.0f;
    int kind = 0;
    int line = 0;
};

// A tile's cell and its goal's, or -1 off the grid.
struct TTile
{
    int col = -1;
    int row = -1;
    int goalCol = -1;
    int goalRow = -1;
};

struct TShifts
{
    bool open = false;
    bool solved = false;
    bool busy = false;
    int phase = 0;
    std::vector<TArrow> arrows;
    std::vector<TTile> tiles;
};

// The cell of a coordinate on the grid; -1 off the exact grid.
int CellOf(float v, float origin, float size)
{
    if (!(size > 0.0f))
        return -1;
    const float cell = (v - origin) / size;
    const float whole = std::floor(cell);
    if (whole != cell || cell < 0.0f || cell >= static_cast<float>(kLineCells))
        return -1;
    return static_cast<int>(whole);
}

TShifts Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("shifts");
    TShifts shifts;
    shifts.open = answer.Int("open") == 1;
    shifts.solved = answer.Int("solved") == 1;
    shifts.busy = answer.Int("busy") == 1;
    shifts.phase = answer.Int("phase");
    const std::vector<std::string> grid = SplitAnswerField(answer.Text("grid"), ',');
    if (grid.size() < 4)
        return shifts;
    const float ox = AnswerNumber(grid[0]), oy = AnswerNumber(grid[1]);
    const float w = AnswerNumber(grid[2]), h = AnswerNumber(grid[3]);
    for (int i = 0; i < answer.Int("buttons"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("b", i)), ',');
        if (f.size() >= 5)
            shifts.arrows.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()), std::atoi(f[4].c_str())});
    }
    for (int i = 0; i < answer.Int("tiles"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("t", i)), ',');
        if (f.size() >= 5)
            shifts.tiles.push_back({CellOf(AnswerNumber(f[1]), ox, w), CellOf(AnswerNumber(f[2]), oy, h),
                                    CellOf(AnswerNumber(f[3]), ox, w), CellOf(AnswerNumber(f[4]), oy, h)});
    }
    return shifts;
}

// The tiles' cells, col and row for each tile.
using TCells = std::vector<int>;

// One arrow's shift of the cells as the game makes it: the tiles on the line whose cells run
// without a gap from 0 turn one cell round; nothing moves otherwise.
bool Shift(TCells& cells, const TArrow& arrow)
{
    const bool column = arrow.kind == 300 || arrow.kind == 301;
    const bool smaller = arrow.kind == 300 || arrow.kind == 310;
    std::vector<int> at(kLineCells, -1);
    int last = -1;
    for (size_t t = 0; t * 2 < cells.size(); ++t) {
        const int col = cells[t * 2], row = cells[t * 2 + 1];
        if (col < 0 || row < 0 || (column ? col : row) != arrow.line)
            continue;
        const int i = column ? row : col;
        at[static_cast<size_t>(i)] = static_cast<int>(t);
        last = i > last ? i : last;
    }
    if (last < 0)
        return false;
    for (int i = 0; i <= last; ++i)
        if (at[static_cast<size_t>(i)] < 0)
            return false;
    for (int i = 0; i <= last; ++i) {
        const size_t t = static_cast<size_t>(at[static_cast<size_t>(i)]);
        const int moved = smaller ? (i == 0 ? last : i - 1) : (i == last ? 0 : i + 1);
        cells[t * 2 + (column ? 1 : 0)] = moved;
    }
    return true;
}

// The first arrow of the shortest run home, breadth first; -1 when home or none is found.
int FirstArrow(const TShifts& shifts)
{
    TCells start, goal;
    for (const TTile& t : shifts.tiles) {
        start.push_back(t.col);
        start.push_back(t.row);
        goal.push_back(t.goalCol);
        goal.push_back(t.goalRow);
    }
    if (start == goal)
        return -1;
    std::map<TCells, int> first;
    std::queue<TCells> open;
    first[start] = -1;
    open.push(start);
    while (!open.empty() && first.size() < 300000) {
        const TCells cells = open.front();
        open.pop();
        for (size_t a = 0; a < shifts.arrows.size(); ++a) {
            TCells next = cells;
            if (!Shift(next, shifts.arrows[a]) || first.count(next))
                continue;
            const int press = first[cells] < 0 ? static_cast<int>(a) : first[cells];
            if (next == goal)
                return press;
            first[next] = press;
            open.push(next);
        }
    }
    return -1;
}

// The magic rows: the tables as rows of cells, and where a press reaches each tile by id.
struct TSquare
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int phase = 0;
    int sum = 0;
    std::vector<std::vector<int>> ids;
    std::vector<std::vector<int>> numbers;
    std::map<int, std::pair<float, float>> clicks;
};

std::vector<std::vector<int>> ReadTable(const std::string& text)
{
    std::vector<std::vector<int>> rows;
    if (text == "-")
        return rows;
    for (const std::string& row : SplitAnswerField(text, '/')) {
        rows.emplace_back();
        for (const std::string& cell : SplitAnswerField(row, '|'))
            rows.back().push_back(std::atoi(cell.c_str()));
    }
    return rows;
}

TSquare ReadSquare(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("square");
    TSquare square;
    square.open = answer.Int("open") == 1;
    square.ready = answer.Int("ready") == 1;
    square.solved = answer.Int("solved") == 1;
    square.phase = answer.Int("phase");
    square.sum = answer.Int("sum");
    square.ids = ReadTable(answer.Text("ids"));
    square.numbers = ReadTable(answer.Text("numbers"));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 4)
            square.clicks[std::atoi(f[1].c_str())] = {AnswerNumber(f[2]), AnswerNumber(f[3])};
    }
    return square;
}

int CellOf(const std::vector<std::vector<int>>& table, int x, int y, int outside)
{
    if (y < 0 || static_cast<size_t>(y) >= table.size() || x < 0 || static_cast<size_t>(x) >= table[static_cast<size_t>(y)].size())
        return outside;
    return table[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

// The eight lines of the middle block add up, each cell counting the number of its tile.
bool IsMagic(const TSquare& square, const std::vector<std::vector<int>>& numbers)
{
    static const int kLines[8][3][2] = {
        {{1, 1}, {2, 1}, {3, 1}}, {{1, 2}, {2, 2}, {3, 2}}, {{1, 3}, {2, 3}, {3, 3}}, {{1, 1}, {1, 2}, {1, 3}},
        {{2, 1}, {2, 2}, {2, 3}}, {{3, 1}, {3, 2}, {3, 3}}, {{1, 1}, {2, 2}, {3, 3}}, {{1, 3}, {2, 2}, {3, 1}},
    };
    for (const auto& line : kLines) {
        int sum = 0;
        for (const auto& cell : line)
            if (square.clicks.count(CellOf(square.ids, cell[0], cell[1], 0)))
                sum += CellOf(numbers, cell[0], cell[1], -1);
        if (sum != square.sum)
            return false;
    }
    return true;
}

// Row y's numbers turned left `r` cells.
std::vector<int> TurnedLeft(const std::vector<int>& row, size_t r)
{
    std::vector<int> out(row.size());
    for (size_t x = 0; x < row.size(); ++x)
        out[x] = row[(x + r) % row.size()];
    return out;
}

// The press that starts the fewest turns of the inner rows 1 to 3 to a magic block: a tile of
// that row left of column 2 to turn it left, from column 2 on to turn it right. None when no
// turn of those rows makes one.
std::optional<std::pair<float, float>> NextPress(const TSquare& square)
{
    const size_t h = square.ids.size();
    if (h < 5 || square.numbers.size() < 4)
        return std::nullopt;
    const size_t v = square.numbers[1].size();
    if (v == 0)
        return std::nullopt;
    int best = -1;
    size_t bestTurns[3] = {0, 0, 0};
    size_t turns[3];
    for (turns[0] = 0; turns[0] < v; ++turns[0])
        for (turns[1] = 0; turns[1] < v; ++turns[1])
            for (turns[2] = 0; turns[2] < v; ++turns[2]) {
                std::vector<std::vector<int>> numbers = square.numbers;
                int cost = 0;
                for (size_t r = 0; r < 3; ++r) {
                    numbers[r + 1] = TurnedLeft(numbers[r + 1], turns[r]);
                    cost += static_cast<int>(std::min(turns[r], v - turns[r]));
                }
                if ((best < 0 || cost < best) && IsMagic(square, numbers)) {
                    best = cost;
                    std::copy(turns, turns + 3, bestTurns);
                }
            }
    if (best < 0)
        return std::nullopt;
    // Already magic but not won: the test runs after a press only, so turn row 1 and back.
    int row = 1;
    bool left = true;
    for (size_t r = 0; r < 3; ++r)
        if (bestTurns[r] != 0) {
            row = static_cast<int>(r) + 1;
            left = bestTurns[r] <= v - bestTurns[r];
            break;
        }
    const std::vector<int>& ids = square.ids[static_cast<size_t>(row)];
    for (size_t x = 0; x < ids.size(); ++x)
        if ((x < 2) == left && square.clicks.count(ids[x]))
            return square.clicks.at(ids[x]);
    return std::nullopt;
}

// The state swap's pieces: index, where a press reaches it, its value and its goal.
struct TGem
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    int value = 0;
    int need = 0;
};

struct TGems
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int phase = 0;
    int picked = -1;
    std::vector<TGem> gems;
};

TGems ReadGems(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("states");
    TGems gems;
    gems.open = answer.Int("open") == 1;
    gems.ready = answer.Int("ready") == 1;
    gems.solved = answer.Int("solved") == 1;
    gems.phase = answer.Int("phase");
    gems.picked = answer.Int("picked");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 5)
            gems.gems.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                 std::atoi(f[4].c_str())});
    }
    return gems;
}

} // namespace
} // namespace swapc_solvers

// The row and column shift (type 248): before each press, the shortest run of shifts home is
// searched from the tiles' cells as they rest, and its first arrow pressed.
bool SolveRowShift(IGameController& game, std::string* why)
{
    using namespace swapc_solvers;
    TMovesPlayer player;
    player.what = "the shifting grid";
    player.most = 40;
    player.look = [&] {
        const TShifts shifts = Read(game);
        return TMovesBoard{shifts.open && shifts.phase == kIdle && !shifts.busy, shifts.solved};
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TShifts shifts = Read(game);
        const int a = FirstArrow(shifts);
        if (a < 0)
            return {};
        const TArrow& arrow = shifts.arrows[static_cast<size_t>(a)];
        return {{arrow.cx, arrow.cy}};
    };
    return player.Play(game, why);
}

// The magic rows (type 180): before each press, the turns of the three inner rows that make the
// middle block magic with the fewest presses are searched, and the first press of them made
// (a tile of the row left of column 2 turns it left, else right); the columns are never slid.
bool SolveMagicRows(IGameController& game, std::string* why)
{
    using namespace swapc_solvers;
    TMovesPlayer player;
    player.what = "the magic rows";
    player.most = 40;
    player.look = [&] {
        const TSquare square = ReadSquare(game);
        return TMovesBoard{square.open && square.ready && square.phase == 0, square.solved};
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TSquare square = ReadSquare(game);
        if (square.phase != 0)
            return {};
        const std::optional<std::pair<float, float>> press = NextPress(square);
        if (!press)
            return {};
        return {*press};
    };
    return player.Play(game, why);
}

// The state swap (type 210): the first piece off its goal is exchanged with a piece holding the
// value it wants (one that wants this one's value first), two presses a move; a pick left over
// is let go first.
bool SolveStateSwap(IGameController& game, std::string* why)
{
    using namespace swapc_solvers;
    TMovesPlayer player;
    player.what = "the gems";
    player.most = 20;
    player.look = [&] {
        const TGems gems = ReadGems(game);
        TMovesBoard board{gems.open && gems.ready && gems.phase == 0, gems.solved};
        for (const TGem& g : gems.gems)
            if (g.index == gems.picked) {
                board.picked = true;
                board.dropX = g.cx;
                board.dropY = g.cy;
            }
        return board;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TGems gems = ReadGems(game);
        for (const TGem& a : gems.gems) {
            if (a.value == a.need)
                continue;
            const TGem* best = nullptr;
            for (const TGem& b : gems.gems)
                if (&b != &a && b.value == a.need && b.value != b.need && (!best || b.need == a.value))
                    best = &b;
            if (best)
                return {{a.cx, a.cy}, {best->cx, best->cy}};
        }
        return {};
    };
    return player.Play(game, why);
}
