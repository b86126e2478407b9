/*
 * Strips a text of blanks, splits it and hands each piece's value to the reader whose key it
 * starts with; a second helper reads the number at a value's front.
 */
#include "games/framework/KeyValuePieces.h"

#include "games/framework/MiniGameStrings.h"
#include "shell/ShellHelpers.h"

#include <cctype>
#include <vector>

void ReadKeyValuePieces(const std::string& text, const char* separators, std::initializer_list<TKeyReader> readers)
{
    std::string bare;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            bare += c;
    std::vector<std::string> pieces;
    SplitString(pieces, bare, separators);
    for (const std::string& piece : pieces)
        for (const TKeyReader& reader : readers)
            if (StringStartsWith(piece, reader.key))
            {
                reader.read(piece.substr(std::char_traits<char>::length(reader.key)));
                // The first match ends the search, so a key that begins another key must stand
                // after it in the list.
                break;
            }
}

int LeadingInt(const std::string& text)
{
    std::vector<int> value;
    SplitStringToInts(text, "", value);
    return value.empty() ? 0 : value.front();
}
