/*
 * Solves three puzzles, a mosaic of turnable pieces, a padlock with slots and a pair of bars over
 * pins, with one shared scheme. For each, a reader turns the hook's answer into a snapshot, a wait
 * repeats that reader until a condition holds, and a `rest` and a `move` function are handed to
 * PlayMoves. A move works from a new snapshot, makes one small change and returns an empty result;
 * it returns true once the puzzle is solved or the game has ended, and false when it fails. Waits
 * also succeed when the game ends, so the next move checks for that before it plans anything.
 */
#include "support/MosaicLockSolvers.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mosaic_lock_solvers {
namespace {

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }

// --- The mosaic.

struct TMosaicPiece
{
    int index = -1;
    // Where a press takes hold of the piece; it may differ from `at`, and the solver carries that
    // difference over to the target.
    TPoint click;
    TPoint at;
    TPoint need;
    int milliradians = 0;
    int angles = 0;
    int look = 0;
    // Exact comparison: a piece even a fraction of a pixel off its place, or turned by one
    // milliradian, still counts as out of place.
    bool InPlace() const { return milliradians == 0 && at.x == need.x && at.y == need.y; }
};

struct TMosaic
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    bool busy = false;
    int phase = 0;
    // -1 for an empty hand, since 0 could be mistaken for the index of a piece.
    int carried = -1;
    std::vector<TMosaicPiece> pieces;
};

TMosaic ReadMosaic(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("placing");
    TMosaic m;
    m.open = answer.Int("open") == 1;
    m.ready = answer.Int("ready") == 1;
    m.solved = answer.Int("solved") == 1;
    m.busy = answer.Int("busy") == 1;
    m.phase = answer.Int("phase");
    // An answer without the field must read as an empty hand, so its absence is tested apart from
    // its value.
    m.carried = answer.Has("carried") ? answer.Int("carried") : -1;
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        // A record of another length is dropped whole. The list may then be shorter than the
        // count, which is why pieces are known by their own index and not by their position here.
        if (f.size() != 13)
            continue;
        TMosaicPiece p;
        p.index = std::atoi(f[0].c_str());
        p.click = {AnswerNumber(f[1]), AnswerNumber(f[2])};
        p.at = {AnswerNumber(f[3]), AnswerNumber(f[4])};
        p.need = {AnswerNumber(f[5]), AnswerNumber(f[6])};
        p.milliradians = std::atoi(f[9].c_str());
        p.angles = std::atoi(f[10].c_str());
        p.look = std::atoi(f[12].c_str());
        m.pieces.push_back(p);
    }
    return m;
}

// --- The padlock.

struct TLockElement
{
    int index = -1;
    // 10 marks a slot and 0 an element outside the groups; other values name the group a piece
    // belongs to.
    int mutex = 0;
    // For a slot, not shown means free; a loose piece has to be shown to be picked up.
    bool shown = false;
    TPoint at;
    TPoint click;
};

struct TLock
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int carried = -1;
    TPoint grab;
    int slots = 0;
    // Pairs of slot index and piece index, both of them indices that At looks up.
    std::vector<std::pair<int, int>> placed;
    std::vector<TLockElement> elements;

    // The pointer leads into this snapshot's own list and is valid only while the snapshot lives.
    // An unknown index, such as -1 for an empty hand, gives null.
    const TLockElement* At(int index) const
    {
        for (const TLockElement& e : elements)
            if (e.index == index)
                return &e;
        return nullptr;
    }
    bool Placed(int piece) const
    {
        for (const auto& [slot, p] : placed)
            if (p == piece)
                return true;
        return false;
    }
};

TLock ReadLock(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("lock");
    TLock lock;
    lock.open = answer.Int("open") == 1;
    lock.solved = answer.Int("solved") == 1;
    lock.phase = answer.Int("phase");
    lock.carried = answer.Has("carried") ? answer.Int("carried") : -1;
    lock.slots = answer.Int("slots");
    if (const std::vector<std::string> g = SplitAnswerField(answer.Text("grab"), ','); g.size() == 2)
        lock.grab = {AnswerNumber(g[0]), AnswerNumber(g[1])};
    // Pairs are joined by '+' and split inside by ':'; "3:12+4:15" gives piece 12 in slot 3 and
    // piece 15 in slot 4. Anything that is not two numbers is left out.
    for (const std::string& pair : SplitAnswerField(answer.Text("placed"), '+')) {
        const std::vector<int> sp = AnswerInts(pair, ':');
        if (sp.size() == 2)
            lock.placed.emplace_back(sp[0], sp[1]);
    }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() == 7)
            lock.elements.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), f[2] == "1",
                                     {AnswerNumber(f[3]), AnswerNumber(f[4])}, {AnswerNumber(f[5]), AnswerNumber(f[6])}});
    }
    return lock;
}

