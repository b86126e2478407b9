/*
 * Plays four swap puzzles to their end with the pointer: ring tokens, connector tiles, pieces
 * about a centre and a fresco. A solver asks the game for its board as text, parses it into a
 * snapshot struct, picks a move from that snapshot, clicks or drags it, and waits until a fresh
 * answer shows the effect. Rings, centre pieces and fresco are planned one move at a time from a
 * new snapshot, while the tiles get a whole plan up front that is then clicked through. The waits
 * also pass when the game has ended, so code after a wait has to check for the end before it
 * trusts the board. A step that fails returns false and leaves its reason in `why`.
 */
#include "support/SwapSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace swap_solvers {
namespace {

// Until the game read by `read` takes input (open, state 0) or has ended.
template <class TRead>
bool WaitTakingInput(IGameController& game, int played, const std::string& what, TRead read, std::string* why)
{
    // `read` may be any reader whose board has `open` and `state`, which is how the centre pieces
    // and the fresco share this wait. A true result does not tell which of the two conditions was
    // met, so callers test GameEnded again.
    return WaitFor(game, "the " + what + " taking input", [&] {
        if (GameEnded(game, played))
            return true;
        // One snapshot serves both tests, so `open` and `state` come from the same answer.
        const auto board = read(game);
        return board.open && board.state == 0;
    }, why);
}

// Until the piece of that index shows chosen (look 3) on the board `read` reads, or the game has
// ended.
template <class TRead>
bool WaitChosen(IGameController& game, int played, int index, TRead read, std::string* why)
{
    return WaitFor(game, "piece " + std::to_string(index) + " chosen", [&] {
        if (GameEnded(game, played))
            return true;
        // The piece is looked up by its index and not by its position in the list; an answer
        // without that index counts as not chosen yet, and the wait goes on.
        for (const auto& p : read(game).pieces)
            if (p.index == index)
                return p.look == 3;
        return false;
    }, why);
}

constexpr float kPi = 3.14159265f;
constexpr int kRingsWaiting = 0;
constexpr int kRingsTurning = 2;
// A token within this of an angle stands there (a snapped ring is cut to two decimals).
constexpr float kAtAngle = 0.05f;
// The pointer goes round a grabbed ring in steps of at most this many radians.
constexpr float kTurnStep = 0.15f;

// Read fills this struct by position in a braced list, so the order of the fields here must match
// the order of the values there. The same holds for the other piece, token, tile and goal structs.
struct TRing
{
    int index = -1;
    int mutex = 0;
    float radius = 0.0f;
    float angle = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;
};

struct TToken
{
    int index = -1;
    int mutex = 0;
    // Holds the `mutex` of the ring the token stands on, not that ring's `index`; RingOf, TurnRing
    // and the partner search compare it with TRing::mutex.
    int ring = 0;
    int slot = 0;
    float radius = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    int look = 0;
};

// One token's target: the radius tells which ring it must be on, the angle where on that ring it
// must stand.
struct TGoalPoint
{
    int token = 0;
    float radius = 0.0f;
    float angle = 0.0f;
};

struct TRingsBoard
{
    int state = 0;
    bool open = false;
    bool solved = false;
    std::vector<TRing> rings;
    std::vector<TToken> tokens;
    std::vector<std::pair<float, float>> zones;
    std::vector<TGoalPoint> goals;

