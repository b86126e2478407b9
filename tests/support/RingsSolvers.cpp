/*
 * Plays three ring games by looking some presses ahead but trusting just one press at a time. A
 * reader turns the hook's answer into a common board of presses and goal pieces, and PlayPlans
 * hands that board to Plan, a breadth-first search over the places of the goal pieces. PlayPlans
 * clicks the first press of the row found, waits for the board to leave state 0, then reads and
 * plans again from scratch. The three entry points differ in the reader, the tolerance at the
 * goals and the name used in messages.
 */
#include "support/RingsSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace rings_solvers {
namespace {

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

// A press: where to click, and the ring it shifts (its places and its centre).
struct TPress
{
    float clickX = 0.0f;
    float clickY = 0.0f;
    TPoint centre;
    // True when a press sends each piece to the place at the next larger angle about the centre,
    // false for the next smaller one.
    bool towardLarger = true;
    // In any order: Plan sorts it by angle before deriving the moves.
    std::vector<TPoint> ring;
};

// A piece that has to end on a goal; standing on any one of its goals is enough.
struct TGoalPiece
{
    TPoint at;
    std::vector<TPoint> goals;
};

struct TBoard
{
    // PlayPlans presses only at state 0, so the default of -1 keeps an unread board from being
    // pressed.
    int state = -1;
    bool open = false;
    bool solved = false;
    std::vector<TPress> presses;
    std::vector<TGoalPiece> pieces;
};

TPoint PointOf(const std::string& x, const std::string& y)
{
    return {AnswerNumber(x), AnswerNumber(y)};
}

// "10:20/30:40" gives two points and "-" gives none; a pair without exactly two parts is skipped.
std::vector<TPoint> PointsOf(const std::string& text)
{
    std::vector<TPoint> out;
    if (text == "-")
        return out;
    for (const std::string& pair : SplitAnswerField(text, '/')) {
        const std::vector<std::string> xy = SplitAnswerField(pair, ':');
        if (xy.size() == 2)
            out.push_back(PointOf(xy[0], xy[1]));
    }
    return out;
}

// atan2 gives -pi to pi; negative angles move up a full turn, so an offset of (0, -1) yields about
// 4.71 rather than -1.57.
float AngleAbout(const TPoint& c, const TPoint& p)
{
    float a = std::atan2(p.y - c.y, p.x - c.x);
    return a < 0.0f ? a + 6.2831855f : a;
}

bool Near(const TPoint& a, const TPoint& b, float within)
{
    return std::hypot(a.x - b.x, a.y - b.y) < within;
}

// The place index of a point among the places, added when new.
int PlaceOf(std::vector<TPoint>& places, const TPoint& p)
{
    for (size_t k = 0; k < places.size(); ++k)
        if (Near(places[k], p, 0.5f))
            return static_cast<int>(k);
    places.push_back(p);
    return static_cast<int>(places.size()) - 1;
}

// The shortest row of presses to a board whose goal pieces all stand on goals (within
// `tolerance`); false when none within the search's reach. Empty when they do now.
bool Plan(const TBoard& board, float tolerance, std::vector<int>* plan)
{
    // Rings that cross share an index for the common place, which is how a piece passes from one
    // ring to another.
    std::vector<TPoint> places;
    // Each press maps a place to the place its piece goes to.
    std::vector<std::map<int, int>> moves;
    for (const TPress& press : board.presses) {
        std::vector<std::pair<float, int>> byAngle;
        for (const TPoint& p : press.ring)
            byAngle.emplace_back(AngleAbout(press.centre, p), PlaceOf(places, p));
        std::sort(byAngle.begin(), byAngle.end());
        std::map<int, int> move;
        const size_t n = byAngle.size();
        // The ends wrap round. With four places, toward larger sends 3 to 0, and toward smaller
        // sends 0 to (0 + 4 - 1) % 4 = 3; adding n first keeps the unsigned index from going below
        // zero.
        for (size_t k = 0; k < n; ++k)
            move[byAngle[k].second] = byAngle[press.towardLarger ? (k + 1) % n : (k + n - 1) % n].second;
        moves.push_back(move);
    }
    std::vector<int> start;
    std::vector<std::vector<bool>> good;
    for (const TGoalPiece& piece : board.pieces) {
        // A piece on no ring adds a place of its own here, which no press moves.
        start.push_back(PlaceOf(places, piece.at));
        good.emplace_back();
    }
    // A second pass, because the loop above may still add places and each row of `good` must cover
    // them all.
    for (size_t i = 0; i < board.pieces.size(); ++i) {
        good[i].assign(places.size(), false);
        for (size_t k = 0; k < places.size(); ++k)
            for (const TPoint& g : board.pieces[i].goals)
                if (Near(places[k], g, tolerance))
                    good[i][k] = true;
    }
    const auto done = [&](const std::vector<int>& s) {
        for (size_t i = 0; i < s.size(); ++i)
            if (!good[i][static_cast<size_t>(s[i])])
                return false;
        return true;
    };
    // A state lists the place of each goal piece, in the order of board.pieces; other pieces are
    // not tracked.
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> seen; // state -> (from, press)
    std::queue<std::vector<int>> open;
    seen[start] = {{}, -1};
    open.push(start);
    // The cap bounds time and memory; reaching it ends in false, just as running out of states
    // does.
    while (!open.empty() && seen.size() < 200000) {
        const std::vector<int> s = open.front();
        open.pop();
        if (done(s)) {
            plan->clear();
            // Walks back from the goal state to the start, whose press is -1, putting each press
            // in front so the row reads in playing order.
            for (std::vector<int> at = s; seen[at].second >= 0; at = seen[at].first)
                plan->insert(plan->begin(), seen[at].second);
            return true;
        }
        for (size_t m = 0; m < moves.size(); ++m) {
            // Pieces off the pressed ring keep their place.
            std::vector<int> next = s;
            for (int& place : next)
                if (const auto to = moves[m].find(place); to != moves[m].end())
                    place = to->second;
            // emplace refuses a state already seen, so its first and shortest link stays and no
            // state is queued twice.
            if (seen.emplace(next, std::make_pair(s, static_cast<int>(m))).second)
                open.push(next);
        }
    }
    return false;
}

// Presses the first of the plan once the game takes a press; false when it fails.
bool PlayPlans(IGameController& game, const char* what, float tolerance, TBoard (*read)(IGameController&), std::string* why)
{
    // The count before the first press, against which each later check for the end compares.
    const int played = game.State().Int("played");
    for (int move = 0; move < 60; ++move) {
        if (!WaitFor(game, std::string(what) + " taking a press", [&] {
                if (GameEnded(game, played))
                    return true;
                const TBoard b = read(game);
                return b.open && b.state == 0;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        // Read afresh, since the wait keeps no board; the end is checked first so that a finished
        // game is not planned.
        const TBoard board = read(game);
        std::vector<int> plan;
        if (!Plan(board, tolerance, &plan)) {
            *why = std::string(what) + ": no row of presses reaches the goals";
            return false;
        }
        // The pieces already stand on goals, so no press is due and only the win is awaited.
        if (plan.empty())
            break;
        const TPress& press = board.presses[static_cast<size_t>(plan.front())];
        game.Click(press.clickX, press.clickY);
        // Without this wait the next round could still find state 0 and plan on the board from
        // before the press.
        if (!WaitFor(game, std::string(what) + " shifting", [&] {
                return GameEnded(game, played) || read(game).state != 0;
            }, why))
            return false;
    }
    return WaitFor(game, std::string(what) + " won", [&] { return GameEnded(game, played); }, why);
}

// The beads' rings (type 240).
TBoard ReadBeads(IGameController& game)
{
    // Beads are read first, then centres, then buttons, as each step looks up the indices gathered
    // by the one before.
    const TSolverAnswer answer = game.Ask("rings");
    TBoard board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    std::map<int, std::pair<TPoint, std::vector<TPoint>>> centres; // index -> (place, ring)
    std::map<int, TPoint> at;
    for (int i = 0; i < answer.Int("beads"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("d", i)), ',');
        if (f.size() < 4)
            continue;
        at[std::atoi(f[0].c_str())] = PointOf(f[1], f[2]);
        board.pieces.push_back({PointOf(f[1], f[2]), PointsOf(f[3])});
    }
    for (int i = 0; i < answer.Int("centres"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("c", i)), ',');
        if (f.size() < 5)
            continue;
        std::vector<TPoint> ring;
        for (int index : AnswerInts(f[4], '+'))
            ring.push_back(at[index]);
        // A ring that does not hold its count does not shift.
        if (static_cast<int>(ring.size()) == std::atoi(f[3].c_str()))
            centres[std::atoi(f[0].c_str())] = {PointOf(f[1], f[2]), ring};
    }
    for (int i = 0; i < answer.Int("buttons"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("b", i)), ',');
        if (f.size() < 5)
            continue;
        const auto centre = centres.find(std::atoi(f[3].c_str()));
        // A button whose centre was left out above offers no press.
        if (centre == centres.end())
            continue;
        board.presses.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), centre->second.first, std::atoi(f[4].c_str()) == 0,
                                 centre->second.second});
    }
    return board;
}

