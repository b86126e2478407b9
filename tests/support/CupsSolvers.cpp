/*
 * Plays three games by reading the "cups", "scales" and "slots" answers into plain structs and
 * turning them into clicks and drags. Cups and scales give TMovesPlayer a look callback, which
 * reports whether the board is idle, and a next callback, which returns the points to click; the
 * slots give PlayMoves a wait and a single-move lambda. Each callback reads the game afresh, so a
 * decision rests on the board as it stands and not on a remembered plan. The scales' search
 * therefore runs again for every move, starting from where the weights lie by then.
 */
#include "support/CupsSolvers.h"

#include "support/TMovesPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace cups_solvers {
namespace {

constexpr int kGuessing = 0;

// The index comes from the answer and not from the place in the vector, because ReadCups drops
// entries with too few fields. Look cups up by index.
struct TCup
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
};

struct TCups
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    bool busy = false;
    int phase = -1;
    int piece = -1;
    int need = 0;
    std::vector<TCup> cups;
};

TCups ReadCups(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("cups");
    TCups cups;
    cups.open = answer.Int("open") == 1;
    cups.ready = answer.Int("ready") == 1;
    cups.solved = answer.Int("solved") == 1;
    cups.busy = answer.Int("busy") == 1;
    cups.phase = answer.Int("phase");
    cups.piece = answer.Int("piece");
    cups.need = answer.Int("need");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 3)
            cups.cups.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2])});
    }
    return cups;
}

} // namespace
} // namespace cups_solvers

// The cups (type 136): once the shuffle ends, a click on the cup the piece went with; again
// after each show, until the run of right guesses wins.
bool SolveCups(IGameController& game, std::string* why)
{
    using namespace cups_solvers;
    TMovesPlayer player;
    player.what = "the cups";
    // The limit grows with the run of right guesses needed but never falls below 12: a need of 3
    // gives max(12, 10) = 12, a need of 6 gives 16. It is read once, before play starts.
    player.most = std::max(12, 2 * ReadCups(game).need + 4);
    player.look = [&] {
        const TCups cups = ReadCups(game);
        // Solved is passed apart from idle, so a win still shows when the cups are closed or busy.
        return TMovesBoard{cups.open && cups.ready && cups.phase == kGuessing && !cups.busy, cups.solved};
    };
    // The cup's position is read together with the piece's index, so both belong to the same
    // moment. With no matching cup the list is empty.
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TCups cups = ReadCups(game);
        for (const TCup& cup : cups.cups)
            if (cup.index == cups.piece)
                return {{cup.cx, cup.cy}};
        return {};
    };
    return player.Play(game, why);
}

namespace cups_solvers {
namespace {

struct TPan
{
    bool found = false;
    float cx = 0.0f;
    float cy = 0.0f;
    float startY = 0.0f;
    float load = 0.0f;
    int free = 0;
    float own = 0.0f;
};

// cx, cy is where the pointer presses, x, y the weight's own position and sx, sy its start in the
// same terms as x, y. pan is 0, 100 or 200, the same codes Plan returns.
struct TWeight
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float sx = 0.0f;
    float sy = 0.0f;
    float weight = 0.0f;
    int pan = 0;
};

// pans[0] goes with code 100 and pans[1] with code 200; elsewhere the slot is found as code / 100
// - 1, so the order must stay.
struct TScales
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    bool busy = false;
    int goal = 0;
    int carried = -1;
    TPan pans[2];
    std::vector<TWeight> weights;
};

// A field list shorter than eight leaves the pan at its defaults, with found false. Fields 0 and 3
// are skipped.
TPan ReadPan(const TSolverAnswer& answer, const char* key)
{
    const std::vector<std::string> f = SplitAnswerField(answer.Text(key), ',');
    TPan pan;
    if (f.size() < 8)
        return pan;
    pan = {true, AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[4]), AnswerNumber(f[5]),
           std::atoi(f[6].c_str()), AnswerNumber(f[7])};
    return pan;
}

