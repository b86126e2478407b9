/*
 * Sets sliding pieces one per round: a round waits for an idle board, reads a fresh snapshot,
 * picks a piece and moves it by held buttons or a drag. The snapshot is plain data parsed from the
 * hook's "sliding" answer, and pointers to its pieces and buttons hold only while that round's
 * board lives. Pieces pull others through their links, so setting one may shift another; the
 * choice of the next piece weighs this, and the next round's reading shows what was shifted.
 */
#include "support/ShieldSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace shield_solvers {
namespace {

struct TPiece
{
    int index = -1;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    float needX = 0.0f;
    float needY = 0.0f;
    float clickX = 0.0f;
    float clickY = 0.0f;
    float width = 0.0f;
    float snap = 0.0f;
    // Indexes of the pieces this one pulls directly; Reach follows them further.
    std::vector<int> links;
};

struct TButton
{
    int index = -1;
    int mutex = 0;
    int sequence = 0;
    float x = 0.0f;
    float y = 0.0f;
};

struct TBoard
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    std::vector<TPiece> pieces;
    std::vector<TButton> buttons;

    const TPiece* Piece(int index) const
    {
        for (const TPiece& p : pieces)
            if (p.index == index)
                return &p;
        return nullptr;
    }
};

TBoard ReadBoard(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("sliding");
    TBoard board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    const std::vector<std::string> area = SplitAnswerField(answer.Text("area"), ',');
    if (area.size() >= 4) {
        board.x1 = AnswerNumber(area[0]);
        board.y1 = AnswerNumber(area[1]);
        board.x2 = AnswerNumber(area[2]);
        board.y2 = AnswerNumber(area[3]);
    }
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        // A piece with fewer than 12 fields is left out, so a position in the vector need not
        // match the number in the key; look pieces up by index through Piece.
        if (f.size() < 12)
            continue;
        TPiece p;
        p.index = std::atoi(f[0].c_str());
        p.mutex = std::atoi(f[1].c_str());
        p.x = AnswerNumber(f[2]);
        p.y = AnswerNumber(f[3]);
        p.needX = AnswerNumber(f[4]);
        p.needY = AnswerNumber(f[5]);
        p.clickX = AnswerNumber(f[6]);
        p.clickY = AnswerNumber(f[7]);
        p.width = AnswerNumber(f[8]);
        p.snap = AnswerNumber(f[9]);
        p.links = AnswerInts(f[11], '+');
        board.pieces.push_back(p);
    }
    for (int i = 0; i < answer.Int("buttons"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("b", i)), ',');
        if (f.size() < 5)
            continue;
        board.buttons.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), std::atoi(f[2].c_str()),
                                 AnswerNumber(f[3]), AnswerNumber(f[4])});
    }
    return board;
}

bool WithPlace(const TPiece& p)
{
    // Pieces numbered outside 1 to 19 have no place to reach: they are not chosen, and their
    // movement does not count as a disturbance.
    return p.mutex >= 1 && p.mutex <= 19;
}

bool Placed(const TPiece& p)
{
    // An exact comparison: a piece half a unit off still counts as unset and gets another move.
    return p.x == p.needX && p.y == p.needY;
}

// The pieces a slide of `from` moves, itself included.
std::vector<int> Reach(const TBoard& board, int from)
{
    // The vector is both result and work queue: links found are appended and visited later by the
    // same loop. It must go by position, as push_back may invalidate iterators. The search for
    // duplicates ends cycles: with links 1 to 2, 2 to 3 and 3 to 1, starting at 1 gives 1, 2, 3.
    std::vector<int> reached{from};
    for (size_t k = 0; k < reached.size(); ++k)
        if (const TPiece* p = board.Piece(reached[k]))
            for (const int next : p->links)
                if (std::find(reached.begin(), reached.end(), next) == reached.end())
                    reached.push_back(next);
    return reached;
}

// The next piece to set: one off its place that no other piece off its place pulls, moving no
// piece already set when there is such a one; else the first off its place.
const TPiece* NextPiece(const TBoard& board)
{
    const TPiece* best = nullptr;
    int bestScore = -1;
    for (const TPiece& p : board.pieces) {
        if (!WithPlace(p) || Placed(p))
            continue;
        bool pulled = false;
        for (const TPiece& q : board.pieces)
            if (q.index != p.index && WithPlace(q) && !Placed(q)) {
                // The whole chain counts, not just direct links: if 1 pulls 2 and 2 pulls 3, an
                // unset 1 marks 3 as pulled.
                const std::vector<int> r = Reach(board, q.index);
                pulled = pulled || std::find(r.begin(), r.end(), p.index) != r.end();
            }
        bool disturbs = false;
        for (const int moved : Reach(board, p.index))
            if (const TPiece* m = board.Piece(moved); m && m->index != p.index && WithPlace(*m) && Placed(*m))
                disturbs = true;
        // Freedom from pulling weighs more than disturbing: 3 is neither pulled nor disturbing, 2
        // disturbs a set piece, 1 is pulled, 0 is both. The strict comparison keeps the earlier
        // piece on a tie, and the start at -1 lets a piece scoring 0 be chosen, so pieces pulling
        // one another in a ring still get a move.
        const int score = (pulled ? 0 : 2) + (disturbs ? 0 : 1);
        if (score > bestScore) {
            best = &p;
            bestScore = score;
        }
    }
    return best;
}

