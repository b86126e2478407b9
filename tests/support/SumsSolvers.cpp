/*
 * Plays four puzzle boards through one cycle: ask the test hook for the board's state, work out
 * the moves, carry them out with the real pointer and wait until the game reports the change. The
 * Read functions turn the text answers into plain structs, which hold nothing between calls, so a
 * solver that needs fresh state reads again. The rings, discs and clock share TurnAbout for their
 * drags, while the lock gate is clicked. Rings and discs are planned by searching over whole steps
 * before the pointer moves; the gate and the clock choose one move at a time from the current
 * reading. Every solver notes the "played" count before its first move, because GameEnded needs it
 * to tell that this board has finished.
 */
#include "support/SumsSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sums_solvers {
namespace {

constexpr float kPi = 3.14159265f;
// Twice kPi, a full turn in radians.
constexpr float kCircle = 6.2831855f;
// The pointer's turn between two moves of a drag.
constexpr float kDragStep = 0.15f;
// The least distance from the centre at which the pointer sweeps.
constexpr float kSweepRadius = 100.0f;
// Told points closer to the centre than this are replaced by a point at exactly this distance.
constexpr float kNearCentre = 20.0f;
// Added to a told radius so that the press lands inside the part and not on its inner edge.
constexpr float kOffTheRim = 8.0f;

// Brings an angle into one positive turn: -1 becomes about 5.283. A tiny negative angle can round
// up to kCircle itself, so callers must not count on a result strictly below it.
float Wrap(float a)
{
    a = std::fmod(a, kCircle);
    return a < 0.0f ? a + kCircle : a;
}

// The shorter signed way from a to b.
float Shortest(float turn)
{
    // fmod leaves less than one full turn either way, so a single correction is enough: 5.5
    // becomes about -0.783. A half turn keeps the sign it came with.
    turn = std::fmod(turn, kCircle);
    if (turn > kPi)
        turn -= kCircle;
    if (turn < -kPi)
        turn += kCircle;
    return turn;
}

// The remainder that is never negative, which % alone does not give: Mod(-1, 12) is 11, where -1 %
// 12 is -1. A count of zero or less gives 0 and avoids dividing by zero.
int Mod(int a, int n)
{
    return n > 0 ? ((a % n) + n) % n : 0;
}

// Presses at the point at `radius` and `from` (radians) about (cx, cy), waits for `grabbed`,
// sweeps the pointer `turn` radians round in small moves and lets go; done once `rests`.
bool TurnAbout(IGameController& game, float cx, float cy, float radius, float from, float turn, const std::string& what,
               const std::function<bool()>& grabbed, const std::function<bool()>& rests, std::string* why)
{
    // Swept wider than pressed: a pointer near the centre turns by pixels, so a part told at
    // its centre (a whole disc) is pressed a little way out to the right.
    // The point told is the opaque one nearest the picture's middle: the inner edge of a ring,
    // pressed a little further out, off its rim.
    if (radius < kNearCentre) {
        // So near the centre the told direction means little, so it is dropped. The sweep is
        // measured from this new start, so the part still turns by the full `turn`.
        from = 0.0f;
        radius = kNearCentre;
    } else
        radius += kOffTheRim;
    // pointAt holds this by reference: changing it later moves the following points onto another
    // circle without changing their angle.
    float at = radius;
    const auto pointAt = [&](float a) {
        game.MoveTo(cx + at * std::cos(a), cy + at * std::sin(a));
        game.Settle();
    };
    // The pointer is placed and settled before the button goes down, so the press happens at the
    // told point.
    pointAt(from);
    game.Button(true);
    // If the grab never shows, the button is let go before returning, so that no press stays held
    // into whatever the test does next.
    if (!WaitFor(game, what + " grabbed", grabbed, why)) {
        game.Button(false);
        return false;
    }
    // The pointer first goes straight outwards along the same angle, which adds no turn of its
    // own. A part pressed at radius 20 is swept at 100, one pressed at 150 stays at 150.
    at = std::max(radius, kSweepRadius);
    pointAt(from);
    // Rounded up so that no move exceeds kDragStep: a turn of 0.524 takes 4 moves of 0.131. A turn
    // of 0 still makes one move in place. The last move lands on from + turn, so no error builds
    // up over the sweep.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / kDragStep)));
    for (int i = 1; i <= steps; ++i)
        pointAt(from + turn * static_cast<float>(i) / static_cast<float>(steps));
    game.Button(false);
    game.Settle();
    return WaitFor(game, what + " at rest", rests, why);
}

// --- The number rings.

struct TRing
{
    int index = -1;
    // The id by which TSum names a ring; it is not the ring's position in the list.
    int mutex = 0;
    float cx = 0.0f, cy = 0.0f, clickX = -1.0f, clickY = -1.0f;
    float angle = 0.0f;
    // One number for each equal sector of the ring; a ring without numbers is never turned.
    std::vector<int> numbers;
};

// One condition: the number ring `a` shows at angleA plus the number ring `b` shows at angleB must
// equal `sum`.
struct TSum
{
    int a = 0;
    float angleA = 0.0f;
    int b = 0;
    float angleB = 0.0f;
    int sum = 0;
};

struct TRings
{
    bool open = false;
    // SolveNumberRings takes 0 as ready for input, 2 as held by the pointer, and waits for both 2
    // and 7 to pass before it calls a ring at rest.
    int state = 0;
    std::vector<TSum> sums;
    std::vector<TRing> rings;
};

TRings ReadRings(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("numberrings");
    TRings out;
    out.open = answer.Int("open") == 1;
    out.state = answer.Int("state");
    for (const std::string& s : SplitAnswerField(answer.Text("sums"), '+')) {
        const std::vector<std::string> f = SplitAnswerField(s, ',');
        if (f.size() >= 5)
            out.sums.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), std::atoi(f[2].c_str()), AnswerNumber(f[3]),
                                std::atoi(f[4].c_str())});
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // Short entries are skipped, so a ring's place in `rings` can differ from its told index;
        // the solver goes by place throughout.
        if (f.size() < 8)
            continue;
        TRing r;
        r.index = std::atoi(f[0].c_str());
        r.mutex = std::atoi(f[1].c_str());
        r.cx = AnswerNumber(f[2]);
        r.cy = AnswerNumber(f[3]);
        r.clickX = AnswerNumber(f[4]);
        r.clickY = AnswerNumber(f[5]);
        r.angle = AnswerNumber(f[6]);
        r.numbers = AnswerInts(f[7], '/');
        out.rings.push_back(r);
    }
    return out;
}

