#include "support/DragWaySolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace drag_way_solvers {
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

// --- The sliders.

struct TSlider
{
    int index = -1;
    TPoint click;
    TPoint place;
    TPoint start;
    TPoint end;
    float need = 0.0f;
    float setting = 0.0f;
};

struct TSliders
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int latch = 0;
    float tolerance = 0.0f;
    std::vector<TSlider> sliders;
};

TSliders ReadSliders(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("shield");
    TSliders board;
    board.open = answer.Int("open") == 1;
    board.ready = answer.Int("ready") == 1;
    board.solved = answer.Int("solved") == 1;
    board.latch = answer.Int("latch");
    board.tolerance = AnswerNumber(answer.Text("tolerance"));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = Fields(answer, AnswerKey("s", i));
        if (f.size() < 11)
            continue;
        TSlider s;
        s.index = std::atoi(f[0].c_str());
        s.click = {AnswerNumber(f[1]), AnswerNumber(f[2])};
        s.place = {AnswerNumber(f[3]), AnswerNumber(f[4])};
        s.start = {AnswerNumber(f[5]), AnswerNumber(f[6])};
        s.end = {AnswerNumber(f[7]), AnswerNumber(f[8])};
        s.need = AnswerNumber(f[9]);
        s.setting = AnswerNumber(f[10]);
        board.sliders.push_back(s);
    }
    return board;
}

// --- The stones and the wagons.

struct TPiece
{
    int index = -1;
    TPoint click;
    TPoint place;
    // The stones: their kind; the wagons: their mark.
    int paint = 0;
    TPoint need;
};

struct TSlot
{
    int index = -1;
    TPoint place;
    int paint = 0;
    bool free = false;
};

// A branch of the way: where it leaves the walk and where it ends.
struct TBranch
{
    TPoint junction;
    TPoint end;
};

struct TWay
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int phase = 0;
    int held = -1;
    float near = 0.0f;
    float snap = 0.0f;
    std::vector<TPiece> pieces;
    std::vector<TSlot> slots;
    std::vector<TBranch> branches;
};

void ReadBranches(const TSolverAnswer& answer, TWay& way)
{
    const std::vector<std::string> w = Fields(answer, "w0");
    if (w.size() < 3)
        return;
    const TPoint origin{AnswerNumber(w[0]), AnswerNumber(w[1])};
    std::vector<TPoint> points;
    for (const std::string& p : SplitAnswerField(w[2], '+')) {
        const std::vector<std::string> xy = SplitAnswerField(p, ':');
        if (xy.size() == 2)
            points.push_back({origin.x + AnswerNumber(xy[0]), origin.y + AnswerNumber(xy[1])});
    }
    for (size_t i = 0; i + 1 < points.size(); i += 2)
        way.branches.push_back({points[i], points[i + 1]});
}

TWay ReadWay(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("way");
    TWay way;
    way.open = answer.Int("open") == 1;
    way.ready = answer.Int("ready") == 1;
    way.solved = answer.Int("solved") == 1;
    way.phase = answer.Int("phase");
    way.held = answer.Int("held");
    way.near = AnswerNumber(answer.Text("near"));
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = Fields(answer, AnswerKey("p", i));
        if (f.size() >= 6)
            way.pieces.push_back({std::atoi(f[0].c_str()), {AnswerNumber(f[1]), AnswerNumber(f[2])},
                                  {AnswerNumber(f[3]), AnswerNumber(f[4])}, std::atoi(f[5].c_str()), {}});
    }
    for (int i = 0; i < answer.Int("slots"); ++i) {
        const std::vector<std::string> f = Fields(answer, AnswerKey("t", i));
        if (f.size() >= 5)
            way.slots.push_back({std::atoi(f[0].c_str()), {AnswerNumber(f[1]), AnswerNumber(f[2])},
                                 std::atoi(f[3].c_str()), f[4] == "1"});
    }
    ReadBranches(answer, way);
    return way;
}

TWay ReadTrack(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("track");
    TWay way;
    way.open = answer.Int("open") == 1;
    way.ready = answer.Int("ready") == 1;
    way.solved = answer.Int("solved") == 1;
    way.phase = answer.Int("phase");
    way.held = answer.Int("dragged");
    way.near = AnswerNumber(answer.Text("near"));
    way.snap = AnswerNumber(answer.Text("snap"));
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = Fields(answer, AnswerKey("p", i));
        if (f.size() >= 7)
            way.pieces.push_back({std::atoi(f[0].c_str()), {AnswerNumber(f[1]), AnswerNumber(f[2])},
                                  {AnswerNumber(f[3]), AnswerNumber(f[4])}, 0, {AnswerNumber(f[5]), AnswerNumber(f[6])}});
    }
    ReadBranches(answer, way);
    return way;
}

