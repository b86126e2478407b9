/*
 * Solves several piece-moving games from the rows of the "assembly" answer, using clicks only. The
 * swap games are played greedily, one piece per round, with the board read again each time. The
 * partner pairs and the bishops are first searched breadth-first on a simulated board, then the
 * path found is clicked through, waiting after every step until the real board agrees. The waits
 * also finish when the game ends, so the loops test for that before they click on.
 */
#include "support/AssemblySolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
// Comparison is exact, without tolerance. The ordering, x first and then y, lets a whole vector of
// places serve as a std::map key, which both searches rely on to recognise boards they have seen.
struct TPlace
{
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const TPlace& o) const { return x == o.x && y == o.y; }
    bool operator<(const TPlace& o) const { return x != o.x ? x < o.x : y < o.y; }
};

// An element of the "assembly" answer.
struct TAssemblyElement
{
    int index = -1;
    int id = 0;
    int mutex = 0;
    float x = -1.0f; // a point where a click reaches it
    float y = -1.0f;
    TPlace at;       // where it stands (field units; the bishops: its cell)
    bool right = false;
    int state = 0;
    bool visible = false;
    // The id of another element, not its position in the vector; the same holds for the links.
    int partner = -1;
    std::vector<int> links;
    std::vector<TPlace> places;

    // The default click point of -1 counts as off screen, and so do x 1024 and y 768, because the
    // upper bounds are exclusive.
    bool OnScreen() const { return visible && x >= 0.0f && y >= 0.0f && x < 1024.0f && y < 768.0f; }
};

// A lone "-" stands for no places. "10:20+30:40" gives (10, 20) and (30, 40), and a point that
// does not split into exactly two numbers is left out.
std::vector<TPlace> PlacesOf(const std::string& text)
{
    std::vector<TPlace> places;
    if (text == "-")
        return places;
    for (const std::string& point : SplitAnswerField(text, '+'))
    {
        const std::vector<std::string> xy = SplitAnswerField(point, ':');
        if (xy.size() == 2)
            places.push_back({AnswerNumber(xy[0]), AnswerNumber(xy[1])});
    }
    return places;
}

std::vector<TAssemblyElement> Elements(const TSolverAnswer& answer)
{
    std::vector<TAssemblyElement> elements;
    for (int i = 0; i < answer.Int("count"); ++i)
    {
        const std::vector<std::string> row = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // A skipped row shifts the ones after it, so an element's position in the result can
        // differ from its row number.
        if (row.size() < 13)
            continue;
        TAssemblyElement e;
        e.index = std::atoi(row[0].c_str());
        e.id = std::atoi(row[1].c_str());
        e.mutex = std::atoi(row[2].c_str());
        e.x = AnswerNumber(row[3]);
        e.y = AnswerNumber(row[4]);
        e.at = {AnswerNumber(row[5]), AnswerNumber(row[6])};
        e.right = row[7] == "1";
        e.state = std::atoi(row[8].c_str());
        e.visible = row[9] == "1";
        e.partner = std::atoi(row[10].c_str());
        if (row[11] != "-")
            for (const std::string& link : SplitAnswerField(row[11], '+'))
                e.links.push_back(std::atoi(link.c_str()));
        e.places = PlacesOf(row[12]);
        elements.push_back(std::move(e));
    }
    return elements;
}

// Until nothing of the game moves or plays and it takes clicks (or it has ended).
bool Settled(IGameController& game, int played, std::string* why)
{
    const std::string step = "game " + std::to_string(played) + " at rest";
    if (game.WaitUntil(step, [&] { return GameEnded(game, played) || game.Ask("assembly").Int("busy") == 0; }))
        return true;
    *why = game.Failure(step);
    return false;
}

// True means either that the step was reached or that the game ended, so a caller with more clicks
// to make has to check GameEnded again. On failure the reason is written to why.
bool WaitFor(IGameController& game, int played, const std::string& step, const std::function<bool()>& done,
             std::string* why)
{
    if (game.WaitUntil(step, [&] { return GameEnded(game, played) || done(); }))
        return true;
    *why = game.Failure(step);
    return false;
}

// The pointer leads into the given vector, which must outlive it. With duplicate ids the first one
// is returned, and with an unknown id null.
const TAssemblyElement* ById(const std::vector<TAssemblyElement>& elements, int id)
{
    for (const TAssemblyElement& e : elements)
        if (e.id == id)
            return &e;
    return nullptr;
}

// Asks the game anew on every call, so it can be polled inside a wait. An id that is no longer
// present counts as not right.
bool IsRight(IGameController& game, int id)
{
    const std::vector<TAssemblyElement> now = Elements(game.Ask("assembly"));
    const TAssemblyElement* e = ById(now, id);
    return e && e->right;
}

