/*
 * Plays four kinds of board through the controller's Ask, Click and Drag. Each solver loops alike:
 * wait until the board is at rest, read its answer into fresh structs, search from there, act on
 * the first step found, and wait until the answer shows that step done. Only the "played" count
 * outlives a round, so plans are remade after each step. Three searches run breadth first over a
 * map of states that also keeps the opening move; the falling blocks are planned by depth-first
 * backtracking. Waits also succeed once the game has ended, so each round tests that before
 * reading the board.
 */
#include "support/KnightMovesSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct TBoard
{
    int columns = 0, rows = 0;
    // The corner of cell (0, 0) and the size of one cell, in the units Click takes.
    float originX = 0, originY = 0, segmentX = 0, segmentY = 0;
    // This list, goals and the separate cells list run in parallel: place p in each belongs to the
    // same piece, so they must grow together.
    std::vector<int> index;                                // per piece, its element index
    std::vector<std::vector<std::pair<float, float>>> goals; // per piece
    std::vector<std::pair<int, int>> blocked;              // the other numbered elements' cells
};

using TCells = std::vector<std::pair<int, int>>;

// Column and row steps. Their order settles which of several equally short runs is found first.
constexpr int kMoves[8][2] = {{-1, -2}, {1, -2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1}, {-1, 2}, {1, 2}};

// Text without exactly two fields gives (-1, -1). For a grid or segment size Read then refuses the
// board, and as a goal it matches no cell on the grid.
std::pair<float, float> Pair(const std::string& text, char by)
{
    const std::vector<std::string> f = SplitAnswerField(text, by);
    return f.size() == 2 ? std::make_pair(AnswerNumber(f[0]), AnswerNumber(f[1])) : std::make_pair(-1.0f, -1.0f);
}

bool Read(const TSolverAnswer& a, TBoard& board, TCells& cells)
{
    const auto grid = Pair(a.Text("grid"), ',');
    const auto origin = Pair(a.Text("origin"), ',');
    const auto segment = Pair(a.Text("segment"), ',');
    board.columns = static_cast<int>(grid.first);
    board.rows = static_cast<int>(grid.second);
    board.originX = origin.first;
    board.originY = origin.second;
    board.segmentX = segment.first;
    board.segmentY = segment.second;
    for (const auto& [key, value] : a.values)
    {
        // The digit test matters because "origin" also starts with an o; only keys such as p12 or
        // o3 go further.
        if (key.size() < 2 || (key[0] != 'p' && key[0] != 'o') || key[1] < '0' || key[1] > '9')
            continue;
        const std::vector<std::string> f = SplitAnswerField(value, ',');
        // Blocked cells hold no piece that moves, so just their column and row are kept for Free.
        if (key[0] == 'o' && f.size() == 2)
            board.blocked.emplace_back(std::atoi(f[0].c_str()), std::atoi(f[1].c_str()));
        else if (key[0] == 'p' && f.size() == 4)
        {
            // The number after the letter, so p12 gives 12. It is what the game calls the piece,
            // not its place in these lists.
            board.index.push_back(std::atoi(key.c_str() + 1));
            cells.emplace_back(std::atoi(f[0].c_str()), std::atoi(f[1].c_str()));
            std::vector<std::pair<float, float>> goals;
            // A lone dash means no goals, and such a piece never counts as home. Otherwise 2:1+4:1
            // gives the two goals (2, 1) and (4, 1).
            if (f[3] != "-")
                for (const std::string& g : SplitAnswerField(f[3], '+'))
                    goals.push_back(Pair(g, ':'));
            board.goals.push_back(goals);
        }
    }
    // A board without pieces is refused too, since AllHome would call it finished at once.
    return board.columns > 0 && board.rows > 0 && board.segmentX > 0 && board.segmentY > 0 && !cells.empty();
}

// One matching goal per piece is enough. Goals are floats but hold cell numbers, and small whole
// numbers are exact in a float, so comparing with == works.
bool AllHome(const TBoard& board, const TCells& cells)
{
    for (size_t p = 0; p < cells.size(); ++p)
    {
        bool home = false;
        for (const auto& [x, y] : board.goals[p])
            home = home || (x == static_cast<float>(cells[p].first) && y == static_cast<float>(cells[p].second));
        if (!home)
            return false;
    }
    return true;
}

