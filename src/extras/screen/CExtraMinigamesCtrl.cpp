/*
 * Shows the puzzle replays through the shared viewer; unlike the hidden-object viewer, it passes
 * true for the parent game and uses LastPuzzleReplayId.
 */
#include "extras/screen/CExtraMinigamesCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasReplay.h"

CExtraMinigamesCtrl::CExtraMinigamesCtrl() : CExtraViewerCtrl(TViewerKind{ET_PUZZLES, true, "btn_play_name", true})
{
}

void CExtraMinigamesCtrl::FillContent(int value)
{
    FillReplayContent(value, LastPuzzleReplayId);
}

void CExtraMinigamesCtrl::Render()
{
    CBaseGui::Render();
    RenderTextBoxes();
}

void CExtraMinigamesCtrl::PlayReplay()
{
    ReplayCurrent(kReplayMiniGame, true, LastPuzzleReplayId);
}