// The group with a piece for every slot, the one with most pieces placed first; 0 for none.
int LockGroup(const TLock& lock)
{
    // Counting placed pieces keeps work already done: with 3 slots, group 1 with 3 loose pieces
    // and group 2 with 2 of its 3 placed, group 2 wins. A group of 2 pieces could not fill the
    // slots and is passed over.
    std::map<int, std::pair<int, int>> groups; // group -> (pieces, placed)
    for (const TLockElement& e : lock.elements)
        if (e.mutex != 10 && e.mutex != 0) {
            ++groups[e.mutex].first;
            groups[e.mutex].second += lock.Placed(e.index) ? 1 : 0;
        }
    // Starting at -1 lets a group with nothing placed be chosen. The map runs in ascending order
    // and the test is strict, so the lowest group wins a tie and the choice stays the same from
    // move to move.
    int best = 0, placed = -1;
    for (const auto& [group, counts] : groups)
        if (counts.first >= lock.slots && counts.second > placed) {
            best = group;
            placed = counts.second;
        }
    return best;
}

// --- The crossed bars.

struct TBar
{
    int index = -1;
    TPoint at;
    // In radians; the answer gives thousandths, which the reader divides by 1000.
    float angle = 0.0f;
    float length = 0.0f;
};

struct TPin
{
    TPoint at;
    float radius = 0.0f;
};

struct TBars
{
    bool open = false;
    bool solved = false;
    bool busy = false;
    int phase = 0;
    int held = -1;
    std::vector<TBar> bars;
    std::vector<TPin> pins;
};

TBars ReadBars(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("bars");
    TBars b;
    b.open = answer.Int("open") == 1;
    b.solved = answer.Int("solved") == 1;
    b.busy = answer.Int("busy") == 1;
    b.phase = answer.Int("phase");
    b.held = answer.Has("held") ? answer.Int("held") : -1;
    for (int i = 0; i < answer.Int("bars"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("b", i)), ',');
        if (f.size() == 5)
            b.bars.push_back({std::atoi(f[0].c_str()), {AnswerNumber(f[1]), AnswerNumber(f[2])},
                              AnswerNumber(f[3]) / 1000.0f, AnswerNumber(f[4])});
    }
    for (int i = 0; i < answer.Int("pinrows"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("n", i)), ',');
        if (f.size() == 3)
            b.pins.push_back({{AnswerNumber(f[0]), AnswerNumber(f[1])}, AnswerNumber(f[2])});
    }
    return b;
}

constexpr float kHalfTurn = 3.14159265f;
// A quarter of pi: an eighth of a full turn, so four of them make the half turn after which a bar
// lies on the same line again.
constexpr float kEighth = 0.7853982f;

// The angle's difference from the line's direction, both taken modulo a half turn, in [0, pi).
float LineDifference(float line, float angle)
{
    float d = std::fmod(line - angle, kHalfTurn);
    if (d < 0.0f)
        d += kHalfTurn;
    return d;
}

bool Along(float line, float angle)
{
    const float d = LineDifference(line, angle);
    // Both ends of the range mean parallel: a bar turned slightly past the line gives a difference
    // near pi, not near 0.
    return d < 0.01f || kHalfTurn - d < 0.01f;
}

float DistanceToLine(TPoint p, TPoint on, float angle)
{
    // The cross product with the line's unit direction, which is the perpendicular distance; with
    // angle 0 it is just the difference in y.
    return std::fabs((p.x - on.x) * std::sin(angle) - (p.y - on.y) * std::cos(angle));
}

float DistanceToSegment(TPoint p, const TBar& bar)
{
    const TPoint u{std::cos(bar.angle), std::sin(bar.angle)};
    float t = (p.x - bar.at.x) * u.x + (p.y - bar.at.y) * u.y;
    // The foot of the perpendicular is held within the bar's ends. On a bar 100 long, a point on
    // its axis 70 from the middle gets t = 50 and so a distance of 20.
    t = std::fmax(-bar.length / 2.0f, std::fmin(bar.length / 2.0f, t));
    return std::hypot(p.x - bar.at.x - t * u.x, p.y - bar.at.y - t * u.y);
}

struct TBarPlan
{
    // The target for the middles of both bars; lines[k] is the direction for the bar at position k
    // in the snapshot.
    TPoint centre;
    float lines[2] = {0.0f, 0.0f};
};