// The number a ring at step k shows at the angle, as the game reads it.
int ValueAt(const TRing& r, int k, float offset)
{
    // The ring must have numbers, as the sector width divides by their count; Holds checks this
    // before calling.
    const int n = static_cast<int>(r.numbers.size());
    const float s = kCircle / static_cast<float>(n);
    // Turning the ring forward moves earlier sectors under the angle. With 4 numbers, step 1 and
    // offset 0, d is 4.712, three sectors of 1.571, so numbers[3] shows.
    float d = Wrap(offset - static_cast<float>(k) * s);
    if (std::fabs(d - kCircle) < 0.001f)
        d = 0.0f;
    // Rounds to the nearest sector. Past the middle of the last gap this gives n, which Mod brings
    // back to 0: with 4 numbers, d = 5.9 gives 4.26, floored to 4, hence numbers[0].
    return r.numbers[static_cast<size_t>(Mod(static_cast<int>(std::floor(d / s + 0.5f)), n))];
}

// Tells whether every sum comes out with the rings at `steps`, which runs parallel to board.rings.
// The first ring with a matching id is used. A sum that names an absent or empty ring makes the
// whole board fail, while a board without sums passes.
bool Holds(const TRings& board, const std::vector<int>& steps)
{
    for (const TSum& s : board.sums) {
        int a = -1, b = -1;
        for (size_t r = 0; r < board.rings.size(); ++r) {
            if (a < 0 && board.rings[r].mutex == s.a)
                a = static_cast<int>(r);
            if (b < 0 && board.rings[r].mutex == s.b)
                b = static_cast<int>(r);
        }
        if (a < 0 || b < 0 || board.rings[static_cast<size_t>(a)].numbers.empty() ||
            board.rings[static_cast<size_t>(b)].numbers.empty())
            return false;
        if (ValueAt(board.rings[static_cast<size_t>(a)], steps[static_cast<size_t>(a)], s.angleA) +
                ValueAt(board.rings[static_cast<size_t>(b)], steps[static_cast<size_t>(b)], s.angleB) !=
            s.sum)
            return false;
    }
    return true;
}