TScales ReadScales(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("scales");
    TScales s;
    s.open = answer.Int("open") == 1;
    s.ready = answer.Int("ready") == 1;
    s.solved = answer.Int("solved") == 1;
    s.busy = answer.Int("busy") == 1;
    s.goal = answer.Int("goal");
    s.carried = answer.Int("carried");
    s.pans[0] = ReadPan(answer, "l0");
    s.pans[1] = ReadPan(answer, "r0");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("w", i)), ',');
        if (f.size() >= 9)
            s.weights.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                                 AnswerNumber(f[4]), AnswerNumber(f[5]), AnswerNumber(f[6]), AnswerNumber(f[7]),
                                 std::atoi(f[8].c_str())});
    }
    return s;
}

// The pan mutex each weight should lie on (0: the shelf) for the scales to rest level with the
// goal on each pan, the fewest weights moved; empty when none does.
std::vector<int> Plan(const TScales& s)
{
    // The search tries three places for each weight, so the cap of 12 keeps it to 3^12 = 531441
    // arrangements.
    const size_t n = std::min<size_t>(s.weights.size(), 12);
    int capacity[2] = {s.pans[0].free, s.pans[1].free};
    // A weight already on a pan takes up a place the plan may hand to another, so it is counted
    // back: one free place and two weights lying there make a capacity of 3.
    for (const TWeight& w : s.weights)
        if (w.pan == 100 || w.pan == 200)
            ++capacity[w.pan == 100 ? 0 : 1];
    std::vector<int> best;
    // One more than the largest possible count, so an arrangement that moves every weight is still
    // accepted.
    size_t bestMoves = n + 1;
    std::vector<int> a(n, 0);
    size_t total = 1;
    for (size_t i = 0; i < n; ++i)
        total *= 3;
    for (size_t code = 0; code < total; ++code) {
        size_t c = code;
        int count[2] = {0, 0};
        double load[2] = {s.pans[0].own, s.pans[1].own};
        size_t moves = 0;
        for (size_t i = 0; i < n; ++i) {
            // The code is read as base-3 digits, lowest first: with three weights, code 5 gives
            // 200, 100, 0.
            a[i] = static_cast<int>(c % 3) * 100;
            c /= 3;
            if (a[i] != 0) {
                ++count[a[i] / 100 - 1];
                load[a[i] / 100 - 1] += s.weights[i].weight;
            }
            moves += a[i] != s.weights[i].pan ? 1 : 0;
        }
        if (count[0] > capacity[0] || count[1] > capacity[1])
            continue;
        // The pans move by the load difference in opposite directions. Starts of 300 and 310 are
        // level when d is 5, since 300 + 5 = 310 - 5; equal starts need equal loads. The
        // comparison is exact.
        const double d = load[0] - load[1];
        if (s.pans[0].startY + d != s.pans[1].startY - d)
            continue;
        // With a goal set, being level is not enough: both loads, the pans' own included, must
        // equal it.
        if (s.goal > 0 && (load[0] != load[1] || load[0] != s.goal))
            continue;
        // Strictly fewer, so among equal counts the first arrangement found stays and the choice
        // is repeatable.
        if (moves < bestMoves) {
            bestMoves = moves;
            best = a;
        }
    }
    return best;
}

} // namespace
} // namespace cups_solvers

