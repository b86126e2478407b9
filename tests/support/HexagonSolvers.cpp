/*
 * Plays the hexagon duel by turns: a fresh board is read through the hook, a move is searched on
 * plain owner lists, and the move is clicked as origin and then target. The search looks at the
 * player's move, the computer's highest-scoring answers and the player's best follow-up, and it
 * never touches the game. Control alternates between waiting for a turn or dialog and acting on a
 * new read, because the state can change between the two. The played number taken at the start is
 * what each wait uses to notice that the game has ended.
 */
#include "support/HexagonSolvers.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace hexagon_solver {
namespace {

constexpr int kPlayer = 1;
constexpr int kComputer = 2;
constexpr int kPlayerTurn = 0;
constexpr int kWon = 7;

bool Has(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

using TOwners = std::vector<int>;

int Count(const TOwners& owners, int side)
{
    return static_cast<int>(std::count(owners.begin(), owners.end(), side));
}

// Lists (origin, target) pairs onto empty cells, with an origin's near targets before its far
// ones. The order matters because later searches keep the first of equal moves.
std::vector<std::pair<int, int>> Moves(const TBoard& links, const TOwners& owners, int side)
{
    std::vector<std::pair<int, int>> moves;
    for (size_t i = 0; i < owners.size(); ++i) {
        if (owners[i] != side)
            continue;
        for (const std::vector<int>* list : {&links.near[i], &links.far[i]})
            for (int k : *list)
                if (owners[static_cast<size_t>(k)] == 0)
                    moves.push_back({static_cast<int>(i), k});
    }
    return moves;
}

std::vector<std::pair<int, int>> Moves(const TBoard& board, int side)
{
    return Moves(board, board.owners, side);
}

// The player's lead, the win worth far more than any count.
int Value(const TOwners& owners)
{
    const int player = Count(owners, kPlayer);
    const int computer = Count(owners, kComputer);
    // A board is over when no cell is empty or one side has no piece. A full board with equal
    // counts is valued as lost: 5 against 5 gives -1000, while 6 against 4 gives 1002. Unfinished
    // boards therefore have to stay strictly between -1000 and 1000, which BestPlayerMove relies
    // on.
    const bool over = Count(owners, 0) == 0 || player == 0 || computer == 0;
    if (over)
        return player > computer ? 1000 + player - computer : -1000 + player - computer;
    return player - computer;
}

// Takes the owners by value, so the caller's board stays as it was and many moves can be tried
// from it.
TOwners PlayedOwners(const TBoard& links, TOwners owners, int side, int from, int to)
{
    // A target outside the near list is a jump, which empties its origin; a near target is a copy
    // and leaves the origin owned. With two pieces turned, a copy raises the side's lead by 5 and
    // a jump by 4.
    if (!Has(links.near[static_cast<size_t>(from)], to))
        owners[static_cast<size_t>(from)] = 0;
    owners[static_cast<size_t>(to)] = side;
    const int other = side == kPlayer ? kComputer : kPlayer;
    for (int n : links.near[static_cast<size_t>(to)])
        if (owners[static_cast<size_t>(n)] == other)
            owners[static_cast<size_t>(n)] = side;
    return owners;
}

std::vector<std::pair<int, int>> Answers(const TBoard& links, const TOwners& owners)
{
    std::vector<std::pair<int, int>> best;
    int top = INT_MIN;
    for (const auto& [from, to] : Moves(links, owners, kComputer)) {
        int score = Has(links.near[static_cast<size_t>(from)], to) ? 1 : 0;
        for (int n : links.near[static_cast<size_t>(to)])
            score += owners[static_cast<size_t>(n)] == kPlayer ? 1 : 0;
        // A higher score drops the pairs gathered so far, then the equality test below adds the
        // new one. Scores 2, 3, 3 leave the last two pairs. Without a move for the computer the
        // list stays empty.
        if (score > top) {
            top = score;
            best.clear();
        }
        if (score == top)
            best.push_back({from, to});
    }
    return best;
}

// The player's best lead one move ahead (the computer's answer not looked at).
int BestLeadNow(const TBoard& links, const TOwners& owners)
{
    const std::vector<std::pair<int, int>> moves = Moves(links, owners, kPlayer);
    // With no move to make, the board counts as it stands; otherwise INT_MIN would be returned and
    // look like the worst loss.
    if (moves.empty())
        return Value(owners);
    int best = INT_MIN;
    for (const auto& [from, to] : moves)
        best = std::max(best, Value(PlayedOwners(links, owners, kPlayer, from, to)));
    return best;
}

struct TCell
{
    float x = 0.0f;
    float y = 0.0f;
};

struct TRead
{
    int state = -1;
    int selected = -1;
    bool loseDialog = false;
    bool winDialog = false;
    std::vector<TCell> cells;
    std::vector<int> highlights;
    TBoard board;
};

std::vector<int> Indexes(const std::string& text)
{
    std::vector<int> out;
    // A lone dash means no cells. Passed on to atoi it would become 0 and name the first cell as a
    // neighbour.
    if (text == "-")
        return out;
    for (const std::string& piece : SplitAnswerField(text, '+'))
        out.push_back(std::atoi(piece.c_str()));
    return out;
}

TRead Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("board");
    TRead read;
    // Zero is the player's turn and also a valid cell index, so an absent state or selection is
    // kept as -1.
    read.state = answer.Has("state") ? answer.Int("state") : -1;
    read.selected = answer.Has("selected") ? answer.Int("selected") : -1;
    read.loseDialog = answer.Int("lose_dialog") == 1;
    read.winDialog = answer.Int("win_dialog") == 1;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("c", i)), ',');
        if (f.size() < 6)
            continue;
        // Position, owner, highlight and both link lists are added together, so one index
        // addresses the same cell in all of them.
        read.cells.push_back({AnswerNumber(f[0]), AnswerNumber(f[1])});
        read.board.owners.push_back(std::atoi(f[2].c_str()));
        read.highlights.push_back(std::atoi(f[3].c_str()));
        read.board.near.push_back(Indexes(f[4]));
        read.board.far.push_back(Indexes(f[5]));
    }
    return read;
}