    // The pointer leads into `rings`, so it is good only while this board lives and the list is
    // not changed. The same goes for RingOfRadius and Token.
    const TRing* RingOf(int mutex) const
    {
        for (const TRing& r : rings)
            if (r.mutex == mutex)
                return &r;
        return nullptr;
    }
    // Goals name their ring by radius, so this turns a goal's radius into a ring. The tolerance of
    // 0.01 absorbs rounding in the numbers parsed from text.
    const TRing* RingOfRadius(float radius) const
    {
        for (const TRing& r : rings)
            if (std::fabs(r.radius - radius) < 0.01f)
                return &r;
        return nullptr;
    }
    const TToken* Token(int mutex) const
    {
        for (const TToken& t : tokens)
            if (t.mutex == mutex)
                return &t;
        return nullptr;
    }
};

// Entries come as e0, e1 and so on, and the first field tells the kind: r ring, t token, z zone, g
// goal. An entry of another kind or with too few fields is skipped, so positions in the lists need
// not match entry numbers.
TRingsBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("rings");
    TRingsBoard board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1;
    board.solved = answer.Int("solved") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.empty())
            continue;
        if (f[0] == "r" && f.size() >= 8)
            board.rings.push_back({std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), AnswerNumber(f[3]), AnswerNumber(f[4]),
                                   AnswerNumber(f[6]), AnswerNumber(f[7])});
        else if (f[0] == "t" && f.size() >= 10)
            board.tokens.push_back({std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), std::atoi(f[3].c_str()),
                                    std::atoi(f[4].c_str()), AnswerNumber(f[5]), AnswerNumber(f[6]), AnswerNumber(f[7]),
                                    AnswerNumber(f[8]), std::atoi(f[9].c_str())});
        else if (f[0] == "z" && f.size() >= 4)
            board.zones.emplace_back(AnswerNumber(f[2]), AnswerNumber(f[3]));
        else if (f[0] == "g" && f.size() >= 5)
            for (const std::string& point : SplitAnswerField(f[4], '+')) {
                // One goal entry can carry several points that share its angle. With the angle
                // 1.57 in f[2] and "3:120+4:80" in f[4], two goals come out: token 3 at radius 120
                // and token 4 at radius 80, both at 1.57. A point without exactly two parts is
                // dropped.
                const std::vector<std::string> p = SplitAnswerField(point, ':');
                if (p.size() == 2)
                    board.goals.push_back({std::atoi(p[0].c_str()), AnswerNumber(p[1]), AnswerNumber(f[2])});
            }
    }
    return board;
}

// The angle brought into (-pi, pi].
float Shortest(float angle)
{
    while (angle > kPi)
        angle -= 2.0f * kPi;
    while (angle <= -kPi)
        angle += 2.0f * kPi;
    return angle;
}

// The ring pressed on its band where none of its tokens stands, the pointer taken round its
// centre by `turn` and let go; done once the ring has snapped.
bool TurnRing(IGameController& game, const TRingsBoard& board, const TRing& ring, float turn, int played,
              std::string* why)
{
    // Sixteen spots around the band are tried, and the one whose nearest token is farthest away
    // wins, because a press on a token would not be a press on the bare band. The offset of pi/16
    // keeps the spots off the angles 0, pi/2, pi and -pi/2. With tokens on those four, a spot at
    // 11.25 degrees has a token 11.25 degrees away and one at 33.75 degrees has 33.75, so the
    // latter is better.
    float press = 0.0f;
    float widest = -1.0f;
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) * kPi / 8.0f + kPi / 16.0f;
        // Starts above any distance Shortest can give, so on a ring without tokens the first spot
        // is taken.
        float nearest = 2.0f * kPi;
        for (const TToken& t : board.tokens)
            if (t.ring == ring.mutex)
                nearest = std::min(nearest, std::fabs(Shortest(a - t.angle)));
        if (nearest > widest) {
            widest = nearest;
            press = a;
        }
    }
    // Settles after each move, so the game takes in one pointer position before the next is sent.
    const auto pointAt = [&](float a) {
        game.MoveTo(ring.cx + ring.radius * std::cos(a), ring.cy + ring.radius * std::sin(a));
        game.Settle();
    };
    pointAt(press);
    game.Button(true);
    const std::string name = "ring " + std::to_string(ring.mutex);
    // The drag starts only once the game reports the ring as turning; pointer moves made before
    // that would not belong to the grab.
    if (!WaitFor(game, name + " grabbed", [&] { return GameEnded(game, played) || Read(game).state == kRingsTurning; }, why))
        return false;
    // The arc is cut into equal parts no longer than kTurnStep: a turn of 1.0 gives ceil(6.67) = 7
    // steps of about 0.143. Callers pass a turn from Shortest, so there are at most 21 steps. The
    // lower bound of 1 avoids a division by zero for a turn of 0.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / kTurnStep)));
    for (int i = 1; i <= steps; ++i)
        pointAt(press + turn * static_cast<float>(i) / static_cast<float>(steps));
    game.Button(false);
    game.Settle();
    // Releasing is not the end of the move: the ring still has to snap, and angles read before the
    // waiting state returns could differ from the final ones.
    return WaitFor(game, name + " snapped", [&] { return GameEnded(game, played) || Read(game).state == kRingsWaiting; }, why);
}

