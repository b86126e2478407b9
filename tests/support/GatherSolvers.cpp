#include "support/GatherSolvers.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
// An element as the "pieces" answer tells it: where a click reaches it, its role, look and
// group, and whether the game counts it done.
struct TPiece
{
    int index = -1;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    int state = 0;
    bool done = false;
    int sequence = 0;
};

struct TBoard
{
    bool busy = true;
    std::vector<TPiece> pieces;
};

TBoard Board(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("pieces");
    TBoard board;
    board.busy = answer.Int("busy") != 0;
    for (int i = 0; i < answer.Int("count"); ++i)
    {
        const std::vector<std::string> row = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (row.size() < 13)
            continue;
        board.pieces.push_back({std::atoi(row[0].c_str()), std::atoi(row[2].c_str()), AnswerNumber(row[3]), AnswerNumber(row[4]),
                                std::atoi(row[8].c_str()), row[9] == "1", std::atoi(row[10].c_str())});
    }
    return board;
}
} // namespace

bool SolveFindSameObjects(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] {
        const TSolverAnswer state = game.State();
        return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
    };
    const auto wait = [&](const std::string& step, const std::function<bool(const TBoard&)>& done) {
        if (game.WaitUntil(step, [&] { return ended() || done(Board(game)); }))
            return true;
        *why = game.Failure(step);
        return false;
    };
    const auto lookOf = [](const TBoard& board, int index) {
        for (const TPiece& p : board.pieces)
            if (p.index == index)
                return p.state;
        return -1;
    };
    for (int move = 0; move < 40; ++move)
    {
        if (!wait("the groups at rest", [](const TBoard& b) { return !b.busy; }) || ended())
            return ended();
        const TBoard board = Board(game);
        const TPiece* cover = nullptr;
        const TPiece* object = nullptr;
        for (const TPiece& p : board.pieces)
        {
            if (!cover && p.mutex == 1 && p.state == 1)
                cover = &p;
            if (!object && p.mutex == 10 && p.state == 1)
                object = &p;
        }
        if (cover)
        {
            const int index = cover->index;
            game.Click(cover->x, cover->y);
            if (!wait("cover " + std::to_string(index) + " open", [&](const TBoard& b) { return lookOf(b, index) == 3; }))
                return false;
            continue;
        }
        if (!object)
        {
            if (!wait("the last group landed and the game won", [](const TBoard&) { return false; }))
                return false;
            return true;
        }
        const int group = object->sequence;
        for (const TPiece& p : board.pieces)
        {
            if (p.mutex != 10 || p.sequence != group || p.state != 1)
                continue;
            const int index = p.index;
            game.Click(p.x, p.y);
            if (!wait("object " + std::to_string(index) + " picked", [&](const TBoard& b) { return lookOf(b, index) >= 2; }))
                return false;
        }
    }
    *why = game.Failure("every group on its places within 40 moves");
    return false;
}
