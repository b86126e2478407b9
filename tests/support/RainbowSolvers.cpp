#include "support/RainbowSolvers.h"

#include "support/DialogOk.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace rainbow_solvers {
namespace {

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
    int colour = 0;
    int left = -1;
    int right = -1;
    int leftState = -1;
    int rightState = -1;
};

struct TBoard
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int top = -1;
    bool hasStart = false;
    float startX = 0.0f;
    float startY = 0.0f;
    std::vector<TPoint> points;
};

TBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("rainbow");
    TBoard board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    board.top = answer.Int("top");
    const std::vector<std::string> start = SplitAnswerField(answer.Text("start"), ':');
    if (start.size() >= 2) {
        board.hasStart = true;
        board.startX = AnswerNumber(start[0]);
        board.startY = AnswerNumber(start[1]);
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("n", i)), ',');
        if (f.size() < 7)
            continue;
        board.points.push_back({AnswerNumber(f[0]), AnswerNumber(f[1]), std::atoi(f[2].c_str()), std::atoi(f[3].c_str()),
                                std::atoi(f[4].c_str()), std::atoi(f[5].c_str()), std::atoi(f[6].c_str())});
    }
    return board;
}

bool Valid(const TBoard& board, int n)
{
    return n >= 0 && static_cast<size_t>(n) < board.points.size();
}

// A way down from point n carrying the colours colour, colour + 1, ... 7, one point a row.
bool FindWay(const TBoard& board, int n, int colour, std::vector<int>& way)
{
    if (!Valid(board, n) || board.points[static_cast<size_t>(n)].colour != colour)
        return false;
    way.push_back(n);
    if (colour == 7)
        return true;
    const TPoint& p = board.points[static_cast<size_t>(n)];
    for (int next : {p.left, p.right})
        if (FindWay(board, next, colour + 1, way))
            return true;
    way.pop_back();
    return false;
}


} // namespace
} // namespace rainbow_solvers

// The rainbow ball run (type 84): the way from the top point down through the colours 1 to 7 is
// found on the board; along it each bar toward the next point is opened and the other one
// blocked, a click on the bar's middle at a time (waiting while a bar turns); then the start
// button is pressed and the run watched. A lost run's dialog is closed by its OK; a board with
// no such way is run to be lost, which deals a new one.
bool SolveRainbow(IGameController& game, std::string* why)
{
    using namespace rainbow_solvers;
    const int played = game.State().Int("played");
    const std::string lost = "WrongDialog";
    for (int round = 0; round < 400; ++round) {
        if (!WaitFor(game, "the ball run taking clicks or its lost dialog", [&] {
                if (GameEnded(game, played))
                    return true;
                const TBoard board = Read(game);
                return board.solved || (board.open && board.phase == 1) ||
                       DialogOkShown(game, lost);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        if (ClickDialogOk(game, lost)) {
            game.Settle();
            continue;
        }
        const TBoard board = Read(game);
        if (board.solved || board.phase != 1) {
            game.Settle();
            continue;
        }
        bool turning = false;
        for (const TPoint& p : board.points)
            turning = turning || p.leftState >= 2 || p.rightState >= 2;
        if (turning) {
            game.Settle();
            continue;
        }
        std::vector<int> way;
        bool clicked = false;
        if (FindWay(board, board.top, 1, way))
            for (size_t i = 0; i + 1 < way.size() && !clicked; ++i) {
                const TPoint& p = board.points[static_cast<size_t>(way[i])];
                const bool left = p.left == way[i + 1];
                const int want[2] = {left ? 0 : 1, left ? 1 : 0}; // the left bar's state, the right one's
                const int have[2] = {p.leftState, p.rightState};
                const int ends[2] = {p.left, p.right};
                for (int side = 0; side < 2 && !clicked; ++side) {
                    if (have[side] < 0 || have[side] == want[side] || !Valid(board, ends[side]))
                        continue;
                    const TPoint& q = board.points[static_cast<size_t>(ends[side])];
                    game.Click((p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f);
                    clicked = true;
                }
            }
        if (clicked) {
            game.Settle();
            continue;
        }
        if (!board.hasStart) {
            *why = "the ball run has no start button";
            return false;
        }
        game.Click(board.startX, board.startY);
        game.Settle();
        // The run to its end: won, or lost with its dialog.
        if (!WaitFor(game, "the ball's run", [&] {
                if (GameEnded(game, played))
                    return true;
                const TBoard now = Read(game);
                return now.solved || now.phase == 1 || now.phase == 4;
            }, why))
            return false;
    }
    if (GameEnded(game, played))
        return true;
    *why = "the ball run was not won within four hundred rounds";
    return false;
}
