#include "extras/screen/CExtraHiddenObjectsCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasReplay.h"
#include "extras/screen/ExtraGroupAccess.h"

CExtraHiddenObjectsCtrl::CExtraHiddenObjectsCtrl() : CExtraViewerCtrl(TViewerKind{ET_FREE_SEARCH, true, "btn_play_name", false})
{
}

void CExtraHiddenObjectsCtrl::FillContent(int value)
{
    CExtraViewerCtrl::FillContent(value);
    if (LastFreeSearchReplayId != -1)
        ShowElement(LastFreeSearchReplayId);
    const TExtraGroup* group = Group();
    const int count = group ? static_cast<int>(group->elements.size()) : 0;
    if (left)
        left->SetEnabled(current > 0);
    if (right)
        right->SetEnabled(current < count - 1);
}

void CExtraHiddenObjectsCtrl::Render()
{
    CBaseGui::Render();
    RenderTextBoxes();
}

void CExtraHiddenObjectsCtrl::PlayReplay()
{
    TExtraElement* element = ExtraElementById(Group(), current);
    if (!element)
        return;
    if (StartExtraReplay(*element, kReplayHiddenObject, false, GetParam("return_to_dialogs")))
        LastFreeSearchReplayId = current;
}
