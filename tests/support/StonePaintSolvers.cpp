/*
 * Plays two puzzles with the pointer, each from the game's own answers. For the stones, the
 * crossings of the lines are computed, three that together cover every line are chosen and matched
 * to the stones, and each stone is then dragged to its own; that plan is made once, before the
 * first press. For the picture nothing is planned ahead: each round reads the board, picks the one
 * click that is due and waits for its effect. Both stop early when the game ends, and share only
 * the point helpers.
 */
#include "support/StonePaintSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace stone_paint_solvers {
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

TPoint PointOf(const std::vector<std::string>& f, size_t at)
{
    // Needs the fields at and at + 1; a shorter list gives the point 0,0, so a caller that must
    // tell a missing point from a real one has to check the size itself.
    return f.size() > at + 1 ? TPoint{AnswerNumber(f[at]), AnswerNumber(f[at + 1])} : TPoint{};
}

// --- The stones on lines.

struct TSegment
{
    TPoint a;
    TPoint b;
    bool lit = false;
};

struct TStones
{
    bool open = false;
    bool solved = false;
    int held = -1;
    TPoint mouse;
    std::vector<TPoint> stones;
    std::vector<TSegment> lines;
};

TStones ReadStones(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("stones");
    TStones board;
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    // 0 is a valid stone, so an absent field has to become -1 for "none held".
    board.held = answer.Has("held") ? answer.Int("held") : -1;
    board.mouse = PointOf(SplitAnswerField(answer.Text("mouse"), ','), 0);
    // Field 0 of a stone is skipped; its place starts at field 1.
    for (int i = 0; i < answer.Int("stones"); ++i)
        board.stones.push_back(PointOf(SplitAnswerField(answer.Text(AnswerKey("s", i)), ','), 1));
    for (int i = 0; i < answer.Int("lines"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("l", i)), ',');
        board.lines.push_back({PointOf(f, 0), PointOf(f, 2), f.size() > 4 && f[4] == "1"});
    }
    return board;
}

float DistanceToSegment(const TPoint& p, const TSegment& s)
{
    const float vx = s.b.x - s.a.x, vy = s.b.y - s.a.y;
    const float len2 = vx * vx + vy * vy;
    // t is how far along the segment the nearest point lies. For 0,0 to 10,0 and the point 13,4 it
    // is 1.3, clamped to 1, so the distance is taken to the end 10,0 and is 5. A segment of no
    // length keeps t at 0 and is measured as its point a.
    float t = len2 > 0.0f ? ((p.x - s.a.x) * vx + (p.y - s.a.y) * vy) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return Distance(p, {s.a.x + t * vx, s.a.y + t * vy});
}

// The lines through the point (a pixel off at most).
unsigned LinesThrough(const TPoint& p, const std::vector<TSegment>& lines)
{
    unsigned mask = 0;
    for (size_t k = 0; k < lines.size(); ++k)
        if (DistanceToSegment(p, lines[k]) < 1.0f)
            mask |= 1u << k;
    return mask;
}

// Where the lines cross, each point once, with the lines through it.
std::vector<std::pair<TPoint, unsigned>> Crossings(const std::vector<TSegment>& lines)
{
    std::vector<std::pair<TPoint, unsigned>> points;
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const TSegment& p = lines[i];
            const TSegment& q = lines[j];
            const float rx = p.b.x - p.a.x, ry = p.b.y - p.a.y, sx = q.b.x - q.a.x, sy = q.b.y - q.a.y;
            const float cross = rx * sy - ry * sx;
            // Parallel lines have a cross product of about 0, which the divisions below cannot
            // take.
            if (std::fabs(cross) < 1e-6f)
                continue;
            // Solves p.a + t * r = q.a + u * s. For 0,0 to 10,0 and 4,-5 to 4,5 the cross product
            // is 100, t is 0.4 and u is 0.5, so they meet at 4,0.
            const float t = ((q.a.x - p.a.x) * sy - (q.a.y - p.a.y) * sx) / cross;
            const float u = ((q.a.x - p.a.x) * ry - (q.a.y - p.a.y) * rx) / cross;
            // Both must lie from 0 to 1, or the lines would meet only if drawn longer; the ends
            // count, so lines that touch at a corner do cross.
            if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f)
                continue;
            const TPoint at{p.a.x + t * rx, p.a.y + t * ry};
            // Three lines through one spot are met as three pairs. The first is kept, and its mask
            // already names all lines there, so dropping the others loses nothing.
            if (std::none_of(points.begin(), points.end(), [&](const auto& e) { return Distance(e.first, at) < 2.0f; }))
                points.push_back({at, LinesThrough(at, lines)});
        }
    return points;
}