// Token `a` then token `b` picked; done once they have changed rings.
bool SwapTokens(IGameController& game, const TToken& a, const TToken& b, int played, std::string* why)
{
    game.Click(a.x, a.y);
    if (!WaitFor(game, "token " + std::to_string(a.mutex) + " chosen", [&] {
            const TRingsBoard now = Read(game);
            const TToken* t = now.Token(a.mutex);
            return GameEnded(game, played) || (t && t->look == 3);
        }, why))
        return false;
    game.Click(b.x, b.y);
    return WaitFor(game, "tokens " + std::to_string(a.mutex) + " and " + std::to_string(b.mutex) + " swapped", [&] {
        const TRingsBoard now = Read(game);
        const TToken* t = now.Token(a.mutex);
        // The arrival of `a` alone proves the swap, and the waiting state is asked for as well so
        // that the next move does not start during the motion.
        return GameEnded(game, played) || (now.state == kRingsWaiting && t && t->ring == b.ring);
    }, why);
}

// The connector tiles: each tile's cell (by its place and the cell size) and connector count.
struct TLinkTile
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int connectors = 0;
    int look = 0;
};

struct TLinksBoard
{
    int phase = 0;
    bool open = false;
    float w = 1.0f;
    float h = 1.0f;
    std::vector<TLinkTile> tiles;
};

TLinksBoard ReadLinks(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("links");
    TLinksBoard board;
    board.phase = answer.Int("phase");
    board.open = answer.Int("open") == 1;
    // The cell size is later used as a divisor, so a missing or zero size is raised to 1.
    board.w = std::max(1.0f, static_cast<float>(answer.Int("w")));
    board.h = std::max(1.0f, static_cast<float>(answer.Int("h")));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 6)
            board.tiles.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                   std::atoi(f[4].c_str())});
    }
    return board;
}

// A layout: the connector count on each tile's cell, cells in the tiles' order.
using TLinkCells = std::vector<std::pair<int, int>>;

// Whether the counts on the cells connect, as the game works the connectors out.
bool LinksConnect(const TLinkCells& cells, const std::vector<int>& counts)
{
    const auto at = [&](int c, int r) {
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].first == c && cells[i].second == r)
                return static_cast<int>(i);
        return -1;
    };
    // Directions run from 1 to 4: column before, column after, row before, row after. Entry 0 is a
    // filler, so that a direction can be used directly as an index.
    const int dc[5] = {0, -1, 1, 0, 0};
    const int dr[5] = {0, 0, 0, -1, 1};
    std::vector<std::vector<int>> lists(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const int n = std::min(counts[i], 4);
        // Connectors go first to sides that have a neighbour, in direction order, until the count
        // is used up. The order matters: a middle tile of a row with one connector points to the
        // column before it, never to the one after.
        for (int d = 1; d <= 4 && static_cast<int>(lists[i].size()) < n; ++d)
            if (at(cells[i].first + dc[d], cells[i].second + dr[d]) >= 0)
                lists[i].push_back(d);
        // Connectors left over take the free sides, which have no neighbour, so such a layout
        // fails below. Two tiles side by side with counts 2 and 1 show it: the left one links
        // right, then points left into nothing. The cap of 4 on `n` is what lets this loop end.
        for (int d = 1; static_cast<int>(lists[i].size()) < n; ++d)
            if (std::find(lists[i].begin(), lists[i].end(), d) == lists[i].end())
                lists[i].push_back(d);
    }
    const int opposite[5] = {0, 2, 1, 4, 3};
    for (size_t i = 0; i < cells.size(); ++i)
        for (int d : lists[i]) {
            // Each connector needs a tile on its side whose own list holds the opposite direction;
            // one loose end rejects the whole layout.
            const int other = d >= 1 && d <= 4 ? at(cells[i].first + dc[d], cells[i].second + dr[d]) : -1;
            if (other < 0 || std::find(lists[other].begin(), lists[other].end(), opposite[d]) == lists[other].end())
                return false;
        }
    return true;
}