// The moving piece's own cell counts as taken as well, which costs nothing because a knight move
// never ends where it began.
bool Free(const TBoard& board, const TCells& cells, int c, int r)
{
    if (c < 0 || r < 0 || c >= board.columns || r >= board.rows)
        return false;
    for (const auto& cell : cells)
        if (cell.first == c && cell.second == r)
            return false;
    for (const auto& cell : board.blocked)
        if (cell.first == c && cell.second == r)
            return false;
    return true;
}

// The first move (piece, cell) of a shortest run home; piece -1 for none within the limit.
std::pair<int, std::pair<int, int>> FirstMove(const TBoard& board, const TCells& start)
{
    // Doubles as the set of states already seen. Each state stores the opening move of the run
    // that first reached it, so no chain of parents has to be walked back.
    std::map<TCells, std::pair<int, std::pair<int, int>>> first;
    std::queue<TCells> open;
    // The start has no opening move. If it were home already the result would be piece -1, the
    // same as a failure, so the caller tests AllHome beforehand.
    first[start] = {-1, {0, 0}};
    open.push(start);
    // The limit bounds time and memory. It is tested between states, so the map can pass it by the
    // moves of one state.
    while (!open.empty() && first.size() < 200000)
    {
        const TCells now = open.front();
        open.pop();
        // States leave the queue in order of distance, so the first one home ends a shortest run.
        if (AllHome(board, now))
            return first[now];
        for (size_t p = 0; p < now.size(); ++p)
            for (const auto& m : kMoves)
            {
                const int c = now[p].first + m[0];
                const int r = now[p].second + m[1];
                if (!Free(board, now, c, r))
                    continue;
                TCells next = now;
                next[p] = {c, r};
                if (first.count(next))
                    continue;
                // A move out of the start is its own opening move; deeper states inherit it. If
                // piece 0 goes from (0, 0) to (1, 2) and then (3, 3), both states store piece 0 to
                // (1, 2).
                first[next] = now == start ? std::make_pair(static_cast<int>(p), std::make_pair(c, r)) : first[now];
                open.push(next);
            }
    }
    return {-1, {0, 0}};
}
} // namespace

// Returns true once the game has ended. The failure branches write through why without a test, so
// it must not be null.
bool SolveKnightMoves(IGameController& game, std::string* why)
{
    // Read once before the first click, so that all later GameEnded calls get the same starting
    // count.
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    // Success means that the step was seen or that the game ended meanwhile. Callers can't tell
    // which, and the ended() test at the top of the next round settles it.
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(game.Ask("knightmoves")); }, why);
    };
    // The cap ends the run on a board that keeps taking moves without coming home.
    for (int move = 0; move < 400; ++move)
    {
        if (!wait("the knights' board ready", [](const TSolverAnswer& a) { return a.Int("ready") == 1; }))
            return false;
        if (ended())
            return true;
        TBoard board;
        TCells cells;
        if (!Read(game.Ask("knightmoves"), board, cells))
        {
            *why = game.Failure("a readable knights' board");
            return false;
        }
        // Nothing is left to play, so the condition is false on purpose: the wait can succeed only
        // through ended().
        if (AllHome(board, cells))
            return wait("the end of the knights' board", [](const TSolverAnswer&) { return false; });
        const auto [piece, to] = FirstMove(board, cells);
        if (piece < 0)
        {
            *why = game.Failure("a run of knight moves that brings every piece home");
            return false;
        }
        // Aims at the middle of a cell. With an origin of 100 and a segment of 40, column 2 gives
        // 100 + 2.5 * 40 = 200.
        const auto at = [&](int c, int r) {
            game.Click(board.originX + (static_cast<float>(c) + 0.5f) * board.segmentX,
                       board.originY + (static_cast<float>(r) + 0.5f) * board.segmentY);
        };
        // FirstMove answers with a place in the lists, while the "selected" text and the p keys
        // use the element index, hence the translation.
        const std::string index = std::to_string(board.index[static_cast<size_t>(piece)]);
        at(cells[static_cast<size_t>(piece)].first, cells[static_cast<size_t>(piece)].second);
        // The second click waits for this, because it means a destination only while the piece is
        // selected.
        if (!wait("knight " + index + " selected", [&](const TSolverAnswer& a) { return a.Text("selected") == index; }))
            return false;
        at(to.first, to.second);
        const std::string cell = std::to_string(to.first) + "," + std::to_string(to.second);
        // The piece's text has to begin with the new cell. The comma at the end of the prefix
        // matters: without it, cell 3,1 would also match a piece on 3,12.
        if (!wait("knight " + index + " moved to " + cell, [&](const TSolverAnswer& a) {
                return a.Int("selected") == -1 && a.Text("p" + index).rfind(cell + ",", 0) == 0;
            }))
            return false;
    }
    *why = game.Failure("the knights home within 400 moves");
    return false;
}