// For each stone the crossing it goes to: three crossings that light every line, each on a line
// through its stone; empty when there are none.
std::vector<TPoint> PlanStones(const TStones& board)
{
    const auto points = Crossings(board.lines);
    // One bit set for each line: 3 lines give 7.
    const unsigned all = (1u << board.lines.size()) - 1u;
    const size_t n = board.stones.size();
    if (n != 3)
        return {};
    for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = a + 1; b < points.size(); ++b)
            for (size_t c = b + 1; c < points.size(); ++c) {
                // A crossing lights the lines in its mask, so the three masks together must have
                // every bit set.
                if ((points[a].second | points[b].second | points[c].second) != all)
                    continue;
                // Ascending from the start, as a < b < c, so next_permutation goes through all six
                // ways to hand the crossings to the stones.
                std::vector<size_t> order = {a, b, c};
                do {
                    bool reachable = true;
                    for (size_t k = 0; k < n && reachable; ++k)
                        reachable = (LinesThrough(board.stones[k], board.lines) & points[order[k]].second) != 0;
                    if (reachable)
                        return {points[order[0]].first, points[order[1]].first, points[order[2]].first};
                } while (std::next_permutation(order.begin(), order.end()));
            }
    return {};
}

// Close enough to a crossing to lie on its three lines; the pointer's steps.
constexpr float kNearCrossing = 2.0f;
constexpr float kLeastStep = 3.0f;
constexpr float kMostStep = 12.0f;

// Stone k pressed, slid to the point in steps along its line, and let go.
bool SlideStone(IGameController& game, int played, int k, const TPoint& to, std::string* why)
{
    const TStones before = ReadStones(game);
    const TPoint start = before.stones[static_cast<size_t>(k)];
    const TPoint press{std::ceil(start.x), std::ceil(start.y)};
    game.MoveTo(press.x, press.y);
    game.Settle();
    game.Button(true);
    if (!WaitFor(game, "stone " + std::to_string(k) + " held",
                 [&] { return GameEnded(game, played) || ReadStones(game).held == k; }, why))
        return false;
    // Each step from where the game put the pointer back on the stone; a step of a pixel is
    // taken for the put-back pointer landing, so steps are of three at least.
    int still = 0;
    // Bounded, so a stone that creeps or swings about its goal cannot hold the solver for ever;
    // after the last move it is let go where it is, and the caller's wait for the lit lines
    // decides.
    for (int move = 0; move < 400 && !GameEnded(game, played); ++move) {
        const TStones now = ReadStones(game);
        const TPoint at = now.stones[static_cast<size_t>(k)];
        const float left = Distance(at, to);
        if (left < kNearCrossing)
            break;
        // Far off the step is 12, near the goal it is what is left but at least 3: with 2.5 left
        // the stone is sent half a pixel too far, still within kNearCrossing.
        const float step = std::clamp(left, kLeastStep, kMostStep);
        // The way to the goal scaled to the step and rounded to whole pixels: 30,40 left is a
        // distance of 50, and a step of 12 gives 7,10.
        const float dx = std::round((to.x - at.x) / left * step), dy = std::round((to.y - at.y) / left * step);
        // Added to the pointer's place and not the stone's, so the offset at which the stone was
        // gripped does not turn into a move.
        game.MoveTo(now.mouse.x + dx, now.mouse.y + dy);
        game.Settle();
        const TPoint after = ReadStones(game).stones[static_cast<size_t>(k)];
        // Only moves without effect in a row count; the slightest slide starts the count again.
        still = Distance(after, at) < 0.01f ? still + 1 : 0;
        if (still >= 3) {
            *why = "stone " + std::to_string(k) + " does not slide toward its crossing";
            return false;
        }
    }
    game.Button(false);
    game.Settle();
    return WaitFor(game, "stone " + std::to_string(k) + " let go",
                   [&] { return GameEnded(game, played) || ReadStones(game).held < 0; }, why);
}

// --- The painted picture.

struct TPaintElement
{
    int index = -1;
    // Tells the kinds apart: -1 is the brush, 100 and above an area to paint, and a pot carries
    // the number of its colour.
    int mutex = 0;
    TPoint click;
    // The colour shown now: on an area the one painted there, on the brush the one it is loaded
    // with.
    int frame = 0;
    int need = 0;
    TPoint home;
};

struct TPaint
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    int phase = 0;
    // The index of the element in hand, -1 for none.
    int brush = -1;
    bool hasTip = false;
    TPoint tip;
    TPoint mouse;
    std::vector<TPaintElement> elements;
};

TPaint ReadPaint(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("paint");
    TPaint paint;
    paint.open = answer.Int("open") == 1;
    paint.ready = answer.Int("ready") == 1;
    paint.solved = answer.Int("solved") == 1;
    paint.phase = answer.Int("phase");
    paint.brush = answer.Has("brush") ? answer.Int("brush") : -1;
    const std::vector<std::string> tip = SplitAnswerField(answer.Text("tip"), ',');
    // Kept as a flag because a missing tip would read as 0,0 and send the click to a wrong place.
    paint.hasTip = tip.size() == 2;
    paint.tip = PointOf(tip, 0);
    paint.mouse = PointOf(SplitAnswerField(answer.Text("mouse"), ','), 0);
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // Fields 7 and 8 hold the home, so nine are needed; field 6 is not used.
        if (f.size() < 9)
            continue;
        TPaintElement e;
        e.index = std::atoi(f[0].c_str());
        e.mutex = std::atoi(f[1].c_str());
        e.click = PointOf(f, 2);
        e.frame = std::atoi(f[4].c_str());
        e.need = std::atoi(f[5].c_str());
        e.home = PointOf(f, 7);
        paint.elements.push_back(e);
    }
    return paint;
}

} // namespace
} // namespace stone_paint_solvers

