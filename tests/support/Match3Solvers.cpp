#include "support/Match3Solvers.h"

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
    for (int move = 0; move < 200; ++move) {
        if (Ended(game, played))
            return true;
        TSolverAnswer board;
        const std::string step = "a hint on the match-3 board (move " + std::to_string(move + 1) + ")";
        if (!game.WaitUntil(step, [&] {
                if (Ended(game, played))
                    return true;
                board = game.Ask("match3");
                return board.Int("busy") == 0 && board.Int("hint") == 1;
            }, [&] { PassFlowScreens(game); })) {
            *why = game.Failure(step) + " (board: busy=" + board.Text("busy") + " move=" + board.Text("move") + " drop=" + board.Text("drop") +
                   " phase=" + board.Text("phase") + " planned=" + board.Text("planned") + " hint=" + board.Text("hint") + " h0=" +
                   board.Text("h0") + " clicks=" + board.Text("clicks") + ")";
            return false;
        }
        if (Ended(game, played))
            return true;
        const std::vector<TBoardCell> cells = Cells(board);
        const int a = board.Int("h0");
        const int b = board.Int("h1");
        if (a < 0 || b < 0 || static_cast<size_t>(a) >= cells.size() || static_cast<size_t>(b) >= cells.size()) {
            *why = game.Failure("a hint naming two cells of the board");
            return false;
        }
        const int clicks = board.Int("clicks");
        const int score = board.Int("score");
        game.Click(cells[static_cast<size_t>(a)].x, cells[static_cast<size_t>(a)].y);
        game.Click(cells[static_cast<size_t>(b)].x, cells[static_cast<size_t>(b)].y);
        const std::string swapped = "the hinted swap of cells " + std::to_string(a) + " and " + std::to_string(b);
        TSolverAnswer after;
        if (!game.WaitUntil(swapped, [&] {
                after = game.Ask("match3");
                // A line the board was still to take (a chip not yet free to match) may go
                // first and turn the clicks away: the score moved, so the next hint is played.
                return Ended(game, played) || after.Int("clicks") > clicks || after.Int("score") != score;
            })) {
            *why = game.Failure(swapped) + " (board: rules=" + after.Text("rules") + " busy=" + after.Text("busy") +
                   " clicks=" + after.Text("clicks") + " at " + std::to_string(static_cast<int>(cells[static_cast<size_t>(a)].x)) + "," +
                   std::to_string(static_cast<int>(cells[static_cast<size_t>(a)].y)) + ")";
            return false;
        }
    }
    *why = game.Failure("the end of the match-3 level within 200 moves");
    return false;
}