// The shortest run of neighbour swaps (pairs of tile places) from the counts to a connected
// layout; empty when none is found.
std::vector<std::pair<int, int>> PlanLinks(const TLinkCells& cells, const std::vector<int>& start)
{
    // For each layout reached, the layout it came from and the swap that led to it. It doubles as
    // the visited set, so a layout enters the queue once.
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<int, int>>> from;
    std::queue<std::vector<int>> open;
    open.push(start);
    from[start] = {start, {-1, -1}};
    // The limit counts layouts discovered, not layouts examined, and bounds memory and time on a
    // large board; reaching it ends the search with an empty plan.
    while (!open.empty() && from.size() < 200000) {
        const std::vector<int> now = open.front();
        open.pop();
        if (LinksConnect(cells, now)) {
            std::vector<std::pair<int, int>> plan;
            // Walks back from the goal to the start, putting each swap in front, so the plan reads
            // in the order of play.
            for (std::vector<int> at = now; at != start; at = from[at].first)
                plan.insert(plan.begin(), from[at].second);
            return plan;
        }
        for (size_t a = 0; a < cells.size(); ++a)
            for (size_t b = a + 1; b < cells.size(); ++b) {
                // Cells touching at a corner count as neighbours too, as both differences may be
                // 1. Swapping equal counts would give the same layout again and is skipped.
                if (std::abs(cells[a].first - cells[b].first) > 1 || std::abs(cells[a].second - cells[b].second) > 1 ||
                    now[a] == now[b])
                    continue;
                std::vector<int> next = now;
                std::swap(next[a], next[b]);
                if (from.count(next))
                    continue;
                from[next] = {now, {static_cast<int>(a), static_cast<int>(b)}};
                open.push(next);
            }
    }
    return {};
}

} // namespace
} // namespace swap_solvers

