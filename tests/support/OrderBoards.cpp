/*
 * Turns an answer's words into plain values and keeps nothing between calls; a row split by
 * AnswerRows is what ReadOrderPiece makes a piece from.
 */
#include "support/OrderBoards.h"

#include <cstdlib>
#include <utility>

void ReadBoardHead(const TSolverAnswer& answer, TBoardHead& head)
{
    head.open = answer.Int("open") == 1;
    head.solved = answer.Int("solved") == 1;
    head.phase = answer.Int("phase");
}

std::vector<int> AnswerOrder(const TSolverAnswer& answer, const std::string& key)
{
    std::vector<int> order;
    const std::string text = answer.Text(key);
    // "2+0+1" gives 2, 0, 1; without this test "-" would be read by atoi as 0, a real index.
    if (text != "-")
        for (const std::string& f : SplitAnswerField(text, '+'))
            order.push_back(std::atoi(f.c_str()));
    return order;
}

std::vector<std::vector<std::string>> AnswerRows(const TSolverAnswer& answer, size_t fields)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < answer.Int("count"); ++i) {
        std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // A row left out shifts the later ones: with "e1" short, "e2" lands at position 1.
        if (f.size() >= fields)
            rows.push_back(std::move(f));
    }
    return rows;
}

std::vector<int> FirstOrder(size_t n)
{
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = static_cast<int>(i);
    return order;
}

TOrderPiece ReadOrderPiece(const std::vector<std::string>& f)
{
    // Reads f[0] to f[6] unchecked, so the row must come from AnswerRows with `fields` of at least
    // 7.
    return {std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
            AnswerNumber(f[4]), AnswerNumber(f[5]), AnswerNumber(f[6])};
}