namespace
{
// Two ways of naming a cell meet here: its place in these lists, used for where pieces stand, and
// its number, used by links and targets. Converting goes through the number list.
struct TLinkedCells
{
    std::vector<int> number;            // per cell, in element order
    // These are cell numbers, not places in the lists.
    std::vector<std::vector<int>> links; // per cell
    std::vector<int> piece;             // element index per piece
    std::vector<int> target;            // per piece, a cell number
    std::vector<std::pair<float, float>> click;
};

// The first cell (its place in `number`) carrying that number; -1 for none.
int CellOfNumber(const TLinkedCells& board, int n)
{
    for (size_t c = 0; c < board.number.size(); ++c)
        if (board.number[c] == n)
            return static_cast<int>(c);
    return -1;
}

// Cells are read in a first pass and pieces in a second, because a piece names its cell by number
// and CellOfNumber can find it only when the cells are in.
bool ReadLinkedCells(const TSolverAnswer& a, TLinkedCells& board, std::vector<int>& cells)
{
    for (const auto& [key, value] : a.values)
    {
        if (key.size() < 2 || key[1] < '0' || key[1] > '9')
            continue;
        const std::vector<std::string> f = SplitAnswerField(value, ',');
        if (key[0] == 'c' && f.size() == 4)
        {
            board.number.push_back(std::atoi(f[0].c_str()));
            // A dash is a cell without links, kept as an empty list so that links stays in step
            // with number.
            board.links.push_back(f[3] == "-" ? std::vector<int>{} : AnswerInts(f[3], '+'));
        }
    }
    for (const auto& [key, value] : a.values)
    {
        const std::vector<std::string> f = SplitAnswerField(value, ',');
        // The digit test keeps "phase", which also starts with a p, from being taken for a piece.
        if (key.size() > 1 && key[0] == 'p' && key[1] >= '0' && key[1] <= '9' && f.size() == 4)
        {
            board.piece.push_back(std::atoi(key.c_str() + 1));
            // An unknown number becomes -1. Such a piece never moves in the search and never
            // counts as home.
            cells.push_back(CellOfNumber(board, std::atoi(f[0].c_str())));
            board.target.push_back(std::atoi(f[1].c_str()));
            board.click.emplace_back(AnswerNumber(f[2]), AnswerNumber(f[3]));
        }
    }
    return !board.number.empty() && !board.piece.empty();
}
} // namespace

