#include "support/SwapbSolvers.h"

#include "support/OrderBoards.h"
#include "support/TMovesPlayer.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace swapb_solvers {
namespace {

struct TRingPiece : TOrderPiece
{
    int paint = 0;
};

struct TRing : TBoardHead
{
    std::vector<int> ring;
    std::vector<TRingPiece> pieces;
    const TRingPiece* Piece(int index) const { return ByIndex(pieces, index); }
};

TRing ReadRing(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("ring");
    TRing ring;
    ReadBoardHead(answer, ring);
    ring.ring = AnswerOrder(answer, "ring");
    for (const std::vector<std::string>& f : AnswerRows(answer, 8))
        ring.pieces.push_back({ReadOrderPiece(f), std::atoi(f[7].c_str())});
    return ring;
}

// The ring's spot (ring index) each piece ends on after a press on the spot `j`: the piece there
// walks backwards, trading with the one before it, until its steps reach the steps of the spot
// it stands on. `order` holds the piece on each spot.
std::vector<int> PressRing(std::vector<int> order, const std::vector<int>& steps, size_t j)
{
    const size_t n = order.size();
    int taken = 0;
    size_t at = j;
    do {
        const size_t before = at == 0 ? n - 1 : at - 1;
        std::swap(order[at], order[before]);
        at = before;
        ++taken;
    } while (taken < steps[at]);
    return order;
}

// The first press of the shortest run home, as a ring index; -1 when none is needed or found.
int FirstRingPress(const TRing& ring)
{
    const size_t n = ring.ring.size();
    std::vector<const TRingPiece*> at(n);
    std::vector<int> steps(n);
    for (size_t i = 0; i < n; ++i) {
        if (!(at[i] = ring.Piece(ring.ring[i])))
            return -1;
        steps[i] = at[i]->paint;
    }
    if (n < 2)
        return -1;
    return FirstMoveHome(
        FirstOrder(n), n, 200000,
        [&](const std::vector<int>& order, size_t j, std::vector<int>& next) {
            next = PressRing(order, steps, j);
            return true;
        },
        [&](const std::vector<int>& order) { return OrderHome(at, order); });
}

struct TTurnPiece
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    int id = 0;
    int parent = 0;
    int sequence = 0;
    float x = 0.0f;
    float y = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
    long mrad = 0;
    long needMrad = 0;
    bool Placed() const { return x == nx && y == ny && mrad == needMrad; }
};

struct TTurns : TBoardHead
{
    int selected = -1;
    std::vector<TTurnPiece> pieces;
    const TTurnPiece* Piece(int index) const { return ByIndex(pieces, index); }
    const TTurnPiece* ById(int id) const
    {
        for (const TTurnPiece& p : pieces)
            if (p.id == id)
                return &p;
        return nullptr;
    }
};

TTurns ReadTurns(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("turns");
    TTurns turns;
    ReadBoardHead(answer, turns);
    turns.selected = answer.Int("selected");
    for (const std::vector<std::string>& f : AnswerRows(answer, 12))
        turns.pieces.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                std::atoi(f[4].c_str()), std::atoi(f[5].c_str()), AnswerNumber(f[6]), AnswerNumber(f[7]),
                                AnswerNumber(f[8]), AnswerNumber(f[9]), std::atol(f[10].c_str()),
                                std::atol(f[11].c_str())});
    return turns;
}

// The presses of the next exchange: a piece off its goal with the piece of its kind that holds
// that goal (place and angle), or, partnered, a piece off its goal with a partner.
std::vector<std::pair<float, float>> NextTurns(const TTurns& turns)
{
    if (turns.phase == 3) {
        for (const TTurnPiece& e : turns.pieces)
            if (!e.Placed())
                if (const TTurnPiece* partner = turns.ById(e.parent); partner && partner->sequence == e.sequence &&
                                                                       partner->x == e.nx && partner->y == e.ny &&
                                                                       partner->mrad == e.needMrad)
                    return {{e.cx, e.cy}};
        for (const TTurnPiece& e : turns.pieces)
            if (!e.Placed() && turns.ById(e.parent))
                return {{e.cx, e.cy}};
        return {};
    }
    for (const TTurnPiece& e : turns.pieces) {
        if (e.Placed())
            continue;
        for (const TTurnPiece& f : turns.pieces)
            if (f.index != e.index && f.sequence == e.sequence && f.x == e.nx && f.y == e.ny && f.mrad == e.needMrad)
                return {{e.cx, e.cy}, {f.cx, f.cy}};
    }
    return {};
}

