#include "extras/screen/CExtraMinigamesCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasReplay.h"
#include "extras/screen/ExtraGroupAccess.h"

CExtraMinigamesCtrl::CExtraMinigamesCtrl() : CExtraViewerCtrl(TViewerKind{ET_PUZZLES, true, "btn_play_name", true})
{
}

void CExtraMinigamesCtrl::FillContent(int value)
{
    CExtraViewerCtrl::FillContent(value);
    if (LastPuzzleReplayId != -1)
        ShowElement(LastPuzzleReplayId);
    const TExtraGroup* group = Group();
    const int count = group ? static_cast<int>(group->elements.size()) : 0;
    if (left)
        left->SetEnabled(current > 0);
    if (right)
        right->SetEnabled(current < count - 1);
}

void CExtraMinigamesCtrl::Render()
{
    CBaseGui::Render();
    RenderTextBoxes();
}

void CExtraMinigamesCtrl::PlayReplay()
{
    TExtraElement* element = ExtraElementById(Group(), current);
    if (!element)
        return;
    if (StartExtraReplay(*element, kReplayMiniGame, true, GetParam("return_to_dialogs")))
        LastPuzzleReplayId = current;
}