bool SolveLinkedCells(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(game.Ask("motion")); }, why);
    };
    for (int press = 0; press < 400; ++press)
    {
        if (!wait("the linked cells at rest", [](const TSolverAnswer& a) { return a.Int("ready") == 1 && a.Int("phase") != 5; }))
            return false;
        if (ended())
            return true;
        TLinkedCells board;
        std::vector<int> start;
        const TSolverAnswer now = game.Ask("motion");
        if (!ReadLinkedCells(now, board, start))
        {
            *why = game.Failure("a readable board of linked cells");
            return false;
        }
        // The test for a negative cell comes first, as it guards the lookup that follows.
        const auto home = [&](const std::vector<int>& cells) {
            for (size_t p = 0; p < cells.size(); ++p)
                if (cells[p] < 0 || board.number[static_cast<size_t>(cells[p])] != board.target[p])
                    return false;
            return true;
        };
        // The answer decides the end, not home(start): pieces may stand on their targets before
        // the win is told, and then a run that leaves and comes home again is searched for.
        if (now.Int("phase") == 10 || now.Int("solved") == 1)
            return wait("the end of the linked cells", [](const TSolverAnswer&) { return false; });
        // Works out one press without touching the game. An unchanged result means the press does
        // nothing, either because the piece has no known cell or because no linked cell is free.
        const auto pressed = [&](const std::vector<int>& cells, size_t p) {
            std::vector<int> next = cells;
            if (cells[p] < 0)
                return next;
            const std::vector<int>& links = board.links[static_cast<size_t>(cells[p])];
            // Goes through the cells in list order, not in the order of the links. With links 7+3,
            // both free, and cell 3 listed before cell 7, the piece goes to 3.
            for (size_t c = 0; c < board.number.size(); ++c)
            {
                bool taken = false;
                for (const int at : cells)
                    taken = taken || at == static_cast<int>(c);
                bool linked = false;
                for (const int l : links)
                    linked = linked || l == board.number[c];
                if (!taken && linked)
                {
                    next[p] = static_cast<int>(c);
                    break;
                }
            }
            return next;
        };
        std::map<std::vector<int>, int> first;
        std::queue<std::vector<int>> open;
        // The -1 is never passed on: presses from the start record their own piece, and later
        // states copy a piece recorded before them.
        first[start] = -1;
        open.push(start);
        int chosen = -1;
        while (!open.empty() && first.size() < 200000 && chosen < 0)
        {
            const std::vector<int> at = open.front();
            open.pop();
            for (size_t p = 0; p < at.size(); ++p)
            {
                const std::vector<int> next = pressed(at, p);
                // A press without effect is no step of a run, and dropping it here also keeps
                // home(next) from accepting a start that hasn't moved.
                if (next == at)
                    continue;
                const int via = at == start ? static_cast<int>(p) : first[at];
                // Home again counts too: the win is told only as a glide ends.
                if (home(next))
                {
                    chosen = via;
                    break;
                }
                // This has to follow the home test. The start is already in the map, so a run that
                // returns to a start at home would otherwise be thrown away here.
                if (first.count(next))
                    continue;
                first[next] = via;
                open.push(next);
            }
        }
        if (chosen < 0)
        {
            *why = game.Failure("a run of presses that brings every piece to its target");
            return false;
        }
        const size_t p = static_cast<size_t>(chosen);
        const std::string index = std::to_string(board.piece[p]);
        // The piece's text from before the click, since the wait below looks for a change in its
        // first field, the cell number.
        const std::string before = now.Text("p" + index);
        game.Click(board.click[p].first, board.click[p].second);
        // Compares the part before the first comma, so going from 12 to 15 counts while a change
        // in the other fields alone does not.
        if (!wait("piece " + index + " glided on", [&](const TSolverAnswer& a) {
                return a.Int("phase") != 5 && a.Text("p" + index).substr(0, a.Text("p" + index).find(',')) !=
                                                  before.substr(0, before.find(','));
            }))
            return false;
    }
    *why = game.Failure("the linked cells solved within 400 presses");
    return false;
}

