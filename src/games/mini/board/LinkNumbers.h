// The numbers a "neighbors" text links to: its pieces between "|" read as their leading integer
// (text that is no number gives 0), an empty piece (as after a "|" at the end) linking nothing;
// the linked cells and places of the board games read it once at their load.
#pragma once

#include <string>
#include <vector>

std::vector<int> LinkNumbersOfText(const std::string& text);
// The numbers as a report writes them, "3+7", "-" for none.
std::string LinkNumbersText(const std::vector<int>& numbers);
