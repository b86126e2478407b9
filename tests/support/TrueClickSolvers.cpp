/*
 * Plays two click games that run group by group, with one press per turn of a bounded loop. Each
 * turn waits until the game is open, ready and in phase 0, reads a snapshot through Read, picks a
 * piece from it and clicks. It then polls until a counter, the phase or the group differs from
 * that snapshot, so a press is not repeated before the game has taken it. The pairs choose their
 * piece from paints and looks; the sequence takes the one the game names. Success is returned only
 * from the check for an ended game at the top of a turn.
 */
#include "support/TrueClickSolvers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace true_click_solvers {
namespace {

// The look of a piece already picked; NextPair leaves such pieces out.
constexpr int kPicked = 3;

struct TPiece
{
    // The game's own number for the piece, which first and next refer to; it need not be its place
    // in pieces.
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int value = 0; // the pairs' paint, the sequence's mutex
    int look = 0;
};

struct TBoard
{
    bool open = false;
    bool ready = false;
    int phase = -1;
    int group = 0;
    int clicks = 0;
    // Index of the pair's first pick, -1 when there is none.
    int first = -1;
    // How far the sequence has been played; a change tells that a press was taken.
    int position = 0;
    int next = -1;
    std::vector<TPiece> pieces;
};

TBoard Read(IGameController& game, const char* kind)
{
    const TSolverAnswer answer = game.Ask(kind);
    TBoard board;
    board.open = answer.Int("open") == 1;
    board.ready = answer.Int("ready") == 1;
    // An absent phase becomes -1 so that it is not taken for phase 0, in which presses are
    // allowed; first and next get -1 so that they name no piece.
    board.phase = answer.Has("phase") ? answer.Int("phase") : -1;
    board.group = answer.Int("group");
    board.clicks = answer.Int("clicks");
    board.first = answer.Has("first") ? answer.Int("first") : -1;
    board.position = answer.Int("position");
    board.next = answer.Has("next") ? answer.Int("next") : -1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // Rows are INDEX,X,Y, then value and look; shorter ones are left out.
        if (f.size() >= 5)
            board.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                    std::atoi(f[4].c_str())});
    }
    return board;
}

// Gives null for an index no piece has, such as the -1 of an absent first pick. The pointer lasts
// only as long as the board.
const TPiece* Find(const TBoard& board, int index)
{
    for (const TPiece& p : board.pieces)
        if (p.index == index)
            return &p;
    return nullptr;
}

// The piece to pick next: the first pick's partner, else a piece not picked whose paint another
// piece not picked shares, else any piece not picked (an odd count's last pick).
const TPiece* NextPair(const TBoard& board)
{
    const TPiece* first = Find(board, board.first);
    const TPiece* lone = nullptr;
    for (const TPiece& p : board.pieces) {
        if (p.look == kPicked)
            continue;
        // With a first pick only its partner will do. The first pick itself is kept out by its
        // look alone, so it must already show as picked.
        if (first) {
            if (p.value == first->value)
                return &p;
            continue;
        }
        for (const TPiece& q : board.pieces)
            if (&q != &p && q.look != kPicked && q.value == p.value)
                return &p;
        // Remembered but not returned yet, as a later piece may still have a partner: paints 7, 5,
        // 5 give the first 5, not the 7.
        if (!lone)
            lone = &p;
    }
    // A first pick without a partner gives null, which the solver reports as a failure, rather
    // than some other piece.
    return first ? nullptr : lone;
}

} // namespace
} // namespace true_click_solvers

// The matching pairs (type 125): once the group takes presses, the first pick's partner, else a
// piece of a pair, each press waited for until the game counts it.
bool SolveTruePairs(IGameController& game, std::string* why)
{
    using namespace true_click_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 200; ++move) {
        if (!WaitFor(game, "the pairs taking a press", [&] {
                const TBoard b = Read(game, "pairs");
                return GameEnded(game, played) || (b.open && b.ready && b.phase == 0);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TBoard board = Read(game, "pairs");
        const TPiece* piece = NextPair(board);
        if (!piece) {
            *why = game.Failure("a piece to pick in group " + std::to_string(board.group));
            return false;
        }
        const int index = piece->index;
        game.Click(piece->x, piece->y);
        if (!WaitFor(game, "piece " + std::to_string(index) + " picked", [&] {
                const TBoard b = Read(game, "pairs");
                // Compared with the board read before the click. Any one of the three changes will
                // do, so a press that also moves the game to another phase or group is noticed
                // too.
                return GameEnded(game, played) || b.clicks != board.clicks || b.phase != board.phase ||
                       b.group != board.group;
            }, why))
            return false;
    }
    *why = game.Failure("the end of the pairs within 200 presses");
    return false;
}

// The watched sequence (type 161): on the player's turn, the piece the sequence names next, each
// press waited for until the game takes it.
bool SolveRepeatSequence(IGameController& game, std::string* why)
{
    using namespace true_click_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 300; ++move) {
        if (!WaitFor(game, "the sequence's turn to press", [&] {
                const TBoard b = Read(game, "repeat");
                // A next of 0 or more is required as well, so the lookup below has a piece to
                // search for.
                return GameEnded(game, played) || (b.open && b.ready && b.phase == 0 && b.next >= 0);
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TBoard board = Read(game, "repeat");
        // The index has to be among the pieces just read; if it is not, the solver gives up
        // instead of pressing another piece.
        const TPiece* piece = Find(board, board.next);
        if (!piece) {
            *why = game.Failure("the piece " + std::to_string(board.next) + " in group " + std::to_string(board.group));
            return false;
        }
        game.Click(piece->x, piece->y);
        if (!WaitFor(game, "piece " + std::to_string(board.next) + " pressed", [&] {
                const TBoard b = Read(game, "repeat");
                return GameEnded(game, played) || b.position != board.position || b.phase != board.phase ||
                       b.group != board.group;
            }, why))
            return false;
    }
    *why = game.Failure("the end of the sequence within 300 presses");
    return false;
}