// The scales (type 98): the arrangement of the fewest moves that rests level with the goal on
// each pan, found once from the weights; each move a click on a weight and one where it goes
// (its start off the pans, or the middle of its pan), waiting for the pans to come to rest.
bool SolveScales(IGameController& game, std::string* why)
{
    using namespace cups_solvers;
    TMovesPlayer player;
    player.what = "the scales";
    player.most = 30;
    // Keeps the offset between the press point and the weight's position: x 100, cx 120 and sx 40
    // give a drop at 60.
    const auto home = [](const TWeight& w) { return std::make_pair(w.sx + (w.cx - w.x), w.sy + (w.cy - w.y)); };
    player.look = [&] {
        const TScales s = ReadScales(game);
        TMovesBoard board{s.open && s.ready && !s.busy, s.solved};
        for (const TWeight& w : s.weights)
            if (w.index == s.carried) {
                board.picked = true;
                std::tie(board.dropX, board.dropY) = home(w);
            }
        // A carried weight makes the board idle even while the pans are busy, with its home as the
        // drop point set above.
        board.idle = board.idle || (s.open && s.ready && board.picked);
        return board;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TScales s = ReadScales(game);
        const std::vector<int> plan = Plan(s);
        if (plan.empty())
            return {};
        // Weights leaving a pan go first, and to the shelf even when the plan wants them on the
        // other pan. That frees places before any are filled; a weight changing pans takes two
        // moves.
        for (size_t i = 0; i < plan.size(); ++i) {
            const TWeight& w = s.weights[i];
            if (w.pan != 0 && plan[i] != w.pan)
                return {{w.cx, w.cy}, home(w)};
        }
        // Reached only when no weight on a pan has to leave it, so the ones moved here come from
        // the shelf.
        for (size_t i = 0; i < plan.size(); ++i) {
            const TWeight& w = s.weights[i];
            if (plan[i] != 0 && plan[i] != w.pan) {
                const TPan& pan = s.pans[plan[i] / 100 - 1];
                return {{w.cx, w.cy}, {pan.cx, pan.cy}};
            }
        }
        return {};
    };
    return player.Play(game, why);
}

namespace cups_solvers {
namespace {

// angle is in radians, sent in thousandths (1571 becomes 1.571), while step is the whole degrees
// one click adds.
struct TSlotPiece
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float sx = 0.0f;
    float sy = 0.0f;
    float angle = 0.0f;
    int step = 0;
};

struct TSlot
{
    float x = 0.0f;
    float y = 0.0f;
    std::string type;
    int degrees = 0;
};

struct TSlotBoard
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    bool busy = false;
    int phase = -1;
    std::string type;
    std::vector<TSlotPiece> pieces;
    std::vector<TSlot> slots;
};

TSlotBoard ReadSlots(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("slots");
    TSlotBoard b;
    b.open = answer.Int("open") == 1;
    b.ready = answer.Int("ready") == 1;
    b.solved = answer.Int("solved") == 1;
    b.busy = answer.Int("busy") == 1;
    b.phase = answer.Int("phase");
    b.type = answer.Text("type");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        if (f.size() >= 9)
            b.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                                AnswerNumber(f[4]), AnswerNumber(f[5]), AnswerNumber(f[6]),
                                AnswerNumber(f[7]) / 1000.0f, std::atoi(f[8].c_str())});
    }
    for (int i = 0; i < answer.Int("slots"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("s", i)), ',');
        if (f.size() >= 4)
            b.slots.push_back({AnswerNumber(f[0]), AnswerNumber(f[1]), f[2], std::atoi(f[3].c_str())});
    }
    return b;
}

constexpr float kGamePi = 3.1415927f;
// In radians, about 5.2 degrees either way.
constexpr float kTolerance = 0.09f;

// fmod keeps the sign of its argument, so a negative remainder is lifted by a full turn.
float Wrap(float a)
{
    a = std::fmod(a, 2.0f * kGamePi);
    return a < 0.0f ? a + 2.0f * kGamePi : a;
}

bool Fits(float angle, const TSlot& slot)
{
    // Round the circle: the game keeps its angles in [0, 2pi), the report rounds them.
    const float apart = std::remainder(Wrap(angle) - static_cast<float>(slot.degrees) * kGamePi / 180.0f, 2.0f * kGamePi);
    return std::fabs(apart) <= kTolerance;
}

bool Near(float ax, float ay, float bx, float by)
{
    return std::fabs(ax - bx) < 1.0f && std::fabs(ay - by) < 1.0f;
}

// The clicks that turn the piece to the slot's angle; -1 when none does.
int TurnsTo(const TSlotPiece& piece, const TSlot& slot)
{
    // Steps are whole degrees, so 360 clicks always come back to the first angle and a longer
    // search finds nothing new. From 0 with a step of 90, a slot at 270 takes k = 3.
    for (int k = 0; k <= 360; ++k)
        if (Fits(piece.angle + static_cast<float>(k * piece.step) * kGamePi / 180.0f, slot))
            return k;
    return -1;
}

} // namespace
} // namespace cups_solvers