// The swap games: a shown piece away from its place is clicked, then the shown piece that lies
// on a place of it not taken by a placed piece; the two change places. `also` tells when the
// game moved on without the piece coming right (a stage or level done).
bool SwapEachPieceHome(IGameController& game, const char* what, int rounds, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < rounds; ++round)
    {
        if (GameEnded(game, played))
            return true;
        // Positions read while pieces still move would not match any place exactly, so the answer
        // is taken only at rest.
        if (!Settled(game, played, why))
            return false;
        const TSolverAnswer answer = game.Ask("assembly");
        const std::vector<TAssemblyElement> elements = Elements(answer);
        const TAssemblyElement* away = nullptr;
        for (const TAssemblyElement& e : elements)
            if (!away && e.mutex == 100 && e.OnScreen() && !e.right)
                away = &e;
        if (!away)
        {
            // Every shown piece is placed: the game moves on by itself.
            const int level = answer.Int("level");
            // A busy game is enough here, because the Settled call of the next round waits for the
            // move to finish. This wait uses up a round as well.
            if (!WaitFor(game, played, std::string("the ") + what + " moving on", [&] {
                    const TSolverAnswer now = game.Ask("assembly");
                    return now.Int("level") != level || now.Int("busy") == 1;
                }, why))
                return false;
            continue;
        }
        const TAssemblyElement* there = nullptr;
        // Pieces that are already right are passed over, so a swap never undoes a placed one. If a
        // piece may stand at (10, 20) or (30, 40) and a right piece holds the first, the unplaced
        // piece at (30, 40) is chosen.
        for (const TPlace& place : away->places)
            for (const TAssemblyElement& e : elements)
                if (!there && &e != away && e.mutex == 100 && e.OnScreen() && e.at == place && !e.right)
                    there = &e;
        if (!there)
        {
            *why = std::string("no piece of the ") + what + " lies where piece " + std::to_string(away->id) + " belongs";
            return false;
        }
        const int id = away->id;
        const int level = answer.Int("level");
        game.Click(away->x, away->y);
        game.Click(there->x, there->y);
        // The piece is looked up by id in each new answer. A changed level ends the wait too,
        // since the piece may not exist there any more.
        if (!WaitFor(game, played, "piece " + std::to_string(id) + " of the " + what + " in its place", [&] {
                return IsRight(game, id) || game.Ask("assembly").Int("level") != level;
            }, why))
            return false;
    }
    *why = game.Failure(std::string("the end of the ") + what);
    return false;
}
} // namespace

// The 60 rounds are shared by the swaps and the waits between levels; running out of them is
// reported as a failure.
bool SolveFigure(IGameController& game, std::string* why)
{
    return SwapEachPieceHome(game, "figure", 60, why);
}

bool SolveTurnedPieces(IGameController& game, std::string* why)
{
    return SwapEachPieceHome(game, "rose", 30, why);
}

bool SolveLetters(IGameController& game, std::string* why)
{
    return SwapEachPieceHome(game, "words", 60, why);
}

