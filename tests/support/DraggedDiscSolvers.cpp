#include "support/DraggedDiscSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace dragged_disc_solvers {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// The press lands this far above a disc's middle; the pointer then goes round at kTurnRadius
// in steps of at most kTurnStep radians.
constexpr float kPressRadius = 30.0f;
constexpr float kTurnRadius = 110.0f;
constexpr float kTurnStep = 0.2f;
constexpr int kMostMoves = 40;

struct TDisc
{
    int index = -1;
    int mutex = 0;
    float angle = 0.0f;
    int notches = 0;
    // (disc position in the list, +1 the same way or -1 the other)
    std::vector<std::pair<size_t, int>> links;
    float cx = 0.0f;
    float cy = 0.0f;
    float clickX = -1.0f;
    float clickY = -1.0f;
};

struct TBoard
{
    int phase = 0;
    bool open = false;
    bool solved = false;
    bool common = false;
    std::vector<TDisc> discs;     // turnable and fixed discs, in list order
};

// The angle brought into (-pi, pi].
float Shortest(float angle)
{
    angle = std::fmod(angle, kTwoPi);
    if (angle > kPi)
        angle -= kTwoPi;
    if (angle <= -kPi)
        angle += kTwoPi;
    return angle;
}

// The game's notch by the first decimal (away from zero from 5), within the turn.
int Notch(float angle, int notches)
{
    if (notches < 1)
        return 0;
    const float b = angle / (kTwoPi / static_cast<float>(notches));
    float whole = std::trunc(b);
    if (std::trunc(std::fabs((b - whole) * 10.0f)) > 4.0f)
        whole += b < 0.0f ? -1.0f : 1.0f;
    return ((static_cast<int>(whole) % notches) + notches) % notches;
}

size_t PositionOf(const std::vector<TDisc>& discs, int index)
{
    for (size_t i = 0; i < discs.size(); ++i)
        if (discs[i].index == index)
            return i;
    return discs.size();
}

// The linked discs (type 92): "puzzle_discs" rows INDEX,MUTEX,ANGLE,NOTCHES,LINKS,X,Y,CX,CY.
TBoard ReadDragged(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("puzzle_discs");
    TBoard board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    std::vector<std::string> links;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 9 || std::atoi(f[1].c_str()) == 0)
            continue;
        TDisc d;
        d.index = std::atoi(f[0].c_str());
        d.mutex = std::atoi(f[1].c_str());
        d.angle = AnswerNumber(f[2]);
        d.notches = std::atoi(f[3].c_str());
        d.cx = AnswerNumber(f[5]);
        d.cy = AnswerNumber(f[6]);
        d.clickX = AnswerNumber(f[7]);
        d.clickY = AnswerNumber(f[8]);
        board.discs.push_back(d);
        links.push_back(f[4]);
    }
    for (size_t i = 0; i < board.discs.size(); ++i) {
        if (links[i] == "-")
            continue;
        for (const std::string& link : SplitAnswerField(links[i], '+')) {
            const std::vector<int> pair = AnswerInts(link, ':');
            if (pair.size() == 2 && PositionOf(board.discs, pair[0]) < board.discs.size())
                board.discs[i].links.push_back({PositionOf(board.discs, pair[0]), pair[1]});
        }
    }
    return board;
}

// The rotating discs (type 60): "rotate_discs" rows INDEX,MUTEX,ANGLE,POSITIONS,LINK,SAME,X,Y,CX,CY.
TBoard ReadRotate(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("rotate_discs");
    TBoard board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    board.common = answer.Int("common") == 1;
    std::vector<std::pair<int, int>> links;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 10 || std::atoi(f[1].c_str()) == 0)
            continue;
        TDisc d;
        d.index = std::atoi(f[0].c_str());
        d.mutex = std::atoi(f[1].c_str());
        d.angle = AnswerNumber(f[2]);
        d.notches = std::atoi(f[3].c_str());
        d.cx = AnswerNumber(f[6]);
        d.cy = AnswerNumber(f[7]);
        d.clickX = AnswerNumber(f[8]);
        d.clickY = AnswerNumber(f[9]);
        board.discs.push_back(d);
        links.push_back({std::atoi(f[4].c_str()), f[5] == "1" ? 1 : -1});
    }
    for (size_t i = 0; i < board.discs.size(); ++i)
        if (links[i].first >= 0 && PositionOf(board.discs, links[i].first) < board.discs.size())
            board.discs[i].links.push_back({PositionOf(board.discs, links[i].first), links[i].second});
    return board;
}

