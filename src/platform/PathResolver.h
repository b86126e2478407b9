// The one resolver that every open of game data passes: the data spell folders and
// files in any letter case and with '\' separators, the disk has one spelling.
// Turns '\' into '/' and matches each component case-insensitively (ASCII letters)
// against what exists; components that match nothing are kept as given.
#pragma once

#include <string>

// The path to open for a path taken from data. Exact matches win over other
// spellings; among several case-insensitive matches the first in byte order wins.
std::string ResolvePath(const std::string& dataPath);

// Case-insensitive comparison of two names over ASCII letters (other bytes exact).
bool NamesEqualNoCase(const std::string& a, const std::string& b);
