/*
 * Plays three wheel puzzles by reading the game's text answers into plain snapshots, choosing a
 * move and performing it with the pointer. The slotted wheel and the dials are searched
 * breadth-first over simulated boards; just the first move of the found play is carried out, then
 * the real board is read again. The sector wheel needs no search: a fixed table tells whether to
 * click the waiting piece or turn the wheel. A move starts once the game reports itself open and
 * in phase 0, because a snapshot taken during an animation would mislead the planner. The `played`
 * count read at the start is what the waits hand to GameEnded to notice the end.
 */
#include "support/WheelSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wheel_solvers {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.2831855f;

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

struct TSlot
{
    TPoint at;
    // Matches TPiece::index; a negative value marks an empty slot.
    int piece = -1;
};

struct TPiece
{
    int index = -1;
    TPoint click;
    // Where the piece must end up; Plan looks for the fixed socket lying on this point.
    TPoint need;
};

// The slotted wheel (type 177) as the "slotwheel" answer tells it.
struct TSlotWheel
{
    // 0 is at rest; Drag takes 2 as the sign that the pointer holds the wheel.
    int phase = 0;
    bool open = false;
    bool playable = false;
    bool hasWheel = false;
    TPoint centre;
    float angle = 0.0f;
    // A negative x means there is nowhere to press, and Drag then refuses.
    TPoint grab{-1.0f, -1.0f};
    std::vector<float> allowed;
    std::vector<TSlot> wheelSlots;
    std::vector<TSlot> fixedSlots;
    std::vector<TPiece> pieces;
};

TPoint ReadPoint(const std::vector<std::string>& f, size_t from)
{
    // Two fields are needed starting at `from`, so reading at 3 takes a row of at least 5. A
    // shorter row gives the origin.
    return f.size() >= from + 2 ? TPoint{AnswerNumber(f[from]), AnswerNumber(f[from + 1])} : TPoint{};
}

TSlotWheel ReadSlotWheel(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("slotwheel");
    TSlotWheel board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    board.playable = answer.Int("playable") == 1;
    const std::vector<std::string> wheel = SplitAnswerField(answer.Text("wheel"), ',');
    // Field 0 is not used; 1 and 2 are the centre and 3 is the angle in thousandths of a radian,
    // so 1571 becomes 1.571. With fewer fields hasWheel stays false and PlaySlotWheelMove declines
    // to play.
    if (wheel.size() >= 4) {
        board.hasWheel = true;
        board.centre = ReadPoint(wheel, 1);
        board.angle = AnswerNumber(wheel[3]) / 1000.0f;
    }
    board.grab = ReadPoint(SplitAnswerField(answer.Text("grab"), ','), 0);
    if (answer.Text("allowed") != "-")
        for (const std::string& a : SplitAnswerField(answer.Text("allowed"), '+'))
            board.allowed.push_back(AnswerNumber(a) / 1000.0f);
    // Slots are kept in the order of the answer, because Plan and PlaySlotWheelMove address them
    // by position.
    const auto slots = [&](const char* prefix, const char* count, std::vector<TSlot>& out) {
        for (int i = 0; i < answer.Int(count); ++i) {
            const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey(prefix, i)), ',');
            if (f.size() >= 3)
                out.push_back({ReadPoint(f, 0), std::atoi(f[2].c_str())});
        }
    };
    slots("w", "wheelslots", board.wheelSlots);
    slots("f", "fixedslots", board.fixedSlots);
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        if (f.size() >= 5)
            board.pieces.push_back({std::atoi(f[0].c_str()), ReadPoint(f, 1), ReadPoint(f, 3)});
    }
    return board;
}

