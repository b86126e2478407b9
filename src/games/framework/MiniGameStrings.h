// Text helpers of the mini-games' descriptions: a prefix test and the integer lists that
// members such as "steam_def_anim" hold as "3|1|2".
#pragma once

#include <string>
#include <vector>

// True when the text begins with the prefix (byte for byte); an empty prefix always does.
bool StringStartsWith(const std::string& text, const std::string& prefix);
// Appends to `out` (not emptied first) one integer per piece of the text between the delimiter
// characters. Empty pieces between two delimiters are skipped, the piece after the last one is
// always taken: "4||5" gives 4 and 5, "1|2|" gives 1, 2 and 0, "" gives 0. A piece is read as
// its leading integer (blanks, a sign, digits): "x" gives 0, "7a" 7, a number beyond the range
// the nearer limit.
void SplitStringToInts(const std::string& text, const char* delimiters, std::vector<int>& out);
// The text without its blanks (spaces, tabs, line ends), for pieces such as "1 , 50 | 2,7".
std::string StripBlanks(const std::string& text);
// The "|"-separated ids of a text, blanks removed; none for a text of blanks only.
std::vector<int> IdsOfText(const std::string& text);