// Two lines through pairs of pins that pass over every pin, each reachable by eighth turns of
// its bar (the first bar on the first line), and their crossing, where both bars go.
std::optional<TBarPlan> PlanBars(const TBars& b)
{
    // The search below gives one line to each of exactly two bars.
    if (b.bars.size() != 2)
        return std::nullopt;
    struct TLine
    {
        TPoint on;
        float angle;
    };
    // Candidates are the lines through each pair of pins, so 4 pins give 6. With fewer than two
    // pins there are none and no plan is found.
    std::vector<TLine> lines;
    for (size_t i = 0; i < b.pins.size(); ++i)
        for (size_t j = i + 1; j < b.pins.size(); ++j)
            lines.push_back({b.pins[i].at, std::atan2(b.pins[j].at.y - b.pins[i].at.y, b.pins[j].at.x - b.pins[i].at.x)});
    const auto reachable = [](float line, float angle) {
        // The difference counted in eighth turns has to be nearly whole: 0.785 gives 1 and passes,
        // 0.5 gives about 0.64 and does not. A difference close to pi gives 4 and passes as well.
        const float steps = LineDifference(line, angle) / kEighth;
        return std::fabs(steps - std::round(steps)) < 0.01f;
    };
    // The pairs are ordered, as the first line belongs to bar 0 and the second to bar 1; swapping
    // them may change whether the bars can reach them.
    for (const TLine& first : lines)
        for (const TLine& second : lines) {
            // The sine of the angle between the lines. Nearly parallel ones are skipped, which
            // also keeps the divisor of the crossing below, the same sine, away from zero.
            const float cross = std::sin(second.angle - first.angle);
            if (std::fabs(cross) < 0.05f || !reachable(first.angle, b.bars[0].angle) || !reachable(second.angle, b.bars[1].angle))
                continue;
            bool all = true;
            // Every pin has to lie on at least one line, a pixel further in than its radius, which
            // leaves room for the bars being placed up to a pixel off.
            for (const TPin& pin : b.pins)
                all = all && (DistanceToLine(pin.at, first.on, first.angle) < pin.radius - 1.0f ||
                              DistanceToLine(pin.at, second.on, second.angle) < pin.radius - 1.0f);
            if (!all)
                continue;
            // first.on + s * u1 on the second line.
            const TPoint u1{std::cos(first.angle), std::sin(first.angle)}, u2{std::cos(second.angle), std::sin(second.angle)};
            // For example, a first line through (0, 0) at angle 0 and a second through (10, -10)
            // at a right angle give s = 10 and the crossing (10, 0).
            const float s = ((second.on.x - first.on.x) * u2.y - (second.on.y - first.on.y) * u2.x) / (u1.x * u2.y - u1.y * u2.x);
            TBarPlan plan;
            plan.centre = {first.on.x + s * u1.x, first.on.y + s * u1.y};
            plan.lines[0] = first.angle;
            plan.lines[1] = second.angle;
            return plan;
        }
    return std::nullopt;
}

// A point of the bar that no other bar lies within 16 pixels of.
std::optional<TPoint> GrabPoint(const TBars& b, size_t k)
{
    const TBar& bar = b.bars[k];
    // Shares of the whole length from the middle, so 0.35 is still inside the end at 0.5. Where
    // two bars cross at their middles the first try fails; on a bar 200 long the next one is 50
    // pixels along.
    for (const float share : {0.0f, 0.25f, -0.25f, 0.35f, -0.35f}) {
        const TPoint p{bar.at.x + share * bar.length * std::cos(bar.angle), bar.at.y + share * bar.length * std::sin(bar.angle)};
        bool clear = true;
        for (size_t other = 0; other < b.bars.size(); ++other)
            clear = clear && (other == k || DistanceToSegment(p, b.bars[other]) > 16.0f);
        if (clear)
            return p;
    }
    return std::nullopt;
}

// The played game's answer, read by `read`, each time the controller looks, until it holds
// `done` or the game has ended.
template <class T>
std::function<bool(const std::string&, const std::function<bool(const T&)>&)>
Waiter(IGameController& game, int played, T (*read)(IGameController&), std::string* why)
{
    // The returned function refers to the game and writes to `why`, so both have to outlive it.
    // The end of the game is tested before the read, and a true result may mean that end instead
    // of the awaited state.
    return [&game, played, read, why](const std::string& step, const std::function<bool(const T&)>& done) {
        return WaitFor(game, step, [&] { return GameEnded(game, played) || done(read(game)); }, why);
    };
}

} // namespace
} // namespace mosaic_lock_solvers