// The first goal point not met decides: a token on the wrong ring is brought with a partner of
// the ring it needs (one that needs its ring back, if any) to the swap zone's angle, ring by
// ring, and swapped; a token on its ring is turned to the goal's angle.
bool PlayRingTokensMove(IGameController& game, bool* ended, std::string* why)
{
    using namespace swap_solvers;
    // Makes at most one turn or one swap per call and leaves the rest to the next call, which
    // reads the board anew. A true result with `ended` false means a move was made.
    const int played = game.State().Int("played");
    *ended = GameEnded(game, played);
    if (*ended)
        return true;
    if (!WaitFor(game, "the rings taking input", [&] { return GameEnded(game, played) || Read(game).open; }, why))
        return false;
    *ended = GameEnded(game, played);
    if (*ended)
        return true;
    const TRingsBoard board = Read(game);
    for (const TGoalPoint& goal : board.goals) {
        const TToken* token = board.Token(goal.token);
        const TRing* ring = token ? board.RingOf(token->ring) : nullptr;
        if (!token || !ring)
            continue;
        // The ring is settled before the angle, since a swap moves the token to another ring and
        // would undo an angle set earlier.
        if (std::fabs(token->radius - goal.radius) >= 0.01f) {
            const TRing* wanted = board.RingOfRadius(goal.radius);
            if (!wanted || board.zones.empty()) {
                *why = "the rings have no ring of radius " + std::to_string(goal.radius) + " or no swap zone";
                return false;
            }
            const TToken* partner = nullptr;
            for (const TToken& t : board.tokens)
                if (t.ring == wanted->mutex) {
                    // A partner that itself needs the token's present ring makes one swap serve
                    // two goals. If token 1 at radius 80 needs 120, and of tokens 5 and 6 at 120
                    // only 6 has a goal at 80, then 5 is taken first as a fallback and 6 replaces
                    // it.
                    bool wantsBack = false;
                    for (const TGoalPoint& other : board.goals)
                        wantsBack = wantsBack || (other.token == t.mutex && std::fabs(other.radius - token->radius) < 0.01f);
                    if (!partner || wantsBack)
                        partner = &t;
                    if (wantsBack)
                        break;
                }
            if (!partner) {
                *why = "the ring " + std::to_string(wanted->mutex) + " has no token to swap with";
                return false;
            }
            // The first zone is used. Its angle is measured about the centre of the token's ring
            // and then applied to the partner's ring too, which relies on the two rings sharing a
            // centre.
            const float zone = std::atan2(board.zones[0].second - ring->cy, board.zones[0].first - ring->cx);
            // A wrong-ring token thus takes up to three calls: its own ring is turned to the zone,
            // then the partner's, then the two are swapped. The tolerance lets a snapped ring
            // count as arrived, so the next call moves on to the following stage.
            if (std::fabs(Shortest(zone - token->angle)) > kAtAngle)
                return TurnRing(game, board, *ring, Shortest(zone - token->angle), played, why);
            if (std::fabs(Shortest(zone - partner->angle)) > kAtAngle)
                return TurnRing(game, board, *wanted, Shortest(zone - partner->angle), played, why);
            return SwapTokens(game, *token, *partner, played, why);
        }
        if (std::fabs(Shortest(goal.angle - token->angle)) > kAtAngle)
            return TurnRing(game, board, *ring, Shortest(goal.angle - token->angle), played, why);
    }
    *why = game.Failure("a goal of the rings left to meet");
    return false;
}

bool SolveRingTokens(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    // One goal may take four moves, two turns, a swap and a last turn to its angle, so 24 moves
    // cover six such goals.
    for (int move = 0; move < 24; ++move) {
        bool ended = false;
        if (!PlayRingTokensMove(game, &ended, why))
            return false;
        if (ended)
            return true;
    }
    // The last move may have won the game after the loop's final check, so the end is tested once
    // more.
    if (GameEnded(game, played))
        return true;
    *why = game.Failure("the rings' end within 24 moves");
    return false;
}

