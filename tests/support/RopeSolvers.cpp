#include "support/RopeSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace
{
struct TPoint
{
    double x = 0.0, y = 0.0;
};

struct TKnot
{
    int mutex = 0;
    TPoint at;    // where it stands (design)
    TPoint click; // where a press takes it
    std::vector<int> ties;
    std::vector<TPoint> own;
};

struct TKnotBoard
{
    std::vector<TKnot> knots; // those that take part
    std::vector<TPoint> anchors;
};

std::vector<TPoint> PointsOf(const std::string& text)
{
    std::vector<TPoint> out;
    if (text == "-")
        return out;
    for (const std::string& point : SplitAnswerField(text, '+'))
        if (const std::vector<std::string> xy = SplitAnswerField(point, ':'); xy.size() == 2)
            out.push_back({AnswerNumber(xy[0]), AnswerNumber(xy[1])});
    return out;
}

TKnotBoard ReadKnots(const TSolverAnswer& steps)
{
    TKnotBoard board;
    board.anchors = PointsOf(steps.Text("anchors"));
    for (int i = 0; i < steps.Int("knots"); ++i)
    {
        const std::vector<std::string> k = SplitAnswerField(steps.Text(AnswerKey("k", i)), ',');
        if (k.size() != 9 || k[6] != "1")
            continue;
        TKnot knot{std::atoi(k[1].c_str()), {AnswerNumber(k[2]), AnswerNumber(k[3])}, {AnswerNumber(k[4]), AnswerNumber(k[5])}, {}, PointsOf(k[8])};
        if (k[7] != "-")
            for (const std::string& tie : SplitAnswerField(k[7], '+'))
                knot.ties.push_back(std::atoi(tie.c_str()));
        board.knots.push_back(knot);
    }
    return board;
}

bool Near(const TPoint& a, const TPoint& b)
{
    return std::fabs(a.x - b.x) < 0.5 && std::fabs(a.y - b.y) < 0.5;
}

// Off both ends by more than 0.1 and off the middle by more than 0.9 at parameter t.
bool OffEndsAndMiddle(const TPoint& s1, const TPoint& s2, double t)
{
    const double length = std::hypot(s2.x - s1.x, s2.y - s1.y);
    const double fromMiddle = std::fabs(t - 0.5) * length;
    return fromMiddle > 0.9 && fromMiddle < length / 2.0 - 0.1;
}

// The knots' rule: parallel ropes cross wherever they lie; others where they meet off both
// ropes' ends and middles.
bool Crosses(const TPoint& a1, const TPoint& a2, const TPoint& b1, const TPoint& b2)
{
    const double ax = a2.x - a1.x, ay = a2.y - a1.y, bx = b2.x - b1.x, by = b2.y - b1.y;
    const double den = ax * by - ay * bx;
    if (std::fabs(den) < 1e-9)
        return true;
    const double t = ((b1.x - a1.x) * by - (b1.y - a1.y) * bx) / den;
    const double u = ((b1.x - a1.x) * ay - (b1.y - a1.y) * ax) / den;
    return OffEndsAndMiddle(a1, a2, t) && OffEndsAndMiddle(b1, b2, u);
}

// The ropes as pairs of knot indices, each once.
std::vector<std::pair<size_t, size_t>> Ropes(const TKnotBoard& board)
{
    std::vector<std::pair<size_t, size_t>> ropes;
    for (size_t i = 0; i < board.knots.size(); ++i)
        for (const int tie : board.knots[i].ties)
            for (size_t j = 0; j < board.knots.size(); ++j)
                if (board.knots[j].mutex == tie && j != i &&
                    std::find(ropes.begin(), ropes.end(), std::pair{std::min(i, j), std::max(i, j)}) == ropes.end())
                    ropes.emplace_back(std::min(i, j), std::max(i, j));
    return ropes;
}

// Anchors for knots 0 .. `next` - 1 in `chosen`; the rest found depth first so that no two
// ropes cross. False when no layout on these anchors untangles.
bool Untangle(const TKnotBoard& board, const std::vector<std::pair<size_t, size_t>>& ropes, std::vector<int>& chosen, size_t next)
{
    if (next == board.knots.size())
        return true;
    for (int a = 0; a < static_cast<int>(board.anchors.size()); ++a)
    {
        if (std::find(chosen.begin(), chosen.begin() + static_cast<long>(next), a) != chosen.begin() + static_cast<long>(next))
            continue;
        chosen[next] = a;
        bool clear = true;
        const auto placed = [&](size_t k) { return board.anchors[static_cast<size_t>(chosen[k])]; };
        for (const auto& [i, j] : ropes)
            for (const auto& [m, n] : ropes)
                if (clear && std::max(i, j) <= next && std::max(m, n) <= next && (i != m || j != n) &&
                    (std::max(i, j) == next || std::max(m, n) == next))
                    clear = !Crosses(placed(i), placed(j), placed(m), placed(n));
        if (clear && Untangle(board, ropes, chosen, next + 1))
            return true;
    }
    return false;
}

// Each knot's wanted anchor (an index); empty when none can be chosen.
using TChooser = std::vector<int> (*)(const TKnotBoard& board);

std::vector<int> UntangledAnchors(const TKnotBoard& board)
{
    std::vector<int> chosen(board.knots.size(), -1);
    return Untangle(board, Ropes(board), chosen, 0) ? chosen : std::vector<int>();
}

std::vector<int> OwnAnchors(const TKnotBoard& board)
{
    std::vector<int> chosen;
    for (const TKnot& knot : board.knots)
    {
        int pick = -1;
        for (int a = 0; a < static_cast<int>(board.anchors.size()) && pick < 0; ++a)
            if (std::find(chosen.begin(), chosen.end(), a) == chosen.end() &&
                std::any_of(knot.own.begin(), knot.own.end(), [&](const TPoint& p) { return Near(p, board.anchors[static_cast<size_t>(a)]); }))
                pick = a;
        if (pick < 0)
            return {};
        chosen.push_back(pick);
    }
    return chosen;
}

// The knots carried one drag at a time onto the anchors the chooser wants: a knot whose anchor
// is free goes there; when every wanted anchor is taken, a knot in the way goes to an anchor
// no knot wants. Each move is chosen on the board as it is now.
bool CarryKnots(IGameController& game, std::string* why, const char* what, TChooser choose)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(game.Ask("steps")); }, why);
    };
    const std::string name = what;
    for (int move = 0; move < 40; ++move)
    {
        if (!wait("the " + name + " ready", [](const TSolverAnswer& s) { return s.Int("ready") == 1 || s.Int("phase") == 10; }))
            return false;
        if (ended())
            return true;
        const TSolverAnswer steps = game.Ask("steps");
        if (steps.Int("phase") == 10)
            return wait("the end of the " + name, [](const TSolverAnswer&) { return false; });
        const TKnotBoard board = ReadKnots(steps);
        const std::vector<int> wanted = choose(board);
        if (wanted.empty())
        {
            *why = game.Failure("a layout of the " + name + " on its anchors");
            return false;
        }
        const auto taken = [&](const TPoint& anchor) {
            return std::any_of(board.knots.begin(), board.knots.end(), [&](const TKnot& k) { return Near(k.at, anchor); });
        };
        const TKnot* moving = nullptr;
        TPoint to;
        for (size_t i = 0; i < board.knots.size() && !moving; ++i)
            if (const TPoint& anchor = board.anchors[static_cast<size_t>(wanted[i])]; !Near(board.knots[i].at, anchor) && !taken(anchor))
            {
                moving = &board.knots[i];
                to = anchor;
            }
        for (size_t i = 0; i < board.knots.size() && !moving; ++i)
            if (!Near(board.knots[i].at, board.anchors[static_cast<size_t>(wanted[i])]))
                for (int a = 0; a < static_cast<int>(board.anchors.size()) && !moving; ++a)
                    if (std::find(wanted.begin(), wanted.end(), a) == wanted.end() && !taken(board.anchors[static_cast<size_t>(a)]))
                    {
                        // The knot standing on this one's anchor makes way.
                        for (const TKnot& other : board.knots)
                            if (Near(other.at, board.anchors[static_cast<size_t>(wanted[i])]))
                                moving = &other;
                        to = board.anchors[static_cast<size_t>(a)];
                    }
        if (!moving)
        {
            // Every knot stands where it is wanted and the game has not ended: a drop tests it.
            moving = &board.knots.front();
            to = moving->at;
        }
        const int mutex = moving->mutex;
        const TPoint from = moving->at;
        const int drops = steps.Int("drops");

        game.Drag(static_cast<float>(moving->click.x), static_cast<float>(moving->click.y),
                  static_cast<float>(moving->click.x + to.x - from.x), static_cast<float>(moving->click.y + to.y - from.y));
        if (!wait("knot " + std::to_string(mutex) + " dropped",
                  [&](const TSolverAnswer& s) {
                      // A game left and opened again before the press counts its drops afresh.
                      if (s.Int("phase") == 10)
                          return true;
                      if (s.Int("phase") != 0)
                          return false;
                      for (const TKnot& k : ReadKnots(s).knots)
                          if (k.mutex == mutex && !Near(k.at, from))
                              return true;
                      return s.Int("drops") != drops;
                  }))
            return false;
    }
    *why = game.Failure("the end of the " + name + " within 40 moves");
    return false;
}
} // namespace

bool SolveKnotUntangle(IGameController& game, std::string* why)
{
    return CarryKnots(game, why, "knot ropes", &UntangledAnchors);
}

bool SolveKnotPlaces(IGameController& game, std::string* why)
{
    return CarryKnots(game, why, "knot places", &OwnAnchors);
}
