/*
 * Four solvers, each with a reader that turns the hook's answer into a plain snapshot of the
 * board. The chain is solved by trying layouts, the turning board by following the outcomes the
 * answer foretells, the mirrors by a plan made once in advance, and the pots by swaps chosen anew
 * each time. In all of them a click is followed by a wait that compares fresh snapshots with what
 * was read before it. The played count is taken before the first wait, and every wait also accepts
 * the end of the game, so a win is never mistaken for a step that failed.
 */
#include "support/ChainBoardSolvers.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace chain_board_solvers {
namespace {

// One sign of three is enough: the played count differs from the one the solver took at its start,
// or the state reports won or finished.
bool Ended(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}

// Writes the reason only when the wait fails, so callers can return false at once without adding
// to it.
bool WaitFor(IGameController& game, const std::string& step, const std::function<bool()>& done, std::string* why)
{
    if (game.WaitUntil(step, done))
        return true;
    *why = game.Failure(step);
    return false;
}

struct TChainPiece
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    // How many positions the piece contributes to the layout count; a value of 0 or less counts as
    // one.
    int turns = 0;
    // The only field that shows that a click has turned the piece.
    int degrees = 0;
};

struct TChainBoard
{
    int phase = 0;
    bool open = false;
    std::vector<TChainPiece> pieces;
};

// The fourth field of a row is not kept, and rows of fewer than six fields are dropped. A piece's
// place in the list can therefore differ from its index, and the solver goes by the place.
TChainBoard ReadChain(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("chain");
    TChainBoard board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 6)
            board.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]),
                                    std::atoi(f[4].c_str()), std::atoi(f[5].c_str())});
    }
    return board;
}

} // namespace
} // namespace chain_board_solvers

// The search is blind: it does not judge a layout from the answer but clicks on, and after each
// click asks whether the game has ended.
bool SolveLinkChain(IGameController& game, std::string* why)
{
    using namespace chain_board_solvers;
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the chain taking input", [&] { return Ended(game, played) || ReadChain(game).open; }, why))
        return false;
    if (Ended(game, played))
        return true;
    const TChainBoard start = ReadChain(game);
    // Every layout in turn, as an odometer counts: the first piece turns each time, the next
    // whenever the one before it has come round.
    std::vector<int> counts(start.pieces.size(), 0);
    // The product of the pieces' turns. Six pieces of four turns give 4096, which is still
    // accepted; a seventh gives 16384 and is refused.
    long layouts = 1;
    for (const TChainPiece& p : start.pieces)
        layouts *= p.turns > 0 ? p.turns : 1;
    if (start.pieces.empty() || layouts > 4096) {
        *why = game.Failure("a chain of few enough layouts to try");
        return false;
    }
    // Each try is one step of the odometer, so this bound takes it round all layouts twice.
    for (long tries = 0; tries < 2 * layouts; ++tries) {
        size_t digit = 0;
        while (digit < counts.size() && start.pieces[digit].turns <= 0)
            ++digit;
        // With turns of 3 and 2, the first two tries click only the first piece. The third click
        // on it brings its count back to 0, so the same try goes on to click the second piece as
        // well.
        for (; digit < counts.size(); ++digit) {
            const TChainBoard board = ReadChain(game);
            if (digit >= board.pieces.size())
                break;
            const TChainPiece piece = board.pieces[digit];
            game.Click(piece.x, piece.y);
            if (!WaitFor(game, "the piece " + std::to_string(piece.index) + " turned", [&] {
                    if (Ended(game, played))
                        return true;
                    const TChainBoard now = ReadChain(game);
                    // Comparing with the degrees read just before the click proves that this click
                    // was taken; the phase test holds the next click back until the answer has
                    // left phase 5.
                    return now.phase != 5 && digit < now.pieces.size() && now.pieces[digit].degrees != piece.degrees;
                }, why))
                return false;
            // Checked after every click and not just after a whole try, since a carry passes
            // through layouts in between and one of them may end the game.
            if (Ended(game, played))
                return true;
            if (++counts[digit] < start.pieces[digit].turns)
                break;
            counts[digit] = 0;
        }
    }
    *why = game.Failure("a layout that carries the flow to the sink");
    return false;
}

namespace chain_board_solvers {
namespace {

struct TBallButton
{
    float x = 0.0f;
    float y = 0.0f;
    // The text the answer gives for pressing this button; the solver picks only "taken" and "wall"
    // and leaves a button with other text alone.
    std::string outcome;
};

struct TBallBoard
{
    int phase = 0;
    bool open = false;
    bool moving = false;
    int left = 0;
    std::vector<TBallButton> buttons;
};

// Keeps the click point and the outcome, which are the second, third and fifth fields of a row;
// shorter rows are dropped.
TBallBoard ReadBalls(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("diameters");
    TBallBoard board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1;
    board.moving = answer.Int("moving") == 1;
    board.left = answer.Int("left");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 5)
            board.buttons.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), f[4]});
    }
    return board;
}

} // namespace
} // namespace chain_board_solvers

