#include "support/PictureTileSolvers.h"

#include "support/TMovesPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <unordered_set>
#include <queue>
#include <string>
#include <utility>
#include <vector>

namespace picture_tile_solvers {
namespace {

// A best-first search weighted toward the tiles' distances home: far from the shortest run, but
// quick on every board of sixteen tiles.
constexpr int kWeight = 4;
constexpr size_t kMostStates = 2000000;
// Looks at a board that did not change after a click before it counts as taking the next.
constexpr int kLooksUnchanged = 20;

int Distance(const std::vector<int>& order, int columns, int gap)
{
    int sum = 0;
    for (int cell = 0; cell < static_cast<int>(order.size()); ++cell) {
        const int tile = order[static_cast<size_t>(cell)];
        if (tile != gap)
            sum += std::abs(cell % columns - tile % columns) + std::abs(cell / columns - tile / columns);
    }
    return sum;
}

} // namespace
} // namespace picture_tile_solvers

std::vector<int> PlanSlides(const std::vector<int>& order, int columns, int rows, int gap)
{
    using namespace picture_tile_solvers;
    const int count = columns * rows;
    if (columns <= 0 || rows <= 0 || count > 16 || static_cast<int>(order.size()) != count)
        return {};
    // A board of up to sixteen tiles packed four bits a cell.
    const auto pack = [](const std::vector<int>& o) {
        std::uint64_t key = 0;
        for (size_t i = 0; i < o.size(); ++i)
            key |= static_cast<std::uint64_t>(o[i] & 15) << (4 * i);
        return key;
    };
    const auto gapCell = [&](const std::vector<int>& o) {
        return static_cast<int>(std::find(o.begin(), o.end(), gap) - o.begin());
    };
    if (gapCell(order) >= count)
        return {};
    struct TNode
    {
        std::vector<int> order;
        int steps;
        int parent; // index in `nodes`
        int clicked;
    };
    std::vector<TNode> nodes = {{order, 0, -1, -1}};
    std::unordered_set<std::uint64_t> seen = {pack(order)};
    using TOpen = std::pair<int, int>; // (score, node)
    std::priority_queue<TOpen, std::vector<TOpen>, std::greater<>> open;
    open.push({kWeight * Distance(order, columns, gap), 0});
    while (!open.empty() && seen.size() < kMostStates) {
        const int at = open.top().second;
        open.pop();
        const std::vector<int> here = nodes[static_cast<size_t>(at)].order;
        if (Distance(here, columns, gap) == 0) {
            std::vector<int> clicks;
            for (int k = at; nodes[static_cast<size_t>(k)].parent >= 0; k = nodes[static_cast<size_t>(k)].parent)
                clicks.push_back(nodes[static_cast<size_t>(k)].clicked);
            std::reverse(clicks.begin(), clicks.end());
            return clicks;
        }
        const int g = gapCell(here);
        const int next[4] = {g % columns > 0 ? g - 1 : -1, g % columns + 1 < columns ? g + 1 : -1, g - columns,
                             g + columns < count ? g + columns : -1};
        for (int cell : next) {
            if (cell < 0)
                continue;
            std::vector<int> moved = here;
            std::swap(moved[static_cast<size_t>(cell)], moved[static_cast<size_t>(g)]);
            if (!seen.insert(pack(moved)).second)
                continue;
            const int steps = nodes[static_cast<size_t>(at)].steps + 1;
            open.push({steps + kWeight * Distance(moved, columns, gap), static_cast<int>(nodes.size())});
            nodes.push_back({std::move(moved), steps, at, cell});
        }
    }
    return {};
}