using TNotches = std::vector<int>;

// The notches after the pointer turned disc `moved` by `turn` of its notches.
TNotches Moved(const TBoard& board, const TNotches& from, size_t moved, int turn)
{
    TNotches next = from;
    const auto add = [&](size_t i, int by) {
        const int n = board.discs[i].notches;
        if (n < 1)
            return;
        const int notches = static_cast<int>(std::lround(static_cast<float>(by) * static_cast<float>(n) /
                                                         static_cast<float>(board.discs[moved].notches)));
        next[i] = ((next[i] + notches) % n + n) % n;
    };
    add(moved, turn);
    for (const auto& [linked, sign] : board.discs[moved].links)
        add(linked, sign * turn);
    return next;
}

bool Home(const TBoard& board, const TNotches& notches)
{
    if (!board.common) {
        for (size_t i = 0; i < notches.size(); ++i)
            if (notches[i] != 0 || (board.discs[i].notches < 1 && std::fabs(board.discs[i].angle) > 0.05f))
                return false;
        return true;
    }
    for (size_t i = 1; i < notches.size(); ++i) {
        const float a = kTwoPi * static_cast<float>(notches[i]) / static_cast<float>(std::max(1, board.discs[i].notches));
        const float b = kTwoPi * static_cast<float>(notches[0]) / static_cast<float>(std::max(1, board.discs[0].notches));
        if (std::fabs(a - b) > 0.1f)
            return false;
    }
    return true;
}

// The first drag (disc position, notches of the pointer's turn) of the fewest that bring every
// disc home; (-1, 0) when they are home, (-2, 0) when none does.
std::pair<int, int> Plan(const TBoard& board)
{
    TNotches start;
    for (const TDisc& d : board.discs)
        start.push_back(d.notches >= 1 ? Notch(d.angle, d.notches) : 0);
    if (Home(board, start))
        return {-1, 0};
    std::map<TNotches, std::pair<int, int>> first; // the first move that reached each
    first[start] = {-1, 0};
    std::deque<TNotches> queue{start};
    while (!queue.empty() && first.size() < 200000) {
        const TNotches now = queue.front();
        queue.pop_front();
        for (size_t i = 0; i < board.discs.size(); ++i) {
            const int n = board.discs[i].notches;
            if (n < 1 || board.discs[i].clickX < 0.0f)
                continue;
            for (int turn = -(n - 1) / 2; turn <= n / 2; ++turn) {
                if (turn == 0)
                    continue;
                const TNotches next = Moved(board, now, i, turn);
                if (first.count(next))
                    continue;
                first[next] = now == start ? std::make_pair(static_cast<int>(i), turn) : first[now];
                if (Home(board, next))
                    return first[next];
                queue.push_back(next);
            }
        }
    }
    return {-2, 0};
}

// The disc pressed above its middle (or where a click reaches it), the pointer taken round its
// middle by `turn` radians and let go.
void DragRound(IGameController& game, const TDisc& disc, float turn, const std::function<bool()>& grabbed)
{
    game.MoveTo(disc.cx, disc.cy - kPressRadius);
    game.Settle();
    game.Button(true);
    game.Settle();
    if (!grabbed()) {
        game.Button(false);
        game.Settle();
        game.MoveTo(disc.clickX, disc.clickY);
        game.Settle();
        game.Button(true);
        game.Settle();
    }
    const float from = -kPi / 2.0f;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / kTurnStep)));
    for (int i = 0; i <= steps; ++i) {
        const float a = from + turn * static_cast<float>(i) / static_cast<float>(steps);
        game.MoveTo(disc.cx + kTurnRadius * std::cos(a), disc.cy + kTurnRadius * std::sin(a));
        game.Settle();
    }
    game.Button(false);
    game.Settle();
}