// OK of a dialog of the play screen, when it takes a click now.
bool CloseDialog(IGameController& game, const std::string& name)
{
    const TSolverAnswer at = game.Ask("control", name + "/button_ok");
    // Clicks only when the hook reports that the button can be hit; on false the caller lets the
    // game settle and tries again on a later pass.
    if (at.Int("hit") != 1)
        return false;
    game.Click(static_cast<float>(at.Int("sx")), static_cast<float>(at.Int("sy")));
    return true;
}

} // namespace

TBoard Played(TBoard board, int side, int from, int to)
{
    board.owners = PlayedOwners(board, board.owners, side, from, to);
    return board;
}

std::vector<std::pair<int, int>> ComputerAnswers(const TBoard& board)
{
    return Answers(board, board.owners);
}

std::pair<int, int> BestPlayerMove(const TBoard& board)
{
    std::pair<int, int> chosen{-1, -1};
    int top = INT_MIN;
    for (const auto& [from, to] : Moves(board, kPlayer)) {
        const TOwners after = PlayedOwners(board, board.owners, kPlayer, from, to);
        int worst = Value(after);
        // A finished board gets no answer, so its value stands. If the computer has no move, the
        // lead right after the player's move stands too.
        if (worst > -1000 && worst < 1000) {
            const std::vector<std::pair<int, int>> answers = Answers(board, after);
            if (!answers.empty()) {
                // Starts afresh so that only the boards after an answer count. If the lead is 5
                // now and the lowest outcome over the answers is 8, the minimum must be 8, not 5.
                worst = INT_MAX;
                for (const auto& [cf, ct] : answers) {
                    const TOwners answered = PlayedOwners(board, after, kComputer, cf, ct);
                    const int now = Value(answered);
                    worst = std::min(worst, now > -1000 && now < 1000 ? BestLeadNow(board, answered) : now);
                }
            }
        }
        // A copy keeps a piece more on the board: among equals it comes first.
        const int value = worst * 2 + (Has(board.near[static_cast<size_t>(from)], to) ? 1 : 0);
        // Doubling leaves room for the copy's extra point without letting it outweigh a real lead:
        // a copy worth 4 gives 9, a jump worth 4 gives 8, a jump worth 5 gives 10. The strict
        // comparison keeps the first of equal moves.
        if (value > top) {
            top = value;
            chosen = {from, to};
        }
    }
    return chosen;
}

} // namespace hexagon_solver
namespace hexagon_solver {

bool PlayMove(IGameController& game, int played, bool* ended, std::string* why)
{
    *ended = false;
    const TRead now = Read(game);
    const std::pair<int, int> move = BestPlayerMove(now.board);
    const int from = move.first;
    const int to = move.second;
    // Must come before any cell is indexed, since no move is given as -1. True here means nothing
    // failed, not that a move was made.
    if (from < 0 || now.state != kPlayerTurn)
        return true;
    // A piece that is already selected is not clicked again; only the target click remains.
    if (now.selected != from) {
        const TCell& origin = now.cells[static_cast<size_t>(from)];
        game.Click(origin.x, origin.y);
        if (!WaitFor(game, "the hexagon piece " + std::to_string(from) + " selected", [&] {
                const TRead later = Read(game);
                return GameEnded(game, played) || later.selected == from || later.state != kPlayerTurn;
            }, why))
            return false;
        *ended = GameEnded(game, played);
        // The wait above also ends when the turn passes, so the state is read again before the
        // target is clicked.
        if (*ended || Read(game).state != kPlayerTurn)
            return true;
    }
    const TCell& target = now.cells[static_cast<size_t>(to)];
    game.Click(target.x, target.y);
    // The move counts as taken once the state leaves the player's turn; the board itself is not
    // compared.
    if (!WaitFor(game, "the hexagon move onto cell " + std::to_string(to), [&] {
            return GameEnded(game, played) || Read(game).state != kPlayerTurn;
        }, why))
        return false;
    *ended = GameEnded(game, played);
    return true;
}

bool WaitForPlayersTurn(IGameController& game, int played, std::string* why)
{
    return WaitFor(game, "the hexagon duel's turn for the player or its dialog", [&] {
        if (GameEnded(game, played))
            return true;
        const TRead now = Read(game);
        // A turn on which the player has no move does not end the wait. The won state and the
        // dialogs do, so callers must check which case they got.
        return now.loseDialog || now.winDialog || now.state == kWon || (now.state == kPlayerTurn && !Moves(now.board, kPlayer).empty());
    }, why);
}

} // namespace hexagon_solver