bool SolveFallingBalls(IGameController& game, std::string* why)
{
    using namespace chain_board_solvers;
    const int played = game.State().Int("played");
    // Each pass makes one turn, and the first wait of the next pass lets the ball come to rest
    // before the outcomes are read again.
    for (int move = 0; move < 24; ++move) {
        if (!WaitFor(game, "a ball resting on the board", [&] {
                if (Ended(game, played))
                    return true;
                const TBallBoard b = ReadBalls(game);
                return b.open && b.phase == 0 && !b.moving;
            }, why))
            return false;
        if (Ended(game, played))
            return true;
        const TBallBoard board = ReadBalls(game);
        const TBallButton* pick = nullptr;
        // The outer loop sets the preference: all buttons are searched for "taken" before one with
        // "wall" is accepted. The search starts at the move number, so equal choices take turns:
        // with four buttons, move 5 looks at 1, 2, 3, 0. An empty list never reaches the
        // remainder, as the inner loop does not run.
        for (const char* wanted : {"taken", "wall"})
            for (size_t i = 0; i < board.buttons.size() && !pick; ++i)
                if (board.buttons[(i + static_cast<size_t>(move)) % board.buttons.size()].outcome == wanted)
                    pick = &board.buttons[(i + static_cast<size_t>(move)) % board.buttons.size()];
        if (!pick) {
            *why = game.Failure("a turn that does not lose the ball");
            return false;
        }
        game.Click(pick->x, pick->y);
        // Any of the three signs will do. The number left is compared too, so a turn that is
        // already over when the answer is polled still counts.
        if (!WaitFor(game, "the board turned", [&] {
                if (Ended(game, played))
                    return true;
                const TBallBoard now = ReadBalls(game);
                return now.phase == 2 || now.moving || now.left != board.left;
            }, why))
            return false;
    }
    *why = game.Failure("every ball taken");
    return false;
}

namespace chain_board_solvers {
namespace {

struct TMirrorPiece
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int side = 0;
    int need = 0;
    // Names the other mirror by its index field, not by its place in the list.
    int partner = -1;
};

struct TMirrorBoard
{
    int phase = 0;
    bool open = false;
    std::vector<TMirrorPiece> mirrors;
};

TMirrorBoard ReadMirrors(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("mirrors");
    TMirrorBoard board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 7)
            board.mirrors.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                     std::atoi(f[4].c_str()), std::atoi(f[5].c_str())});
    }
    return board;
}

// The smallest set of mirrors (as a bit set over the board's list) whose turns leave every side
// right; -1 when none does.
long PlanMirrors(const TMirrorBoard& board)
{
    const size_t n = board.mirrors.size();
    // Keeps the search to at most 65536 sets. A longer list gives -1, which the caller treats like
    // a board without a plan.
    if (n > 16)
        return -1;
    long best = -1;
    int fewest = 1 << 30;
    // A turn only flips sides, so neither the order of turns nor a second turn of the same mirror
    // can add anything, and trying sets is enough. Set 0 comes first, so a board that is already
    // right gives the plan 0.
    for (long set = 0; set < (1L << n); ++set) {
        std::vector<int> sides;
        for (const TMirrorPiece& m : board.mirrors)
            sides.push_back(m.side);
        int turns = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!(set & (1L << i)))
                continue;
            ++turns;
            sides[i] ^= 1;
            // The partner flips along, but the partner's own partner is not followed. With two
            // mirrors that are each other's partner, both at 0 and needing 1, set 1 solves the
            // board in one turn, while set 3 flips each twice and leaves them at 0.
            for (size_t j = 0; j < n; ++j)
                if (board.mirrors[j].index == board.mirrors[i].partner)
                    sides[j] ^= 1;
        }
        bool right = true;
        for (size_t i = 0; i < n; ++i)
            right = right && sides[i] == board.mirrors[i].need;
        // The strict comparison keeps the lowest set among those with equally few turns.
        if (right && turns < fewest) {
            fewest = turns;
            best = set;
        }
    }
    return best;
}

} // namespace
} // namespace chain_board_solvers

