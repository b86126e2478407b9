/*
 * Plays a match-3 board in a repeated cycle: wait until the board rests, parse its cells, pick the
 * best-scoring swap, click its two cells and watch until the board reacts. Each cycle plans from a
 * fresh answer of the hook, so a move does not rest on what the last one expected. The number of
 * the played game, taken once at the start, lets the waits end when that game is won, finished or
 * replaced. When no swap makes a line, the play waits for a changed layout instead of clicking.
 */
#include "support/Match3HelperSolvers.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace
{
struct TCell
{
    // Stays -1 for a cell whose field did not parse; the line search and the choice of a swap both
    // pass over such cells.
    int kind = -1;
    int layers = 0;
    float x = 0.0f;
    float y = 0.0f;
};

std::vector<TCell> Cells(const TSolverAnswer& board)
{
    // A negative count is raised to 0 first, as the cast to size_t would turn it into a huge size.
    std::vector<TCell> cells(static_cast<size_t>(std::max(0, board.Int("count"))));
    for (size_t i = 0; i < cells.size(); ++i) {
        std::istringstream in(board.Text(AnswerKey("c", i)));
        std::vector<std::string> parts;
        for (std::string part; std::getline(in, part, ',');)
            parts.push_back(part);
        // A field counts only with exactly five parts, of which the first is not read; otherwise
        // the cell keeps its defaults, so the other cells keep their indices.
        if (parts.size() == 5)
            cells[i] = {std::atoi(parts[1].c_str()), std::atoi(parts[2].c_str()), static_cast<float>(std::atof(parts[3].c_str())),
                        static_cast<float>(std::atof(parts[4].c_str()))};
    }
    return cells;
}

// The cells in lines of three or more on the board of kinds (w x h), -1 never in one.
std::vector<bool> Lines(const std::vector<int>& kinds, int w, int h)
{
    // Windows of three may overlap: a row starting 2 2 2 2 matches at c = 0 and at c = 1, and
    // together they mark columns 0 to 3 once each.
    std::vector<bool> in(kinds.size(), false);
    const auto at = [&](int c, int r) { return kinds[static_cast<size_t>(c + r * w)]; };
    for (int r = 0; r < h; ++r)
        for (int c = 0; c + 2 < w; ++c)
            if (at(c, r) >= 0 && at(c, r) == at(c + 1, r) && at(c, r) == at(c + 2, r))
                for (int k = 0; k < 3; ++k)
                    in[static_cast<size_t>(c + k + r * w)] = true;
    for (int c = 0; c < w; ++c)
        for (int r = 0; r + 2 < h; ++r)
            if (at(c, r) >= 0 && at(c, r) == at(c, r + 1) && at(c, r) == at(c, r + 2))
                for (int k = 0; k < 3; ++k)
                    in[static_cast<size_t>(c + (r + k) * w)] = true;
    return in;
}

// The swap that makes a line, the one over the most layered cells first; false when none.
bool ChooseMove(const std::vector<TCell>& cells, int w, int h, int* a, int* b)
{
    // Lines indexes by c + r * w without checks, so the list has to hold exactly w * h cells.
    if (w <= 0 || h <= 0 || cells.size() != static_cast<size_t>(w * h))
        return false;
    std::vector<int> kinds;
    for (const TCell& cell : cells)
        kinds.push_back(cell.kind);
    int best = -1;
    // Each pair is tried once, from its left or upper cell. With w = 5, cell 4 gets no right
    // partner because 4 % 5 + 1 is not below 5, so a swap cannot wrap into the next row.
    for (int i = 0; i < w * h; ++i)
        for (const int j : {i % w + 1 < w ? i + 1 : -1, i + w < w * h ? i + w : -1}) {
            if (j < 0 || kinds[static_cast<size_t>(i)] < 0 || kinds[static_cast<size_t>(j)] < 0 ||
                kinds[static_cast<size_t>(i)] == kinds[static_cast<size_t>(j)])
                continue;
            std::swap(kinds[static_cast<size_t>(i)], kinds[static_cast<size_t>(j)]);
            const std::vector<bool> in = Lines(kinds, w, h);
            // Undone before scoring, so that the next pair is tried on the real board.
            std::swap(kinds[static_cast<size_t>(i)], kinds[static_cast<size_t>(j)]);
            // Stays -1 when the swap makes no line. Layers are taken from the place, not from the
            // moved chip: a line of three over one layered cell scores 10 + 1 + 1 = 12 and beats a
            // bare line of five with 5.
            int score = -1;
            for (size_t k = 0; k < in.size(); ++k)
                if (in[k])
                    score = std::max(score, 0) + (cells[k].layers > 0 ? 10 : 1);
            // Strictly greater, so the first of equal swaps is kept; a and b stay untouched when
            // no swap scores.
            if (score > best) {
                best = score;
                *a = i;
                *b = j;
            }
        }
    return best > 0;
}

// Tries of a swap's two clicks, and looks at the board after each.
constexpr int kSwapAttempts = 4;
// With four attempts a swap gets up to 160 looks before it fails.
constexpr int kLooksPerSwap = 40;

bool Left(IGameController& game, int played)
{
    const TSolverAnswer state = game.State();
    return state.Int("played") != played || state.Int("won") == 1 || state.Int("finished") == 1;
}
} // namespace