// The branch whose line the point stands on (nearest by x); -1 for none.
int BranchOf(const TWay& way, const TPoint& at)
{
    int best = -1;
    for (size_t i = 0; i < way.branches.size(); ++i)
        if (best < 0 || std::fabs(way.branches[i].end.x - at.x) < std::fabs(way.branches[static_cast<size_t>(best)].end.x - at.x))
            best = static_cast<int>(i);
    return best;
}

const TPiece* PieceOf(const TWay& way, int index)
{
    for (const TPiece& p : way.pieces)
        if (p.index == index)
            return &p;
    return nullptr;
}

// Guides the piece held by the button from its branch to the end of branch `to`: up to the
// walk, along it, down to the end, each point waited for until the piece stands near it or
// `arrived` says it is done (settled). The button stays down.
bool GuideAlong(IGameController& game, int played, const std::function<TWay()>& read, int piece, int to,
                const std::function<bool(const TWay&)>& arrived, std::string* why)
{
    const TWay first = read();
    const TPiece* p = PieceOf(first, piece);
    const int from = p ? BranchOf(first, p->place) : -1;
    if (!p || from < 0 || to < 0 || static_cast<size_t>(to) >= first.branches.size()) {
        *why = "the way's branches or the piece are not told";
        return false;
    }
    const TBranch& a = first.branches[static_cast<size_t>(from)];
    const TBranch& b = first.branches[static_cast<size_t>(to)];
    const std::vector<TPoint> stops = {a.junction, b.junction, b.end};
    const float near = first.near + 1.5f;
    for (size_t k = 0; k < stops.size(); ++k) {
        const TPoint stop = stops[k];
        game.MoveTo(stop.x, stop.y);
        const std::string step = "piece " + std::to_string(piece) + " at stop " + std::to_string(k);
        if (!WaitFor(game, step,
                     [&] {
                         if (GameEnded(game, played))
                             return true;
                         const TWay now = read();
                         if (arrived(now))
                             return true;
                         const TPiece* q = PieceOf(now, piece);
                         return q && std::fabs(q->place.x - stop.x) <= near && std::fabs(q->place.y - stop.y) <= near;
                     },
                     why))
            return false;
        if (arrived(read()))
            return true;
    }
    return true;
}

} // namespace
} // namespace drag_way_solvers

// The sliders (type 253): each knob off its goal is pressed and pushed along its groove in
// steps of a few pixels to its goal, then let go, which judges the panel; a panel set but not
// judged is judged by a press and release on a knob.
bool SolveTrackSliders(IGameController& game, std::string* why)
{
    using namespace drag_way_solvers;
    const int played = game.State().Int("played");
    for (int round = 0; round < 16; ++round) {
        if (!WaitFor(game, "the sliders take a drag",
                     [&] {
                         const TSliders s = ReadSliders(game);
                         return GameEnded(game, played) || s.solved || (s.open && s.ready && s.latch == 0);
                     },
                     why))
            return false;
        TSliders board = ReadSliders(game);
        if (GameEnded(game, played) || board.solved)
            return true;
        const TSlider* off = nullptr;
        for (const TSlider& s : board.sliders)
            if (!off && std::fabs(s.setting - s.need) > board.tolerance / 2.0f)
                off = &s;
        if (!off) {
            if (board.sliders.empty()) {
                *why = "the sliders tell no knob";
                return false;
            }
            game.Click(board.sliders.front().click.x, board.sliders.front().click.y);
            continue;
        }
        const TPoint goal{off->start.x + (off->end.x - off->start.x) * off->need / 100.0f,
                          off->start.y + (off->end.y - off->start.y) * off->need / 100.0f};
        const float dx = goal.x - off->place.x, dy = goal.y - off->place.y;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / 4.0f)));
        game.MoveTo(off->click.x, off->click.y);
        game.Settle();
        game.Button(true);
        game.Settle();
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            game.MoveTo(off->click.x + dx * t, off->click.y + dy * t);
            game.Settle();
        }
        game.Button(false);
        game.Settle();
    }
    if (GameEnded(game, played) || ReadSliders(game).solved)
        return true;
    *why = "the sliders are not set after 16 drags";
    return false;
}