// The connector tiles (type 100): the shortest run of neighbour swaps to a connected layout,
// searched over the connector counts on the tiles' cells, each swap two clicks.
bool SolveConnectorTiles(IGameController& game, std::string* why)
{
    using namespace swap_solvers;
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the tiles taking input", [&] { return GameEnded(game, played) || ReadLinks(game).open; }, why))
        return false;
    if (GameEnded(game, played))
        return true;
    const TLinksBoard board = ReadLinks(game);
    TLinkCells cells;
    std::vector<int> counts;
    for (const TLinkTile& t : board.tiles) {
        // Positions become whole cells by rounding, which forgives small offsets: a tile at x 130
        // with a width of 64 gives 2.03, so column 2.
        cells.emplace_back(static_cast<int>(std::lround(t.x / board.w)), static_cast<int>(std::lround(t.y / board.h)));
        counts.push_back(t.connectors);
    }
    const std::vector<std::pair<int, int>> plan = PlanLinks(cells, counts);
    if (plan.empty()) {
        *why = game.Failure("a run of swaps that connects the tiles");
        return false;
    }
    // The pairs index `board.tiles` as read before the first swap. That snapshot is kept on
    // purpose for its positions: tiles move during the plan, but the places to click do not.
    for (const auto& [a, b] : plan) {
        // The places of the plan are cells: whichever tile stands there now is picked.
        const TLinkTile first = board.tiles[static_cast<size_t>(a)];
        const TLinkTile second = board.tiles[static_cast<size_t>(b)];
        game.Click(first.x, first.y);
        if (!WaitFor(game, "the tile at " + std::to_string(a) + " selected", [&] {
                if (GameEnded(game, played))
                    return true;
                // Matched by position, not by tile index, because after earlier swaps another tile
                // may stand on this place.
                for (const TLinkTile& t : ReadLinks(game).tiles)
                    if (t.x == first.x && t.y == first.y)
                        return t.look == 3;
                return false;
            }, why))
            return false;
        game.Click(second.x, second.y);
        // The next pair is clicked only when the phase is back to 0, since later swaps of the plan
        // build on the layout this one leaves.
        if (!WaitFor(game, "the tiles at " + std::to_string(a) + " and " + std::to_string(b) + " swapped",
                     [&] { return GameEnded(game, played) || ReadLinks(game).phase == 0; }, why))
            return false;
    }
    return WaitFor(game, "the tiles connected and won", [&] { return GameEnded(game, played); }, why);
}

namespace swap_solvers {
namespace {

struct THalfPiece
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    float needX = 0.0f;
    float needY = 0.0f;
    int look = 0;
    // Uses the same 0.01 tolerance as the search for the occupant in SolveHalfSwap, so a piece off
    // its place can never be found there as its own partner.
    bool Placed() const { return std::fabs(x - needX) < 0.01f && std::fabs(y - needY) < 0.01f; }
};

struct THalfBoard
{
    int state = 0;
    bool open = false;
    std::vector<THalfPiece> pieces;
};

THalfBoard ReadHalf(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("halfswap");
    THalfBoard board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // Field 5 is passed over; `look` comes from field 6, hence the need for seven fields.
        if (f.size() >= 7)
            board.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                                    AnswerNumber(f[4]), std::atoi(f[6].c_str())});
    }
    return board;
}

} // namespace
} // namespace swap_solvers

// The pieces about a centre (type 114): a piece off its place is swapped with the piece standing
// on it, until every piece is in place.
bool SolveHalfSwap(IGameController& game, std::string* why)
{
    using namespace swap_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 16; ++move) {
        if (!WaitTakingInput(game, played, "pieces", ReadHalf, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const THalfBoard board = ReadHalf(game);
        const THalfPiece* off = nullptr;
        const THalfPiece* there = nullptr;
        for (const THalfPiece& p : board.pieces)
            if (!off && !p.Placed())
                off = &p;
        // With nothing off its place there is no move to make, only the game's own ending to wait
        // for.
        if (!off)
            return WaitFor(game, "the pieces in place and won", [&] { return GameEnded(game, played); }, why);
        for (const THalfPiece& p : board.pieces)
            if (std::fabs(p.x - off->needX) < 0.01f && std::fabs(p.y - off->needY) < 0.01f)
                there = &p;
        if (!there) {
            *why = game.Failure("a piece on the place of piece " + std::to_string(off->index));
            return false;
        }
        const THalfPiece first = *off;
        const THalfPiece second = *there;
        game.Click(first.x, first.y);
        if (!WaitChosen(game, played, first.index, ReadHalf, why))
            return false;
        game.Click(second.x, second.y);
        if (!WaitFor(game, "pieces " + std::to_string(first.index) + " and " + std::to_string(second.index) + " swapped", [&] {
                if (GameEnded(game, played))
                    return true;
                // Success means the first piece stands on its own place, as the partner was chosen
                // for standing exactly there.
                for (const THalfPiece& p : ReadHalf(game).pieces)
                    if (p.index == first.index)
                        return p.Placed();
                return false;
            }, why))
            return false;
    }
    if (GameEnded(game, played))
        return true;
    *why = game.Failure("the pieces in place within 16 swaps");
    return false;
}

namespace swap_solvers {
namespace {

struct TFrescoPiece
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    float needX = 0.0f;
    float needY = 0.0f;
    int group = 0;
    // Kept as the text of the answer: SolveFresco treats only "0" as off its place, and any other
    // text as placed.
    std::string placed;
    int look = 0;
    // Takes a position instead of using the piece's own, so that a partner's place can be rated by
    // how near it would bring this piece.
    float ToNeed(float fromX, float fromY) const { return std::hypot(fromX - needX, fromY - needY); }
};

struct TFrescoBoard
{
    int state = 0;
    bool open = false;
    float step = 0.0f;
    std::vector<TFrescoPiece> pieces;
};

TFrescoBoard ReadFresco(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("fresco");
    TFrescoBoard board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1;
    board.step = AnswerNumber(answer.Text("step"));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 8)
            board.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                                    AnswerNumber(f[4]), std::atoi(f[5].c_str()), f[6], std::atoi(f[7].c_str())});
    }
    return board;
}

} // namespace
} // namespace swap_solvers

