/*
 * Wins a reversi game by exhaustive search over a copy of the board. Read turns the hook's answer
 * into a list of cells and a string with one letter per cell, and TReversiModel searches from that
 * string without touching the game. Because the computer's reply is predictable, only the player's
 * choices branch. PlayReversiMove makes one searched move and waits for the stone to appear;
 * SolveReversi repeats it until the game ends. A cell's index means the same in the cells, the
 * string and the model, and everything depends on that.
 */
#include "support/BoardSolvers.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace board_solvers {
namespace {

constexpr int kPlayer = 1;
constexpr int kComputer = 10;
constexpr int kPhasePlayer = 0;
constexpr int kPhaseWait = 5;
// The search gives up beyond this many positions.
constexpr long kSearchLimit = 2000000;

struct TCell
{
    int column = 0;
    int row = 0;
    float x = 0.0f;
    float y = 0.0f;
};

struct TReversiBoard
{
    int phase = -1;
    int started = 0;
    std::vector<TCell> cells;
    // 1, 10 or 0 per cell (move hints are empty cells).
    std::string stones;
};

// A cell and its letter are added together, and a short entry adds neither, so the two lists stay
// aligned. A missing phase becomes -1, which matches no phase waited for here.
TReversiBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("board");
    TReversiBoard board;
    board.phase = answer.Has("phase") ? answer.Int("phase") : -1;
    board.started = answer.Int("started");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("c", i)), ',');
        if (f.size() < 5)
            continue;
        board.cells.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), AnswerNumber(f[2]), AnswerNumber(f[3])});
        const int state = std::atoi(f[4].c_str());
        board.stones += state == kPlayer ? 'P' : state == kComputer ? 'C' : '.';
    }
    return board;
}

// The game's rules on a copy of its board: lines walked in its order of directions, the
// computer's answer the last legal move in cell order.
class TReversiModel
{
public:
    explicit TReversiModel(const std::vector<TCell>& cells) : m_Cells(cells)
    {
        for (size_t i = 0; i < cells.size(); ++i)
            m_At[{cells[i].column, cells[i].row}] = static_cast<int>(i);
    }

    // Maps each empty cell where side may play to the stones that move turns. It walks outwards
    // from every stone of side, gathering the other side's stones until an empty cell closes the
    // line. In a row reading PCC. with indexes 0 to 3, P gets move 3 turning 1 and 2. Several
    // lines ending at one cell merge in its set, and the map's order by cell index is what lets
    // Wins find the last legal move.
    std::map<int, std::set<int>> Moves(const std::string& stones, char side) const
    {
        static const int kDirections[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
        const char other = side == 'P' ? 'C' : 'P';
        std::map<int, std::set<int>> moves;
        for (size_t from = 0; from < stones.size(); ++from) {
            if (stones[from] != side)
                continue;
            for (const auto& d : kDirections) {
                std::vector<int> pending;
                int column = m_Cells[from].column;
                int row = m_Cells[from].row;
                for (;;) {
                    column += d[0];
                    row += d[1];
                    const auto next = m_At.find({column, row});
                    // Running off the board gives no move, whatever was gathered.
                    if (next == m_At.end())
                        break;
                    const char s = stones[static_cast<size_t>(next->second)];
                    if (s == side) {
                        // A stone of the same side starts the line afresh: in PCPC. only the
                        // second C is turned.
                        pending.clear();
                    } else if (s == other) {
                        pending.push_back(next->second);
                    } else {
                        if (!pending.empty())
                            moves[next->second].insert(pending.begin(), pending.end());
                        break;
                    }
                }
            }
        }
        return moves;
    }

    static std::string Play(std::string stones, int cell, const std::set<int>& turned, char side)
    {
        // The string is a copy, so the caller's position survives for trying its other moves.
        stones[static_cast<size_t>(cell)] = side;
        for (int t : turned)
            stones[static_cast<size_t>(t)] = side;
        return stones;
    }

    static int Count(const std::string& stones, char side)
    {
        int n = 0;
        for (char s : stones)
            n += s == side ? 1 : 0;
        return n;
    }

    // With the player to move: true when some line of the player's moves wins against the
    // computer's answers. `first` gets the first move of that line.
    bool Wins(const std::string& stones, int* first)
    {
        // Every call counts, including those answered from memory. Past the limit each further
        // call returns false at once, so the search unwinds quickly and false then means only that
        // no win was found.
        if (++m_Searched > kSearchLimit)
            return false;
        // The memory holds only whether a position wins, not by which move, so a caller asking for
        // the move has to search.
        if (const auto known = m_Known.find(stones); known != m_Known.end() && !first)
            return known->second;
        const std::map<int, std::set<int>> moves = Moves(stones, 'P');
        bool wins = false;
        // A player without a move ends the line here, and the stones decide. A tie counts as a
        // win.
        if (moves.empty())
            wins = Count(stones, 'P') >= Count(stones, 'C');
        // The moves that turn the most first.
        std::vector<std::pair<int, int>> order;
        // Sizes are negated so that an ascending sort puts the largest first: moves turning 3 and
        // 1 stones sort as -3 and -1. Equal sizes go by lower cell index.
        for (const auto& [cell, turned] : moves)
            order.push_back({-static_cast<int>(turned.size()), cell});
        std::sort(order.begin(), order.end());
        for (const auto& [weight, cell] : order) {
            if (wins)
                break;
            const std::string after = Play(stones, cell, moves.at(cell), 'P');
            const std::map<int, std::set<int>> answers = Moves(after, 'C');
            bool line = false;
            // After a pass the player moves again from the same position, provided they are not
            // behind. Otherwise the last entry of the map is the computer's reply.
            if (answers.empty())
                // The computer passes; behind at that moment the game is lost at once.
                line = Count(after, 'P') >= Count(after, 'C') && Wins(after, nullptr);
            else
                line = Wins(Play(after, answers.rbegin()->first, answers.rbegin()->second, 'C'), nullptr);
            if (line) {
                wins = true;
                if (first)
                    *first = cell;
            }
        }
        m_Known[stones] = wins;
        return wins;
    }

    long Searched() const { return m_Searched; }

private:
    std::vector<TCell> m_Cells;
    std::map<std::pair<int, int>, int> m_At;
    std::unordered_map<std::string, bool> m_Known;
    long m_Searched = 0;
};

} // namespace
} // namespace board_solvers