// One move of a notched disc game read by `read`: the next drag of the plan (or a press that
// lets every disc snap home when they stand there unsettled), waited until the discs rest.
bool PlayNotchedMove(IGameController& game, const std::function<TBoard()>& read, const char* what, bool* ended,
                     std::string* why)
{
    const int played = game.State().Int("played");
    *ended = false;
    if (!WaitFor(game, std::string(what) + " taking a drag", [&] {
            if (GameEnded(game, played))
                return true;
            const TBoard b = read();
            return b.open && (b.phase == 0 || b.solved);
        }, why))
        return false;
    if (GameEnded(game, played) || read().solved) {
        *ended = true;
        return WaitFor(game, std::string(what) + " ended", [&] { return GameEnded(game, played); }, why);
    }
    const TBoard board = read();
    const std::pair<int, int> move = Plan(board);
    if (move.first == -2) {
        if (why)
            *why = std::string(what) + ": no drags bring the discs home";
        return false;
    }
    // Home but not yet settled there (a restored drag): any disc pressed and let go snaps them.
    size_t at = 0;
    float turn = 0.0f;
    if (move.first >= 0) {
        at = static_cast<size_t>(move.first);
        turn = static_cast<float>(move.second) * kTwoPi / static_cast<float>(board.discs[at].notches);
    } else {
        while (at < board.discs.size() && board.discs[at].notches < 1)
            ++at;
        if (at == board.discs.size()) {
            if (why)
                *why = std::string(what) + ": no disc turns";
            return false;
        }
    }
    const TDisc disc = board.discs[at];
    DragRound(game, disc, turn, [&] { return read().phase == 2; });
    return WaitFor(game, std::string(what) + ": disc " + std::to_string(disc.index) + " turned and settled", [&] {
        if (GameEnded(game, played))
            return true;
        const TBoard b = read();
        return b.phase == 0 || b.phase == 10 || b.solved;
    }, why);
}

bool SolveNotched(IGameController& game, const std::function<TBoard()>& read, const char* what, std::string* why)
{
    for (int move = 0; move < kMostMoves; ++move) {
        bool ended = false;
        if (!PlayNotchedMove(game, read, what, &ended, why))
            return false;
        if (ended)
            return true;
    }
    if (why)
        *why = std::string(what) + ": not won within " + std::to_string(kMostMoves) + " drags";
    return false;
}

// The door lock (type 42): "door_discs" rows INDEX,ANGLE,DEGREES,TARGET,X,Y,CX,CY.
struct TWheel
{
    int index = -1;
    float angle = 0.0f;
    int degrees = 0;
    int target = 0;
    float cx = 0.0f;
    float cy = 0.0f;
    float clickX = -1.0f;
    float clickY = -1.0f;
};

struct TDoor
{
    int phase = 0;
    bool open = false;
    bool solved = false;
    int first = -1;
    bool ranged = false;
    float low = 0.0f;
    float high = 0.0f;
    std::vector<TWheel> wheels;
};

TDoor ReadDoor(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("door_discs");
    TDoor door;
    door.phase = answer.Int("phase");
    door.open = answer.Int("open") == 1;
    door.solved = answer.Int("solved") == 1;
    door.first = answer.Int("first");
    door.ranged = answer.Text("low") != "-";
    door.low = AnswerNumber(answer.Text("low"));
    door.high = AnswerNumber(answer.Text("high"));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 8)
            continue;
        TWheel w;
        w.index = std::atoi(f[0].c_str());
        w.angle = AnswerNumber(f[1]);
        w.degrees = std::atoi(f[2].c_str());
        w.target = std::atoi(f[3].c_str());
        w.cx = AnswerNumber(f[4]);
        w.cy = AnswerNumber(f[5]);
        w.clickX = AnswerNumber(f[6]);
        w.clickY = AnswerNumber(f[7]);
        door.wheels.push_back(w);
    }
    return door;
}

// The game's range test: the degrees within target + low .. target + high, a range about 0
// taking the degrees below 360.
bool InRange(const TDoor& door, int degrees, int target)
{
    int lo = static_cast<int>(std::trunc(static_cast<float>(target) + door.low));
    int hi = static_cast<int>(std::trunc(static_cast<float>(target) + door.high));
    if (degrees >= 271 && degrees <= 359) {
        if (lo < 0)
            lo += 360;
        if (hi >= 0 && hi <= 89)
            hi += 360;
    }
    return degrees >= lo && degrees <= hi;
}

