/*
 * Spells scrambled words by swapping two letters of a row at a time. Every pass waits for the
 * letters to rest, reads the board afresh and makes at most one swap, so nothing is carried over
 * between passes except the played count taken at the start. A letter found already chosen is
 * clicked first, because the next click would otherwise pair with it.
 */
#include "support/ReadWordsSolvers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One row of the answer, its text split at colons into wanted letters, present letters and cell
// points; the three lists share positions, so cells[i] is where letters[i] is clicked.
struct TWordRow
{
    std::vector<std::string> word;
    std::vector<std::string> letters;
    std::vector<std::pair<float, float>> cells;
};

std::vector<TWordRow> WordRows(const TSolverAnswer& answer)
{
    std::vector<TWordRow> rows;
    for (int r = 0; r < answer.Int("rows"); ++r) {
        const std::vector<std::string> parts = SplitAnswerField(answer.Text("r" + std::to_string(r)), ':');
        TWordRow row;
        if (parts.size() >= 3) {
            row.word = SplitAnswerField(parts[0], '+');
            row.letters = SplitAnswerField(parts[1], '+');
            for (const std::string& cell : SplitAnswerField(parts[2], '+')) {
                const std::vector<std::string> xy = SplitAnswerField(cell, ',');
                // A cell without exactly two numbers is dropped, which leaves the list short and
                // makes the solver pass over the row.
                if (xy.size() == 2)
                    row.cells.push_back({AnswerNumber(xy[0]), AnswerNumber(xy[1])});
            }
        }
        // Pushed even when its text is malformed, so that a row's position stays the number used
        // in its "r" key.
        rows.push_back(row);
    }
    return rows;
}

// Nothing flies, nothing fades: the rows stand where the answer says.
bool Still(const TSolverAnswer& answer)
{
    return answer.Int("moving") == -1 && answer.Int("fading") == -1;
}

} // namespace

bool SolveReadWords(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    // Releasing a chosen letter uses up one of these moves too.
    for (int move = 0; move < 200; ++move) {
        if (GameEnded(game, played))
            return true;
        if (!WaitFor(game, "the letters at rest", [&] { return Still(game.Ask("letters")) || GameEnded(game, played); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        TSolverAnswer answer = game.Ask("letters");
        // A letter left chosen (a save or a Reset keeps none, but a click may have): released again.
        const std::vector<std::string> chosen = SplitAnswerField(answer.Text("selected"), ':');
        const std::vector<TWordRow> rows = WordRows(answer);
        if (chosen.size() == 2 && std::atoi(chosen[0].c_str()) >= 0) {
            const int r = std::atoi(chosen[0].c_str());
            const int c = std::atoi(chosen[1].c_str());
            // A chosen place outside the rows read is ignored and the pass goes on to look for a
            // swap.
            if (r < static_cast<int>(rows.size()) && c >= 0 && c < static_cast<int>(rows[static_cast<size_t>(r)].cells.size())) {
                game.Click(rows[static_cast<size_t>(r)].cells[static_cast<size_t>(c)].first,
                           rows[static_cast<size_t>(r)].cells[static_cast<size_t>(c)].second);
                game.Settle();
                continue;
            }
        }
        const int shown = answer.Int("shown");
        int row = -1, from = -1, to = -1;
        for (int r = 0; r < shown && r < static_cast<int>(rows.size()) && row < 0; ++r) {
            const TWordRow& w = rows[static_cast<size_t>(r)];
            if (w.word.size() != w.letters.size() || w.cells.size() != w.letters.size())
                continue;
            for (size_t i = 0; i < w.word.size() && row < 0; ++i) {
                if (w.letters[i] == w.word[i])
                    continue;
                // Prefers a letter that is itself out of place, so a right one is not disturbed:
                // for the word AAB shown as BAA, place 0 wants A, place 1 is already right, so
                // place 2 is taken and one swap spells it.
                for (size_t j = i + 1; j < w.letters.size(); ++j)
                    if (w.letters[j] == w.word[i] && w.letters[j] != w.word[j]) {
                        row = r, from = static_cast<int>(i), to = static_cast<int>(j);
                        break;
                    }
                // Otherwise any later copy will do, though it leaves its own right place.
                for (size_t j = i + 1; j < w.letters.size() && row < 0; ++j)
                    if (w.letters[j] == w.word[i]) {
                        row = r, from = static_cast<int>(i), to = static_cast<int>(j);
                    }
            }
        }
        // No swap was found in the shown rows, so only the game's end is left to wait for.
        if (row < 0) {
            const std::string end = "the end of the words with every row spelled";
            return WaitFor(game, end, [&] { return GameEnded(game, played); }, why);
        }
        const TWordRow& w = rows[static_cast<size_t>(row)];
        const std::string before = answer.Text("r" + std::to_string(row));
        game.Click(w.cells[static_cast<size_t>(from)].first, w.cells[static_cast<size_t>(from)].second);
        game.Settle();
        game.Click(w.cells[static_cast<size_t>(to)].first, w.cells[static_cast<size_t>(to)].second);
        const std::string step = "two letters of row " + std::to_string(row) + " swapped";
        // The row's text is compared with the one read before the clicks; a fade or the game's end
        // also counts, as the last swap may finish the row.
        if (!WaitFor(game, step, [&] {
                const TSolverAnswer now = game.Ask("letters");
                return now.Text("r" + std::to_string(row)) != before || now.Int("fading") != -1 || GameEnded(game, played);
            }, why))
            return false;
    }
    *why = game.Failure("the end of the words within 200 swaps");
    return false;
}