// Makes one move for the player. True with ended set means the game was already over and nothing
// was clicked; true without it means the move was clicked and the wait after it succeeded.
bool PlayReversiMove(IGameController& game, bool* ended, std::string* why)
{
    using namespace board_solvers;
    const int played = game.State().Int("played");
    *ended = false;
    if (!WaitFor(game, "reversi's turn for the player", [&] {
            const TReversiBoard now = Read(game);
            return GameEnded(game, played) || (now.started == 1 && now.phase == kPhasePlayer);
        }, why))
        return false;
    if (GameEnded(game, played)) {
        *ended = true;
        return true;
    }
    const TReversiBoard board = Read(game);
    // Built anew for each move, so the search limit and the remembered positions apply to this one
    // position.
    TReversiModel model(board.cells);
    int cell = -1;
    // A win can be reported without a first move when the player has none to make; cell then stays
    // -1 and there is nothing to click.
    if (!model.Wins(board.stones, &cell) || cell < 0) {
        *why = game.Failure("a winning line of reversi from " + board.stones + " (" + std::to_string(model.Searched()) +
                            " positions searched)");
        return false;
    }
    const TCell& at = board.cells[static_cast<size_t>(cell)];
    game.Click(at.x, at.y);
    // The size test guards the index in case a later answer lists fewer cells.
    return WaitFor(game, "the player's stone on reversi cell " + std::to_string(at.column) + "," + std::to_string(at.row), [&] {
        const TReversiBoard now = Read(game);
        return GameEnded(game, played) || (now.stones.size() > static_cast<size_t>(cell) && now.stones[static_cast<size_t>(cell)] != '.');
    }, why);
}

// Reversi (type 214): the computer answers every move with its last legal move in cell order,
// so the whole game is searched from each position the player faces, and the first move of a
// winning line is clicked; then the computer's second is waited out.
bool SolveReversi(IGameController& game, std::string* why)
{
    using namespace board_solvers;
    const int played = game.State().Int("played");
    for (int move = 0; move < 64; ++move) {
        bool ended = false;
        if (!PlayReversiMove(game, &ended, why))
            return false;
        if (ended)
            return true;
        if (!WaitFor(game, "the computer's answer", [&] { return GameEnded(game, played) || Read(game).phase != kPhaseWait; }, why))
            return false;
    }
    *why = game.Failure("the end of reversi within 64 moves");
    return false;
}