// The fresco (type 129): the first piece off its place is swapped with the piece of its group
// within reach that stands nearest its place, until every piece is in place.
bool SolveFresco(IGameController& game, std::string* why)
{
    using namespace swap_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 40; ++move) {
        if (!WaitTakingInput(game, played, "fresco", ReadFresco, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TFrescoBoard board = ReadFresco(game);
        const TFrescoPiece* off = nullptr;
        for (const TFrescoPiece& p : board.pieces)
            if (!off && p.placed == "0")
                off = &p;
        if (!off)
            return WaitFor(game, "the fresco whole and won", [&] { return GameEnded(game, played); }, why);
        const TFrescoPiece* partner = nullptr;
        // For a piece at (0,0) that needs (200,0) with a step of 110, group mates at (100,0) and
        // (0,100) are both within reach. They lie 100 and about 223.6 from the goal, so the first
        // is chosen.
        for (const TFrescoPiece& p : board.pieces)
            if (p.index != off->index && p.group == off->group && std::hypot(p.x - off->x, p.y - off->y) <= board.step &&
                (!partner || off->ToNeed(p.x, p.y) < off->ToNeed(partner->x, partner->y)))
                partner = &p;
        // The partner's place must be strictly nearer to the goal than the present one. Without
        // this test the piece could be moved away and back until the moves run out.
        if (!partner || off->ToNeed(partner->x, partner->y) >= off->ToNeed(off->x, off->y)) {
            *why = game.Failure("a piece within reach of piece " + std::to_string(off->index) + " toward its place");
            return false;
        }
        const TFrescoPiece first = *off;
        const TFrescoPiece second = *partner;
        game.Click(first.x, first.y);
        if (!WaitChosen(game, played, first.index, ReadFresco, why))
            return false;
        game.Click(second.x, second.y);
        if (!WaitFor(game, "pieces " + std::to_string(first.index) + " and " + std::to_string(second.index) + " swapped", [&] {
                if (GameEnded(game, played))
                    return true;
                const TFrescoBoard now = ReadFresco(game);
                // The piece is checked against the partner's old place, not its own goal, as this
                // swap may be just one step of the way. Standing there is not enough while the
                // state is still 5.
                for (const TFrescoPiece& p : now.pieces)
                    if (p.index == first.index)
                        return now.state != 5 && std::fabs(p.x - second.x) < 0.01f && std::fabs(p.y - second.y) < 0.01f;
                return false;
            }, why))
            return false;
    }
    if (GameEnded(game, played))
        return true;
    *why = game.Failure("the fresco whole within 40 swaps");
    return false;
}