float Distance(TPoint a, TPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// With y growing downwards a positive `by` turns clockwise on the screen: a point 10 to the right
// of the centre, turned by a quarter, lands 10 below it.
TPoint TurnAbout(TPoint centre, TPoint p, float by)
{
    const float c = std::cos(by);
    const float s = std::sin(by);
    const float dx = p.x - centre.x;
    const float dy = p.y - centre.y;
    return {centre.x + c * dx - s * dy, centre.y + s * dx + c * dy};
}

// The signed turn from one angle to another, the shorter way.
float Turn(float from, float to)
{
    // fmod keeps the sign of the difference, leaving it between minus and plus one full turn, so a
    // single correction either way is enough. From 0.1 to 6.2 the difference 6.1 exceeds half a
    // turn and becomes about -0.18.
    float d = std::fmod(to - from, kTwoPi);
    if (d > kPi)
        d -= kTwoPi;
    if (d < -kPi)
        d += kTwoPi;
    return d;
}

// The index of the nearest point of the list (a later one only when strictly nearer); -1 none.
int Nearest(TPoint from, const std::vector<TPoint>& list)
{
    int best = -1;
    // Also a cut-off: points at 9999 or farther are not considered. An empty list leaves -1, which
    // Plan reads as no neighbour.
    float bestDistance = 9999.0f;
    for (size_t i = 0; i < list.size(); ++i)
        if (const float d = Distance(from, list[i]); d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    return best;
}

// A move: send the piece of slot `slot` (wheel slots first, then fixed ones), or turn the wheel
// to allowed angle `turnTo`.
struct TMove
{
    // At most one of the two is set. Both left at -1 mean that the board is already solved and
    // just the win is to be awaited.
    int slot = -1;
    int turnTo = -1;
};

// The first move of a shortest play from the board to every piece on its goal, found over the
// slots' contents and the wheel's allowed angles; none when the pieces cannot get there.
std::optional<TMove> Plan(const TSlotWheel& board, std::string* why)
{
    const size_t w = board.wheelSlots.size();
    const size_t f = board.fixedSlots.size();
    const size_t turns = board.allowed.size();
    if (turns == 0 || w == 0) {
        *why = "the slotted wheel has no allowed angles or no seats";
        return std::nullopt;
    }
    // The search counts in indexes of allowed angles, so the wheel's real angle is first matched
    // to the closest one. Comparing through Turn makes 6.2 a near neighbour of 0.
    int now = 0;
    for (size_t r = 1; r < turns; ++r)
        if (std::fabs(Turn(board.angle, board.allowed[r])) < std::fabs(Turn(board.angle, board.allowed[static_cast<size_t>(now)])))
            now = static_cast<int>(r);
    std::vector<TPoint> fixed;
    for (const TSlot& s : board.fixedSlots)
        fixed.push_back(s.at);
    // Per allowed angle: each seat's nearest socket, each socket's nearest seat.
    std::vector<std::vector<int>> seatOut(turns), socketIn(turns);
    // The neighbours depend on the angle alone, not on the pieces, so they are worked out once
    // before the search. Seat positions were read at the current angle and are therefore turned by
    // the difference to the allowed one, not by the allowed angle itself.
    for (size_t r = 0; r < turns; ++r) {
        std::vector<TPoint> seats;
        for (const TSlot& s : board.wheelSlots)
            seats.push_back(TurnAbout(board.centre, s.at, Turn(board.angle, board.allowed[r])));
        for (const TPoint& seat : seats)
            seatOut[r].push_back(Nearest(seat, fixed));
        for (const TPoint& socket : fixed)
            socketIn[r].push_back(Nearest(socket, seats));
    }
    // Each piece's goal: the socket on its need place.
    std::map<int, int> goal;
    for (const TPiece& p : board.pieces) {
        int at = -1;
        // A socket counts as the goal when it lies within 0.75 of the needed place, which allows
        // for rounded coordinates. If several match, the last is taken.
        for (size_t k = 0; k < f; ++k)
            if (Distance(board.fixedSlots[k].at, p.need) < 0.75f)
                at = static_cast<int>(k);
        if (at < 0) {
            *why = "piece " + std::to_string(p.index) + " has no socket at its goal";
            return std::nullopt;
        }
        goal[p.index] = at;
    }
    // A simulated board. `turn` is an index into the allowed angles, and `first` carries the
    // opening move of the path along, so no chain of parents has to be walked back when a win is
    // found.
    struct TNode
    {
        int turn = 0;
        std::vector<int> slots; // seats, then sockets
        TMove first;
    };
    // Angle index, then contents: one seat holding piece 2 and one empty socket at angle 0 give
    // "0,2,-1". `first` is left out on purpose, so two paths to the same board count as one.
    const auto key = [](const TNode& n) {
        std::string k = std::to_string(n.turn);
        for (int s : n.slots) {
            k += ',';
            k += std::to_string(s);
        }
        return k;
    };
    // Solved when the occupied sockets hold the pieces that belong there and no seat holds a
    // piece; a piece still on the wheel prevents the win.
    const auto won = [&](const TNode& n) {
        for (size_t k = 0; k < f; ++k)
            if (const int p = n.slots[w + k]; p >= 0 && goal[p] != static_cast<int>(k))
                return false;
        for (size_t k = 0; k < w; ++k)
            if (n.slots[k] >= 0)
                return false;
        return true;
    };
    TNode start{now, {}, {}};
    for (const TSlot& s : board.wheelSlots)
        start.slots.push_back(s.piece);
    for (const TSlot& s : board.fixedSlots)
        start.slots.push_back(s.piece);
    // The loop below tests just newly made boards, so a start that is already solved has to be
    // caught here.
    if (won(start))
        return TMove{};
    std::vector<TNode> queue{start};
    std::map<std::string, bool> seen{{key(start), true}};
    // The vector serves as a first-in, first-out queue with `at` as its head, so boards are
    // visited by number of moves and the first win is a shortest one. The size limit bounds time
    // and memory; reaching it gives the same failure as an exhausted search.
    for (size_t at = 0; at < queue.size() && queue.size() < 200000; ++at) {
        const TNode node = queue[at];
        std::vector<TNode> next;
        const size_t r = static_cast<size_t>(node.turn);
        for (size_t k = 0; k < w; ++k)
            if (node.slots[k] >= 0 && seatOut[r][k] >= 0) {
                TNode n = node;
                // Seats come first in `slots`, so socket j sits at w + j: with two seats, seat 1
                // facing socket 0 swaps entries 1 and 2. If the socket is occupied, the two pieces
                // change places.
                std::swap(n.slots[k], n.slots[w + static_cast<size_t>(seatOut[r][k])]);
                n.first = at == 0 ? TMove{static_cast<int>(k), -1} : node.first;
                next.push_back(n);
            }
        for (size_t k = 0; k < f; ++k) {
            const int seat = socketIn[r][k];
            // The seat and the socket must be each other's nearest. Any socket has some nearest
            // seat, even one far round the wheel, but that seat may face a different socket, and
            // then the piece cannot move onto it.
            if (node.slots[w + k] >= 0 && seat >= 0 && seatOut[r][static_cast<size_t>(seat)] == static_cast<int>(k)) {
                TNode n = node;
                std::swap(n.slots[w + k], n.slots[static_cast<size_t>(seat)]);
                n.first = at == 0 ? TMove{static_cast<int>(w + k), -1} : node.first;
                next.push_back(n);
            }
        }
        size_t full = 0;
        for (size_t k = 0; k < w; ++k)
            full += node.slots[k] >= 0 ? 1 : 0;
        // The wheel may turn only with its seats all empty or all filled. With one of two seats
        // taken, the search has to move a piece first.
        if (full == 0 || full == w)
            for (size_t t = 0; t < turns; ++t)
                if (t != r) {
                    TNode n = node;
                    n.turn = static_cast<int>(t);
                    // The pieces ride round: seat k keeps its piece.
                    n.first = at == 0 ? TMove{-1, static_cast<int>(t)} : node.first;
                    next.push_back(n);
                }
        for (TNode& n : next) {
            // Tested when the board is made rather than when it is taken from the queue, which
            // finds the win one level earlier without making the play longer.
            if (won(n))
                return n.first;
            if (seen.emplace(key(n), true).second)
                queue.push_back(std::move(n));
        }
    }
    *why = "no play of the slotted wheel puts every piece on its goal";
    return std::nullopt;
}

} // namespace
} // namespace wheel_solvers