// The partner pairs (type 249): a breadth-first search over the clicks, each click simulated as
// the game makes it (the element with its partner, then each element it names with its own;
// only pieces move), to a board with every piece on one of its places; then the clicks.
bool SolvePartnerPairs(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    if (!Settled(game, played, why))
        return false;
    // Indices into this vector are used throughout the search: entry i of a Board is the place of
    // elements[i]. The clicking later relies on new answers listing the elements in the same
    // order.
    const std::vector<TAssemblyElement> elements = Elements(game.Ask("assembly"));
    const size_t n = elements.size();
    std::map<int, size_t> byId;
    for (size_t i = 0; i < n; ++i)
        byId[elements[i].id] = i;
    // Gives -1 when no element carries the partner's id, which makes the exchange do nothing.
    auto partnerOf = [&](size_t i) -> long {
        const auto it = byId.find(elements[i].partner);
        return it == byId.end() ? -1 : static_cast<long>(it->second);
    };
    using Board = std::vector<TPlace>;
    auto click = [&](const Board& board, size_t c) {
        Board targets = board;
        // Reads from the board before the click and writes to targets, so exchanges within one
        // click do not build on each other. If a at (1, 0) is exchanged with b at (2, 0) and then
        // with d at (3, 0), a ends at (3, 0), while b and d both get (1, 0).
        auto exchange = [&](size_t a, long b) {
            if (b < 0)
                return;
            targets[a] = board[static_cast<size_t>(b)];
            targets[static_cast<size_t>(b)] = board[a];
        };
        exchange(c, partnerOf(c));
        for (int id : elements[c].links)
            if (const auto it = byId.find(id); it != byId.end())
                exchange(it->second, partnerOf(it->second));
        Board next = board;
        // Elements that are not pieces take part in exchanges but keep their own place, so only
        // entries with mutex 100 are copied over.
        for (size_t i = 0; i < n; ++i)
            if (elements[i].mutex == 100)
                next[i] = targets[i];
        return next;
    };
    // A piece with an empty list of places can never satisfy this, and the search then ends
    // without a goal.
    auto solved = [&](const Board& board) {
        for (size_t i = 0; i < n; ++i)
            if (elements[i].mutex == 100 &&
                std::find(elements[i].places.begin(), elements[i].places.end(), board[i]) == elements[i].places.end())
                return false;
        return true;
    };
    Board start;
    for (const TAssemblyElement& e : elements)
        start.push_back(e.at);
    // Maps each board to the one before it and the element clicked to get there, and doubles as
    // the set of visited boards. The start maps to itself with n, which is no valid element; the
    // walk back stops before using it.
    std::map<Board, std::pair<Board, size_t>> from;
    std::deque<Board> queue{start};
    from[start] = {start, n};
    Board goal;
    bool found = solved(start);
    if (found)
        goal = start;
    // The limit on stored boards bounds time and memory when no solution is near; reaching it is
    // reported like an exhausted search.
    while (!found && !queue.empty() && from.size() < 20000)
    {
        const Board board = queue.front();
        queue.pop_front();
        for (size_t c = 0; c < n && !found; ++c)
        {
            // Whether an element can be clicked is judged once, from the first answer, and assumed
            // to hold for the whole sequence.
            if (!elements[c].OnScreen() || elements[c].mutex == 0)
                continue;
            const Board next = click(board, c);
            if (from.count(next))
                continue;
            from[next] = {board, c};
            // Testing a board when it is first made, rather than when it leaves the queue, still
            // gives a shortest sequence, because boards are made in order of their number of
            // clicks.
            if (solved(next))
            {
                found = true;
                goal = next;
            }
            queue.push_back(next);
        }
    }
    if (!found)
    {
        *why = "no clicks bring every die of game " + std::to_string(played) + " to its place";
        return false;
    }
    std::vector<std::pair<size_t, Board>> clicks;
    // Walks from the goal back to the start, so the steps come out last first. With start S, click
    // 3 to A and click 1 to goal G, the list is (1, G), (3, A) until it is reversed. It stays
    // empty if the start is already solved.
    for (Board at = goal; !(at == start); at = from[at].first)
        clicks.emplace_back(from[at].second, at);
    std::reverse(clicks.begin(), clicks.end());
    for (const auto& step : clicks)
    {
        const size_t c = step.first;
        const Board& after = step.second;
        if (GameEnded(game, played))
            return true;
        // The element's click point now: the clicks before moved the pieces.
        const std::vector<TAssemblyElement> now = Elements(game.Ask("assembly"));
        if (c >= now.size())
            break;
        game.Click(now[c].x, now[c].y);
        if (!WaitFor(game, played, "the exchange of element " + std::to_string(now[c].id), [&] {
                const TSolverAnswer answer = game.Ask("assembly");
                const std::vector<TAssemblyElement> moved = Elements(answer);
                // The next click was planned for exactly this board, so every element must stand
                // where the simulation put it and the game must be at rest.
                if (answer.Int("busy") != 0 || moved.size() != after.size())
                    return false;
                for (size_t i = 0; i < moved.size(); ++i)
                    if (!(moved[i].at == after[i]))
                        return false;
                return true;
            }, why))
            return false;
    }
    // The condition is never true, so only the end of the game finishes this wait successfully.
    return WaitFor(game, played, "the end of the partner pairs", [] { return false; }, why);
}