struct TChainElement
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    int id = 0;
    int mutex = 0;
    bool member = false;
    float x = 0.0f;
    float y = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
};

struct TChainBoard : TBoardHead
{
    std::vector<int> chain;
    std::vector<TChainElement> elements;
};

TChainBoard ReadChain(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("chain");
    TChainBoard board;
    ReadBoardHead(answer, board);
    board.chain = AnswerOrder(answer, "chain");
    for (const std::vector<std::string>& f : AnswerRows(answer, 10))
        board.elements.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()),
                                  std::atoi(f[4].c_str()), f[5] == "1", AnswerNumber(f[6]), AnswerNumber(f[7]),
                                  AnswerNumber(f[8]), AnswerNumber(f[9])});
    return board;
}

// A chain as the search plays it: the places of the board's elements (by row) and the chain's
// members (by row), in chain order.
struct TChainState
{
    std::vector<std::pair<float, float>> places;
    std::vector<size_t> chain;
    bool operator<(const TChainState& o) const { return places != o.places ? places < o.places : chain < o.chain; }
};

// The first press of the shortest run that puts every piece on its goal, as a row; -1 when none
// is needed or found.
int FirstChainPress(const TChainBoard& board)
{
    const std::vector<TChainElement>& rows = board.elements;
    const auto rowOf = [&](int index) {
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].index == index)
                return static_cast<int>(r);
        return -1;
    };
    TChainState start;
    for (const TChainElement& e : rows)
        start.places.emplace_back(e.x, e.y);
    for (const int index : board.chain) {
        const int r = rowOf(index);
        if (r < 0)
            return -1;
        start.chain.push_back(static_cast<size_t>(r));
    }
    const auto home = [&](const TChainState& s) {
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].mutex == 100 && (s.places[r].first != rows[r].nx || s.places[r].second != rows[r].ny))
                return false;
        return true;
    };
    // The moves: a trade for each piece outside the chain, the two shifts.
    const auto press = [&](const TChainState& s, size_t r, TChainState& out) {
        out = s;
        const size_t n = s.chain.size();
        if (rows[r].id == 201 || rows[r].id == 202) {
            if (n == 0)
                return false;
            const size_t by = rows[r].id == 201 ? n - 1 : 1;
            for (size_t i = 0; i < n; ++i)
                out.places[s.chain[i]] = s.places[s.chain[(i + by) % n]];
            return true;
        }
        if (rows[r].mutex != 100)
            return false;
        for (const size_t m : s.chain)
            if (m == r)
                return false;
        for (size_t i = 0; i < n; ++i)
            if (s.places[s.chain[i]].first == s.places[r].first) {
                std::swap(out.places[s.chain[i]], out.places[r]);
                out.chain[i] = r;
                return true;
            }
        return false;
    };
    return FirstMoveHome(start, rows.size(), 200000, press, home);
}

struct TSynonym
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    bool movable = false;
    int sequence = 0;
    float x = 0.0f;
    float y = 0.0f;
};

struct TSynonyms : TBoardHead
{
    int carried = -1;
    int target = -1;
    std::vector<TSynonym> group;
    const TSynonym* Element(int index) const { return ByIndex(group, index); }
};

TSynonyms ReadSynonyms(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("synonyms");
    TSynonyms board;
    ReadBoardHead(answer, board);
    board.carried = answer.Int("carried");
    board.target = answer.Int("target");
    for (const std::vector<std::string>& f : AnswerRows(answer, 7))
        board.group.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), f[3] == "1",
                               std::atoi(f[4].c_str()), AnswerNumber(f[5]), AnswerNumber(f[6])});
    return board;
}

} // namespace
} // namespace swapb_solvers