// The stones on the way (type 230): while a slot is free, the stone that wants it (or, for a
// spare slot or a wanted stone already home, any stone off its kind) is held and guided up its
// branch, along the walk and down into it, where it settles; the button then comes up, which
// judges the layout. A layout right but not judged is judged by a stone guided out and back.
bool SolveWayPieces(IGameController& game, std::string* why)
{
    using namespace drag_way_solvers;
    const int played = game.State().Int("played");
    const auto read = [&] { return ReadWay(game); };
    for (int move = 0; move < 24; ++move) {
        if (!WaitFor(game, "the stones take a move",
                     [&] {
                         const TWay w = read();
                         return GameEnded(game, played) || w.solved || (w.open && w.ready && w.phase == 0 && w.held < 0);
                     },
                     why))
            return false;
        const TWay way = read();
        if (GameEnded(game, played) || way.solved)
            return true;
        const auto slotUnder = [&](const TPiece& p) -> const TSlot* {
            for (const TSlot& s : way.slots)
                if (Distance(s.place, p.place) < 1.0f)
                    return &s;
            return nullptr;
        };
        const TSlot* free = nullptr;
        for (const TSlot& s : way.slots)
            if (s.free && !free)
                free = &s;
        const TPiece* mover = nullptr;
        if (free)
            for (const TPiece& p : way.pieces)
                if (!mover && p.paint == free->paint)
                    mover = &p;
        if (!mover)
            for (const TPiece& p : way.pieces) {
                const TSlot* on = slotUnder(p);
                if (!mover && (!on || on->paint != p.paint))
                    mover = &p;
            }
        // Every stone home: one guided out and back into its slot is judged at the release.
        const TSlot* target = free;
        if (!mover && !way.pieces.empty()) {
            mover = &way.pieces.front();
            target = slotUnder(*mover);
        }
        if (!mover || !target) {
            *why = "no stone can move on the way";
            return false;
        }
        const int piece = mover->index;
        const int to = BranchOf(way, target->place);
        game.MoveTo(mover->click.x, mover->click.y);
        game.Settle();
        game.Button(true);
        if (!WaitFor(game, "stone " + std::to_string(piece) + " held",
                     [&] { return GameEnded(game, played) || read().held == piece; }, why))
            return false;
        if (!GuideAlong(game, played, read, piece, to, [&](const TWay& w) { return w.held < 0; }, why))
            return false;
        if (!WaitFor(game, "stone " + std::to_string(piece) + " settled",
                     [&] { return GameEnded(game, played) || read().held < 0; }, why))
            return false;
        game.Button(false);
        game.Settle();
    }
    if (GameEnded(game, played) || read().solved)
        return true;
    *why = "the stones are not home after 24 moves";
    return false;
}

// The wagons on the rails (type 237): a wagon whose buffer is free is dragged up its siding,
// along the line and into the siding of its buffer, else a wagon off its buffer into a siding
// free of wagons and marks; the release snaps it. Wagons all home but not judged are judged
// by a press and release on one.
bool SolveTrackPieces(IGameController& game, std::string* why)
{
    using namespace drag_way_solvers;
    const int played = game.State().Int("played");
    const auto read = [&] { return ReadTrack(game); };
    for (int move = 0; move < 24; ++move) {
        if (!WaitFor(game, "the wagons take a move",
                     [&] {
                         const TWay w = read();
                         return GameEnded(game, played) || w.solved || (w.open && w.ready && w.phase == 0);
                     },
                     why))
            return false;
        const TWay way = read();
        if (GameEnded(game, played) || way.solved)
            return true;
        const auto taken = [&](const TPoint& at) {
            for (const TPiece& p : way.pieces)
                if (std::fabs(p.place.x - at.x) < 20.0f)
                    return true;
            return false;
        };
        const auto home = [&](const TPiece& p) { return Distance(p.place, p.need) < way.snap; };
        const TPiece* mover = nullptr;
        int to = -1;
        for (const TPiece& p : way.pieces)
            if (!mover && !home(p) && !taken(p.need)) {
                mover = &p;
                to = BranchOf(way, p.need);
            }
        if (!mover)
            for (const TPiece& p : way.pieces)
                if (!mover && !home(p))
                    for (size_t b = 0; b < way.branches.size() && !mover; ++b) {
                        const TPoint end = way.branches[b].end;
                        bool marked = false;
                        for (const TPiece& q : way.pieces)
                            marked = marked || std::fabs(q.need.x - end.x) < 20.0f;
                        if (!taken(end) && !marked) {
                            mover = &p;
                            to = static_cast<int>(b);
                        }
                    }
        if (!mover) {
            bool all = !way.pieces.empty();
            for (const TPiece& p : way.pieces)
                all = all && home(p);
            if (!all) {
                *why = "no wagon can move on the rails";
                return false;
            }
            game.Click(way.pieces.front().click.x, way.pieces.front().click.y);
            continue;
        }
        const int piece = mover->index;
        game.MoveTo(mover->click.x, mover->click.y);
        game.Settle();
        game.Button(true);
        if (!WaitFor(game, "wagon " + std::to_string(piece) + " taken",
                     [&] { return GameEnded(game, played) || read().held == piece; }, why))
            return false;
        if (!GuideAlong(game, played, read, piece, to, [](const TWay&) { return false; }, why))
            return false;
        game.Button(false);
        game.Settle();
    }
    if (GameEnded(game, played) || read().solved)
        return true;
    *why = "the wagons are not home after 24 moves";
    return false;
}