bool PlayMatch3HelperUntil(IGameController& game, std::string* why, const std::function<bool(const TSolverAnswer&)>& enough)
{
    const int played = game.State().Int("played");
    for (int move = 0; move < 300; ++move) {
        TSolverAnswer board;
        const std::string step = "the helper board at rest (move " + std::to_string(move + 1) + ")";
        if (!game.WaitUntil(step, [&] {
                if (Left(game, played))
                    return true;
                // Kept outside the wait, so the answer that ended it is the one the move is
                // planned from.
                board = game.Ask("match3helper");
                return board.Int("solved") == 1 || (enough && enough(board)) || board.Int("ready") == 1;
            })) {
            *why = game.Failure(step) + " (board: phase=" + board.Text("phase") + " ready=" + board.Text("ready") + ")";
            return false;
        }
        // The wait also succeeds when the game was left, and then the board may be empty or old;
        // this has to be settled before its cells are used.
        if (Left(game, played) || board.Int("solved") == 1 || (enough && enough(board)))
            return true;
        const std::vector<TCell> cells = Cells(board);
        int a = -1;
        int b = -1;
        if (!ChooseMove(cells, board.Int("w"), board.Int("h"), &a, &b)) {
            // No move: the board draws its chips anew once its hint finds none.
            const std::string redrawn = "the helper board redrawn without a move";
            // The text of the first three cells serves as the mark of the layout: a difference in
            // it counts as a redraw.
            const std::string before = board.Text("c0") + board.Text("c1") + board.Text("c2");
            if (!game.WaitUntil(redrawn, [&] {
                    const TSolverAnswer now = game.Ask("match3helper");
                    return Left(game, played) || now.Text("c0") + now.Text("c1") + now.Text("c2") != before;
                })) {
                *why = game.Failure(redrawn);
                return false;
            }
            continue;
        }
        // The two clicks, again while the board neither swaps nor changes: a click the program
        // did not take (a slow frame) is not waited on for ever.
        const std::string swapped = "the swap of cells " + std::to_string(a) + " and " + std::to_string(b);
        const std::string shown = board.Text(AnswerKey("c", a)) + board.Text(AnswerKey("c", b));
        bool taken = false;
        for (int attempt = 0; attempt < kSwapAttempts && !taken; ++attempt) {
            game.Click(cells[static_cast<size_t>(a)].x, cells[static_cast<size_t>(a)].y);
            game.Click(cells[static_cast<size_t>(b)].x, cells[static_cast<size_t>(b)].y);
            for (int look = 0; look < kLooksPerSwap && !taken; ++look) {
                game.Settle();
                const TSolverAnswer now = game.Ask("match3helper");
                // The cells' texts are compared as well as the phase, because a quick swap may be
                // over, with the phase back at 0, between two looks.
                taken = Left(game, played) || now.Int("phase") != 0 ||
                        now.Text(AnswerKey("c", a)) + now.Text(AnswerKey("c", b)) != shown;
            }
        }
        if (!taken) {
            *why = game.Failure(swapped);
            return false;
        }
    }
    *why = game.Failure("the helper board solved within 300 moves");
    return false;
}

bool SolveMatch3Helper(IGameController& game, std::string* why)
{
    // A null function converts to an empty std::function, which the play tests before calling, so
    // only a solved or left board ends it with success.
    return PlayMatch3HelperUntil(game, why, nullptr);
}