namespace
{
// Two groups of parallel lists: number, click, place, degrees and links have one entry per place,
// and piece, pieceClick and turner one per piece.
struct TPlacesBoard
{
    std::vector<int> number;
    // The first is the point to press, the second the position that pieces report when they stand
    // there. They are read from separate fields and are not interchangeable.
    std::vector<std::pair<float, float>> click, place;
    std::vector<int> degrees;
    std::vector<std::vector<int>> links;
    std::vector<int> piece;
    std::vector<std::pair<float, float>> pieceClick;
    std::vector<bool> turner;
};

// Position and turn both belong to the state: the same standing with other angles may be won or
// not. The ordering lets it serve as a map key.
struct TPlacesState
{
    std::vector<int> at;       // per piece, a place (its place in the board's lists), -1 for none
    std::vector<int> quarters; // per piece, quarter turns since the look
    bool operator<(const TPlacesState& o) const { return at != o.at ? at < o.at : quarters < o.quarters; }
};

// Fills angles in step with the pieces. They stay as read, and the search counts quarter turns on
// top of them.
bool ReadPlaces(const TSolverAnswer& a, TPlacesBoard& board, TPlacesState& state, std::vector<float>& angles)
{
    std::vector<std::pair<float, float>> piecePlace;
    for (const auto& [key, value] : a.values)
    {
        // Without the digit test "phase" and "solved" would pass for a piece and a place by their
        // first letter.
        if (key.size() < 2 || key[1] < '0' || key[1] > '9')
            continue;
        const std::vector<std::string> f = SplitAnswerField(value, ',');
        if (key[0] == 's' && f.size() == 9)
        {
            board.number.push_back(std::atoi(f[0].c_str()));
            board.click.emplace_back(AnswerNumber(f[1]), AnswerNumber(f[2]));
            board.place.emplace_back(AnswerNumber(f[3]), AnswerNumber(f[4]));
            board.degrees.push_back(std::atoi(f[7].c_str()));
            board.links.push_back(f[8] == "-" ? std::vector<int>{} : AnswerInts(f[8], '+'));
        }
        else if (key[0] == 'p' && f.size() == 8)
        {
            board.piece.push_back(std::atoi(key.c_str() + 1));
            board.pieceClick.emplace_back(AnswerNumber(f[0]), AnswerNumber(f[1]));
            piecePlace.emplace_back(AnswerNumber(f[2]), AnswerNumber(f[3]));
            // The text gives thousandths of a radian: 1571 becomes 1.571, about a quarter turn.
            angles.push_back(AnswerNumber(f[4]) / 1000.0f);
            board.turner.push_back(AnswerNumber(f[5]) != 0.0f);
        }
    }
    // Matching waits until all entries are read, because a piece may come before its place. Exact
    // comparison works as equal texts parse to equal floats; a piece that matches no place gets
    // -1.
    for (const auto& at : piecePlace)
    {
        int found = -1;
        for (size_t s = 0; s < board.place.size() && found < 0; ++s)
            if (board.place[s] == at)
                found = static_cast<int>(s);
        state.at.push_back(found);
        state.quarters.push_back(0);
    }
    return !board.number.empty() && !board.piece.empty();
}

// The places the piece reaches: its place's links, on through free places.
std::vector<int> Reachable(const TPlacesBoard& board, const TPlacesState& state, size_t piece)
{
    std::vector<int> out;
    if (state.at[piece] < 0)
        return out;
    // Holds each number looked at, taken or unknown ones included, so that links running in a
    // circle don't keep the walk going.
    std::vector<int> seen;
    std::vector<int> open = board.links[static_cast<size_t>(state.at[piece])];
    while (!open.empty())
    {
        const int n = open.back();
        open.pop_back();
        if (std::find(seen.begin(), seen.end(), n) != seen.end())
            continue;
        seen.push_back(n);
        int s = -1;
        for (size_t k = 0; k < board.number.size() && s < 0; ++k)
            if (board.number[k] == n)
                s = static_cast<int>(k);
        // A taken place is neither reached nor passed through. The piece's own place is in
        // state.at too, so a walk never offers it as a destination.
        if (s < 0 || std::find(state.at.begin(), state.at.end(), s) != state.at.end())
            continue;
        out.push_back(s);
        for (const int next : board.links[static_cast<size_t>(s)])
            open.push_back(next);
    }
    return out;
}
} // namespace

