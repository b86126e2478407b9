#include "support/ShapesSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace shapes_solvers {
namespace {

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

float Distance(const TPoint& a, const TPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::vector<std::string> Fields(const TSolverAnswer& answer, const std::string& key)
{
    return SplitAnswerField(answer.Text(key), ',');
}

// The pointer to the whole pixel nearest the point.
void MoveNear(IGameController& game, const TPoint& at)
{
    game.MoveTo(std::round(at.x), std::round(at.y));
}

// --- The polygons.

struct TShape
{
    int index = -1;
    TPoint centre;
    TPoint corner;
    float radius = 0.0f;
    int corners = 0;
    bool fitted = false;
};

struct TTarget
{
    int index = -1;
    TPoint place;
    bool taken = false;
};

struct TBoard
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int phase = 0;
    int grabbed = -1;
    std::vector<TShape> shapes;
    std::vector<TTarget> targets;
};

TBoard ReadBoard(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("shapes");
    TBoard board;
    board.open = answer.Int("open") == 1;
    board.ready = answer.Int("ready") == 1;
    board.solved = answer.Int("solved") == 1;
    board.phase = answer.Int("phase");
    board.grabbed = answer.Int("grabbed");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = Fields(answer, AnswerKey("s", i));
        if (f.size() < 8)
            continue;
        board.shapes.push_back({std::atoi(f[0].c_str()), {AnswerNumber(f[1]), AnswerNumber(f[2])},
                                {AnswerNumber(f[3]), AnswerNumber(f[4])}, AnswerNumber(f[5]), std::atoi(f[6].c_str()),
                                f[7] == "1"});
    }
    for (int i = 0; i < answer.Int("targets"); ++i) {
        const std::vector<std::string> f = Fields(answer, AnswerKey("t", i));
        if (f.size() >= 4)
            board.targets.push_back({std::atoi(f[0].c_str()), {AnswerNumber(f[1]), AnswerNumber(f[2])}, f[3] == "1"});
    }
    return board;
}

// Where a polygon of `n` corners fits free targets: its centre, and the target its first corner
// goes onto (two free targets taken as neighbouring corners, either way round, the others
// checked within half the snap radius). False when no free targets make the shape.
bool FindFit(const std::vector<TTarget>& targets, int n, float radius, TPoint& centre, TPoint& first)
{
    constexpr float kTurn = 6.2831855f;
    std::vector<TPoint> free;
    for (const TTarget& t : targets)
        if (!t.taken)
            free.push_back(t.place);
    if (n < 3 || static_cast<int>(free.size()) < n)
        return false;
    const float tolerance = std::max(1.0f, radius / 2.0f);
    for (const TPoint& a : free)
        for (const TPoint& b : free) {
            const float side = Distance(a, b);
            if (side < 1.0f)
                continue;
            const float apothem = side / (2.0f * std::tan(kTurn / (2.0f * static_cast<float>(n))));
            const TPoint mid{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f};
            const TPoint normal{-(b.y - a.y) / side, (b.x - a.x) / side};
            for (const float way : {1.0f, -1.0f}) {
                const TPoint c{mid.x + way * normal.x * apothem, mid.y + way * normal.y * apothem};
                const float r = Distance(a, c);
                const float h = std::atan2(a.y - c.y, a.x - c.x);
                bool all = true;
                for (int i = 0; i < n && all; ++i) {
                    const float angle = h + static_cast<float>(i) * kTurn / static_cast<float>(n);
                    const TPoint corner{c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
                    all = std::any_of(free.begin(), free.end(),
                                      [&](const TPoint& t) { return Distance(t, corner) <= tolerance; });
                }
                if (all) {
                    centre = c;
                    first = a;
                    return true;
                }
            }
        }
    return false;
}

const TShape* ShapeOf(const TBoard& board, int index)
{
    for (const TShape& s : board.shapes)
        if (s.index == index)
            return &s;
    return nullptr;
}

// A press on `from`, the pointer led to `to` in steps of a few pixels, a release; false when
// the press took another polygon than `shape` (or none), which is let go where it was.
bool DragPart(IGameController& game, int shape, const TPoint& from, const TPoint& to)
{
    MoveNear(game, from);
    game.Settle();
    game.Button(true);
    game.Settle();
    const TBoard held = ReadBoard(game);
    const bool right = held.phase != 0 && held.grabbed >= 0 &&
                       static_cast<size_t>(held.grabbed) < held.shapes.size() &&
                       held.shapes[static_cast<size_t>(held.grabbed)].index == shape;
    if (right) {
        const int steps = std::max(1, static_cast<int>(std::ceil(Distance(from, to) / 6.0f)));
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            MoveNear(game, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            game.Settle();
        }
    }
    game.Button(false);
    game.Settle();
    return right;
}

// --- The lift.

struct THandle
{
    int index = -1;
    TPoint place;
    TPoint start;
};

struct TLift
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int held = -1;
    std::vector<THandle> handles;
    std::vector<TPoint> route;
};