// The plan is made once from the first reading, and its bits are places in that list, so later
// readings must list the mirrors in the same order.
bool SolveMirrors(IGameController& game, std::string* why)
{
    using namespace chain_board_solvers;
    const int played = game.State().Int("played");
    const auto ready = [&] {
        if (Ended(game, played))
            return true;
        const TMirrorBoard b = ReadMirrors(game);
        return b.open && b.phase == 0;
    };
    if (!WaitFor(game, "the mirrors taking input", ready, why))
        return false;
    if (Ended(game, played))
        return true;
    const TMirrorBoard board = ReadMirrors(game);
    const long plan = PlanMirrors(board);
    // Only a negative value means failure; 0 is a valid plan that needs no click.
    if (plan < 0) {
        *why = game.Failure("a set of mirrors whose turns bring every side right");
        return false;
    }
    for (size_t i = 0; i < board.mirrors.size(); ++i) {
        if (!(plan & (1L << i)))
            continue;
        if (!WaitFor(game, "the mirrors waiting", ready, why))
            return false;
        if (Ended(game, played))
            return true;
        const TMirrorPiece before = ReadMirrors(game).mirrors[i];
        game.Click(before.x, before.y);
        if (!WaitFor(game, "the mirror " + std::to_string(before.index) + " turned", [&] {
                if (Ended(game, played))
                    return true;
                const TMirrorBoard now = ReadMirrors(game);
                // Only the clicked mirror is checked, because its partner's side may change with
                // the same turn.
                return now.phase == 0 && i < now.mirrors.size() && now.mirrors[i].side != before.side;
            }, why))
            return false;
    }
    // An empty plan comes straight here, so success rests on the game reporting its end, not on
    // the sides looking right.
    return WaitFor(game, "the mirrors right and won", [&] { return Ended(game, played); }, why);
}

namespace chain_board_solvers {
namespace {

struct TPotPiece
{
    bool pot = false;
    float x = 0.0f;
    float y = 0.0f;
    int look = 0;
    // at and need are compared exactly. Both come from the answer through the same conversion, so
    // equal texts give equal values.
    float at = 0.0f;
    float need = 0.0f;
};

struct TPotBoard
{
    int phase = 0;
    bool open = false;
    std::vector<TPotPiece> pieces;
};

TPotBoard ReadPots(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("pots");
    TPotBoard board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 7)
            board.pieces.push_back({f[1] == "p", AnswerNumber(f[2]), AnswerNumber(f[3]), std::atoi(f[4].c_str()),
                                    AnswerNumber(f[5]), AnswerNumber(f[6])});
    }
    return board;
}

} // namespace
} // namespace chain_board_solvers

// Each swap brings one pot to its place. With pots at 1, 2 and 3 that need 2, 3 and 1, the first
// swap leaves them at 2, 1 and 3, the second at 2, 3 and 1, and the third pass finds none off and
// presses the button.
bool SolvePots(IGameController& game, std::string* why)
{
    using namespace chain_board_solvers;
    const int played = game.State().Int("played");
    const auto choosing = [&] {
        if (Ended(game, played))
            return true;
        const TPotBoard b = ReadPots(game);
        return b.open && b.phase == 0;
    };
    for (int move = 0; move < 16; ++move) {
        if (!WaitFor(game, "the pots taking a pick", choosing, why))
            return false;
        if (Ended(game, played))
            return true;
        const TPotBoard board = ReadPots(game);
        const TPotPiece* off = nullptr;
        const TPotPiece* there = nullptr;
        for (const TPotPiece& p : board.pieces)
            if (p.pot && !off && p.at != p.need)
                off = &p;
        if (off)
            for (const TPotPiece& p : board.pieces)
                if (p.pot && p.at == off->need)
                    there = &p;
        if (!off) {
            // The first element that is not a pot serves as the pour button, and the wait for the
            // end decides the result.
            for (const TPotPiece& p : board.pieces)
                if (!p.pot) {
                    game.Click(p.x, p.y);
                    return WaitFor(game, "the pots filled and won", [&] { return Ended(game, played); }, why);
                }
            *why = game.Failure("a pour button");
            return false;
        }
        if (!there) {
            *why = game.Failure("a pot standing on the place of the pot at " + std::to_string(off->at));
            return false;
        }
        const float wanted = off->need;
        game.Click(off->x, off->y);
        // The pots have not moved yet, so the chosen one can be recognised by the place it was
        // clicked at.
        if (!WaitFor(game, "the pot at " + std::to_string(off->at) + " chosen", [&] {
                if (Ended(game, played))
                    return true;
                for (const TPotPiece& p : ReadPots(game).pieces)
                    if (p.pot && p.x == off->x && p.y == off->y)
                        return p.look == 3;
                return false;
            }, why))
            return false;
        game.Click(there->x, there->y);
        if (!WaitFor(game, "the pots swapped", [&] {
                if (Ended(game, played))
                    return true;
                const TPotBoard now = ReadPots(game);
                // After the swap the place no longer identifies the pot, so the check asks whether
                // a pot that needs the wanted place now stands on it.
                bool placed = false;
                for (const TPotPiece& p : now.pieces)
                    placed = placed || (p.pot && p.at == wanted && p.need == wanted);
                return now.phase == 0 && placed;
            }, why))
            return false;
    }
    *why = game.Failure("every pot at its place");
    return false;
}
