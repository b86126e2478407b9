/*
 * Adds or removes one fixed attribute right behind the root tag's name, by plain text search and
 * not by parsing.
 */
#include "support/SolvedMark.h"

namespace
{
constexpr char kRoot[] = "<Serialize";
constexpr char kMark[] = " solved=\"1\"";
} // namespace

std::string WithSolvedMark(std::string text)
{
    const size_t root = text.find(kRoot);
    // sizeof counts a literal's closing zero too, hence each - 1.
    if (root == std::string::npos || text.compare(root + sizeof kRoot - 1, sizeof kMark - 1, kMark) == 0)
        return text;
    return text.insert(root + sizeof kRoot - 1, kMark);
}

std::string WithoutSolvedMark(std::string text)
{
    const size_t root = text.find(kRoot);
    if (root != std::string::npos && text.compare(root + sizeof kRoot - 1, sizeof kMark - 1, kMark) == 0)
        text.erase(root + sizeof kRoot - 1, sizeof kMark - 1);
    return text;
}