// The rotors (type 164): every rotor turns its ring the one way the board says.
TBoard ReadRotors(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("rotors");
    TBoard board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    const bool towardLarger = answer.Int("larger") == 1;
    std::map<int, TPoint> at;
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        if (f.size() < 4)
            continue;
        at[std::atoi(f[0].c_str())] = PointOf(f[1], f[2]);
        // "none" marks a piece that may stand anywhere, so it is left out of the search. A "-"
        // instead gives a goal piece with no goals, for which Plan finds no row.
        if (f[3] != "none")
            board.pieces.push_back({PointOf(f[1], f[2]), PointsOf(f[3])});
    }
    for (int i = 0; i < answer.Int("rotors"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("r", i)), ',');
        if (f.size() < 8)
            continue;
        std::vector<TPoint> ring;
        for (int index : AnswerInts(f[7], '+'))
            ring.push_back(at[index]);
        // The same rule as for the beads: a count of 6 with five pieces listed gives no press.
        if (static_cast<int>(ring.size()) == std::atoi(f[6].c_str()))
            board.presses.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), PointOf(f[4], f[5]), towardLarger, ring});
    }
    return board;
}

} // namespace
} // namespace rings_solvers

bool SolveRotationAround16(IGameController& game, std::string* why)
{
    using namespace rings_solvers;
    return PlayPlans(game, "the beads' rings", 0.5f, ReadBeads, why);
}

bool SolveRotationAround6(IGameController& game, std::string* why)
{
    using namespace rings_solvers;
    // The wider tolerance applies to goals alone; Plan still merges places within 0.5.
    return PlayPlans(game, "the rotors", 2.0f, ReadRotors, why);
}

// The pivots (type 63) answer as the rotors do, each tile with its one place, which it must
// reach exactly.
bool SolveGameRotationAround(IGameController& game, std::string* why)
{
    using namespace rings_solvers;
    return PlayPlans(game, "the pivots", 0.5f, ReadRotors, why);
}