// The typed slots (type 151): the type whose slots every piece can reach (the chosen one while
// it holds), then piece by piece: turned at its start by clicks until its angle fits a free slot
// of that type, then dragged onto it.
bool SolveTypedSlots(IGameController& game, std::string* why)
{
    using namespace cups_solvers;
    const int played = game.State().Int("played");
    const auto rest = [&] {
        return WaitFor(game, "the slots taking a piece", [&] {
            if (GameEnded(game, played))
                return true;
            const TSlotBoard b = ReadSlots(game);
            return b.solved || (b.open && b.ready && !b.busy && b.phase == 0);
        }, why);
    };
    // Makes at most one click or drag, then returns nullopt so the next decision starts from a new
    // reading; true means won or ended, false means failure with why filled in.
    const auto move = [&]() -> std::optional<bool> {
        const TSlotBoard b = ReadSlots(game);
        if (b.solved || GameEnded(game, played))
            return true;
        if (b.phase == 10)
            return WaitFor(game, "the slots won", [&] { return GameEnded(game, played) || ReadSlots(game).solved; }, why);
        std::vector<std::string> types;
        // A "-" means no type is chosen yet, so the types are tried in the order their slots are
        // listed.
        if (b.type != "-")
            types.push_back(b.type);
        else
            for (const TSlot& s : b.slots)
                if (std::find(types.begin(), types.end(), s.type) == types.end())
                    types.push_back(s.type);
        for (const std::string& type : types) {
            std::vector<const TSlot*> free;
            size_t placed = 0;
            for (const TSlot& s : b.slots) {
                if (s.type != type)
                    continue;
                bool taken = false;
                // A piece lying on a slot takes it at any angle, while the placed count below also
                // asks for the angle to fit.
                for (const TSlotPiece& p : b.pieces)
                    taken = taken || Near(p.x, p.y, s.x, s.y);
                if (!taken)
                    free.push_back(&s);
            }
            for (const TSlotPiece& p : b.pieces)
                for (const TSlot& s : b.slots)
                    if (s.type == type && Near(p.x, p.y, s.x, s.y) && Fits(p.angle, s))
                        ++placed;
            // Pieces not yet placed need a free slot each: with 4 pieces, 1 placed and 2 free
            // slots, 3 < 4 rules the type out.
            if (placed + free.size() < b.pieces.size())
                continue;
            for (const TSlotPiece& p : b.pieces) {
                bool onSlot = false;
                for (const TSlot& s : b.slots)
                    onSlot = onSlot || (s.type == type && Near(p.x, p.y, s.x, s.y) && Fits(p.angle, s));
                if (onSlot)
                    continue;
                const TSlot* best = nullptr;
                int fewest = -1;
                // The free slot needing the fewest clicks wins, the earlier one on a tie. A piece
                // that fits none is passed over for the next.
                for (const TSlot* s : free)
                    if (const int k = TurnsTo(p, *s); k >= 0 && (fewest < 0 || k < fewest)) {
                        fewest = k;
                        best = s;
                    }
                if (!best)
                    continue;
                // Away from its start a click would send it home: dragged home first, turned there.
                if (fewest > 0) {
                    if (!Near(p.x, p.y, p.sx, p.sy))
                        game.Drag(p.cx, p.cy, p.sx + (p.cx - p.x), p.sy + (p.cy - p.y));
                    else
                        game.Click(p.cx, p.cy);
                    return std::nullopt;
                }
                // Reached with no turns left to make. The press offset is added so that the
                // piece's position, not the pointer, lands on the slot.
                game.Drag(p.cx, p.cy, best->x + (p.cx - p.x), best->y + (p.cy - p.y));
                return std::nullopt;
            }
        }
        *why = "no type of slot takes every piece";
        return false;
    };
    return PlayMoves(game, played, "typed slots", 80, "moves", why, rest, move);
}