namespace wheel_solvers {
namespace {

// Pressed where nothing lies on the wheel, dragged round its middle by `turn` in steps of at
// most 15 degrees, let go.
bool Drag(IGameController& game, const TSlotWheel& board, float turn, std::string* why)
{
    if (board.grab.x < 0.0f) {
        *why = "no point of the slotted wheel is free to press";
        return false;
    }
    game.MoveTo(board.grab.x, board.grab.y);
    game.Settle();
    game.Button(true);
    // The wheel must be held before the pointer travels, or the first steps would be lost. On
    // failure the button is let go, so that later moves do not start with it pressed.
    if (!WaitFor(game, "the wheel taken by the pointer", [&] { return ReadSlotWheel(game).phase == 2; }, why)) {
        game.Button(false);
        return false;
    }
    // A turn of 100 degrees is cut into 7 steps of about 14.3 degrees. The lower bound of 1 keeps
    // the division below valid when the turn is zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / (kPi / 12.0f))));
    for (int i = 1; i <= steps; ++i) {
        // Worked out from the original grab point and not from the previous step, so rounding does
        // not add up and the last step lands on the full turn.
        const TPoint at = TurnAbout(board.centre, board.grab, turn * static_cast<float>(i) / static_cast<float>(steps));
        game.MoveTo(at.x, at.y);
        game.Settle();
    }
    game.Button(false);
    game.Settle();
    return true;
}

bool WaitAtRest(IGameController& game, int played, std::string* why)
{
    return WaitFor(game, "the slotted wheel at rest", [&] {
        // The end of the game also satisfies the wait, so the winning move does not run into a
        // timeout. A caller that goes on to play must check GameEnded itself.
        if (GameEnded(game, played))
            return true;
        const TSlotWheel board = ReadSlotWheel(game);
        return board.open && board.phase == 0;
    }, why);
}

} // namespace
} // namespace wheel_solvers

