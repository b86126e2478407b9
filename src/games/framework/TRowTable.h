// TRowTable: a table of integers that a description writes as one text per row, the cells
// between bars ("4|0|7"), such as the layout of a grid of element ids or the numbers in its
// cells. Each row is read with its blanks removed, as SplitStringToInts reads it (an empty piece
// between two bars skipped, the piece after the last bar always taken, a piece its leading
// integer, 0 without one). A cell outside the table reads as the table's outside value (0 for a
// table of ids, -1 for a table of values, as the game says); a write outside changes nothing.
#pragma once

#include <string>
#include <vector>

class TRowTable
{
public:
    // How long the rows are: each as it was written, or all as long as the longest, padded
    // with 0 at their end.
    enum class EWidth
    {
        OwnLengths,
        Padded,
    };

    TRowTable() = default;
    TRowTable(int outside, EWidth width) : m_Outside(outside), m_Width(width) {}

    // The table of the row texts, in place of what it held.
    void Read(const std::vector<std::string>& rows);
    void Clear() { m_Rows.clear(); }

    // The cell (x the column from 0, y the row from 0); the outside value beyond the table.
    int At(int x, int y) const;
    // Sets a cell inside the table; false (nothing changed) outside it.
    bool Set(int x, int y, int value);
    // The first cell holding the value, row by row from the top, each row from the left; false
    // (x and y untouched) when none does.
    bool Find(int value, int* x, int* y) const;

    // The number of rows; the length of the longest row; the length of row y (0 outside).
    int Height() const { return static_cast<int>(m_Rows.size()); }
    int Width() const;
    int RowLength(int y) const;
    int Outside() const { return m_Outside; }
    // Row y written back: its first cell, then the separator and the next cell for each further
    // cell ("4| 0| 7" for the separator "| "); empty outside the table.
    std::string RowText(int y, const std::string& separator) const;

private:
    int m_Outside = 0;
    EWidth m_Width = EWidth::OwnLengths;
    std::vector<std::vector<int>> m_Rows;
};
