/*
 * Parses bar-separated rows into vectors of integers that may differ in length, and gives
 * bounds-checked access to them. RowLength is the shared guard: it is 0 for a row outside the
 * table, so At and Set need just one test on x to cover both coordinates.
 */
#include "games/framework/TRowTable.h"

#include "games/framework/MiniGameStrings.h"

#include <algorithm>

void TRowTable::Read(const std::vector<std::string>& rows)
{
    m_Rows.clear();
    m_Rows.reserve(rows.size());
    for (const std::string& row : rows)
    {
        std::vector<int> cells;
        SplitStringToInts(StripBlanks(row), "|", cells);
        m_Rows.push_back(std::move(cells));
    }
    if (m_Width == EWidth::Padded)
    {
        // Taken after all rows are read, as the last may be the longest. Rows 4|7 and 1|2|3 make
        // the first 4, 7, 0. Padded cells belong to the table: At reads 0 there, not the outside
        // value, and Set can write them.
        const size_t width = static_cast<size_t>(Width());
        for (std::vector<int>& row : m_Rows)
            row.resize(width, 0);
    }
}

int TRowTable::Width() const
{
    size_t width = 0;
    for (const std::vector<int>& row : m_Rows)
        width = std::max(width, row.size());
    return static_cast<int>(width);
}

int TRowTable::RowLength(int y) const
{
    return y >= 0 && y < Height() ? static_cast<int>(m_Rows[static_cast<size_t>(y)].size()) : 0;
}

int TRowTable::At(int x, int y) const
{
    if (x < 0 || x >= RowLength(y))
        return m_Outside;
    return m_Rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

bool TRowTable::Set(int x, int y, int value)
{
    if (x < 0 || x >= RowLength(y))
        return false;
    m_Rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = value;
    return true;
}

// Searches stored cells, padding included, so looking for 0 may find a padded cell.
bool TRowTable::Find(int value, int* x, int* y) const
{
    for (size_t row = 0; row < m_Rows.size(); ++row)
        for (size_t column = 0; column < m_Rows[row].size(); ++column)
            if (m_Rows[row][column] == value)
            {
                if (x)
                    *x = static_cast<int>(column);
                if (y)
                    *y = static_cast<int>(row);
                return true;
            }
    return false;
}

std::string TRowTable::RowText(int y, const std::string& separator) const
{
    std::string text;
    for (int x = 0, length = RowLength(y); x < length; ++x)
    {
        if (x > 0)
            text += separator;
        text += std::to_string(At(x, y));
    }
    return text;
}
