// The helper board's saved state: one point per cell, (layers, kind index).
#include "games/match3/helper/CGameMatch3FromHidden.h"

#include "games/framework/MiniGameSavedState.h"

#include <cmath>

namespace
{
// A saved float as an int: truncated, and -1 (none) for what an int cannot hold.
int SavedInt(float value)
{
    return std::isfinite(value) && std::fabs(value) < 1e9f ? static_cast<int>(value) : -1;
}
} // namespace

char* CGameMatch3FromHidden::Serialize()
{
    std::vector<engVector> points;
    points.reserve(m_Cells.size());
    for (const TMatch3HelperCell& cell : m_Cells)
        points.emplace_back(static_cast<float>(cell.layers), static_cast<float>(cell.chip.kindIndex));
    return SerializePoints(points);
}

bool CGameMatch3FromHidden::Deserialize(const char* text)
{
    std::vector<engVector> points;
    const bool read = text && *text && DeserializePoints(text, &points);
    if (read)
    {
        for (size_t i = 0; i < points.size() && i < m_Cells.size(); ++i)
        {
            TMatch3HelperCell& cell = m_Cells[i];
            cell.chip.Clear();
            cell.layers = std::max(SavedInt(points[i].x), 0);
            const int k = SavedInt(points[i].y);
            if (k >= 0 && k < static_cast<int>(m_Kinds.size()))
            {
                cell.chip.kind = m_Kinds[static_cast<size_t>(k)];
                cell.chip.kindIndex = k;
                cell.chip.position = cell.home;
            }
        }
    }
    // Lines ready on the board are replaced until none is left; a board that no group-1 chip
    // can free of lines stops after a bounded number of rounds.
    for (int round = 0; round < 1000 && FindMatches(); ++round)
    {
        for (TMatch3HelperCell* cell : m_RemovalSet)
        {
            cell->chip.Clear();
            PlaceRandomChip(cell, 1);
            cell->chip.position = cell->home;
        }
    }
    m_RemovalSet.clear();
    m_Selected = m_Partner = nullptr;
    m_Phase = AllCellsDone() ? kPhaseSolved : kPhaseInput;
    m_SoundOn = true;
    return read;
}
