#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"
#include "shell/CSceneCamera.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <cstdio>

// The test hook's "match3": "count=N w=W h=H busy=0/1 move=M drop=D phase=P planned=N hint=0/1
// h0=CELL h1=CELL rules=R score=S clicks=C limit=L sel=CELL ending=0/1 min=M leaving=0/1
// fixed=CELL,CELL,.. cK=INDEX,KIND,X,Y" (limit 0 without a click limit, sel -1 without a selected
// stone, M the smallest line, group or path that counts, leaving while matched stones are still
// on the board, fixed the cells whose stones stay when their row or column is dragged (locked
// cells and walls; "-" for none); the cell's middle on the design screen, KIND -1 without a chip;
// busy while the board starts, moves, drops or fills, or matched stones are leaving).
std::string CMatch3::ReportForTests(const std::string& question)
{
    if (question != "match3")
        return CPuzzleGame::ReportForTests(question);
    // Matched stones that are still leaving hold the goal test back: the win comes once they are gone.
    bool leaving = false;
    for (int cell = 0; cell < CellCount() && !leaving; ++cell) {
        CMatch3WorldObject* chip = GetChipAt(cell);
        leaving = IsChipAlive(chip) && chip->GetState() == CMatch3WorldObject::kAccepted;
    }
    const bool busy = m_BounceRunning || m_Phase != kIdlePhase || m_MoveState != 0 || m_DropState != 0 || m_Slide ||
                      m_Shuffle || !m_PlannedMoves.empty() || leaving;
    std::string out = "count=" + std::to_string(CellCount()) + " w=" + std::to_string(m_Words.width) +
                      " h=" + std::to_string(m_Words.height) + " busy=" + (busy ? "1" : "0") +
                      " move=" + std::to_string(m_MoveState) + " drop=" + std::to_string(m_DropState) +
                      " phase=" + std::to_string(m_Phase) + " planned=" + std::to_string(m_PlannedMoves.size()) +
                      " hint=" + (m_HintShown && m_HintCells[0] >= 0 ? "1" : "0") + " h0=" + std::to_string(m_HintCells[0]) +
                      " h1=" + std::to_string(m_HintCells[1]) + " rules=" + std::to_string(m_RuleSet) +
                      " score=" + std::to_string(m_BoardScore) + " clicks=" + std::to_string(m_Serialize.current_clicks) +
                      " limit=" + std::to_string(m_ClickLimit) +
                      " sel=" + std::to_string(m_Selected ? FindCellOfChip(m_Selected) : -1) +
                      " ending=" + (m_LevelEnding ? "1" : "0") + " min=" + std::to_string(MinimumSize()) +
                      " leaving=" + (leaving ? "1" : "0");
    std::string fixed;
    for (int cell = 0; cell < CellCount(); ++cell) {
        const int type = GetEffectiveCellType(cell);
        if (IsChipAlive(GetChipAt(cell)) && type != kPlain && type != kCounter)
            (fixed += fixed.empty() ? "" : ",") += std::to_string(cell);
    }
    out += " fixed=" + (fixed.empty() ? std::string("-") : fixed);
    // Each cell's middle on the design screen.
    for (int cell = 0; cell < CellCount(); ++cell) {
        CMatch3WorldObject* chip = GetChipAt(cell);
        const int kind = IsChipAlive(chip) ? chip->kindIndex : -1;
        const engVector at = GetCellCentre(cell);
        char entry[96];
        std::snprintf(entry, sizeof entry, " c%d=%d,%d,%ld,%ld", cell, cell, kind, SaturateCast<long>(std::round(at.x - g_SceneCamera.offsetX)),
                      SaturateCast<long>(std::round(at.y + g_SceneCamera.offsetY)));
        out += entry;
    }
    return out;
}