bool SolveLinkedPlaces(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(game.Ask("places")); }, why);
    };
    for (int move = 0; move < 200; ++move)
    {
        if (!wait("the places at rest", [](const TSolverAnswer& a) { return a.Int("ready") == 1 && a.Int("phase") == 0; }))
            return false;
        if (ended())
            return true;
        const TSolverAnswer now = game.Ask("places");
        if (now.Int("solved") == 1)
            return wait("the end of the places", [](const TSolverAnswer&) { return false; });
        TPlacesBoard board;
        TPlacesState start;
        std::vector<float> angles;
        if (!ReadPlaces(now, board, start, angles))
        {
            *why = game.Failure("a readable board of places");
            return false;
        }
        const auto won = [&](const TPlacesState& s) {
            for (size_t p = 0; p < s.at.size(); ++p)
            {
                if (s.at[p] < 0)
                    return false;
                // Radians: the angle as read plus the quarter turns made in the search.
                const double turned = angles[p] + s.quarters[p] * 1.5707963267948966;
                const double wanted = board.degrees[static_cast<size_t>(s.at[p])] * 3.141592653589793 / 180.0;
                // The difference is taken within one full turn and then the shorter way round. An
                // angle of 4.712 after one quarter turn is 6.2828; against a wanted 0 it is only
                // about 0.0004 off. The tolerance of 0.004, about 0.23 degrees, absorbs the
                // rounding to thousandths.
                const double d = std::fmod(std::fabs(turned - wanted), 6.283185307179586);
                if (std::min(d, 6.283185307179586 - d) > 0.004)
                    return false;
            }
            return true;
        };
        // Each state maps to the (piece, place) of the move that opened the run to it.
        std::map<TPlacesState, std::pair<int, int>> first;
        std::queue<TPlacesState> open;
        first[start] = {-1, -1};
        open.push(start);
        std::pair<int, int> chosen = {-1, -1};
        while (!open.empty() && first.size() < 200000 && chosen.first < 0)
        {
            const TPlacesState s = open.front();
            open.pop();
            for (size_t p = 0; p < s.at.size() && chosen.first < 0; ++p)
                for (const int to : Reachable(board, s, p))
                {
                    TPlacesState next = s;
                    next.at[p] = to;
                    // A turner leaves its own angle alone and turns all the others. Counting
                    // modulo 4 makes four turns equal none, which keeps the number of states
                    // finite.
                    if (board.turner[p])
                        for (size_t q = 0; q < next.quarters.size(); ++q)
                            if (q != p)
                                next.quarters[q] = (next.quarters[q] + 1) % 4;
                    if (first.count(next))
                        continue;
                    // Both lists are compared since the struct defines no equality. From the start
                    // the move is recorded as it is; further on the opening move is copied.
                    first[next] = s.at == start.at && s.quarters == start.quarters ? std::make_pair(static_cast<int>(p), to)
                                                                                   : first[s];
                    // Tested as a state is made, not when it leaves the queue. The run is still a
                    // shortest one, as states are also made in order of distance.
                    if (won(next))
                    {
                        chosen = first[next];
                        break;
                    }
                    open.push(next);
                }
        }
        if (chosen.first < 0)
        {
            *why = game.Failure("a run of moves that leaves every piece on a place at its angle");
            return false;
        }
        const size_t p = static_cast<size_t>(chosen.first);
        const size_t to = static_cast<size_t>(chosen.second);
        const std::string index = std::to_string(board.piece[p]);
        game.Click(board.pieceClick[p].first, board.pieceClick[p].second);
        if (!wait("piece " + index + " taken", [&](const TSolverAnswer& a) { return a.Text("carried") == index; }))
            return false;
        // Pressed at the click point, whereas the check afterwards uses the place's position.
        game.Click(board.click[to].first, board.click[to].second);
        // Built without decimals, because it is compared as text with fields 2 and 3 of the piece,
        // the same two that ReadPlaces matches to a place.
        const std::string place = std::to_string(static_cast<int>(board.place[to].first)) + "," +
                                  std::to_string(static_cast<int>(board.place[to].second));
        if (!wait("piece " + index + " on place " + std::to_string(board.number[to]), [&](const TSolverAnswer& a) {
                const std::vector<std::string> f = SplitAnswerField(a.Text("p" + index), ',');
                return a.Int("phase") == 0 && f.size() == 8 && f[2] + "," + f[3] == place;
            }))
            return false;
    }
    *why = game.Failure("the places solved within 200 moves");
    return false;
}