// A point of the piece inside the active area, where a press grabs it.
bool GrabPoint(const TBoard& board, const TPiece& p, float& x, float& y)
{
    // Keeps 4 units from the edges of the part lying inside the area. With an area from 100 to 300
    // and a piece at 80 of width 60, the range is 104 to 136, so a click point at x 90 moves to
    // 104.
    const float left = std::max(board.x1, p.x) + 4.0f;
    const float right = std::min(board.x2, p.x + p.width) - 4.0f;
    // This must come before the clamp, whose behaviour is undefined when the low bound exceeds the
    // high one. The height is not moved: a click point above or below the area fails.
    if (left > right || p.clickY < board.y1 || p.clickY >= board.y2)
        return false;
    x = std::clamp(p.clickX, left, right);
    y = p.clickY;
    return true;
}

const TButton* ButtonFor(const TBoard& board, const TPiece& p, bool right)
{
    // A button belongs to the piece whose mutex equals its sequence; its own mutex gives the
    // direction, 200 right and 100 left.
    for (const TButton& b : board.buttons)
        if (b.sequence == p.mutex && b.mutex == (right ? 200 : 100))
            return &b;
    return nullptr;
}

} // namespace
} // namespace shield_solvers

// The sliding pieces behind a window (type 49): the pieces are set one by one, those no other
// piece off its place pulls first; a piece with arrow buttons both ways is slid by holding
// them, any other is dragged across inside the active area; a release near its place snaps it.
// A board set but not judged is judged by a press and release on a piece.
bool SolveShield(IGameController& game, std::string* why)
{
    using namespace shield_solvers;
    const int played = game.State().Int("played");
    for (int round = 0; round < 40; ++round) {
        if (!WaitFor(game, "the sliding pieces take a move",
                     [&] {
                         const TBoard b = ReadBoard(game);
                         return GameEnded(game, played) || b.solved || (b.open && b.phase == 0);
                     },
                     why))
            return false;
        const TBoard board = ReadBoard(game);
        if (GameEnded(game, played) || board.solved)
            return true;
        const TPiece* next = NextPiece(board);
        // Nothing is off its place, yet the game is not won: click the first piece that can be
        // grabbed. Without one, the round just settles and the next looks again.
        if (!next) {
            for (const TPiece& p : board.pieces) {
                float x = 0.0f, y = 0.0f;
                if (WithPlace(p) && GrabPoint(board, p, x, y)) {
                    game.Click(x, y);
                    break;
                }
            }
            game.Settle();
            continue;
        }
        const TPiece piece = *next;
        // Signed distance still to go, positive when the place lies to the right. It reads the
        // board anew at each call, so it follows the moving piece; a piece gone from the answer
        // gives 0, as if it had arrived.
        const auto left = [&] {
            const TBoard now = ReadBoard(game);
            const TPiece* p = now.Piece(piece.index);
            return p ? p->needX - p->x : 0.0f;
        };
        const TButton* toLeft = ButtonFor(board, piece, false);
        const TButton* toRight = ButtonFor(board, piece, true);
        if (toLeft && toRight) {
            const TButton l = *toLeft, r = *toRight;
            // The tolerance stays one unit inside the snap distance but not under 1: a snap of 10
            // gives 9, a snap of 1.5 gives 1.
            HoldInSteps(
                game, left, std::max(1.0f, piece.snap - 1.0f),
                [&](float way) {
                    const TButton& b = way > 0.0f ? r : l;
                    game.MoveTo(b.x, b.y);
                    return true;
                },
                [&] { return GameEnded(game, played) || ReadBoard(game).solved; });
            continue;
        }
        float x = 0.0f, y = 0.0f;
        if (!GrabPoint(board, piece, x, y)) {
            *why = "piece " + std::to_string(piece.index) + " shows no point inside the active area to grab";
            return false;
        }
        const float dx = piece.needX - piece.x;
        // Steps of at most 4 units: a distance of -10 takes 3 steps of about 3.3 to the left. The
        // minimum of 1 keeps the division below from being by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(dx) / 4.0f)));
        game.MoveTo(x, y);
        game.Settle();
        game.Button(true);
        game.Settle();
        for (int k = 1; k <= steps; ++k) {
            // Counted from the grab point rather than the last position, so rounding does not add
            // up and the last step covers the whole distance.
            game.MoveTo(x + dx * static_cast<float>(k) / static_cast<float>(steps), y);
            game.Settle();
        }
        game.Button(false);
        game.Settle();
    }
    // The loop tests for a win at the start of a round, so the result of the fortieth move is
    // tested here.
    if (GameEnded(game, played) || ReadBoard(game).solved)
        return true;
    *why = "the sliding pieces are not set after 40 moves";
    return false;
}