bool PlayHexagonMove(IGameController& game, bool* ended, std::string* why)
{
    using namespace hexagon_solver;
    const int played = game.State().Int("played");
    if (!WaitForPlayersTurn(game, played, why))
        return false;
    *ended = GameEnded(game, played);
    const TRead now = Read(game);
    // Dialogs are left open here: they give false with a reason, while an ended game gives true.
    if (*ended || now.loseDialog || now.winDialog || now.state != kPlayerTurn) {
        *why = game.Failure("the hexagon duel's turn for the player");
        return *ended;
    }
    return PlayMove(game, played, ended, why);
}

// The hexagon duel (type 76): on the player's turn, the move that leaves the player furthest
// ahead after the computer's greedy answer and the player's best next move is clicked, origin
// then target. A lost board's dialog is closed (the board starts again) and played once more;
// the win dialog is closed by its OK, which wins.
bool SolveHexagonDuel(IGameController& game, std::string* why)
{
    using namespace hexagon_solver;
    const int played = game.State().Int("played");
    // The limit counts passes, so closing a dialog or settling uses one up just as a move does.
    for (int turn = 0; turn < 400; ++turn) {
        if (!WaitForPlayersTurn(game, played, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TRead now = Read(game);
        if (now.winDialog || now.loseDialog) {
            if (!CloseDialog(game, now.winDialog ? "MinigameHexagonWinDialog" : "MinigameHexagonLoseDialog"))
                game.Settle();
            continue;
        }
        // Reached, for example, in the won state before its dialog shows; the next pass waits and
        // reads again.
        if (now.state != kPlayerTurn) {
            game.Settle();
            continue;
        }
        bool ended = false;
        if (!PlayMove(game, played, &ended, why))
            return false;
        if (ended)
            return true;
    }
    *why = game.Failure("the end of the hexagon duel within 400 moves");
    return false;
}