bool DragSlotWheel(IGameController& game, float turn, std::string* why)
{
    using namespace wheel_solvers;
    const int played = game.State().Int("played");
    if (!WaitAtRest(game, played, why))
        return false;
    // The second wait runs just when the drag succeeded, so a reason written by Drag is kept.
    return Drag(game, ReadSlotWheel(game), turn, why) && WaitAtRest(game, played, why);
}

// Makes at most one move. `ended` becomes true either when the game is found over before a move or
// when the pieces are all home and the win is awaited; after an ordinary move it stays false.
bool PlaySlotWheelMove(IGameController& game, bool* ended, std::string* why)
{
    using namespace wheel_solvers;
    const int played = game.State().Int("played");
    *ended = false;
    if (!WaitAtRest(game, played, why))
        return false;
    if (GameEnded(game, played)) {
        *ended = true;
        return true;
    }
    const TSlotWheel board = ReadSlotWheel(game);
    if (!board.playable || !board.hasWheel) {
        *why = "the slotted wheel cannot be played";
        return false;
    }
    const std::optional<TMove> next = Plan(board, why);
    if (!next)
        return false;
    if (next->turnTo >= 0) {
        // The angle is taken from the same snapshot the plan was made on, and Turn picks the
        // shorter way round.
        if (!Drag(game, board, Turn(board.angle, board.allowed[static_cast<size_t>(next->turnTo)]), why))
            return false;
    } else if (next->slot >= 0) {
        const size_t w = board.wheelSlots.size();
        const size_t slot = static_cast<size_t>(next->slot);
        // Undoes the numbering of TMove: with three seats, slot 4 is fixed socket 1. The press
        // point belongs to the piece, not to the slot, hence the lookup below.
        const int piece = slot < w ? board.wheelSlots[slot].piece : board.fixedSlots[slot - w].piece;
        TPoint click{-1.0f, -1.0f};
        for (const TPiece& p : board.pieces)
            if (p.index == piece)
                click = p.click;
        game.MoveTo(click.x, click.y);
        game.Settle();
        // Held a moment only: held on when the piece arrives, it would go back.
        game.Button(true);
        game.Settle();
        game.Button(false);
        game.Settle();
    } else {
        // Every piece on its goal: the win comes with the last move.
        *ended = true;
        return WaitFor(game, "the pieces on their goals and the slotted wheel won", [&] { return GameEnded(game, played); },
                       why);
    }
    return WaitAtRest(game, played, why);
}

