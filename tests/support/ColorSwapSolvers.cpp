#include "support/ColorSwapSolvers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace color_swap_solvers {
namespace {

constexpr int kPicking = 0;

struct TPiece
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int paint = 0;
    int need = 0;
    bool Right() const { return paint == need; }
};

struct TBoard
{
    bool open = false;
    int phase = 0;
    int first = -1;
    bool lock = false;
    std::vector<TPiece> pieces;
};

TBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("swap");
    TBoard board;
    board.open = answer.Int("open") == 1;
    board.phase = answer.Int("phase");
    board.first = answer.Has("first") ? answer.Int("first") : -1;
    board.lock = answer.Int("lock") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 5)
            board.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                    std::atoi(f[4].c_str())});
    }
    return board;
}

} // namespace
} // namespace color_swap_solvers

// The colour swap (type 104) and the state swap (type 182): the first piece not in its colour
// is exchanged with a piece holding that colour that is not in place itself, one whose own
// wanted colour comes back in the exchange first. Each exchange puts at least one piece in
// place for good, so as many exchanges as pieces end the board.
bool SolveColorSwaps(IGameController& game, std::string* why)
{
    using namespace color_swap_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TBoard board = Read(game);
        return board.open && board.phase == kPicking;
    };
    if (!game.WaitUntil("the swap opens to releases", [&] { return GameEnded(game, played) || idle(); })) {
        *why = game.Failure("the swap opens to releases");
        return false;
    }
    for (int exchange = 0; exchange < 64 && !GameEnded(game, played); ++exchange) {
        const TBoard board = Read(game);
        // A pick left over from an exchange half taken is dropped first.
        if (board.first >= 0) {
            for (const TPiece& p : board.pieces)
                if (p.index == board.first)
                    game.Click(p.x, p.y);
            if (!game.WaitUntil("the pick dropped", [&] { return GameEnded(game, played) || Read(game).first < 0; })) {
                *why = game.Failure("the pick dropped");
                return false;
            }
            continue;
        }
        const TPiece* wrong = nullptr;
        for (const TPiece& p : board.pieces)
            if (!p.Right()) {
                wrong = &p;
                break;
            }
        if (!wrong)
            break;
        const TPiece* partner = nullptr;
        for (const TPiece& p : board.pieces) {
            if (p.index == wrong->index || p.Right() || p.paint != wrong->need)
                continue;
            if (!partner || p.need == wrong->paint)
                partner = &p;
            if (p.need == wrong->paint)
                break;
        }
        if (!partner) {
            *why = "no piece of colour " + std::to_string(wrong->need) + " to exchange";
            return false;
        }
        const int before = wrong->paint;
        const int index = wrong->index;
        game.Click(wrong->x, wrong->y);
        game.Click(partner->x, partner->y);
        const auto taken = [&] {
            if (GameEnded(game, played))
                return true;
            const TBoard now = Read(game);
            if (!now.open || now.phase != kPicking)
                return false;
            for (const TPiece& p : now.pieces)
                if (p.index == index)
                    return p.paint != before || now.first >= 0;
            return true;
        };
        if (!game.WaitUntil("the exchange of two pieces", taken)) {
            *why = game.Failure("the exchange of two pieces");
            return false;
        }
    }
    if (game.WaitUntil("the swap won", [&] { return GameEnded(game, played); }))
        return true;
    *why = game.Failure("the swap won");
    return false;
}
