#include "support/Match3Solvers.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace
{
struct TBoardCell
{
    int kind = -1;
    float x = 0.0f;
    float y = 0.0f;
};

std::vector<TBoardCell> Cells(const TSolverAnswer& board)
{
    std::vector<TBoardCell> cells(static_cast<size_t>(std::max(0, board.Int("count"))));
    for (size_t i = 0; i < cells.size(); ++i) {
        std::string key = "c";
        key += std::to_string(i);
        std::istringstream in(board.Text(key));
        std::string part;
        std::vector<std::string> parts;
        while (std::getline(in, part, ','))
            parts.push_back(part);
        if (parts.size() == 4)
            cells[i] = {std::atoi(parts[1].c_str()), static_cast<float>(std::atof(parts[2].c_str())),
                        static_cast<float>(std::atof(parts[3].c_str()))};
    }
    return cells;
}

bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}
} // namespace

bool SolveMatch3(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    // A board without a move waits for its restart offer, which may be withdrawn while a hint
    // shows and comes at most every 15 s; a swap whose click a page took (a stone is left
    // selected) is made again from the next hint.
    constexpr int kHintWaits = 4;
    constexpr int kMissedSwaps = 3;
    int missed = 0;
    for (int move = 0; move < 200; ++move) {
        if (Ended(game, played))
            return true;
        TSolverAnswer board;
        const std::string step = "a hint on the match-3 board (move " + std::to_string(move + 1) + ")";
        bool hinted = false;
        for (int wait = 0; wait < kHintWaits && !hinted; ++wait) {
            hinted = game.WaitUntil(step, [&] {
                if (Ended(game, played))
                    return true;
                board = game.Ask("match3");
                return board.Int("busy") == 0 && board.Int("hint") == 1;
            }, [&] { PassFlowScreens(game); });
            // A board with a click limit offers no replay when it has no move (one wait shows
            // it): a swap of two neighbouring stones stays there and uses a move, so the board
            // changes.
            if (!hinted && board.Int("limit") > 0)
                break;
        }
        const bool limitedWithoutMove = !hinted && !Ended(game, played) && board.Int("limit") > 0 && board.Int("busy") == 0;
        if (!hinted && !limitedWithoutMove) {
            *why = game.Failure(step) + " (board: busy=" + board.Text("busy") + " move=" + board.Text("move") + " drop=" + board.Text("drop") +
                   " phase=" + board.Text("phase") + " planned=" + board.Text("planned") + " hint=" + board.Text("hint") + " h0=" +
                   board.Text("h0") + " sel=" + board.Text("sel") + " clicks=" + board.Text("clicks") + ")";
            return false;
        }
        if (Ended(game, played))
            return true;
        const std::vector<TBoardCell> cells = Cells(board);
        int a = board.Int("h0");
        int b = board.Int("h1");
        if (limitedWithoutMove) {
            const int width = std::max(1, board.Int("w"));
            a = b = -1;
            for (size_t cell = 0; cell + 1 < cells.size() && a < 0; ++cell)
                if ((cell + 1) % static_cast<size_t>(width) != 0 && cells[cell].kind >= 0 && cells[cell + 1].kind >= 0) {
                    a = static_cast<int>(cell);
                    b = a + 1;
                }
        }
        if (a < 0 || b < 0 || static_cast<size_t>(a) >= cells.size() || static_cast<size_t>(b) >= cells.size()) {
            *why = game.Failure("a hint naming two cells of the board");
            return false;
        }
        const int clicks = board.Int("clicks");
        const int score = board.Int("score");
        // A stone left selected takes part in the next click: one of the pair is clicked alone,
        // or the one away from the selection first (it selects that one instead).
        const int selected = board.Text("sel").empty() ? -1 : board.Int("sel");
        const int width = std::max(1, board.Int("w"));
        const auto adjacent = [&](int p, int q) {
            return (p / width == q / width && std::abs(p - q) == 1) || std::abs(p - q) == width;
        };
        const auto click = [&](int cell) { game.Click(cells[static_cast<size_t>(cell)].x, cells[static_cast<size_t>(cell)].y); };
        if (selected == a) {
            click(b);
        } else if (selected == b) {
            click(a);
        } else {
            if (selected >= 0 && adjacent(selected, a))
                std::swap(a, b);
            click(a);
            click(b);
        }
        const std::string swapped = "the hinted swap of cells " + std::to_string(a) + " and " + std::to_string(b);
        TSolverAnswer after;
        if (!game.WaitUntil(swapped, [&] {
                after = game.Ask("match3");
                // A line the board was still to take (a chip not yet free to match) may go
                // first and turn the clicks away: the score moved, so the next hint is played.
                return Ended(game, played) || after.Int("clicks") > clicks || after.Int("score") != score;
            })) {
            if (++missed < kMissedSwaps)
                continue;
            *why = game.Failure(swapped) + " (board: rules=" + after.Text("rules") + " busy=" + after.Text("busy") +
                   " sel=" + after.Text("sel") + " clicks=" + after.Text("clicks") + " at " +
                   std::to_string(static_cast<int>(cells[static_cast<size_t>(a)].x)) + "," +
                   std::to_string(static_cast<int>(cells[static_cast<size_t>(a)].y)) + ")";
            return false;
        }
        missed = 0;
    }
    *why = game.Failure("the end of the match-3 level within 200 moves");
    return false;
}
