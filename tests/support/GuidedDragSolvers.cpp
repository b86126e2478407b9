#include "support/GuidedDragSolvers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace guided_drag_solvers {
namespace {

// A move a little shorter than the game's step, in whole pixels; how near a point of the way
// the piece must come (a move of a pixel or two may not reach the window's pointer at all when
// the window is smaller than the design screen); the moves of one leg at most.
constexpr float kMoveMargin = 2.0f;
constexpr float kNearWay = 4.0f;
constexpr float kLongestMove = 8.0f;
constexpr int kMovesPerLeg = 400;
// The legs of a way at most.
constexpr size_t kMostLegs = 64;

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

struct TTable
{
    bool open = false;
    bool dragging = false;
    float step = 10.0f;
    TPoint piece;
    TPoint start;
    std::vector<TPoint> route;
};

TTable Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("table");
    TTable t;
    t.open = answer.Int("open") == 1;
    t.dragging = answer.Int("dragging") == 1;
    t.step = AnswerNumber(answer.Text("step"));
    const std::vector<std::string> p = SplitAnswerField(answer.Text("piece"), ',');
    if (p.size() >= 5) {
        t.piece = {AnswerNumber(p[1]), AnswerNumber(p[2])};
        t.start = {AnswerNumber(p[3]), AnswerNumber(p[4])};
    }
    const std::string route = answer.Text("route");
    if (route != "-")
        for (const std::string& point : SplitAnswerField(route, '+')) {
            const std::vector<std::string> xy = SplitAnswerField(point, ':');
            if (xy.size() >= 2)
                t.route.push_back({AnswerNumber(xy[0]), AnswerNumber(xy[1])});
        }
    return t;
}

// The piece moved toward `to` until it stands within kNearWay of it; false when a move is
// refused (the piece stands still) or the piece is sent back to its start.
bool PushTo(IGameController& game, int played, const TPoint& to, std::string* why)
{
    for (int move = 0; move < kMovesPerLeg; ++move) {
        if (GameEnded(game, played))
            return true;
        const TTable t = Read(game);
        const float dx = to.x - t.piece.x;
        const float dy = to.y - t.piece.y;
        const float left = std::hypot(dx, dy);
        if (left < kNearWay)
            return true;
        const float longest = std::min(kLongestMove, std::max(1.0f, t.step - kMoveMargin));
        const float k = left > longest ? longest / left : 1.0f;
        const float mx = std::round(dx * k);
        const float my = std::round(dy * k);
        game.MoveTo(t.piece.x + mx, t.piece.y + my);
        game.Settle();
        const TTable after = Read(game);
        if (GameEnded(game, played))
            return true;
        if (after.piece.x == t.piece.x && after.piece.y == t.piece.y) {
            *why = "the piece did not move from " + std::to_string(t.piece.x) + "," + std::to_string(t.piece.y) +
                   " toward " + std::to_string(to.x) + "," + std::to_string(to.y);
            return false;
        }
    }
    *why = "the piece did not reach " + std::to_string(to.x) + "," + std::to_string(to.y);
    return false;
}

// The leg of the way the piece stands nearest to: the index of its end; 0 for no way.
size_t NearestLeg(const TTable& table)
{
    size_t leg = 0;
    float nearest = 1.0e9f;
    for (size_t i = 0; i + 1 < table.route.size(); ++i) {
        const TPoint& a = table.route[i];
        const TPoint& b = table.route[i + 1];
        const float lx = b.x - a.x, ly = b.y - a.y;
        const float length2 = lx * lx + ly * ly;
        const float u = length2 > 0.0f ? std::clamp(((table.piece.x - a.x) * lx + (table.piece.y - a.y) * ly) / length2, 0.0f, 1.0f)
                                       : 0.0f;
        const float d = std::hypot(a.x + lx * u - table.piece.x, a.y + ly * u - table.piece.y);
        // At a corner the later leg.
        if (d <= nearest) {
            nearest = d;
            leg = i + 1;
        }
    }
    // At the leg's end already: the next leg.
    if (leg + 1 < table.route.size() &&
        std::hypot(table.route[leg].x - table.piece.x, table.route[leg].y - table.piece.y) < kNearWay)
        ++leg;
    return leg;
}

} // namespace
} // namespace guided_drag_solvers

// The guided table (type 37): leg by leg of the board's way, from the leg the piece stands
// nearest to (after a restore, or back at its start), the piece taken, pushed to the leg's end
// and let go.
bool SolveGuidedTable(IGameController& game, std::string* why)
{
    using namespace guided_drag_solvers;
    const int played = game.State().Int("played");
    for (size_t legs = 0; legs < 3 * kMostLegs; ++legs) {
        if (!WaitFor(game, "the table taking input", [&] { return GameEnded(game, played) || Read(game).open; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TTable table = Read(game);
        if (table.route.size() < 2) {
            *why = "the table's board has no way (route) to follow";
            return false;
        }
        const size_t leg = NearestLeg(table);
        game.MoveTo(table.piece.x, table.piece.y);
        game.Settle();
        game.Button(true);
        if (!WaitFor(game, "the piece taken", [&] { return GameEnded(game, played) || Read(game).dragging; }, why))
            return false;
        const bool pushed = PushTo(game, played, table.route[leg], why);
        game.Button(false);
        if (!pushed)
            return false;
        game.Settle();
    }
    return WaitFor(game, "the table won", [&] { return GameEnded(game, played); }, why);
}