namespace
{
// Rows in pattern and placed run from the bottom up, and 0 is an empty cell. The x is where the
// tray stands now, min and max the ends used for parking it.
struct TTray
{
    int index = -1;
    float clickX = 0, clickY = 0;
    float min = 0, max = 0, cell = 0, width = 0, x = 0;
    std::vector<std::vector<int>> pattern, placed;
};

// Slashes part the rows and colons the cells: 1:2/-/3 gives {1, 2}, {} and {3}. A dash for the
// whole text is no rows at all.
std::vector<std::vector<int>> RowsOf(const std::string& text)
{
    std::vector<std::vector<int>> rows;
    if (text == "-")
        return rows;
    for (const std::string& row : SplitAnswerField(text, '/'))
        rows.push_back(row == "-" ? std::vector<int>{} : AnswerInts(row, ':'));
    return rows;
}

// How many pieces stand in the column (rows from the bottom up to the first empty cell).
int Height(const std::vector<std::vector<int>>& placed, size_t column)
{
    // A column past the end of a row counts as empty there. With {1, 0} below {2}, column 0 has
    // height 2 and column 1 height 0.
    int h = 0;
    while (static_cast<size_t>(h) < placed.size() && column < placed[static_cast<size_t>(h)].size() &&
           placed[static_cast<size_t>(h)][column] != 0)
        ++h;
    return h;
}

bool Complete(const TTray& tray)
{
    // Equal row counts are settled first, so the loop can index both lists.
    if (tray.placed.size() != tray.pattern.size())
        return false;
    for (size_t r = 0; r < tray.pattern.size(); ++r)
        if (tray.placed[r] != tray.pattern[r])
            return false;
    return true;
}

// The trays' next landings for the queue from `next` on: (tray, column) per piece.
bool PlanLandings(std::vector<TTray>& trays, const std::vector<int>& queue, size_t next, std::vector<std::pair<int, int>>& plan)
{
    // With the queue used up, the plan holds only if each tray shows its full pattern; a queue
    // that fits but leaves gaps is refused.
    if (next == queue.size())
    {
        for (const TTray& t : trays)
            if (!Complete(t))
                return false;
        return true;
    }
    for (size_t t = 0; t < trays.size(); ++t)
    {
        TTray& tray = trays[t];
        // Columns are counted from the width: 120 with cells of 40 gives 0, 1 and 2. A cell size
        // of 0 would never reach the width, hence the test in the condition.
        for (size_t c = 0; tray.cell > 0 && static_cast<float>(c) * tray.cell < tray.width; ++c)
        {
            // A piece lands on top of its column, so the pattern's cell at that height must want
            // this kind. The range tests come first because the column may be full or the row
            // shorter.
            const int row = Height(tray.placed, c);
            if (static_cast<size_t>(row) >= tray.pattern.size() || c >= tray.pattern[static_cast<size_t>(row)].size() ||
                tray.pattern[static_cast<size_t>(row)][c] != queue[next])
                continue;
            if (tray.placed.size() <= static_cast<size_t>(row))
                tray.placed.resize(static_cast<size_t>(row) + 1);
            std::vector<int>& cells = tray.placed[static_cast<size_t>(row)];
            const std::vector<int> before = cells;
            if (cells.size() <= c)
                cells.resize(c + 1, 0);
            cells[c] = queue[next];
            plan.emplace_back(static_cast<int>(t), static_cast<int>(c));
            if (PlanLandings(trays, queue, next + 1, plan))
                return true;
            plan.pop_back();
            cells = before;
            while (!tray.placed.empty() && tray.placed.back().empty())
                tray.placed.pop_back();
        }
    }
    return false;
}
} // namespace

