/*
 * Plays the disc game by asking and clicking in turn: Read turns the hook's answer into a
 * TDiscBoard, the solver picks a piece from it, and Press clicks that piece and asks again until
 * the move shows as finished. The order is fixed: wait until the board is open, press the swap
 * buttons, turn the discs, then wait for the win. A board is only a snapshot, so it is read again
 * after a press. GameEnded is tested between the steps and inside the waits, because the win can
 * come at any press and counts as success.
 */
#include "support/DiscSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace disc_solvers {
namespace {

constexpr int kPhaseIdle = 0;
constexpr int kPhaseWon = 10;
// The game's tolerance is 0.05 rad (2.86 degrees).
constexpr float kRightWithin = 2.5f;

// One element of the board, either a disc or a swap button. `disc` tells which fields are filled:
// angle, need, atHome and linked for a disc, first and second (the indices of the two discs it
// swaps) for a button. The others keep their defaults.
struct TDiscPiece
{
    int index = -1;
    bool disc = false;
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    int need = 0;
    bool atHome = false;
    int linked = -1;
    int first = -1;
    int second = -1;

    bool TurnedRight() const
    {
        // fmod keeps the sign of the difference, so it is brought into 0..360 and the shorter way
        // round is measured. With angle 1 and need 359, d is -358, then 2, which counts as right.
        float d = std::fmod(angle - static_cast<float>(need), 360.0f);
        if (d < 0.0f)
            d += 360.0f;
        return std::min(d, 360.0f - d) < kRightWithin;
    }
};

struct TDiscBoard
{
    bool open = false;
    int phase = 0;
    float step = 0.0f;
    std::vector<TDiscPiece> pieces;

    // The pointer goes into `pieces`, so it lasts only until the board is assigned anew. Null when
    // no piece has the index.
    const TDiscPiece* Piece(int index) const
    {
        for (const TDiscPiece& p : pieces)
            if (p.index == index)
                return &p;
        return nullptr;
    }
};

TDiscBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("discs");
    TDiscBoard board;
    board.open = answer.Int("open") == 1;
    board.phase = answer.Int("phase");
    board.step = AnswerNumber(answer.Text("step"));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 8)
            continue;
        TDiscPiece piece;
        piece.index = std::atoi(f[0].c_str());
        piece.disc = f[1] == "d";
        piece.x = AnswerNumber(f[2]);
        piece.y = AnswerNumber(f[3]);
        // Fields 6 and 7 mean different things for the two kinds, so the kind is settled before
        // they are read.
        if (piece.disc && f.size() >= 10) {
            piece.angle = AnswerNumber(f[6]);
            piece.need = std::atoi(f[7].c_str());
            piece.atHome = f[8] == "1";
            piece.linked = std::atoi(f[9].c_str());
        } else if (!piece.disc) {
            piece.first = std::atoi(f[6].c_str());
            piece.second = std::atoi(f[7].c_str());
        }
        board.pieces.push_back(piece);
    }
    return board;
}

// A press on the piece, then the wait until its move has ended: the game idle (or won) with
// `moved` telling the board changed.
bool Press(IGameController& game, int played, const TDiscPiece& piece, const std::function<bool(const TDiscBoard&)>& moved,
           std::string* why)
{
    game.Click(piece.x, piece.y);
    const std::string step = "the move after a press on element " + std::to_string(piece.index);
    if (game.WaitUntil(step, [&] {
            if (GameEnded(game, played))
                return true;
            const TDiscBoard now = Read(game);
            // An idle phase alone could be seen before the click has taken effect, so the change
            // on the board is required too.
            return (now.phase == kPhaseIdle || now.phase == kPhaseWon) && moved(now);
        }))
        return true;
    *why = game.Failure(step);
    return false;
}

} // namespace
} // namespace disc_solvers

// The turning and swapping discs (type 186): each swap button whose discs both stand off their
// homes is pressed; then each disc is pressed until it stands at its target angle, the discs
// that turn another along first, so that a later one does not undo them.
bool SolvePuzzleDisc(IGameController& game, std::string* why)
{
    using namespace disc_solvers;
    const int played = game.State().Int("played");
    const auto ready = [&] {
        const TDiscBoard board = Read(game);
        return board.open && board.phase == kPhaseIdle;
    };
    if (!game.WaitUntil("the discs open to presses", [&] { return GameEnded(game, played) || ready(); })) {
        *why = game.Failure("the discs open to presses");
        return false;
    }
    TDiscBoard board = Read(game);
    // A copy, since `board` is replaced inside the loop that walks these pieces.
    const std::vector<TDiscPiece> pieces = board.pieces;
    for (const TDiscPiece& button : pieces) {
        if (GameEnded(game, played))
            return true;
        const TDiscPiece* first = board.Piece(button.first);
        const TDiscPiece* second = board.Piece(button.second);
        // A disc already at home must not be swapped away, so one such disc is enough to skip the
        // button.
        if (button.disc || !first || !second || first->atHome || second->atHome)
            continue;
        const float x = first->x;
        const float y = first->y;
        if (!Press(game, played, button, [&](const TDiscBoard& now) {
                const TDiscPiece* moved = now.Piece(button.first);
                return moved && (moved->x != x || moved->y != y);
            }, why))
            return false;
        board = Read(game);
    }
    std::vector<TDiscPiece> order;
    for (const TDiscPiece& p : board.pieces)
        if (p.disc)
            order.push_back(p);
    std::stable_sort(order.begin(), order.end(),
                     [](const TDiscPiece& a, const TDiscPiece& b) { return (a.linked >= 0) > (b.linked >= 0); });
    // One full round and a spare press: a step of 45 gives 8 + 1 = 9. A step of zero or less gives
    // one press and avoids the division.
    const int presses = board.step > 0.0f ? static_cast<int>(std::ceil(360.0f / board.step)) + 1 : 1;
    for (const TDiscPiece& start : order) {
        for (int i = 0; i < presses; ++i) {
            if (GameEnded(game, played))
                return true;
            // Only the index is used from `start`; its angle may be out of date once another disc
            // has turned it along.
            const TDiscBoard now = Read(game);
            const TDiscPiece* disc = now.Piece(start.index);
            if (!disc || disc->TurnedRight())
                break;
            const float before = disc->angle;
            if (!Press(game, played, *disc, [&](const TDiscBoard& now) {
                    const TDiscPiece* turned = now.Piece(start.index);
                    return turned && turned->angle != before;
                }, why))
                return false;
        }
    }
    if (game.WaitUntil("the discs won", [&] { return GameEnded(game, played); }))
        return true;
    *why = game.Failure("the discs won (" + game.Ask("discs").Text("home") + " home)");
    return false;
}