// --- The sum discs.

struct TDisc
{
    int index = -1;
    int mutex = 0;
    float cx = 0.0f, cy = 0.0f, clickX = -1.0f, clickY = -1.0f;
    float angle = 0.0f;
    // How many stops the disc has in a full turn; at 0 the planner leaves it at its told angle.
    int angles = 0;
    // The mutex of the disc that turns along with this one.
    int link = 0;
    // Whether the linked disc turns the same way as this one or the opposite way.
    bool same = false;
    std::vector<int> numbers;
};

struct TDiscs
{
    bool open = false;
    // SolveSumDiscs takes 0 as at rest and 2 as held by the pointer.
    int phase = 0;
    int held = -1;
    // The number of places in a full turn by which SumsRight measures a disc's shift; it is
    // separate from each disc's own count of stops.
    int positions = 0;
    std::vector<std::pair<bool, int>> targets; // found, sum
    std::vector<TDisc> discs;
};

TDiscs ReadDiscs(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("sumdiscs");
    TDiscs out;
    out.open = answer.Int("open") == 1;
    out.phase = answer.Int("phase");
    out.held = answer.Int("held");
    out.positions = answer.Int("positions");
    for (const std::string& d : SplitAnswerField(answer.Text("displays"), '+')) {
        const size_t colon = d.find(':');
        // An "x" after the colon marks a display that sets no condition. It still gets an entry,
        // because a target's place in the list is the column its sum is compared with.
        if (colon != std::string::npos)
            out.targets.emplace_back(d.substr(colon + 1) != "x", std::atoi(d.c_str() + colon + 1));
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 11)
            continue;
        TDisc d;
        d.index = std::atoi(f[0].c_str());
        d.mutex = std::atoi(f[1].c_str());
        d.cx = AnswerNumber(f[2]);
        d.cy = AnswerNumber(f[3]);
        d.clickX = AnswerNumber(f[4]);
        d.clickY = AnswerNumber(f[5]);
        d.angle = AnswerNumber(f[6]);
        d.angles = std::atoi(f[7].c_str());
        d.link = std::atoi(f[8].c_str());
        d.same = f[9] == "1";
        d.numbers = AnswerInts(f[10], '/');
        out.discs.push_back(d);
    }
    return out;
}

// Needs a disc with angles above 0; callers check this first, since a fixed disc has no step.
float StepOf(const TDisc& d)
{
    return kCircle / static_cast<float>(d.angles);
}

// The sums right with the discs at those angles, as the game reads them.
bool SumsRight(const TDiscs& board, const std::vector<float>& angles)
{
    // Without positions there is no shift to compute, and the division below would be by zero.
    if (board.positions <= 0)
        return false;
    const int k = static_cast<int>(board.targets.size());
    const float s = kCircle / static_cast<float>(board.positions);
    std::vector<long> sums(static_cast<size_t>(k), 0);
    for (size_t n = 0; n < board.discs.size(); ++n) {
        // The nearest whole shift, as the angles are not negative. With 12 positions an angle of
        // 1.047 shifts by 2, so number 0 counts towards column -2, which wraps to 10 when there
        // are 12 targets.
        const long b = static_cast<long>(std::trunc(angles[n] / s + 0.5f));
        for (size_t i = 0; i < board.discs[n].numbers.size(); ++i) {
            long j = static_cast<long>(i) - b;
            if (j < 0)
                j += k;
            // The wrap is done once only; a number still outside the columns counts towards no
            // sum.
            if (j >= 0 && j < k)
                sums[static_cast<size_t>(j)] += board.discs[n].numbers[i];
        }
    }
    for (int j = 0; j < k; ++j)
        if (board.targets[static_cast<size_t>(j)].first && board.targets[static_cast<size_t>(j)].second != sums[static_cast<size_t>(j)])
            return false;
    return true;
}