bool SolveStoneLines(IGameController& game, std::string* why)
{
    using namespace stone_paint_solvers;
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the stones take a press",
                 [&] { return GameEnded(game, played) || ReadStones(game).open; }, why))
        return false;
    const TStones board = ReadStones(game);
    if (GameEnded(game, played) || board.solved)
        return true;
    // Stones are matched to crossings by the lines they lie on now, so this has to come before the
    // first slide.
    const std::vector<TPoint> plan = PlanStones(board);
    if (plan.empty()) {
        *why = "no three crossings of the lines are reachable by the stones";
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        if (GameEnded(game, played))
            return true;
        // A stone already there is still pressed and let go: the release judges the lines.
        if (!SlideStone(game, played, k, plan[static_cast<size_t>(k)], why))
            return false;
    }
    if (WaitFor(game, "the lines all lit", [&] { return GameEnded(game, played) || ReadStones(game).solved; }, why))
        return true;
    return false;
}

bool SolvePaintBrush(IGameController& game, std::string* why)
{
    using namespace stone_paint_solvers;
    const int played = game.State().Int("played");
    // Each round makes one click at most, and what is done so far is known from the board alone.
    // Two areas of different colours take six rounds if the brush starts with neither: take up,
    // load, paint, load, paint, put down.
    for (int move = 0; move < 40; ++move) {
        if (!WaitFor(game, "the picture takes a press",
                     [&] {
                         const TPaint p = ReadPaint(game);
                         return GameEnded(game, played) || p.solved || (p.open && p.ready);
                     },
                     why))
            return false;
        const TPaint paint = ReadPaint(game);
        if (GameEnded(game, played) || paint.solved)
            return true;
        const TPaintElement* brush = nullptr;
        const TPaintElement* area = nullptr;
        // The first area in the answer that still shows a wrong colour is next. The pointers lead
        // into this round's reading and must not outlive it.
        for (const TPaintElement& e : paint.elements) {
            if (e.mutex == -1 && !brush)
                brush = &e;
            if (e.mutex >= 100 && e.frame != e.need && !area)
                area = &e;
        }
        if (!brush) {
            *why = "the picture has no brush";
            return false;
        }
        // Phase 5 is the brush in hand, phase 0 the brush laid down.
        if (paint.phase != 5) {
            // The brush taken up (also to put it down once more when all is painted).
            game.Click(brush->click.x, brush->click.y);
            if (!WaitFor(game, "the brush taken up", [&] { return GameEnded(game, played) || ReadPaint(game).phase == 5; }, why))
                return false;
            continue;
        }
        if (!paint.hasTip) {
            *why = "the brush in hand has no tip";
            return false;
        }
        // The tip onto the pot of the area's colour, the area, or the brush's own place.
        TPoint target = brush->home;
        std::string step = "the brush put down";
        std::function<bool(const TPaint&)> done = [](const TPaint& p) { return p.phase == 0; };
        if (area) {
            const int colour = area->need;
            const int held = paint.brush;
            const TPaintElement* brushNow = nullptr;
            for (const TPaintElement& e : paint.elements)
                if (e.index == held)
                    brushNow = &e;
            // A brush that already shows the wanted colour goes straight to the area, so areas of
            // one colour need no new load while the paint stays on it.
            if (brushNow && brushNow->frame != colour) {
                const TPaintElement* pot = nullptr;
                for (const TPaintElement& e : paint.elements)
                    if (e.mutex == colour && !pot)
                        pot = &e;
                if (!pot) {
                    *why = "no pot of colour " + std::to_string(colour);
                    return false;
                }
                target = pot->click;
                step = "the brush loaded with colour " + std::to_string(colour);
                // held and colour are captured by value because done is called after this block,
                // where they no longer exist.
                done = [held, colour](const TPaint& p) {
                    return std::any_of(p.elements.begin(), p.elements.end(),
                                       [&](const TPaintElement& e) { return e.index == held && e.frame == colour; });
                };
            } else {
                target = area->click;
                const int index = area->index;
                step = "area " + std::to_string(index) + " painted";
                done = [index, colour](const TPaint& p) {
                    return std::any_of(p.elements.begin(), p.elements.end(),
                                       [&](const TPaintElement& e) { return e.index == index && e.frame == colour; });
                };
            }
        }
        // The brush follows the pointer: the pointer moves as far as the tip has to.
        game.Click(paint.mouse.x + target.x - paint.tip.x, paint.mouse.y + target.y - paint.tip.y);
        if (!WaitFor(game, step, [&] { return GameEnded(game, played) || done(ReadPaint(game)); }, why))
            return false;
    }
    // The fortieth click may have been the one that finished the picture, and no round follows to
    // notice it.
    if (GameEnded(game, played) || ReadPaint(game).solved)
        return true;
    *why = "the picture is not painted after 40 strokes";
    return false;
}