bool SolveFallingPieces(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(game.Ask("tetris")); }, why);
    };
    for (int drop = 0; drop < 100; ++drop)
    {
        if (!wait("the blocks at rest", [](const TSolverAnswer& a) {
                return a.Int("ready") == 1 && (a.Int("phase") == 0 || a.Int("phase") == 10);
            }))
            return false;
        if (ended())
            return true;
        const TSolverAnswer now = game.Ask("tetris");
        // Tested before the board is read, because an empty queue would be reported below as
        // unreadable.
        if (now.Int("phase") == 10 || now.Int("solved") == 1)
            return wait("the end of the blocks", [](const TSolverAnswer&) { return false; });
        std::vector<TTray> trays;
        // Stays -1 when no button is found, which the check below takes as an unreadable board.
        float buttonX = -1, buttonY = -1;
        for (const auto& [key, value] : now.values)
        {
            if (key.size() < 2 || key[1] < '0' || key[1] > '9')
                continue;
            const std::vector<std::string> f = SplitAnswerField(value, ',');
            if (key[0] == 'f' && f.size() == 12)
            {
                TTray t;
                t.index = std::atoi(key.c_str() + 1);
                t.clickX = AnswerNumber(f[3]);
                t.clickY = AnswerNumber(f[4]);
                t.min = AnswerNumber(f[5]);
                t.max = AnswerNumber(f[6]);
                t.cell = AnswerNumber(f[7]);
                t.width = AnswerNumber(f[8]);
                t.x = AnswerNumber(f[9]);
                t.pattern = RowsOf(f[10]);
                t.placed = RowsOf(f[11]);
                trays.push_back(t);
            }
            else if (key[0] == 'b' && f.size() == 2)
            {
                buttonX = AnswerNumber(f[0]);
                buttonY = AnswerNumber(f[1]);
            }
        }
        const std::vector<std::string> dropAt = SplitAnswerField(now.Text("drop"), ',');
        const std::string queueText = now.Text("queue");
        const std::vector<int> queue = queueText == "-" ? std::vector<int>{} : AnswerInts(queueText, '+');
        if (trays.empty() || dropAt.size() != 2 || buttonX < 0 || queue.empty())
        {
            *why = game.Failure("a readable board of falling blocks");
            return false;
        }
        const float dropX = AnswerNumber(dropAt[0]);
        // The search writes its landings into the trays it is given, so it gets a copy and the
        // ones just read keep their real contents.
        std::vector<TTray> planned = trays;
        std::vector<std::pair<int, int>> plan;
        if (!PlanLandings(planned, queue, 0, plan))
        {
            *why = game.Failure("a landing for every queued block");
            return false;
        }
        // The queue isn't empty here, so a plan that was found has a first landing. The rest of it
        // is dropped and planned again next round.
        const size_t t = static_cast<size_t>(plan.front().first);
        // Shifts the tray so that the chosen column is under the drop. With a drop at 300, column
        // 2 and cells of 40, the tray goes to 300 - 80 = 220.
        const float target = dropX - static_cast<float>(plan.front().second) * trays[t].cell;
        // Reads the tray's position again before each drag and accepts only an exact match, so a
        // drag that ends off the mark is followed by a correction.
        const auto dragTo = [&](size_t which, float x) {
            const std::string key = "f" + std::to_string(trays[which].index);
            for (int attempt = 0; attempt < 4; ++attempt)
            {
                const std::vector<std::string> f = SplitAnswerField(game.Ask("tetris").Text(key), ',');
                if (f.size() != 12)
                    return false;
                const float at = AnswerNumber(f[9]);
                if (at == x)
                    return true;
                const float cx = AnswerNumber(f[3]);
                const float cy = AnswerNumber(f[4]);
                // Moves by the distance still missing, starting from the current grip point: from
                // 180 to 220 is 40 to the right, at the same height.
                game.Drag(cx, cy, cx + (x - at), cy);
                if (!wait("tray " + key + " let go", [](const TSolverAnswer& a) { return a.Int("phase") == 0; }))
                    return false;
            }
            return false;
        };
        // The other trays parked at their far ends, then this one under the drop.
        for (size_t o = 0; o < trays.size(); ++o)
            if (o != t && !dragTo(o, trays[o].x > trays[t].x ? trays[o].max : trays[o].min))
            {
                *why = game.Failure("a tray parked at its end");
                return false;
            }
        if (!dragTo(t, target))
        {
            *why = game.Failure("the tray under the drop");
            return false;
        }
        // The length before the drop. A shorter queue afterwards, say 4 after 5, is the sign that
        // the block was used, and a dash counts as 0.
        const size_t left = queue.size();
        game.Click(buttonX, buttonY);
        if (!wait("the block dropped", [&](const TSolverAnswer& a) {
                const std::string q = a.Text("queue");
                const size_t count = q == "-" ? 0 : AnswerInts(q, '+').size();
                return count < left && a.Int("phase") != 5;
            }))
            return false;
    }
    *why = game.Failure("the blocks dropped within 100 drops");
    return false;
}
