// The helper board's saved state: one point per cell, (layers, kind index).
#include "games/match3/helper/CGameMatch3FromHidden.h"

#include "games/framework/MiniGameSavedState.h"

#include <algorithm>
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
    FinishMove();
    std::vector<engVector> points;
    points.reserve(m_HelperCells.size());
    for (const TMatch3HelperCell& cell : m_HelperCells)
        points.emplace_back(static_cast<float>(cell.layers), static_cast<float>(cell.chip.kindIndex));
    return SerializePoints(points);
}

bool CGameMatch3FromHidden::MakesLineAt(const TMatch3HelperCell& cell)
{
    const int i = IndexOf(&cell);
    const int width = m_Words.width;
    if (i < 0 || width <= 0)
        return false;
    const int column = i % width;
    const int row = i / width;
    // Equal chips in a row from the cell one way, not counting the cell.
    const auto run = [&](int dx, int dy) {
        int n = 0;
        for (const TMatch3HelperCell* c = CellAt(column + dx, row + dy); c && SameChip(c->chip, cell.chip);)
        {
            ++n;
            c = CellAt(column + dx * (n + 1), row + dy * (n + 1));
        }
        return n;
    };
    return run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2;
}

void CGameMatch3FromHidden::RedrawReadyLines()
{
    // Lines ready on the board are drawn again from group 1, a bounded number of times; what
    // is left then takes, cell by cell, the first group-1 kind that makes no line there (none:
    // the cell stays empty until a fall refills it).
    constexpr int kRedrawPasses = 100;
    for (int pass = 0; pass < kRedrawPasses && FindMatches(); ++pass)
    {
        for (TMatch3HelperCell* cell : m_RemovalSet)
        {
            cell->chip.Clear();
            PlaceRandomChip(cell, 1);
            cell->chip.position = cell->home;
        }
    }
    if (FindMatches())
    {
        const std::vector<TMatch3HelperCell*> lined = m_RemovalSet;
        for (TMatch3HelperCell* cell : lined)
        {
            cell->chip.Clear();
            for (size_t k = 0; k < m_Kinds.size(); ++k)
            {
                if (m_Kinds[k]->mutex != 1)
                    continue;
                cell->chip.kind = m_Kinds[k];
                cell->chip.kindIndex = static_cast<int>(k);
                if (!MakesLineAt(*cell))
                    break;
                cell->chip.kind = nullptr;
                cell->chip.kindIndex = -1;
            }
            cell->chip.position = cell->home;
        }
    }
    m_RemovalSet.clear();
}

bool CGameMatch3FromHidden::Deserialize(const char* text)
{
    std::vector<engVector> points;
    const bool read = text && *text && DeserializePoints(text, &points);
    if (read)
    {
        for (size_t i = 0; i < points.size() && i < m_HelperCells.size(); ++i)
        {
            TMatch3HelperCell& cell = m_HelperCells[i];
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
    SynchroniseWithScene();
    RedrawReadyLines();
    m_Selected = m_Partner = nullptr;
    m_Phase = AllCellsDone() ? kPhaseSolved : kPhaseInput;
    m_SoundOn = true;
    return read;
}
