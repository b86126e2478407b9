/*
 * Shows the free-search replays through the shared viewer, selected by id; the viewer's own text
 * boxes are drawn after the base control, and LastFreeSearchReplayId is passed on.
 */
#include "extras/screen/CExtraHiddenObjectsCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasReplay.h"

CExtraHiddenObjectsCtrl::CExtraHiddenObjectsCtrl() : CExtraViewerCtrl(TViewerKind{ET_FREE_SEARCH, true, "btn_play_name", false})
{
}

void CExtraHiddenObjectsCtrl::FillContent(int value)
{
    FillReplayContent(value, LastFreeSearchReplayId);
}

void CExtraHiddenObjectsCtrl::Render()
{
    CBaseGui::Render();
    RenderTextBoxes();
}

void CExtraHiddenObjectsCtrl::PlayReplay()
{
    ReplayCurrent(kReplayHiddenObject, false, LastFreeSearchReplayId);
}