namespace picture_tile_solvers {
namespace {

// The board as a solver sees it: the tile on each cell, the gap tile, and where a click on each
// cell lands.
struct TTileBoard
{
    bool open = false;
    bool solved = false;
    bool idle = false;
    int columns = 0;
    int rows = 0;
    int gap = -1;
    std::vector<int> order;
    std::vector<std::pair<float, float>> clicks;
};

// The sliding picture's "tiles": tK=X,Y,HX,HY,EMPTY,PICTURE, cells measured from tile 0's home.
TTileBoard ReadSlidingPicture(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("tiles");
    TTileBoard board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.idle = board.open && answer.Int("busy") == 0 && answer.Int("phase") == 0;
    board.columns = answer.Int("columns");
    board.rows = answer.Int("rows");
    const std::vector<std::string> cell = SplitAnswerField(answer.Text("cell"), ',');
    const int count = answer.Int("count");
    if (cell.size() != 2 || board.columns <= 0 || board.rows <= 0 || count != board.columns * board.rows)
        return board;
    const float w = AnswerNumber(cell[0]), h = AnswerNumber(cell[1]);
    std::vector<std::vector<float>> tiles;
    for (int k = 0; k < count; ++k) {
        std::vector<float> f;
        for (const std::string& field : SplitAnswerField(answer.Text(AnswerKey("t", k)), ','))
            f.push_back(AnswerNumber(field));
        if (f.size() < 6 || !(w > 0.0f) || !(h > 0.0f))
            return board;
        tiles.push_back(f);
        if (f[4] == 1.0f)
            board.gap = k;
    }
    const float x0 = tiles[0][2], y0 = tiles[0][3];
    board.order.assign(static_cast<size_t>(count), -1);
    board.clicks.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const int c = static_cast<int>(std::lround((tiles[static_cast<size_t>(k)][0] - x0) / w));
        const int r = static_cast<int>(std::lround((tiles[static_cast<size_t>(k)][1] - y0) / h));
        if (c < 0 || r < 0 || c >= board.columns || r >= board.rows)
            return board;
        const int at = r * board.columns + c;
        board.order[static_cast<size_t>(at)] = k;
        board.clicks[static_cast<size_t>(at)] = {x0 + w * (static_cast<float>(c) + 0.5f), y0 + h * (static_cast<float>(r) + 0.5f)};
    }
    return board;
}

// The sliding cells' "cells": cK=INDEX,PIECE,X,Y (X, Y the cell's middle); tile 15 the gap. The
// board takes a click whenever it shows one (a click lands at once), and counts as solved with
// every tile home.
TTileBoard ReadSlidingCells(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("cells");
    TTileBoard board;
    const int n = answer.Int("n");
    const int count = answer.Int("count");
    board.gap = 15;
    if (n <= 0 || count != n * n)
        return board;
    board.columns = board.rows = n;
    board.order.assign(static_cast<size_t>(count), -1);
    board.clicks.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("c", k)), ',');
        if (f.size() < 4)
            return board;
        const int index = std::atoi(f[0].c_str());
        if (index < 0 || index >= count)
            return board;
        board.order[static_cast<size_t>(index)] = std::atoi(f[1].c_str());
        board.clicks[static_cast<size_t>(index)] = {AnswerNumber(f[2]), AnswerNumber(f[3])};
    }
    board.open = board.idle = true;
    board.solved = Distance(board.order, n, board.gap) == 0 &&
                   std::find(board.order.begin(), board.order.end(), board.gap) != board.order.end();
    return board;
}