// The fewest one-step turns (disc position, +1 or -1) to the sums, searched over the discs'
// steps; none when none is needed or none is found.
std::vector<std::pair<size_t, int>> PlanDiscs(const TDiscs& board)
{
    // A breadth-first search in which a state is the step of every disc and a move is one disc
    // turned one stop either way. Every move costs the same, so the first fitting state taken from
    // the queue is reached by the fewest turns.
    const size_t n = board.discs.size();
    // The place of the disc that turns along with `d`, or -1 if none has that mutex or the one
    // that has it cannot turn.
    const auto linkOf = [&](size_t d) -> int {
        for (size_t o = 0; o < n; ++o)
            if (board.discs[o].mutex == board.discs[d].link && board.discs[o].angles > 0)
                return static_cast<int>(o);
        return -1;
    };
    // Turning discs are put at the exact angle of their step, so small errors in the told angles
    // do not reach the sums; fixed discs keep the angle they were told at.
    const auto anglesOf = [&](const std::vector<int>& steps) {
        std::vector<float> a(n);
        for (size_t d = 0; d < n; ++d)
            a[d] = board.discs[d].angles > 0 ? Wrap(static_cast<float>(steps[d]) * StepOf(board.discs[d])) : board.discs[d].angle;
        return a;
    };
    std::vector<int> start(n, 0);
    // Mod is needed after the rounding: with 12 angles, 6.2 rounds to step 12, which is step 0
    // again.
    for (size_t d = 0; d < n; ++d)
        if (board.discs[d].angles > 0)
            start[d] = Mod(static_cast<int>(std::lround(board.discs[d].angle / StepOf(board.discs[d]))), board.discs[d].angles);
    // For each state reached, the state before it and the turn between them; it also serves as the
    // set of states seen. The start points to itself with a dummy turn that is never put into a
    // plan.
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<size_t, int>>> from;
    from[start] = {start, {0, 0}};
    std::deque<std::vector<int>> open{start};
    // The limit bounds time and memory on boards with many states; reaching it ends in an empty
    // plan.
    while (!open.empty() && from.size() < 200000) {
        const std::vector<int> now = open.front();
        open.pop_front();
        // The start is tested as well, so sums that are already right give an empty plan.
        if (SumsRight(board, anglesOf(now))) {
            std::vector<std::pair<size_t, int>> plan;
            // Walks back from the goal to the start, putting each turn at the front so that the
            // plan reads in playing order.
            for (std::vector<int> at = now; at != start; at = from[at].first)
                plan.insert(plan.begin(), from[at].second);
            return plan;
        }
        for (size_t d = 0; d < n; ++d) {
            if (board.discs[d].angles <= 0)
                continue;
            for (int way : {1, -1}) {
                std::vector<int> next = now;
                next[d] = Mod(next[d] + way, board.discs[d].angles);
                if (const int l = linkOf(d); l >= 0) {
                    const TDisc& linked = board.discs[static_cast<size_t>(l)];
                    // The linked disc turns by the same angle, not by the same number of steps. If
                    // this disc has 6 angles and the linked one 12, a turn moves it 2 steps; from
                    // step 1 the opposite way gives -1, which Mod makes 11. The linked disc's own
                    // link is not followed.
                    const float turned = static_cast<float>(next[static_cast<size_t>(l)]) * StepOf(linked) +
                                         (board.discs[d].same ? 1.0f : -1.0f) * static_cast<float>(way) * StepOf(board.discs[d]);
                    next[static_cast<size_t>(l)] = Mod(static_cast<int>(std::lround(turned / StepOf(linked))), linked.angles);
                }
                // The first way to a state is already a shortest one, so a later one must not
                // replace it.
                if (!from.count(next)) {
                    from[next] = {now, {d, way}};
                    open.push_back(next);
                }
            }
        }
    }
    return {};
}