// A press and release on a wheel without turning it (above its middle).
void ChooseWheel(IGameController& game, const TWheel& wheel)
{
    game.Click(wheel.cx, wheel.cy - kPressRadius);
}

} // namespace
} // namespace dragged_disc_solvers

bool PlayDraggedDiscsMove(IGameController& game, bool* ended, std::string* why)
{
    using namespace dragged_disc_solvers;
    return PlayNotchedMove(game, [&] { return ReadDragged(game); }, "the linked discs", ended, why);
}

// The linked discs (type 92): the fewest drags that bring every disc home (a search over the
// notches, links turning along), each made with the real pointer round the disc's middle.
bool SolveDraggedDiscs(IGameController& game, std::string* why)
{
    using namespace dragged_disc_solvers;
    return SolveNotched(game, [&] { return ReadDragged(game); }, "the linked discs", why);
}

// The rotating discs (type 60): as the linked discs, by their "sequence" links.
bool SolveRotateDiscs(IGameController& game, std::string* why)
{
    using namespace dragged_disc_solvers;
    return SolveNotched(game, [&] { return ReadRotate(game); }, "the rotating discs", why);
}

// The door lock (type 42): two wheels standing at each other's targets are chosen by two clicks
// and exchange; any other wheel off its target is dragged to the middle of its range.
bool SolveDoorDiscs(IGameController& game, std::string* why)
{
    using namespace dragged_disc_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < kMostMoves; ++move) {
        if (!WaitFor(game, "the door lock taking a wheel", [&] {
                if (GameEnded(game, played))
                    return true;
                const TDoor d = ReadDoor(game);
                return d.open && (d.phase == 0 || d.solved);
            }, why))
            return false;
        if (GameEnded(game, played) || ReadDoor(game).solved)
            return WaitFor(game, "the door lock ended", [&] { return GameEnded(game, played); }, why);
        const TDoor door = ReadDoor(game);
        if (!door.ranged) {
            if (why)
                *why = "the door lock has no range (no points): it cannot be won";
            return false;
        }
        const TWheel* wrong = nullptr;
        for (const TWheel& w : door.wheels)
            if (!InRange(door, w.degrees, w.target) && !wrong)
                wrong = &w;
        if (!wrong) {
            // Every wheel in range but not yet judged (a restored lock): a click without a turn
            // on a wheel judges the lock.
            ChooseWheel(game, door.wheels.front());
            continue;
        }
        const TWheel* partner = nullptr;
        for (const TWheel& w : door.wheels)
            if (&w != wrong && InRange(door, w.degrees, wrong->target) && InRange(door, wrong->degrees, w.target))
                partner = &w;
        if (partner) {
            // A choice left from before is undone first: a lone click on a chosen wheel again.
            if (door.first >= 0) {
                for (const TWheel& w : door.wheels)
                    if (w.index == door.first)
                        ChooseWheel(game, w);
                game.Settle();
                continue;
            }
            const int a = wrong->index;
            ChooseWheel(game, *wrong);
            ChooseWheel(game, *partner);
            if (!WaitFor(game, "wheels " + std::to_string(a) + " and " + std::to_string(partner->index) + " exchanged", [&] {
                    if (GameEnded(game, played))
                        return true;
                    const TDoor d = ReadDoor(game);
                    return d.phase == 0 && d.first < 0;
                }, why))
                return false;
            continue;
        }
        const float middle = (static_cast<float>(wrong->target) + (door.low + door.high) / 2.0f) * kPi / 180.0f;
        TDisc disc;
        disc.index = wrong->index;
        disc.cx = wrong->cx;
        disc.cy = wrong->cy;
        disc.clickX = wrong->clickX;
        disc.clickY = wrong->clickY;
        DragRound(game, disc, Shortest(middle - wrong->angle), [&] { return ReadDoor(game).phase == 1; });
        if (!WaitFor(game, "wheel " + std::to_string(disc.index) + " turned", [&] {
                return GameEnded(game, played) || ReadDoor(game).phase == 0;
            }, why))
            return false;
    }
    if (why)
        *why = "the door lock: not won within " + std::to_string(kMostMoves) + " moves";
    return false;
}
