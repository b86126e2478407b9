/*
 * Plays four walking path games through the test controller. Every solver works the same way: it
 * asks the hook for the board as text, parses it into plain structs, works out what to do on that
 * copy, then clicks and waits until a new answer shows the effect. The arrow program and the
 * counted walk plan their whole way from one snapshot, the node tokens are planned again after
 * each move, and the wind slider is steered by measured distance without a search. The `played`
 * number is read on entry, before the first wait, because each GameEnded check refers to it, and a
 * game found ended there counts as solved. On failure `why` gets the reason.
 */
#include "support/PathWalkSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace path_walk_solvers {
namespace {

// Also carries pairs that are not places: in the wind slider's route, y is the mutex of a gate.
struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

// A part that is not there reads as 0, so a text with no comma gives y = 0 instead of an index
// past the end; "3,2" gives x 3 and y 2.
TPoint PairOf(const std::string& text)
{
    const std::vector<std::string> f = SplitAnswerField(text, ',');
    return {f.size() > 0 ? AnswerNumber(f[0]) : 0.0f, f.size() > 1 ? AnswerNumber(f[1]) : 0.0f};
}

// A click at (x, y), then until `done` holds, clicked again between the looks while `again` holds
// (a click the game was not ready for is lost).
bool ClickUntil(IGameController& game, float x, float y, const std::string& step, const std::function<bool()>& done,
                const std::function<bool()>& again, std::string* why)
{
    // This first click is sent without asking `done` or `again`, so the caller must already know
    // that a click is wanted: a tile that shows the right direction would be turned away from it.
    game.Click(x, y);
    return WaitFor(
        game, step, done,
        [&] {
            if (again())
                game.Click(x, y);
        },
        why);
}

// --- The arrow program ---

struct TWalkElement
{
    // Tells the kind of element: 20 to 100 are the program's tiles, 201 is the start button.
    int mutex = 0;
    float x = -1.0f;
    float y = -1.0f;
    // The direction the tile shows now, in the codes of TWalkRule::Move.
    int brush = 0;
    // The highest direction the tile can be turned to; the search tries 1 up to this number
    // besides the one showing.
    int sequence = 0;
};

// Acts on a walker that sets off from this cell: it is carried one cell further in the push's
// direction, on top of its own step.
struct TWalkPush
{
    int direction = 0;
    int column = 0;
    int row = 0;
};

struct TWalkTrap
{
    int column = 0;
    int row = 0;
    // Program steps, counted from 0, on which a walker landing here is caught; on other steps the
    // cell can be used.
    std::set<int> steps;
};

struct TWalkBoard
{
    // Has two uses: the solver waits for false before it reads the board, and takes true after the
    // start button as the sign that the run has begun.
    bool busy = false;
    bool inert = false;
    int width = 0;
    int height = 0;
    int goalColumn = 0;
    int goalRow = 0;
    // Cells that cannot be entered; a move that would end on one leaves the walker where it stood.
    TPoint walls[2];
    TPoint walker; // its cell
    // The search uses only their number: a cell exists when its index is below it, so the last row
    // may be shorter than the width.
    std::vector<TPoint> points;
    std::vector<TWalkPush> pushes;
    std::vector<TWalkTrap> traps;
    std::vector<TWalkElement> elements;
};

// Pushes, traps and elements with too few fields are left out instead of being filled up with
// zeros, which would put them on cell (0, 0) and mislead the search.
TWalkBoard ReadWalk(IGameController& game)
{
    const TSolverAnswer a = game.Ask("arrowwalk");
    TWalkBoard b;
    b.busy = a.Int("busy") == 1;
    b.inert = a.Int("inert") == 1;
    b.width = a.Int("w");
    b.height = a.Int("h");
    const TPoint goal = PairOf(a.Text("goal"));
    b.goalColumn = static_cast<int>(goal.x);
    b.goalRow = static_cast<int>(goal.y);
    const std::vector<std::string> walls = SplitAnswerField(a.Text("walls"), '+');
    for (size_t i = 0; i < 2 && i < walls.size(); ++i)
        b.walls[i] = PairOf(walls[i]);
    b.walker = PairOf(a.Text("cell"));
    for (int i = 0; i < a.Int("points"); ++i)
        b.points.push_back(PairOf(a.Text(AnswerKey("p", i))));
    for (int i = 0; i < a.Int("pushes"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(a.Text(AnswerKey("u", i)), ',');
        if (f.size() >= 3)
            b.pushes.push_back({std::atoi(f[0].c_str()), static_cast<int>(AnswerNumber(f[1])), static_cast<int>(AnswerNumber(f[2]))});
    }
    for (int i = 0; i < a.Int("traps"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(a.Text(AnswerKey("t", i)), ',');
        if (f.size() < 3)
            continue;
        TWalkTrap t{static_cast<int>(AnswerNumber(f[0])), static_cast<int>(AnswerNumber(f[1])), {}};
        // The steps are one field joined by '+', with "-" for none: "4,1,0+3" is a trap on column
        // 4, row 1 that catches on steps 0 and 3.
        for (const std::string& s : SplitAnswerField(f[2], '+'))
            if (s != "-" && !s.empty())
                t.steps.insert(std::atoi(s.c_str()));
        b.traps.push_back(t);
    }
    for (int i = 0; i < a.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(a.Text(AnswerKey("e", i)), ',');
        if (f.size() < 7)
            continue;
        // Fields 2 to 6 are mutex, x, y, brush and sequence; the first two are not needed here.
        b.elements.push_back({std::atoi(f[2].c_str()), AnswerNumber(f[3]), AnswerNumber(f[4]), std::atoi(f[5].c_str()),
                              std::atoi(f[6].c_str())});
    }
    return b;
}

// The game's rule on the board: the walker's place is its cell, or off the board.
class TWalkRule
{
public:
    // The board is held by reference and must outlive the rule, which is why SolveArrowWalk keeps
    // it in a named local declared first.
    explicit TWalkRule(const TWalkBoard& board) : m_Board(board)
    {
        for (size_t i = 0; i < board.elements.size(); ++i) {
            const int mutex = board.elements[i].mutex;
            // Mutex 20 is tile 0, 23 is tile 3 and 100 is tile 80. When two elements share a
            // mutex, the first one keeps the number.
            if (mutex >= 20 && mutex <= 100 && !m_Tiles.count(mutex - 20))
                m_Tiles[mutex - 20] = static_cast<int>(i);
        }
    }
    // Directions for tiles 0, 1, ... that bring the walker to its goal; false for none.
    bool Solve(std::vector<int>* program)
    {
        // Search appends to this vector and takes entries off again, so it has to start empty, and
        // it is empty again after a failure. m_Seen is not reset, so one rule object serves one
        // call of Solve.
        program->clear();
        return Search(m_Board.walker.x, m_Board.walker.y, false, 0, program);
    }
    // Gives -1 when there is no tile k, which Search reads as the end of the program.
    // SolveArrowWalk uses the same lookup to find the element to click.
    int TileIndex(int k) const
    {
        const auto t = m_Tiles.find(k);
        return t == m_Tiles.end() ? -1 : t->second;
    }

private:
    // 1 adds a column, 3 takes one away, 2 adds a row, 4 takes one away. Any other value moves
    // nothing, so a tile showing 0 spends its step without a move of its own.
    static void Move(int direction, int* c, int* r)
    {
        *c += direction == 1 ? 1 : direction == 3 ? -1 : 0;
        *r += direction == 2 ? 1 : direction == 4 ? -1 : 0;
    }
    // Cells are numbered row by row: with width 5, cell (2, 3) is 2 + 3 * 5 = 17 and needs at
    // least 18 points. The column is checked first, because column 5 of row 0 would otherwise pass
    // as column 0 of row 1.
    bool HasPoint(int c, int r) const
    {
        return c >= 0 && c < m_Board.width && r >= 0 && r < m_Board.height &&
               static_cast<size_t>(c + r * m_Board.width) < m_Board.points.size();
    }
    // Depth-first search: before step k the walker stands on (c, r), and tile k is tried in each
    // of its directions. It succeeds as soon as the walker stands on the goal, so the program can
    // be shorter than the row of tiles.
    bool Search(float c, float r, bool off, int k, std::vector<int>* program)
    {
        const int column = static_cast<int>(c);
        const int row = static_cast<int>(r);
        if (!off && column == m_Board.goalColumn && row == m_Board.goalRow)
            return true;
        const int tile = TileIndex(k);
        // The step belongs to the key because traps and the remaining tiles depend on it: the same
        // cell at step 2 and at step 5 are two situations. As k grows with each call and a success
        // ends the whole search, a state met again is one that has already failed, so the work is
        // bounded by cells times steps instead of growing with every combination of directions.
        if (tile < 0 || off || !m_Seen.insert({column, row, k}).second)
            return false;
        const TWalkElement& t = m_Board.elements[static_cast<size_t>(tile)];
        // The direction showing is included even if it lies above `sequence`, so a tile that
        // cannot be turned (sequence 0) still has one choice. The set drops the duplicate: brush 2
        // with sequence 4 gives 1, 2, 3, 4.
        std::set<int> directions = {t.brush};
        for (int d = 1; d <= t.sequence; ++d)
            directions.insert(d);
        for (const int d : directions) {
            int nc = column;
            int nr = row;
            Move(d, &nc, &nr);
            bool thrown = false;
            // Every push on the cell being left adds to the same move. From (2, 1), direction 1
            // and a push of direction 2 end on (3, 2); the cell (3, 1) passed on the way is not
            // tested.
            for (const TWalkPush& p : m_Board.pushes) {
                if (p.column != column || p.row != row)
                    continue;
                // Judged by the cell the walker leaves, not by where its step took it: a push
                // towards the outside on an edge cell throws it off even if its own step led
                // inwards.
                if ((p.direction == 2 && row == m_Board.height - 1) || (p.direction == 3 && column == 0) ||
                    (p.direction == 4 && row == 0) || (p.direction == 1 && column == m_Board.width - 1)) {
                    thrown = true;
                    break;
                }
                Move(p.direction, &nc, &nr);
            }
            if (thrown)
                continue; // off the board: the next step fails
            bool wall = false;
            for (const TPoint& w : m_Board.walls)
                wall = wall || (static_cast<float>(nc) == w.x && static_cast<float>(nr) == w.y);
            // A wall or a missing cell cancels the whole move, pushes included, but the step is
            // still spent. Exact float comparison works for the walls because cell numbers are
            // small whole numbers.
            if (wall || !HasPoint(nc, nr)) {
                nc = column;
                nr = row;
            }
            // Tested on the final cell, after a wall may have sent the walker back, so standing
            // still on a trapped cell on a listed step is caught as well.
            bool caught = false;
            for (const TWalkTrap& trap : m_Board.traps)
                caught = caught || (trap.column == nc && trap.row == nr && trap.steps.count(k));
            if (caught)
                continue;
            // Removed again when the branch fails, so the vector holds exactly k directions on
            // entry to step k and entry k belongs to tile k.
            program->push_back(d);
            if (Search(static_cast<float>(nc), static_cast<float>(nr), false, k + 1, program))
                return true;
            program->pop_back();
        }
        return false;
    }

    const TWalkBoard& m_Board;
    std::map<int, int> m_Tiles;
    std::set<std::tuple<int, int, int>> m_Seen;
};

// --- The counted walk ---

struct TStone
{
    // 250 marks a stone; elements with another mutex are read but not walked on.
    int mutex = 0;
    float x = -1.0f;
    float y = -1.0f;
    // What stepping on the stone means to the search: 1 costs one of the counter, 2 is a trap and
    // is avoided, 4 is a goal and ends the way; other values are free.
    int paint = 0;
    int look = 0;
    bool shown = false;
    // Where the token rests on this stone. Distances and arrival are measured with fx and fy,
    // while x and y are only the point to click.
    float fx = 0.0f;
    float fy = 0.0f;
};

struct TStoneBoard
{
    bool busy = false;
    bool inert = false;
    // The longest step the token can make, from its place to a stone's fx, fy; a stone at exactly
    // this distance is still in range.
    float reach = 0.0f;
    int counter = 0;
    float tx = 0.0f;
    float ty = 0.0f;
    std::vector<TStone> elements;
};

TStoneBoard ReadStones(IGameController& game)
{
    const TSolverAnswer a = game.Ask("countedwalk");
    TStoneBoard b;
    b.busy = a.Int("busy") == 1;
    b.inert = a.Int("inert") == 1;
    b.reach = AnswerNumber(a.Text("reach"));
    b.counter = a.Int("counter");
    b.tx = AnswerNumber(a.Text("tx"));
    b.ty = AnswerNumber(a.Text("ty"));
    for (int i = 0; i < a.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(a.Text(AnswerKey("e", i)), ',');
        if (f.size() < 10)
            continue;
        // Fields 2 to 9 fill the struct in order; for the flag in field 7 only "1" counts as
        // shown.
        b.elements.push_back({std::atoi(f[2].c_str()), AnswerNumber(f[3]), AnswerNumber(f[4]), std::atoi(f[5].c_str()),
                              std::atoi(f[6].c_str()), f[7] == "1", AnswerNumber(f[8]), AnswerNumber(f[9])});
    }
    return b;
}

// The stones (element indices) from where the token is to a goal, no trap and no visited stone
// on the way, with fewer cost stones than the counter holds.
class TStoneRule
{
public:
    explicit TStoneRule(const TStoneBoard& board) : m_Board(board) {}
    bool Solve(std::vector<int>* way)
    {
        std::vector<bool> used(m_Board.elements.size(), false);
        way->clear();
        // Starting from counter - 1 makes the limit strict: a counter of 3 leaves 2 to spare, so
        // two cost stones fit and a third would give -1. With a counter of 0 the spare starts at
        // -1 and no stone can be taken, not even a free one.
        return Search(m_Board.tx, m_Board.ty, m_Board.counter - 1, &used, way);
    }

private:
    // Depth-first in element order, so it returns the first way found, not the shortest. `used`
    // marks the stones of the current way and prevents circles; the mark is taken back on a dead
    // end because the stone may still serve a way that gets there with more to spare.
    bool Search(float x, float y, int spare, std::vector<bool>* used, std::vector<int>* way)
    {
        for (size_t i = 0; i < m_Board.elements.size(); ++i) {
            const TStone& s = m_Board.elements[i];
            // The distance is taken from where the token would stand at this point of the way, so
            // the stones in range change with each step of the recursion.
            if (s.mutex != 250 || !s.shown || s.look == 3 || s.look == 4 || (*used)[i] || s.paint == 2 ||
                std::hypot(s.fx - x, s.fy - y) > m_Board.reach)
                continue;
            const int left = spare - (s.paint == 1 ? 1 : 0);
            if (left < 0)
                continue;
            // Pushed before the goal test so that the goal itself is the last entry, which
            // SolveCountedWalk has to click too.
            way->push_back(static_cast<int>(i));
            if (s.paint == 4)
                return true;
            (*used)[i] = true;
            if (Search(s.fx, s.fy, left, used, way))
                return true;
            (*used)[i] = false;
            way->pop_back();
        }
        return false;
    }

    const TStoneBoard& m_Board;
};

// --- Tokens between nodes ---

struct TNodeElement
{
    int id = 0;
    // 100 is a token, 210 is a node.
    int mutex = 0;
    float x = -1.0f;
    float y = -1.0f;
    // A token is home on a node whose paint equals its own.
    int paint = 0;
    // For a token, the id of the node it stands on. SolveNodeTokens sees by this value that a move
    // has been made.
    int brush = 0;
    bool turned = false;
};

struct TNodeBoard
{
    // 0 means that a token can be chosen; a node is clicked again only while this is 3.
    int state = 0;
    bool busy = false;
    // When set, each move flips the token's `turned` flag, and a token counts as home only with
    // the flag clear.
    bool turning = false;
    std::vector<TNodeElement> elements;
    // Looked up as (from, to) in exactly this order, so a link that can be used both ways has to
    // be listed as two pairs.
    std::set<std::pair<int, int>> links; // element indices of joined nodes
};

TNodeBoard ReadNodes(IGameController& game)
{
    const TSolverAnswer a = game.Ask("routes");
    TNodeBoard b;
    b.state = a.Int("state");
    b.busy = a.Int("busy") == 1;
    b.turning = a.Int("turning") == 1;
    for (int i = 0; i < a.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(a.Text(AnswerKey("e", i)), ',');
        if (f.size() < 9)
            continue;
        b.elements.push_back({std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), AnswerNumber(f[3]), AnswerNumber(f[4]),
                              std::atoi(f[5].c_str()), std::atoi(f[6].c_str()), f[7] == "1"});
    }
    for (int i = 0; i < a.Int("links"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(a.Text(AnswerKey("l", i)), ',');
        if (f.size() >= 2)
            b.links.insert({std::atoi(f[0].c_str()), std::atoi(f[1].c_str())});
    }
    return b;
}

// The first move (token element index, node element index) of the fewest that bring every token
// home; {-1, -1} when none is found within the bound or all are home.
std::pair<int, int> FirstMoveHome(const TNodeBoard& board)
{
    std::vector<int> tokens;
    std::map<int, int> nodeOfId;
    for (size_t i = 0; i < board.elements.size(); ++i) {
        if (board.elements[i].mutex == 100)
            tokens.push_back(static_cast<int>(i));
        // Tokens name their node by id while links use element indices, so this map translates;
        // the first node with an id wins.
        if (board.elements[i].mutex == 210 && !nodeOfId.count(board.elements[i].id))
            nodeOfId[board.elements[i].id] = static_cast<int>(i);
    }
    // A layout: each token's node, then its turned flag.
    std::vector<int> start;
    for (int t : tokens) {
        const auto n = nodeOfId.find(board.elements[static_cast<size_t>(t)].brush);
        // A token whose brush names no node gets -1 and cannot count as home there.
        start.push_back(n == nodeOfId.end() ? -1 : n->second);
    }
    for (int t : tokens)
        start.push_back(board.elements[static_cast<size_t>(t)].turned ? 1 : 0);
    // The two halves share one vector so that it can serve as map key: with tokens on nodes 5 and
    // 7 and the second one turned, a layout is {5, 7, 0, 1}. Entry k is token k's node, entry
    // count + k its flag.
    const size_t count = tokens.size();
    const auto home = [&](const std::vector<int>& layout) {
        for (size_t k = 0; k < count; ++k) {
            if (layout[k] < 0 || board.elements[static_cast<size_t>(layout[k])].paint !=
                                     board.elements[static_cast<size_t>(tokens[k])].paint)
                return false;
            if (board.turning && layout[count + k] == 1)
                return false;
        }
        return true;
    };
    if (home(start))
        return {-1, -1};
    // Both the set of layouts already met and the answer: for each layout it keeps the move out of
    // `start` that led there. Later layouts inherit it, so no way has to be traced back at the
    // end.
    std::map<std::vector<int>, std::pair<int, int>> first;
    std::deque<std::vector<int>> queue = {start};
    first[start] = {-1, -1};
    // Layouts are taken in order of their distance from the start, which makes the first one found
    // home a nearest one. On a large network the bound ends the search, and the caller gets the
    // same {-1, -1} as when there is no way.
    while (!queue.empty() && first.size() < 200000) {
        const std::vector<int> layout = queue.front();
        queue.pop_front();
        for (size_t k = 0; k < count; ++k)
            for (size_t n = 0; n < board.elements.size(); ++n) {
                const int node = static_cast<int>(n);
                // The move needs a link and a free target. Only the first `count` entries are
                // searched for the target, because a flag of 1 further back would be taken for a
                // token on node 1.
                if (board.elements[n].mutex != 210 || !board.links.count({layout[k], node}) ||
                    std::find(layout.begin(), layout.begin() + static_cast<long>(count), node) !=
                        layout.begin() + static_cast<long>(count))
                    continue;
                std::vector<int> next = layout;
                next[k] = node;
                if (board.turning)
                    next[count + k] = 1 - next[count + k];
                if (first.count(next))
                    continue;
                // A move out of the start layout is its own first move; from deeper layouts the
                // remembered one is passed on unchanged.
                const std::pair<int, int> move = layout == start ? std::make_pair(tokens[k], node) : first[layout];
                if (home(next))
                    return move;
                first[next] = move;
                queue.push_back(next);
            }
    }
    return {-1, -1};
}

// --- The wind slider ---

struct TWindElement
{
    // 1 to 99 may be a crank, 1000 is the go button, and a gate is found by the number the route
    // gives.
    int mutex = 0;
    float x = -1.0f;
    float y = -1.0f;
    // The place on the board, compared with the slider's x and y; the element's own x and y serve
    // only for the mouse.
    float fx = 0.0f;
    float fy = 0.0f;
    // The sign tells which way the crank pushes, once multiplied by the board's rate.
    float speed = 0.0f;
};

struct TWindBoard
{
    bool busy = false;
    bool open = false;
    // Index into `route` of the gate to pass next; a change of it is the sign that the slider went
    // through.
    int step = 0;
    float x = 0.0f;
    float y = 0.0f;
    float reach = 0.0f;
    float rate = 0.0f;
    std::vector<TPoint> route;
    std::vector<TWindElement> elements;
};

TWindBoard ReadWind(IGameController& game)
{
    const TSolverAnswer a = game.Ask("wind");
    TWindBoard b;
    b.busy = a.Int("busy") == 1;
    b.open = a.Int("open") == 1;
    b.step = a.Int("step");
    b.x = AnswerNumber(a.Text("x"));
    b.y = AnswerNumber(a.Text("y"));
    b.reach = AnswerNumber(a.Text("reach"));
    b.rate = AnswerNumber(a.Text("rate"));
    // Stops are joined by '+' and their two numbers by ':', so "0:12+1:15" gives two stops, for
    // gates 12 and 15. A part without a colon is skipped.
    for (const std::string& p : SplitAnswerField(a.Text("route"), '+'))
        if (const size_t colon = p.find(':'); colon != std::string::npos)
            b.route.push_back({AnswerNumber(p.substr(0, colon)), AnswerNumber(p.substr(colon + 1))});
    for (int i = 0; i < a.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(a.Text(AnswerKey("e", i)), ',');
        if (f.size() < 8)
            continue;
        b.elements.push_back({std::atoi(f[2].c_str()), AnswerNumber(f[3]), AnswerNumber(f[4]), AnswerNumber(f[5]),
                              AnswerNumber(f[6]), AnswerNumber(f[7])});
    }
    return b;
}

} // namespace
} // namespace path_walk_solvers

// The arrow program (type 175): the directions that walk the walker past walls, pushes and
// traps to its goal are searched on the game's own board; each tile is clicked round to its
// direction, then the start button pressed and the run waited for.
bool SolveArrowWalk(IGameController& game, std::string* why)
{
    using namespace path_walk_solvers;
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the arrow walk taking input", [&] { return GameEnded(game, played) || !ReadWalk(game).busy; }, why))
        return false;
    if (GameEnded(game, played))
        return true;
    // Used for planning and for the click points; the directions are asked again below because
    // each click changes them.
    const TWalkBoard board = ReadWalk(game);
    TWalkRule rule(board);
    std::vector<int> program;
    if (board.inert || !rule.Solve(&program)) {
        *why = game.Failure("a program of the arrow walk that reaches its goal");
        return false;
    }
    // Only the tiles the program needs are touched; those after the step that reaches the goal
    // keep their direction. The index cannot be -1 here, since the search adds a direction only
    // for a tile it has found.
    for (size_t k = 0; k < program.size(); ++k) {
        const int index = rule.TileIndex(static_cast<int>(k));
        const TWalkElement& tile = board.elements[static_cast<size_t>(index)];
        // At most eight turns for a tile. Each one is seen in a new answer before the next, so a
        // lost click is not counted as a turn.
        for (int turn = 0; turn < 8 && ReadWalk(game).elements[static_cast<size_t>(index)].brush != program[k]; ++turn) {
            const int before = ReadWalk(game).elements[static_cast<size_t>(index)].brush;
            const auto turned = [&] { return ReadWalk(game).elements[static_cast<size_t>(index)].brush != before; };
            // Any change counts as done, and the loop decides whether another turn is needed.
            // Clicking again only while the tile is unchanged avoids turning it twice.
            if (!ClickUntil(game, tile.x, tile.y, "tile " + std::to_string(k) + " turned", turned,
                            [&] { return !turned(); }, why))
                return false;
        }
    }
    const auto start = std::find_if(board.elements.begin(), board.elements.end(),
                                    [](const TWalkElement& e) { return e.mutex == 201; });
    if (start == board.elements.end()) {
        *why = game.Failure("the arrow walk's start button");
        return false;
    }
    // Pressed again until the run starts: a restored program may need no tile turned, and the
    // game takes no press in its first 700 ms.
    const auto running = [&] { return GameEnded(game, played) || ReadWalk(game).busy; };
    // An ended game counts as started too, because a short run may be over before a look catches
    // it busy.
    if (!ClickUntil(game, start->x, start->y, "the arrow walk's run started", running, [&] { return !running(); }, why))
        return false;
    const std::string won = "the arrow walk's walker at its goal";
    // The wait also ends when the run stops without a win, so GameEnded is asked once more to tell
    // the two apart.
    if (game.WaitUntil(won, [&] { return GameEnded(game, played) || !ReadWalk(game).busy; }) && GameEnded(game, played))
        return true;
    *why = game.Failure(won);
    return false;
}

// The counted walk (type 211): a way to a goal stone past the traps, within the counter's
// moves, is searched on the game's own stones; each stone is clicked once the token rests.
bool SolveCountedWalk(IGameController& game, std::string* why)
{
    using namespace path_walk_solvers;
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the counted walk at rest", [&] { return GameEnded(game, played) || !ReadStones(game).busy; }, why))
        return false;
    if (GameEnded(game, played))
        return true;
    // The way is planned once from this snapshot and not searched again between the stones.
    const TStoneBoard board = ReadStones(game);
    TStoneRule rule(board);
    std::vector<int> way;
    if (board.inert || !rule.Solve(&way)) {
        *why = game.Failure("a way of the counted walk to its goal");
        return false;
    }
    for (const int index : way) {
        const TStone& stone = board.elements[static_cast<size_t>(index)];
        const auto there = [&] {
            const TStoneBoard now = ReadStones(game);
            // The token's place must equal the stone's exactly, without tolerance; the busy test
            // keeps a token in mid-move from counting as arrived.
            return GameEnded(game, played) || (!now.busy && now.tx == stone.fx && now.ty == stone.fy);
        };
        if (!ClickUntil(game, stone.x, stone.y, "the token on stone " + std::to_string(index), there,
                        [&] {
                            // Both conditions come from one answer, so the click is repeated only
                            // for a token that rests somewhere other than on the wanted stone.
                            const TStoneBoard now = ReadStones(game);
                            return !now.busy && (now.tx != stone.fx || now.ty != stone.fy);
                        },
                        why))
            return false;
        if (GameEnded(game, played))
            return true;
    }
    return WaitFor(game, "the counted walk won", [&] { return GameEnded(game, played); }, why);
}

// The tokens between nodes (type 238): the fewest moves that bring every token home (upright too,
// when they turn) are searched on the game's own network; the first is made (the token, then its
// free node unless the only one takes it), waited for, and the search made again.
bool SolveNodeTokens(IGameController& game, std::string* why)
{
    using namespace path_walk_solvers;
    const int played = game.State().Int("played");
    // Each round makes one move and then plans from what the board shows, so a move that ended
    // otherwise than planned is taken into account.
    for (int move = 0; move < 40; ++move) {
        if (!WaitFor(game, "the tokens at rest",
                     [&] {
                         const TNodeBoard now = ReadNodes(game);
                         return GameEnded(game, played) || (!now.busy && now.state == 0);
                     },
                     why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TNodeBoard board = ReadNodes(game);
        const std::pair<int, int> first = FirstMoveHome(board);
        const int token = first.first;
        const int node = first.second;
        // No first move means either that all tokens are home and only the win is still to come,
        // or that no way was found; this wait tells the two cases apart.
        if (token < 0) {
            if (game.WaitUntil("the tokens won", [&] { return GameEnded(game, played); }))
                return true;
            *why = game.Failure("a move of the tokens home");
            return false;
        }
        const TNodeElement& t = board.elements[static_cast<size_t>(token)];
        const TNodeElement& n = board.elements[static_cast<size_t>(node)];
        if (!ClickUntil(game, t.x, t.y, "token " + std::to_string(t.id) + " chosen",
                        [&] { return GameEnded(game, played) || ReadNodes(game).state != 0; },
                        [&] { return ReadNodes(game).state == 0; }, why))
            return false;
        const auto moved = [&] {
            const TNodeBoard now = ReadNodes(game);
            return GameEnded(game, played) || now.elements[static_cast<size_t>(token)].brush == n.id;
        };
        // Asked before the click because choosing the token may already have sent it off, and then
        // the node needs no click.
        if (!moved())
            game.Click(n.x, n.y);
        if (!WaitFor(game, "token " + std::to_string(t.id) + " sent to node " + std::to_string(n.id), moved,
                     [&] {
                         if (ReadNodes(game).state == 3)
                             game.Click(n.x, n.y);
                     },
                     why))
            return false;
    }
    *why = game.Failure("the tokens home within 40 moves");
    return false;
}

// The wind slider (type 132): in the slider's row the crank that pushes it toward its gate is
// held in steps until the slider is within three quarters of its reach of the gate, then the go
// button pressed; row by row until the route ends.
bool SolveWindSlider(IGameController& game, std::string* why)
{
    using namespace path_walk_solvers;
    const int played = game.State().Int("played");
    // A turn is either one hold of a crank or one press of the go button, so a gate that the
    // slider is not yet near takes at least two.
    for (int turn = 0; turn < 30; ++turn) {
        if (!WaitFor(game, "the wind slider at rest",
                     [&] {
                         const TWindBoard now = ReadWind(game);
                         return GameEnded(game, played) || (!now.busy && now.open);
                     },
                     why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TWindBoard board = ReadWind(game);
        // Past the last stop with the game still running there is no gate to aim at, and the index
        // would leave the vector.
        if (board.step < 0 || static_cast<size_t>(board.step) >= board.route.size()) {
            *why = game.Failure("a gate on the wind slider's route");
            return false;
        }
        const int gateMutex = static_cast<int>(board.route[static_cast<size_t>(board.step)].y);
        const auto gate = std::find_if(board.elements.begin(), board.elements.end(),
                                       [&](const TWindElement& e) { return e.mutex == gateMutex; });
        const auto go = std::find_if(board.elements.begin(), board.elements.end(),
                                     [](const TWindElement& e) { return e.mutex == 1000; });
        if (gate == board.elements.end() || go == board.elements.end()) {
            *why = game.Failure("gate " + std::to_string(gateMutex) + " and the go button");
            return false;
        }
        const float gateX = gate->fx;
        // Stricter than the reach itself: with a reach of 20 the slider must be less than 15 from
        // the gate before the go button is pressed.
        const float near = board.reach * 0.75f;
        if (std::fabs(gateX - board.x) < near) {
            const int step = board.step;
            if (!ClickUntil(game, go->x, go->y, "the wind slider through gate " + std::to_string(gateMutex),
                            [&] { return GameEnded(game, played) || ReadWind(game).step != step; },
                            [&] {
                                // Pressed again only while the slider rests at the same step, so a
                                // repeated press is not meant for the next gate.
                                const TWindBoard now = ReadWind(game);
                                return !now.busy && now.step == step;
                            },
                            why))
                return false;
            continue;
        }
        // Looks for a crank in the slider's row that pushes towards the gate; `away` is the signed
        // distance still to go. With rate 0.5 and away -30, speed -2 gives +30 and is taken, speed
        // 2 gives -30 and is passed over. Without such a crank it returns false and leaves the
        // mouse alone.
        const auto aim = [&](float away) {
            const auto crank = std::find_if(board.elements.begin(), board.elements.end(), [&](const TWindElement& e) {
                return e.mutex > 0 && e.mutex < 100 && e.fy == board.y && e.speed * board.rate * away > 0.0f;
            });
            if (crank == board.elements.end())
                return false;
            game.MoveTo(crank->x, crank->y);
            return true;
        };
        const std::string over = "the wind slider at gate " + std::to_string(gateMutex) + " by a crank of row " +
                                 std::to_string(static_cast<int>(board.y));
        if (!HoldInSteps(game, [&] { return gateX - ReadWind(game).x; }, near, aim,
                         [&] { return GameEnded(game, played); })) {
            *why = game.Failure(over);
            return false;
        }
    }
    *why = game.Failure("the end of the wind slider's route within 30 turns");
    return false;
}
