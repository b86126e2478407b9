/*
 * Describes the helper board as one line of text for tests: the board's size, phase and progress,
 * then an entry for each cell. Questions other than "match3helper" go to the base class.
 */
#include "games/match3/helper/CGameMatch3FromHidden.h"

#include "data/TSpriteStates.h"
#include "games/HelperHelpDialog.h"
#include "games/hidden/CFindObject.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"

#include <cmath>
#include <cstdio>

std::string CGameMatch3FromHidden::ReportForTests(const std::string& question)
{
    if (question != "match3helper")
        return CTemplateMiniGame::ReportForTests(question);
    // Ready while it takes a swap: at rest, opened, no dialog over it.
    bool resting = m_Phase == kPhaseInput;
    // One moving chip or one running removal animation is enough to make the board not ready.
    for (const TMatch3HelperCell& cell : m_HelperCells)
        resting = resting && !cell.chip.moving && cell.chip.removalAnim == -1;
    const bool opened = IsStartDelayOver();
    // The help dialog is tested apart from the modal list, and blocks only while it exists and is
    // visible.
    CBaseGui* help = g_GuiManager.FindControl(GUI_SCREEN_PLAY, kHelperHelpDialog);
    const bool ready = resting && opened && g_ModalDialogs.empty() && !(help && help->IsVisible());
    int lit = 0;
    for (const TSpriteStates* lamp : m_Lamps)
        lit += lamp->currentState == 3 ? 1 : 0;
    // Stays 0 when no scene is linked.
    int found = 0;
    if (m_LinkedGame)
        for (const auto& [name, count] : m_LinkedGame->m_FoundCounts)
            found += count;
    std::string out = "count=" + std::to_string(m_HelperCells.size()) + " w=" + std::to_string(m_Words.width) +
                      " h=" + std::to_string(m_Words.height) + " phase=" + std::to_string(m_Phase) +
                      " ready=" + (ready ? "1" : "0") + " solved=" + (m_Solved ? "1" : "0") +
                      " layered=" + std::to_string(CountLayeredCells()) + " lit=" + std::to_string(lit) +
                      " found=" + std::to_string(found);
    // Each cell's middle on the design screen.
    const float w = static_cast<float>(m_Words.width_segment);
    const float h = static_cast<float>(m_Words.height_segment);
    for (size_t i = 0; i < m_HelperCells.size(); ++i) {
        const TMatch3HelperCell& cell = m_HelperCells[i];
        char entry[96];
        // The fields are cell index, chip kind or -1 for none, layers, and the rounded centre. A
        // cell at (100, 50) with segments of 60 by 60 reports 130,80.
        std::snprintf(entry, sizeof entry, " c%zu=%zu,%d,%d,%ld,%ld", i, i, cell.chip.kind ? cell.chip.kindIndex : -1, cell.layers,
                      std::lround(cell.home.x + w / 2.0f), std::lround(cell.home.y + h / 2.0f));
        out += entry;
    }
    return out;
}