// The ring shift (type 231): before each press the shortest run of walks home is searched from
// the ring as it rests (breadth first over the pieces' orders, the steps staying with the
// spots), and its first press made.
bool SolveRingShift(IGameController& game, std::string* why)
{
    using namespace swapb_solvers;
    TMovesPlayer player;
    player.what = "the ring";
    player.most = 40;
    player.look = [&] {
        const TRing ring = ReadRing(game);
        return TMovesBoard{ring.open && ring.phase == 0, ring.solved};
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TRing ring = ReadRing(game);
        const int j = FirstRingPress(ring);
        if (j < 0)
            return {};
        const TRingPiece* p = ring.Piece(ring.ring[static_cast<size_t>(j)]);
        return {{p->cx, p->cy}};
    };
    return player.Play(game, why);
}

// The place-and-turn swap (type 247): in the pick-two mode each exchange puts a piece off its
// goal on it, taking the piece of its kind that holds that place and angle; partnered, a piece
// is pressed whose partner holds its goal. A selection left over is pressed again to drop it.
bool SolveTurnSwap(IGameController& game, std::string* why)
{
    using namespace swapb_solvers;
    TMovesPlayer player;
    player.what = "the turned pieces";
    player.most = 40;
    player.look = [&] {
        const TTurns turns = ReadTurns(game);
        TMovesBoard board{turns.open && (turns.phase == 3 || turns.phase == 4), turns.solved};
        if (const TTurnPiece* selected = turns.Piece(turns.selected)) {
            board.picked = true;
            board.dropX = selected->cx;
            board.dropY = selected->cy;
        }
        return board;
    };
    player.next = [&] { return NextTurns(ReadTurns(game)); };
    return player.Play(game, why);
}

// The chain exchange (type 254): before each press the shortest run of trades and shifts that
// puts every piece on its goal is searched from the board as it stands (breadth first over the
// places and the chain's order), and its first press made.
bool SolveChainSwap(IGameController& game, std::string* why)
{
    using namespace swapb_solvers;
    TMovesPlayer player;
    player.what = "the chain";
    player.most = 40;
    player.look = [&] {
        const TChainBoard board = ReadChain(game);
        return TMovesBoard{board.open && board.phase == 0, board.solved};
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TChainBoard board = ReadChain(game);
        const int r = FirstChainPress(board);
        if (r < 0)
            return {};
        const TChainElement& e = board.elements[static_cast<size_t>(r)];
        return {{e.cx, e.cy}};
    };
    return player.Play(game, why);
}

// The matching pairs dragged group by group (type 96): in each group the movable element of the
// target's "sequence" is picked up by a release and put down by the next one with its picture
// over the target's; a carry left over is put down where it is (it glides back).
bool SolveSynonyms(IGameController& game, std::string* why)
{
    using namespace swapb_solvers;
    TMovesPlayer player;
    player.what = "the groups";
    player.most = 60;
    player.look = [&] {
        const TSynonyms board = ReadSynonyms(game);
        // A carry takes a move too: it is let go first.
        TMovesBoard moves{board.open && (board.phase == 0 || board.phase == 1), board.solved};
        if (board.open && board.phase == 1)
            if (const TSynonym* carried = board.Element(board.carried)) {
                moves.picked = true;
                moves.dropX = carried->cx;
                moves.dropY = carried->cy;
            }
        return moves;
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TSynonyms board = ReadSynonyms(game);
        const TSynonym* target = board.Element(board.target);
        if (!target)
            return {};
        for (const TSynonym& e : board.group)
            if (e.movable && e.sequence == target->sequence)
                return {{e.cx, e.cy}, {target->x + (e.cx - e.x), target->y + (e.cy - e.y)}};
        return {};
    };
    return player.Play(game, why);
}