// --- The lock gate.

struct TLockDisc
{
    // Discs 1 and 2 are matched with targets[0] and targets[1]; others have no target here.
    int mutex = 0;
    int reading = 0;
    // A negative x leaves the disc out when the solver looks for one that reads wrong.
    float x = -1.0f, y = -1.0f;
};

struct TGate
{
    bool open = false;
    int phase = 0;
    std::vector<int> targets;
    std::vector<TLockDisc> discs;
};

TGate ReadGate(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("lockgate");
    TGate out;
    out.open = answer.Int("open") == 1;
    out.phase = answer.Int("phase");
    out.targets = AnswerInts(answer.Text("targets"), '+');
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 5)
            out.discs.push_back({std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), AnswerNumber(f[3]), AnswerNumber(f[4])});
    }
    return out;
}

// --- The clock.

struct TClock
{
    // Both hands count in twelfths of the dial, the minute hand too, and `want` holds the hour and
    // then the minute in the same units.
    bool open = false;
    bool dragging = false;
    int hour = 0;
    int minute = 0;
    std::vector<int> want;
    std::vector<int> centre;
};

TClock ReadClock(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("clockhands");
    // Filled by position, so the order here must follow the order of TClock's members.
    return {answer.Int("open") == 1, answer.Int("dragging") == 1, answer.Int("hour"), answer.Int("minute"),
            AnswerInts(answer.Text("want"), '+'), AnswerInts(answer.Text("centre"), '+')};
}

} // namespace
} // namespace sums_solvers