// Plays a sliding board: each move the click on the next cell of a plan, planned again when the
// board is not the one the plan expects (a restore, a Reset). After a click the board counts as
// taking the next once it has changed, or after some looks without a change (a click the game
// did not take).
bool PlaySlides(IGameController& game, std::string* why, const char* what, TTileBoard (*read)(IGameController&))
{
    std::vector<int> plan;
    std::vector<int> expected;
    size_t step = 0;
    TMovesPlayer player;
    player.what = what;
    player.most = 2000;
    std::vector<int> before;
    int unchanged = 0;
    player.look = [&] {
        const TTileBoard board = read(game);
        TMovesBoard look;
        look.solved = board.solved;
        look.idle = board.idle && (before.empty() || board.order != before || ++unchanged > kLooksUnchanged);
        return look;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TTileBoard board = read(game);
        if (board.order.empty() || board.gap < 0 || std::count(board.order.begin(), board.order.end(), -1) > 0)
            return {};
        if (board.order != expected || step >= plan.size()) {
            plan = PlanSlides(board.order, board.columns, board.rows, board.gap);
            step = 0;
        }
        if (step >= plan.size())
            return {};
        const int cell = plan[step++];
        before = board.order;
        unchanged = 0;
        // The board once that slide is made.
        expected = board.order;
        const int gapAt = static_cast<int>(std::find(expected.begin(), expected.end(), board.gap) - expected.begin());
        std::swap(expected[static_cast<size_t>(cell)], expected[static_cast<size_t>(gapAt)]);
        return {board.clicks[static_cast<size_t>(cell)]};
    };
    return player.Play(game, why);
}

} // namespace
} // namespace picture_tile_solvers

// The sliding picture (type 57): planned slides, one click on the tile beside the gap each.
bool SolveSlidingPicture(IGameController& game, std::string* why)
{
    return picture_tile_solvers::PlaySlides(game, why, "the sliding picture", picture_tile_solvers::ReadSlidingPicture);
}

// The sliding cells (type 10): planned slides, one click on the tile beside the gap each.
bool SolveSlidingCells(IGameController& game, std::string* why)
{
    return picture_tile_solvers::PlaySlides(game, why, "the sliding cells", picture_tile_solvers::ReadSlidingCells);
}

// The swapped picture (type 55): the first cell away from home and the cell holding its tile,
// pressed one after the other; a tile left chosen is pressed again to drop it.
bool SolveSwappedPicture(IGameController& game, std::string* why)
{
    struct TSwapBoard
    {
        bool solved = false;
        bool idle = false;
        int first = -1;
        std::vector<int> homes;
        std::vector<std::pair<float, float>> middles;
    };
    const auto read = [&game] {
        const TSolverAnswer answer = game.Ask("swaps");
        TSwapBoard board;
        board.solved = answer.Int("solved") == 1;
        board.idle = answer.Int("open") == 1 && answer.Int("busy") == 0 && answer.Int("phase") == 0;
        board.first = answer.Int("first");
        for (int k = 0; k < answer.Int("count"); ++k) {
            const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("c", k)), ',');
            if (f.size() < 4)
                return TSwapBoard{};
            board.homes.push_back(std::atoi(f[0].c_str()));
            board.middles.push_back({AnswerNumber(f[1]), AnswerNumber(f[2])});
        }
        return board;
    };
    const int played = game.State().Int("played");
    for (int move = 0; move < 400; ++move) {
        if (!WaitFor(game, "the swapped picture at rest", [&] { return GameEnded(game, played) || read().idle || read().solved; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TSwapBoard board = read();
        if (board.solved)
            return WaitFor(game, "the end of the swapped picture", [&] { return GameEnded(game, played); }, why);
        if (board.first >= 0 && board.first < static_cast<int>(board.middles.size())) {
            game.Click(board.middles[static_cast<size_t>(board.first)].first, board.middles[static_cast<size_t>(board.first)].second);
            continue;
        }
        size_t cell = 0;
        while (cell < board.homes.size() && board.homes[cell] == static_cast<int>(cell))
            ++cell;
        size_t other = 0;
        while (other < board.homes.size() && board.homes[other] != static_cast<int>(cell))
            ++other;
        if (cell >= board.homes.size() || other >= board.homes.size()) {
            *why = game.Failure("a tile of the swapped picture to trade");
            return false;
        }
        game.Click(board.middles[cell].first, board.middles[cell].second);
        game.Click(board.middles[other].first, board.middles[other].second);
    }
    *why = game.Failure("the end of the swapped picture within 400 moves");
    return false;
}
