/*
 * Splits text at "|" into integers and joins integers with "+"; the joined form is not readable by
 * the splitter.
 */
#include "games/mini/board/LinkNumbers.h"

#include "games/framework/KeyValuePieces.h"

std::vector<int> LinkNumbersOfText(const std::string& text)
{
    std::vector<int> numbers;
    size_t from = 0;
    // An end position equal to the size gives an empty piece, which adds nothing, and the loop
    // then ends.
    while (from <= text.size())
    {
        size_t bar = text.find('|', from);
        if (bar == std::string::npos)
            bar = text.size();
        if (bar > from)
            numbers.push_back(LeadingInt(text.substr(from, bar - from)));
        from = bar + 1;
    }
    return numbers;
}

std::string LinkNumbersText(const std::vector<int>& numbers)
{
    std::string out;
    for (const int n : numbers)
    {
        if (!out.empty())
            out += '+';
        out += std::to_string(n);
    }
    return out.empty() ? std::string("-") : out;
}