// The number rings (type 86): the rings' steps that make every sum, searched over all of them
// (the nearest to the rings as they stand), each ring dragged round to its step.
bool SolveNumberRings(IGameController& game, std::string* why)
{
    using namespace sums_solvers;
    // Read before any move. The waits below also accept GameEnded, because a win can come during a
    // drag, when the state they wait for may no longer appear.
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the rings taking input", [&] { return GameEnded(game, played) || (ReadRings(game).open && ReadRings(game).state == 0); }, why))
        return false;
    if (GameEnded(game, played))
        return true;
    // All turns are planned from this one reading, which counts on a drag of one ring leaving the
    // other rings at their steps.
    const TRings board = ReadRings(game);
    const size_t n = board.rings.size();
    std::vector<int> now(n, 0), steps(n, 0), best;
    float bestTurn = 1e9f;
    size_t combos = 1;
    for (size_t r = 0; r < n; ++r) {
        const int sectors = static_cast<int>(board.rings[r].numbers.size());
        if (sectors > 0) {
            // The step nearest to the told angle, wrapped so that an angle just short of a full
            // turn counts as step 0.
            now[r] = Mod(static_cast<int>(std::lround(board.rings[r].angle / (kCircle / static_cast<float>(sectors)))), sectors);
            combos *= static_cast<size_t>(sectors);
        }
    }
    for (size_t c = 0; c < combos && c < 2000000; ++c) {
        // The counter is read as a number with one digit per ring, the first ring lowest. For
        // rings of 6 and 8 sectors, 20 gives steps 2 and 3. A ring without numbers takes no digit.
        size_t rest = c;
        float turn = 0.0f;
        for (size_t r = 0; r < n; ++r) {
            const int sectors = static_cast<int>(board.rings[r].numbers.size());
            steps[r] = sectors > 0 ? static_cast<int>(rest % static_cast<size_t>(sectors)) : 0;
            rest = sectors > 0 ? rest / static_cast<size_t>(sectors) : rest;
            // The cost is the way the pointer will really go: with 12 sectors, from step 11 to
            // step 0 costs one sector, not eleven.
            if (sectors > 0)
                turn += std::fabs(Shortest(static_cast<float>(steps[r] - now[r]) * kCircle / static_cast<float>(sectors)));
        }
        // The cheap comparison comes first, so the sums are worked out only for a combination that
        // would beat the best so far. Among equals the first found stays.
        if (turn < bestTurn && Holds(board, steps)) {
            bestTurn = turn;
            best = steps;
        }
    }
    // Reached when no tried combination fits and also when the board told no rings.
    if (best.empty()) {
        *why = game.Failure("ring steps that make every sum");
        return false;
    }
    for (size_t r = 0; r < n; ++r) {
        const TRing& ring = board.rings[r];
        const int sectors = static_cast<int>(ring.numbers.size());
        if (sectors == 0 || best[r] == now[r])
            continue;
        const float turn = Shortest(static_cast<float>(best[r] - now[r]) * kCircle / static_cast<float>(sectors));
        // Angle and radius are taken from the same centre and axes that TurnAbout uses, so the
        // pointer starts at the told point before its small shift outwards.
        const float from = std::atan2(ring.clickY - ring.cy, ring.clickX - ring.cx);
        const float radius = std::hypot(ring.clickX - ring.cx, ring.clickY - ring.cy);
        if (!TurnAbout(game, ring.cx, ring.cy, radius, from, turn, "ring " + std::to_string(ring.mutex),
                       [&] { return GameEnded(game, played) || ReadRings(game).state == 2; },
                       [&] { return GameEnded(game, played) || (ReadRings(game).state != 2 && ReadRings(game).state != 7); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
    }
    return WaitFor(game, "the rings' sums made and won", [&] { return GameEnded(game, played); }, why);
}

// The sum discs (type 81): the fewest one-step turns to the sums (linked discs turning along),
// each disc dragged a step round and let settle.
bool SolveSumDiscs(IGameController& game, std::string* why)
{
    using namespace sums_solvers;
    const int played = game.State().Int("played");
    const auto resting = [&] {
        const TDiscs now = ReadDiscs(game);
        return now.open && now.phase == 0;
    };
    // After a whole plan is played the board is read and planned afresh, so a turn that did not
    // land as planned can be made good in a later round.
    for (int round = 0; round < 4; ++round) {
        if (!WaitFor(game, "the discs taking input", [&] { return GameEnded(game, played) || resting(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TDiscs board = ReadDiscs(game);
        const std::vector<std::pair<size_t, int>> plan = PlanDiscs(board);
        // Either the sums are right already or no plan was found; the final wait tells the two
        // apart.
        if (plan.empty())
            break;
        for (const auto& [d, way] : plan) {
            // Read again for each turn, since earlier turns, of this disc or of one linked to it,
            // can move the point to press. The plan names discs by place, so the answer must keep
            // listing them in the same order.
            const TDisc disc = ReadDiscs(game).discs[d];
            const float from = std::atan2(disc.clickY - disc.cy, disc.clickX - disc.cx);
            const float radius = std::hypot(disc.clickX - disc.cx, disc.clickY - disc.cy);
            if (!TurnAbout(game, disc.cx, disc.cy, radius, from, static_cast<float>(way) * StepOf(disc),
                           "disc " + std::to_string(disc.mutex),
                           [&] { return GameEnded(game, played) || ReadDiscs(game).phase == 2; },
                           [&] { return GameEnded(game, played) || ReadDiscs(game).phase == 0; }, why))
                return false;
            if (GameEnded(game, played))
                return true;
        }
    }
    return WaitFor(game, "the discs' sums right and won", [&] { return GameEnded(game, played); }, why);
}

// The lock gate (type 39): a disc whose reading is not its target is pressed until it is (one
// that reads right is pressed when both do, as the test runs at a release).
bool SolveLockGate(IGameController& game, std::string* why)
{
    using namespace sums_solvers;
    const int played = game.State().Int("played");
    // Bounds the presses, so that a gate that never opens ends in the failure of the last wait and
    // not in an endless loop.
    for (int press = 0; press < 24; ++press) {
        if (!WaitFor(game, "the gate taking a press", [&] { return GameEnded(game, played) || (ReadGate(game).open && ReadGate(game).phase == 0); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TGate gate = ReadGate(game);
        // Both targets must be there before targets[mutex - 1] is read below.
        if (gate.targets.size() < 2 || gate.discs.empty()) {
            *why = game.Failure("the gate's targets and discs");
            return false;
        }
        const TLockDisc* pick = nullptr;
        // Readings count modulo 90: a reading of 120 is right for a target of 30, and 270 is right
        // for 0.
        for (const TLockDisc& d : gate.discs)
            if ((d.mutex == 1 || d.mutex == 2) && d.reading % 90 != gate.targets[static_cast<size_t>(d.mutex - 1)] && d.x >= 0.0f) {
                pick = &d;
                break;
            }
        if (!pick)
            pick = &gate.discs.front();
        // Kept from before the click, so that the wait can tell a changed reading from the old
        // one; the mutex finds the same disc in each fresh answer.
        const int before = pick->reading;
        const int mutex = pick->mutex;
        game.Click(pick->x, pick->y);
        // Any change of the reading counts as turned; whether it is now right is judged in the
        // next pass, once the gate is ready again.
        if (!WaitFor(game, "disc " + std::to_string(mutex) + " turned", [&] {
                if (GameEnded(game, played))
                    return true;
                for (const TLockDisc& d : ReadGate(game).discs)
                    if (d.mutex == mutex)
                        return d.reading != before;
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "the gate open", [&] { return GameEnded(game, played); }, why);
}

// The clock (type 36): the hour hand, then the minute hand, held a little way out along it and
// swept round to the wanted position.
bool SolveClockHands(IGameController& game, std::string* why)
{
    using namespace sums_solvers;
    const int played = game.State().Int("played");
    // Each pass moves one hand and then reads the clock again, so a hand that stopped at the wrong
    // place is simply moved again while passes are left.
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (!WaitFor(game, "the clock taking input", [&] { return GameEnded(game, played) || (ReadClock(game).open && !ReadClock(game).dragging); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TClock clock = ReadClock(game);
        if (clock.want.size() < 2 || clock.centre.size() < 2) {
            *why = game.Failure("the clock's time to set and centre");
            return false;
        }
        const bool hourRight = clock.hour == clock.want[0];
        if (hourRight && clock.minute == clock.want[1]) {
            // Right but not told: the time is checked at a release only; the minute hand is held
            // and let go where it stands.
            const float a = static_cast<float>(clock.minute - 3) * kPi / 6.0f;
            // With a turn of 0 TurnAbout presses, stays on the same angle and lets go, which gives
            // the release without moving the hand.
            if (!TurnAbout(game, static_cast<float>(clock.centre[0]), static_cast<float>(clock.centre[1]), 85.0f, a, 0.0f,
                           "the minute hand", [&] { return GameEnded(game, played) || ReadClock(game).dragging; },
                           [&] { return GameEnded(game, played) || !ReadClock(game).dragging; }, why))
                return false;
            continue;
        }
        // The minute hand is touched only once the hour is right.
        const int from = hourRight ? clock.minute : clock.hour;
        const int to = hourRight ? clock.want[1] : clock.want[0];
        // Position 3 lies at angle 0, to the right, and each position is 30 degrees: position 0
        // gives -90 degrees, which is up on a screen whose y grows downwards.
        const float a = static_cast<float>(from - 3) * kPi / 6.0f;
        // The shorter way across the top: from 11 to 1 is -300 degrees, which becomes +60.
        const float turn = Shortest(static_cast<float>(to - from) * kPi / 6.0f);
        // TurnAbout adds kOffTheRim, so the hands are pressed at 48 and 93 from the centre, and
        // both are then swept at kSweepRadius.
        if (!TurnAbout(game, static_cast<float>(clock.centre[0]), static_cast<float>(clock.centre[1]), hourRight ? 85.0f : 40.0f,
                       a, turn, hourRight ? "the minute hand" : "the hour hand",
                       [&] { return GameEnded(game, played) || ReadClock(game).dragging; },
                       [&] { return GameEnded(game, played) || !ReadClock(game).dragging; }, why))
            return false;
    }
    return WaitFor(game, "the clock set and won", [&] { return GameEnded(game, played); }, why);
}