TLift ReadLift(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("lift");
    TLift lift;
    lift.open = answer.Int("open") == 1;
    lift.solved = answer.Int("solved") == 1;
    lift.phase = answer.Int("phase");
    lift.held = answer.Int("held");
    for (int i = 0; i < answer.Int("handles"); ++i) {
        const std::vector<std::string> f = Fields(answer, AnswerKey("h", i));
        if (f.size() >= 5)
            lift.handles.push_back({std::atoi(f[0].c_str()), {AnswerNumber(f[1]), AnswerNumber(f[2])},
                                    {AnswerNumber(f[3]), AnswerNumber(f[4])}});
    }
    const std::vector<std::string> t = Fields(answer, "track0");
    if (t.size() >= 3) {
        const TPoint origin{AnswerNumber(t[0]), AnswerNumber(t[1])};
        for (const std::string& p : SplitAnswerField(t[2], '+')) {
            const std::vector<std::string> xy = SplitAnswerField(p, ':');
            if (xy.size() == 2)
                lift.route.push_back({origin.x + AnswerNumber(xy[0]), origin.y + AnswerNumber(xy[1])});
        }
    }
    return lift;
}

// How near a corner of the route the handle counts as there, and the least step of the pointer:
// a move of a pixel or so may not leave the point the game put the pointer on, as the window
// counts its pixels.
constexpr float kNearCorner = 3.5f;
constexpr float kLeastStep = 3.0f;

// The route's corner the handle heads for next: the end of the leg it stands on (the first
// corner past the start when it stands on none).
size_t NextCorner(const std::vector<TPoint>& route, const TPoint& at)
{
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const TPoint& a = route[i];
        const TPoint& b = route[i + 1];
        const bool alongX = std::fabs(a.y - b.y) < 0.5f;
        const float across = alongX ? std::fabs(at.y - a.y) : std::fabs(at.x - a.x);
        const float along = alongX ? at.x : at.y;
        const float from = alongX ? std::min(a.x, b.x) : std::min(a.y, b.y);
        const float to = alongX ? std::max(a.x, b.x) : std::max(a.y, b.y);
        if (across < kNearCorner && along >= from - kNearCorner && along <= to + kNearCorner &&
            Distance(at, b) > kNearCorner)
            return i + 1;
    }
    return std::min<size_t>(1, route.size());
}

} // namespace
} // namespace shapes_solvers