bool SolveMosaic(IGameController& game, std::string* why)
{
    using namespace mosaic_lock_solvers;
    const int played = game.State().Int("played");
    const auto wait = Waiter(game, played, ReadMosaic, why);
    const auto rest = [&] {
        // Phase 10 is let through though the mosaic takes no press then: the move needs to see it
        // to wait for the win.
        return wait("the mosaic taking a press", [](const TMosaic& m) {
            return m.solved || m.phase == 10 || (m.open && m.ready && !m.busy && m.phase == 0);
        });
    };
    const auto move = [&]() -> std::optional<bool> {
        const TMosaic m = ReadMosaic(game);
        if (m.solved || GameEnded(game, played))
            return true;
        if (m.phase == 10)
            return wait("the mosaic won", [](const TMosaic& b) { return b.solved; });
        const TMosaicPiece* piece = nullptr;
        // Takes the first piece out of place that is either upright or able to turn. A turned
        // piece without angles is passed over, since the turning press below would not help it.
        for (const TMosaicPiece& p : m.pieces)
            if (!p.InPlace() && (p.milliradians == 0 || p.angles != 0)) {
                piece = &p;
                break;
            }
        if (!piece) {
            *why = game.Failure("a piece of the mosaic that can be placed");
            return false;
        }
        const int index = piece->index;
        game.Click(piece->click.x, piece->click.y);
        if (!wait("the mosaic's piece " + std::to_string(index) + " picked up",
                  [&](const TMosaic& b) { return b.carried == index; }))
            return false;
        // Turned: a press where it was picked up turns it; else it is put down on its place.
        const TPoint to = piece->milliradians != 0 ? piece->click : piece->need + (piece->click - piece->at);
        game.Click(to.x, to.y);
        if (!wait("the mosaic's piece " + std::to_string(index) + " put down",
                  [](const TMosaic& b) { return b.carried < 0 || b.phase != 1; }))
            return false;
        return std::nullopt;
    };
    return PlayMoves(game, played, "mosaic", 64, "presses", why, rest, move);
}

bool SolveSlotLock(IGameController& game, std::string* why)
{
    using namespace mosaic_lock_solvers;
    const int played = game.State().Int("played");
    const auto wait = Waiter(game, played, ReadLock, why);
    const auto rest = [&] {
        // Phase 1 is accepted too, because the move itself deals with a piece that is already in
        // the hand.
        return wait("the padlock taking a press",
                    [](const TLock& l) { return l.solved || l.phase == 3 || (l.open && (l.phase == 0 || l.phase == 1)); });
    };
    const auto move = [&]() -> std::optional<bool> {
        const TLock lock = ReadLock(game);
        if (lock.solved || GameEnded(game, played))
            return true;
        if (lock.phase == 3)
            return wait("the padlock opened", [](const TLock& l) { return l.solved; });
        const int group = LockGroup(lock);
        if (group == 0) {
            *why = game.Failure("a group of the padlock's pieces for every slot");
            return false;
        }
        // A piece of another group comes out of its slot first.
        for (const std::pair<int, int>& pair : lock.placed) {
            const int held = pair.second;
            const TLockElement* p = lock.At(held);
            const TLockElement* s = lock.At(pair.first);
            if (p && s && p->mutex != group) {
                game.Click(s->at.x, s->at.y);
                // The wait looks for the piece leaving the slot list, and holds its index by value
                // since only that number is needed from the old snapshot.
                if (!wait("the padlock's slot " + std::to_string(pair.first) + " emptied",
                          [held](const TLock& l) { return !l.Placed(held); }))
                    return false;
                return std::nullopt;
            }
        }
        const TLockElement* piece = nullptr;
        const TLockElement* slot = nullptr;
        // The first free slot will do, as the pieces of the chosen group are not matched to
        // particular slots here.
        for (const TLockElement& e : lock.elements)
            if (!slot && e.mutex == 10 && !e.shown)
                slot = &e;
        // A piece already in the hand: onto a free slot when it is of the group, else anywhere
        // off the slots, so that it flies home.
        if (const TLockElement* held = lock.At(lock.carried); held && lock.phase == 1) {
            // The grab offset is added because the press sets the pointer, not the piece's own
            // position.
            const TPoint to = held->mutex == group && slot ? slot->at + lock.grab : held->at + lock.grab;
            game.Click(to.x, to.y);
            if (!wait("the padlock's held piece put down", [](const TLock& l) { return l.carried < 0; }))
                return false;
            return std::nullopt;
        }
        for (const TLockElement& e : lock.elements) {
            // A piece with a negative click x is passed over, as it gives no usable point to
            // press.
            if (!piece && e.mutex == group && e.shown && !lock.Placed(e.index) && e.click.x >= 0.0f)
                piece = &e;
        }
        if (!piece || !slot) {
            *why = game.Failure("a loose piece and a free slot of the padlock");
            return false;
        }
        const int index = piece->index;
        game.Click(piece->click.x, piece->click.y);
        if (!wait("the padlock's piece " + std::to_string(index) + " picked up", [&](const TLock& l) { return l.carried == index; }))
            return false;
        // Here the offset comes from the snapshot taken before the press: the point pressed minus
        // the piece's position, added to the slot's.
        const TPoint to = slot->at + (piece->click - piece->at);
        game.Click(to.x, to.y);
        if (!wait("the padlock's piece " + std::to_string(index) + " put down", [](const TLock& l) { return l.carried < 0; }))
            return false;
        return std::nullopt;
    };
    return PlayMoves(game, played, "padlock", 32, "presses", why, rest, move);
}