// The bishops (type 128): a breadth-first search over the moves (a piece to a cell it reaches
// over free cells along a diagonal) to every piece on one of its cells; then each move as a
// release on the piece and a release on the cell.
bool SolveBishops(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    if (!Settled(game, played, why))
        return false;
    const TSolverAnswer answer = game.Ask("assembly");
    const std::vector<TAssemblyElement> elements = Elements(answer);
    // The fields are the left and top of the grid, its columns and rows, then the width and height
    // of a cell.
    const std::vector<std::string> grid = SplitAnswerField(answer.Text("grid"), ',');
    if (grid.size() < 6)
    {
        *why = "the bishops' answer has no grid";
        return false;
    }
    const float ox = AnswerNumber(grid[0]);
    const float oy = AnswerNumber(grid[1]);
    const int columns = std::atoi(grid[2].c_str());
    const int rows = std::atoi(grid[3].c_str());
    const float cw = AnswerNumber(grid[4]);
    const float ch = AnswerNumber(grid[5]);
    // Holds positions in elements. From here a Board has one entry per movable piece, so entry k
    // belongs to elements[pieces[k]] and not to elements[k].
    std::vector<size_t> pieces;
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].mutex != 0 && elements[i].mutex != 1000)
            pieces.push_back(i);
    using Board = std::vector<TPlace>;
    // Follows the four diagonals until the edge or the first occupied cell, which is itself not
    // reachable. On a 4 by 4 grid with pieces at (1, 1) and (2, 2), the first one reaches (2, 0),
    // (0, 2) and (0, 0).
    auto reach = [&](const Board& board, size_t p) {
        std::vector<TPlace> cells;
        const int i0 = static_cast<int>(board[p].x);
        const int j0 = static_cast<int>(board[p].y);
        for (const int di : {1, -1})
            for (const int dj : {1, -1})
                for (int k = 1;; ++k)
                {
                    const int i = i0 + di * k;
                    const int j = j0 + dj * k;
                    if (i < 0 || j < 0 || i >= columns || j >= rows)
                        break;
                    const TPlace cell{static_cast<float>(i), static_cast<float>(j)};
                    if (std::find(board.begin(), board.end(), cell) != board.end())
                        break;
                    cells.push_back(cell);
                }
        return cells;
    };
    auto solved = [&](const Board& board) {
        for (size_t k = 0; k < pieces.size(); ++k)
        {
            const std::vector<TPlace>& places = elements[pieces[k]].places;
            if (std::find(places.begin(), places.end(), board[k]) == places.end())
                return false;
        }
        return true;
    };
    Board start;
    for (size_t p : pieces)
        start.push_back(elements[p].at);
    // Each board is stored with its predecessor and the move made, as piece number and target
    // cell. The start's own entry holds a dummy move that is never replayed.
    std::map<Board, std::pair<Board, std::pair<size_t, TPlace>>> from;
    std::deque<Board> queue{start};
    from[start] = {start, {0, {}}};
    Board goal = start;
    bool found = solved(start);
    while (!found && !queue.empty() && from.size() < 50000)
    {
        const Board board = queue.front();
        queue.pop_front();
        for (size_t k = 0; k < pieces.size() && !found; ++k)
            for (const TPlace& cell : reach(board, k))
            {
                Board next = board;
                next[k] = cell;
                if (from.count(next))
                    continue;
                from[next] = {board, {k, cell}};
                if (solved(next))
                {
                    found = true;
                    goal = next;
                    // Leaves only the loop over cells; the found flag ends the two loops around
                    // it.
                    break;
                }
                queue.push_back(next);
            }
    }
    if (!found)
    {
        *why = "no moves bring every bishop of game " + std::to_string(played) + " to its cell";
        return false;
    }
    std::vector<std::pair<size_t, TPlace>> moves;
    for (Board at = goal; !(at == start); at = from[at].first)
        moves.push_back(from[at].second);
    std::reverse(moves.begin(), moves.end());
    for (const auto& move : moves)
    {
        const size_t k = move.first;
        const TPlace cell = move.second;
        if (GameEnded(game, played))
            return true;
        // The click point is read again because earlier moves may have changed it.
        const std::vector<TAssemblyElement> now = Elements(game.Ask("assembly"));
        const TAssemblyElement& piece = now[pieces[k]];
        const int id = piece.id;
        game.Click(piece.x, piece.y);
        // The second click is held back until the game lists target cells, which shows that it has
        // taken the piece as selected.
        if (!WaitFor(game, played, "the cells bishop " + std::to_string(id) + " reaches shown",
                     [&] { return game.Ask("assembly").Text("targets") != "-"; }, why))
            return false;
        // Aims at the middle of the cell: with a left edge of 100 and cells 60 wide, column 2
        // gives x = 100 + 2.5 * 60 = 250.
        game.Click(ox + (cell.x + 0.5f) * cw, oy + (cell.y + 0.5f) * ch);
        if (!WaitFor(game, played, "bishop " + std::to_string(id) + " on its new cell", [&] {
                const std::vector<TAssemblyElement> after = Elements(game.Ask("assembly"));
                const TAssemblyElement* e = ById(after, id);
                // Being on the cell is not enough; the game must also be at rest before the next
                // piece is clicked.
                return e && e->at == cell && game.Ask("assembly").Int("busy") == 0;
            }, why))
            return false;
    }
    return WaitFor(game, played, "the end of the bishops", [] { return false; }, why);
}
