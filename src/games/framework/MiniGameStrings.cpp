/*
 * Tests prefixes and reads integer lists out of description texts; IdsOfText strips the blanks
 * first and then splits at "|".
 */
#include "games/framework/MiniGameStrings.h"

#include "engine/engParse.h"
#include "shell/ShellHelpers.h"

bool StringStartsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

void SplitStringToInts(const std::string& text, const char* delimiters, std::vector<int>& out)
{
    std::vector<std::string> pieces;
    // Null delimiters are passed on as an empty set.
    SplitString(pieces, text, delimiters ? delimiters : "");
    for (const std::string& piece : pieces)
        out.push_back(engParseInt<int>(piece.c_str()));
}

std::string StripBlanks(const std::string& text)
{
    std::string packed;
    for (char c : text)
        if (!engIsBlank(c))
            packed += c;
    return packed;
}

std::vector<int> IdsOfText(const std::string& text)
{
    std::vector<int> ids;
    const std::string stripped = StripBlanks(text);
    // Splitting an empty text would give one 0, so it is kept out: " 3 | 1" gives 3 and 1, "  "
    // gives no ids.
    if (!stripped.empty())
        SplitStringToInts(stripped, "|", ids);
    return ids;
}