bool SolveCrossBars(IGameController& game, std::string* why)
{
    using namespace mosaic_lock_solvers;
    const int played = game.State().Int("played");
    const auto wait = Waiter(game, played, ReadBars, why);
    const auto rest = [&] {
        // Unlike the padlock, a bar still held is not accepted, so a new drag starts with an empty
        // hand.
        return wait("the bars taking a press",
                    [](const TBars& b) { return b.solved || b.phase == 10 || (b.open && b.phase == 0 && b.held < 0); });
    };
    // Lives outside the move, so the count runs over the whole play and not over a single call.
    int nudges = 0;
    const auto move = [&]() -> std::optional<bool> {
        const TBars b = ReadBars(game);
        if (b.solved || GameEnded(game, played))
            return true;
        if (b.phase == 10)
            return wait("the door of bars opened", [](const TBars& s) { return s.solved; });
        // Planned anew on each call, yet steadily: the plan depends on the pins and the bars'
        // angles, not on where the bars lie, and an eighth turn leaves the same lines reachable.
        const std::optional<TBarPlan> plan = PlanBars(b);
        if (!plan) {
            *why = game.Failure("two lines of the bars over every pin");
            return false;
        }
        // One drag or one click per call, then back for a fresh snapshot. Bar 0 is brought to the
        // crossing and turned onto its line before bar 1 is touched.
        for (size_t k = 0; k < b.bars.size(); ++k) {
            const TBar& bar = b.bars[k];
            const std::optional<TPoint> grab = GrabPoint(b, k);
            if (!grab) {
                *why = game.Failure("a point of bar " + std::to_string(bar.index) + " clear of the other");
                return false;
            }
            const int index = bar.index;
            // Within a pixel counts as there, which keeps the small nudges further down from being
            // read as a bar out of place.
            if (std::hypot(bar.at.x - plan->centre.x, bar.at.y - plan->centre.y) > 1.0f) {
                // The drag moves the grabbed point by the same vector that takes the bar's middle
                // to the crossing.
                game.Drag(grab->x, grab->y, grab->x + plan->centre.x - bar.at.x, grab->y + plan->centre.y - bar.at.y);
                return std::nullopt;
            }
            // A click is one turn; a bar three eighths off its line comes back here on three
            // moves.
            if (!Along(plan->lines[k], bar.angle)) {
                game.Click(grab->x, grab->y);
                if (!wait("bar " + std::to_string(index) + " turned", [](const TBars& s) { return s.held < 0; }))
                    return false;
                return std::nullopt;
            }
        }
        // Laid out already (a restored layout): a release after a small move tries the door.
        const TBar& bar = b.bars.front();
        const std::optional<TPoint> grab = GrabPoint(b, 0);
        // Four nudges are allowed; the fifth call that finds the bars laid out and the door still
        // shut fails.
        if (!grab || ++nudges > 4) {
            *why = game.Failure("the door of bars opening on its laid-out bars");
            return false;
        }
        // Odd nudges go a pixel right and even ones a pixel left, so the bar does not drift off
        // the crossing.
        const float step = nudges % 2 == 1 ? 1.0f : -1.0f;
        game.Drag(grab->x, grab->y, grab->x + step, grab->y);
        (void)bar;
        return std::nullopt;
    };
    return PlayMoves(game, played, "door of bars", 32, "moves", why, rest, move);
}