// The polygons (type 68): each loose polygon in turn is dragged by its centre to the middle of
// free targets making its shape, then by its first corner onto one of them, which turns and
// sizes it there; let go, it snaps. A board all fitted but not won is judged by a polygon taken
// and let go where it lies.
bool SolveShapePoints(IGameController& game, std::string* why)
{
    using namespace shapes_solvers;
    const int played = game.State().Int("played");
    for (int round = 0; round < 24; ++round) {
        if (!WaitFor(game, "the polygons take a drag",
                     [&] {
                         const TBoard b = ReadBoard(game);
                         return GameEnded(game, played) || b.solved || (b.open && b.ready && b.phase == 0);
                     },
                     why))
            return false;
        const TBoard board = ReadBoard(game);
        if (GameEnded(game, played) || board.solved)
            return true;
        const TShape* loose = nullptr;
        for (const TShape& s : board.shapes)
            if (!loose && s.corners > 2 && !s.fitted)
                loose = &s;
        if (!loose) {
            const TShape* any = board.shapes.empty() ? nullptr : &board.shapes.front();
            if (!any || any->corners < 3) {
                *why = "the polygons tell no shape to fit";
                return false;
            }
            DragPart(game, any->index, any->centre, any->centre);
            continue;
        }
        TPoint centre, first;
        if (!FindFit(board.targets, loose->corners, loose->radius, centre, first)) {
            *why = "no free targets make the shape of polygon " + std::to_string(loose->index);
            return false;
        }
        if (!DragPart(game, loose->index, loose->centre, centre)) {
            *why = "the press on polygon " + std::to_string(loose->index) + "'s centre took another";
            return false;
        }
        const TBoard after = ReadBoard(game);
        const TShape* moved = ShapeOf(after, loose->index);
        if (moved && !moved->fitted && !DragPart(game, moved->index, moved->corner, first)) {
            *why = "the press on polygon " + std::to_string(loose->index) + "'s first corner took another";
            return false;
        }
    }
    if (GameEnded(game, played) || ReadBoard(game).solved)
        return true;
    *why = "the polygons are not fitted after 24 rounds";
    return false;
}

// The lift (type 48): the first handle is taken and led along its track's route, corner after
// corner, 3 to 8 units an update along one axis; the pointer, put back on the handle every
// update, moves on from there. A handle that drops is taken again once the cabin is down.
bool SolveLift(IGameController& game, std::string* why)
{
    using namespace shapes_solvers;
    const int played = game.State().Int("played");
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (!WaitFor(game, "the lift takes its handle",
                     [&] {
                         const TLift l = ReadLift(game);
                         return GameEnded(game, played) || l.solved || (l.open && l.phase == 0);
                     },
                     why))
            return false;
        TLift lift = ReadLift(game);
        if (GameEnded(game, played) || lift.solved)
            return true;
        if (lift.handles.empty() || lift.route.size() < 2) {
            *why = "the lift tells no handle or no route";
            return false;
        }
        const THandle handle = lift.handles.front();
        MoveNear(game, handle.place);
        game.Settle();
        game.Button(true);
        game.Settle();
        for (int move = 0; move < 400; ++move) {
            lift = ReadLift(game);
            if (GameEnded(game, played) || lift.solved) {
                game.Button(false);
                game.Settle();
                return true;
            }
            if (lift.held != handle.index || lift.handles.empty())
                break;
            const TPoint at = lift.handles.front().place;
            const size_t next = NextCorner(lift.route, at);
            if (next >= lift.route.size())
                break;
            const TPoint to = lift.route[next];
            const float dx = to.x - at.x, dy = to.y - at.y;
            const auto by = [](float d) { return d < 0.0f ? std::min(d, -kLeastStep) : std::max(d, kLeastStep); };
            TPoint step = at;
            if (std::fabs(dx) >= std::fabs(dy))
                step.x += std::clamp(by(dx), -8.0f, 8.0f);
            else
                step.y += std::clamp(by(dy), -8.0f, 8.0f);
            MoveNear(game, step);
            game.Settle();
        }
        game.Button(false);
        game.Settle();
    }
    if (GameEnded(game, played) || ReadLift(game).solved)
        return true;
    *why = "the lift's handle did not reach its height in 6 attempts";
    return false;
}