// The slotted wheel (type 177): move after move of PlaySlotWheelMove, read afresh before each.
bool SolveRotationAround8(IGameController& game, std::string* why)
{
    // The cap turns a board that makes no progress into a failure message instead of an endless
    // loop.
    for (int move = 0; move < 80; ++move) {
        bool ended = false;
        if (!PlaySlotWheelMove(game, &ended, why))
            return false;
        if (ended)
            return true;
    }
    *why = "the slotted wheel was not won within 80 moves";
    return false;
}

namespace wheel_solvers {
namespace {

struct TSector
{
    int id = 0;
    TPoint click;
    bool placed = false;
    bool waiting = false;
};

// The sector wheel (type 184) as the "sectorwheel" answer tells it.
struct TSectorWheel
{
    int phase = 0;
    bool open = false;
    bool playable = false;
    int degrees = -1;
    TPoint carousel;
    TPoint turn;
    std::vector<TSector> pieces;
    // What a move changes: the wheel's turn and each piece's place and wait.
    std::string signature;
};

TSectorWheel ReadSectorWheel(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("sectorwheel");
    TSectorWheel board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    board.playable = answer.Int("playable") == 1;
    board.degrees = answer.Int("degrees");
    board.carousel = ReadPoint(SplitAnswerField(answer.Text("carousel"), ','), 0);
    board.turn = ReadPoint(SplitAnswerField(answer.Text("turn"), ','), 0);
    // Starts from the fine angle, not the whole degrees. A piece 12 that is waiting and not placed
    // then adds "|12:01".
    board.signature = answer.Text("milliradians");
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::string row = answer.Text(AnswerKey("p", i));
        const std::vector<std::string> f = SplitAnswerField(row, ',');
        if (f.size() < 6)
            continue;
        board.pieces.push_back({std::atoi(f[1].c_str()), ReadPoint(f, 2), f[4] == "1", f[5] == "1"});
        board.signature += '|';
        board.signature += f[1];
        board.signature += ':';
        board.signature += f[4];
        board.signature += f[5];
    }
    return board;
}

// The wheel angle (whole degrees) that takes the piece.
bool Fits(int id, int degrees)
{
    // An exact match on whole degrees, with the six pieces spread over the multiples of 60. Piece
    // 13 is taken at either of two neighbouring values; an unknown id never fits, so the solver
    // would keep turning the wheel.
    switch (id) {
    case 11:
        return degrees == 120;
    case 12:
        return degrees == 180;
    case 13:
        return degrees == 299 || degrees == 300;
    case 14:
        return degrees == 60;
    case 15:
        return degrees == 0;
    case 16:
        return degrees == 240;
    default:
        return false;
    }
}

} // namespace
} // namespace wheel_solvers

// The sector wheel (type 184): the waiting piece is clicked when the wheel stands at its angle,
// else the wheel turned a sixth on; with none waiting the carousel is moved on. Each click once
// the last move has ended, and waited for until it changed the wheel or the pieces.
bool SolveRotationAroud9(IGameController& game, std::string* why)
{
    using namespace wheel_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 120; ++move) {
        if (!WaitFor(game, "the sector wheel at rest", [&] {
                if (GameEnded(game, played))
                    return true;
                const TSectorWheel board = ReadSectorWheel(game);
                return board.open && board.phase == 0;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TSectorWheel board = ReadSectorWheel(game);
        if (!board.playable) {
            *why = "the sector wheel cannot be played";
            return false;
        }
        // The carousel is the choice when no unplaced piece waits. With piece 14 waiting at 0
        // degrees the turn point is clicked; once the wheel reads 60 the piece itself is.
        TPoint at = board.carousel;
        for (const TSector& p : board.pieces)
            if (p.waiting && !p.placed)
                at = Fits(p.id, board.degrees) ? p.click : board.turn;
        if (at.x < 0.0f) {
            *why = "the sector wheel has nothing to click";
            return false;
        }
        game.Click(at.x, at.y);
        // Without this wait the next round could find the game still at rest, not yet having taken
        // the click, and click a second time on an outdated board.
        if (!WaitFor(game, "the sector wheel's click taken", [&] {
                return GameEnded(game, played) || ReadSectorWheel(game).signature != board.signature;
            }, why))
            return false;
    }
    // Reached when all 120 clicks are spent; the last of them may still be bringing the win.
    return WaitFor(game, "the six pieces in the sector wheel", [&] { return GameEnded(game, played); }, why);
}

namespace wheel_solvers {
namespace {

struct TDial
{
    int index = -1;
    // The number by which the links of other dials refer to this one; it is not the position in
    // the list.
    int mutex = 0;
    TPoint click;
    float angle = 0.0f;
    float step = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
    float goal = 0.0f;
    // The dial's own direction. It outlasts a click, so it is part of the state to be searched.
    bool reversed = false;
    std::vector<std::pair<int, bool>> links; // (mutex, forward)
};

float Radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

std::vector<TDial> ReadDials(IGameController& game, int* phase, bool* open)
{
    const TSolverAnswer answer = game.Ask("limiteddials");
    *phase = answer.Int("phase");
    *open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    std::vector<TDial> dials;
    for (int i = 0; i < answer.Int("dials"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("d", i)), ',');
        if (f.size() < 11)
            continue;
        TDial d;
        d.index = std::atoi(f[0].c_str());
        d.mutex = std::atoi(f[1].c_str());
        d.click = ReadPoint(f, 2);
        // Already in radians, unlike the step, range and goal, which come in degrees and are
        // converted.
        d.angle = std::strtof(f[4].c_str(), nullptr);
        d.step = Radians(static_cast<float>(std::atoi(f[5].c_str())));
        d.low = Radians(std::strtof(f[6].c_str(), nullptr));
        d.high = Radians(std::strtof(f[7].c_str(), nullptr));
        d.goal = Radians(static_cast<float>(std::atoi(f[8].c_str())));
        d.reversed = f[9] == "1";
        // A row such as "3:1+5:-1" gives links to 3 forward and to 5 backward; entries without a
        // colon are dropped.
        if (f[10] != "-")
            for (const std::string& link : SplitAnswerField(f[10], '+')) {
                const size_t colon = link.find(':');
                if (colon != std::string::npos)
                    d.links.emplace_back(std::atoi(link.substr(0, colon).c_str()), link.substr(colon + 1) != "-1");
            }
        dials.push_back(d);
    }
    return dials;
}

// The dials after a click on dial `k`, as the game turns them: the clicked one by its direction
// (the other way, for good, when its target leaves its range), each linked one by the link's
// direction (else its own, reversed).
void ClickDial(std::vector<TDial>& dials, size_t k)
{
    // New angles are gathered here and written back at the end, so all turns start from the angles
    // before the click. A dial reached by two links gets the target of the later one, not the sum
    // of both.
    std::vector<float> targets;
    for (const TDial& d : dials)
        targets.push_back(d.angle);
    // Besides answering, this flips the dial's direction when the target is outside the range; the
    // callers rely on that for their second target. The bounds themselves are inside.
    const auto inRange = [&](size_t i, float target) {
        if (dials[i].low <= target && target <= dials[i].high)
            return true;
        dials[i].reversed = !dials[i].reversed;
        return false;
    };
    TDial& clicked = dials[k];
    float t = clicked.reversed ? clicked.angle - clicked.step : clicked.angle + clicked.step;
    // With a range of 0 to 90 degrees and a step of 30, a forward dial at 90 would reach 120, so
    // it flips and goes to 60; the next click takes it to 30. The second target is not checked
    // against the range again.
    if (!inRange(k, t))
        t = clicked.reversed ? clicked.angle - clicked.step : clicked.angle + clicked.step;
    targets[k] = t;
    for (const auto& [mutex, forward] : dials[k].links) {
        size_t j = dials.size();
        for (size_t i = 0; i < dials.size(); ++i)
            if (dials[i].mutex == mutex) {
                j = i;
                break;
            }
        if (j == dials.size())
            continue;
        TDial& other = dials[j];
        // The link's direction is tried first, whatever the dial's own is. Once out of range, the
        // dial's freshly flipped direction decides, not the opposite of the link's.
        float u = forward ? other.angle + other.step : other.angle - other.step;
        if (!inRange(j, u))
            u = other.reversed ? other.angle - other.step : other.angle + other.step;
        targets[j] = u;
    }
    for (size_t i = 0; i < dials.size(); ++i)
        dials[i].angle = targets[i];
}

bool DialsWon(const std::vector<TDial>& dials)
{
    for (const TDial& d : dials)
        if (!(std::fabs(d.angle - d.goal) <= 0.1f))
            return false;
    return true;
}

// The first click of a shortest play to every dial on its goal; -1 for none.
int PlanDials(const std::vector<TDial>& start)
{
    // Rounding to thousandths lets boards reached by different click orders match despite float
    // noise: 90 degrees forward gives "1571f". The direction belongs in the key because equal
    // angles with different directions react differently to the next click.
    const auto key = [](const std::vector<TDial>& dials) {
        std::string k;
        for (const TDial& d : dials) {
            k += std::to_string(std::lround(d.angle * 1000.0f));
            k += d.reversed ? 'r' : 'f';
        }
        return k;
    };
    struct TNode
    {
        std::vector<TDial> dials;
        int first = -1;
    };
    // The start itself is not tested for a win; the caller must do that first, or a solved board
    // would be given a needless click.
    std::vector<TNode> queue{{start, -1}};
    std::map<std::string, bool> seen{{key(start), true}};
    for (size_t at = 0; at < queue.size() && queue.size() < 200000; ++at)
        for (size_t k = 0; k < queue[at].dials.size(); ++k) {
            // The node is looked up through `queue[at]` each time, because the push below may move
            // the queue's storage and leave a kept reference dangling.
            TNode next{queue[at].dials, at == 0 ? static_cast<int>(k) : queue[at].first};
            ClickDial(next.dials, k);
            if (DialsWon(next.dials))
                return next.first;
            if (seen.emplace(key(next.dials), true).second)
                queue.push_back(std::move(next));
        }
    return -1;
}

} // namespace
} // namespace wheel_solvers

// The limited dials (type 150): the shortest run of clicks to every dial on its goal is
// searched by turning the dials as the game does (their exact angles and directions read from
// its answer); its first click is made, once the dials are at rest, and the search made again.
bool SolveRotationAround5(IGameController& game, std::string* why)
{
    using namespace wheel_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 80; ++move) {
        int phase = 0;
        bool open = false;
        if (!WaitFor(game, "the dials at rest", [&] {
                if (GameEnded(game, played))
                    return true;
                ReadDials(game, &phase, &open);
                return open && phase == 0;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const std::vector<TDial> dials = ReadDials(game, &phase, &open);
        // Nothing is left to click, so the loop is left for the final wait, which gives the game
        // time to declare the win.
        if (DialsWon(dials))
            break;
        const int click = PlanDials(dials);
        if (click < 0) {
            *why = "no run of clicks puts every dial on its goal";
            return false;
        }
        // The clicked dial's whole row is remembered before the click, and any change in it shows
        // that the click was taken. Read afterwards, it could already hold the new state and the
        // wait would not end as meant.
        const std::string before = game.Ask("limiteddials").Text(AnswerKey("d", click));
        game.Click(dials[static_cast<size_t>(click)].click.x, dials[static_cast<size_t>(click)].click.y);
        if (!WaitFor(game, "the dial's click taken", [&] {
                return GameEnded(game, played) || game.Ask("limiteddials").Text(AnswerKey("d", click)) != before;
            }, why))
            return false;
    }
    return WaitFor(game, "the dials on their goals and won", [&] { return GameEnded(game, played); }, why);
}
