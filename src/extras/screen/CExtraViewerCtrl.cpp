/*
 * Steps through the elements of one extras group, showing a picture, arrows, an optional counter
 * and an action button. Init finds the controls by layout parameters and subscribes their clicks;
 * FillContent shows the first element, and the arrows move on through ShowElement. The member
 * current is shared by all of these and is an id or a position depending on m_Settings.byId, so
 * both lookups must follow that setting. Derived viewers supply OnAction, and the replay ones
 * refill through FillReplayContent.
 */
#include "extras/screen/CExtraViewerCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasReplay.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CTextBox.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"

#include <cstdio>

namespace
{
CExtraViewerCtrl* AsExtraViewerCtrl(void* listener)
{
    return static_cast<CExtraViewerCtrl*>(listener);
}

void Enable(CBaseGui* control, bool enabled)
{
    if (control)
        control->SetEnabled(enabled);
}
} // namespace

CExtraViewerCtrl::CExtraViewerCtrl(const TViewerKind& settings) : m_Settings(settings)
{
}

TExtraGroup* CExtraViewerCtrl::Group() const
{
    return ExtraStateGroup(m_Settings.kind);
}

void CExtraViewerCtrl::Init()
{
    CBaseGui::Init();
    if (CInterface* child = GetChildInterface())
        resources = child->resources;
    // An absent parameter or child gives null, and the code below accepts null, so a layout may
    // leave out any of these controls.
    auto childOf = [this](const char* param) -> CBaseGui* {
        const std::string childName = GetParam(param);
        return childName.empty() ? nullptr : FindChild(childName);
    };
    auto onClick = [this](CBaseGui* control, EventCallback callback) {
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(control), this,
                                        callback, false);
    };
    picture = childOf("main_image_ctrl_name");
    // Kept from the layout before any image is placed, so each image is fitted to the same
    // rectangle and not to the size of the one before.
    if (picture)
        frame = TExtraFrame{picture->homePos.x, picture->homePos.y, static_cast<float>(picture->width),
                            static_cast<float>(picture->height)};
    left = childOf("btn_scroll_left_name");
    onClick(left, [](uintptr_t, void* l) { AsExtraViewerCtrl(l)->ShowPrevious(); });
    right = childOf("btn_scroll_right_name");
    onClick(right, [](uintptr_t, void* l) { AsExtraViewerCtrl(l)->ShowNext(); });
    if (!m_Settings.byId)
        counter = childOf("text_counter_name");
    actionButton = childOf(m_Settings.actionParam);
    onClick(actionButton, [](uintptr_t, void* l) { AsExtraViewerCtrl(l)->OnAction(); });
    if (m_Settings.byId)
        LogExtraIdsUnlikePositions(m_Settings.kind);
}

void CExtraViewerCtrl::FindConfirmDialog(const char* param)
{
    const std::string dialogName = GetParam(param);
    if (dialogName.empty())
        return;
    // The dialog is searched on the current screen, so that screen must already be the one holding
    // it.
    confirmDialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, dialogName.c_str()));
    if (confirmDialog)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(confirmDialog),
                                    this, [](uintptr_t, void* l) { AsExtraViewerCtrl(l)->OnConfirmed(); }, false);
}

void CExtraViewerCtrl::FillContent(int)
{
    TExtraGroup* group = Group();
    if (!group)
        return;
    const int count = static_cast<int>(group->elements.size());
    if (!group->enabled)
        ShowImage(group->disabled_image_spt_name);
    else if (count > 0)
    {
        // Sorting comes before ShowElement(0), because a viewer by position reads the first
        // element from the new order.
        g_ExtrasManager.SortOpenedFirst(m_Settings.kind);
        ShowElement(0);
        // IsOpenedAt takes a position, while ShowElement(0) may have taken an id, so in a viewer
        // by id the two can look at different elements.
        if (m_Settings.actionByFirst && group->IsOpenedAt(0))
            Enable(actionButton, true);
    }
    else
        ShowImage(group->enabled_image_spt_name);
    Enable(left, false);
    Enable(right, count >= 2 && group->enabled);
}

void CExtraViewerCtrl::ShowImage(const std::string& spriteName)
{
    if (!picture || !resources)
        return;
    CSprite* sprite = ObtainExtraSprite(resources, spriteName, "An extras viewer");
    if (!sprite)
    {
        // The old image is removed, so a missing sprite does not leave the previous element's
        // picture on show.
        picture->ClearAnimations();
        return;
    }
    PlaceStretched(picture, sprite, frame);
}

void CExtraViewerCtrl::ShowElement(int at)
{
    TExtraGroup* group = Group();
    TExtraElement* element = m_Settings.byId ? ExtraElementById(group, at) : ExtraElementAt(group, at);
    if (!element)
        return;
    // Changed only after the element is found; a failed lookup keeps the previous element, its
    // image and its button state.
    current = at;
    ShowImage(element->opened ? element->spt_name : element->spt_name_disabled);
    Enable(actionButton, element->opened);
    if (counter)
    {
        char text[32];
        // Positions count from 0 and the text from 1: position 0 of 12 reads "1 / 12".
        std::snprintf(text, sizeof text, "%d / %d", at + 1, static_cast<int>(group->elements.size()));
        counter->SetText(std::string(text));
    }
}

void CExtraViewerCtrl::ShowPrevious()
{
    TExtraGroup* group = Group();
    const int p = current - 1;
    if (!group || p < 0)
        return;
    ShowElement(p);
    Enable(right, true);
    // From element 2, p is 1 and the left arrow stays on; from element 1, p is 0 and it goes off.
    Enable(left, p >= 1);
}

void CExtraViewerCtrl::ShowNext()
{
    TExtraGroup* group = Group();
    if (!group)
        return;
    const int count = static_cast<int>(group->elements.size());
    const int n = current + 1;
    ShowElement(n);
    Enable(left, true);
    // With 3 elements, going from 1 gives n = 2, and 2 < 2 is false, so the right arrow goes off
    // at the last one.
    Enable(right, n < count - 1);
}

void CExtraViewerCtrl::RenderTextBoxes()
{
    TExtraGroup* group = Group();
    if (!group || !group->enabled)
        return;
    TExtraElement* element = m_Settings.byId ? ExtraElementById(group, current) : ExtraElementAt(group, current);
    if (!element)
        return;
    for (CTextBox* box : element->text_boxes)
        if (box)
        {
            // The boxes belong to the element, not to this control's children, so the control's
            // alpha is handed to them before each drawing.
            box->SetAlpha(static_cast<int>(GetAlpha()));
            box->Render();
        }
}

void CExtraViewerCtrl::FillReplayContent(int value, int lastReplayId)
{
    // The qualified call is needed: the overrides of FillContent in the replay viewers call this
    // method, and a virtual call would recurse without end.
    CExtraViewerCtrl::FillContent(value);
    if (lastReplayId != -1)
        ShowElement(lastReplayId);
    const TExtraGroup* group = Group();
    const int count = group ? static_cast<int>(group->elements.size()) : 0;
    // FillContent set the arrows for the first element, so they are set again: with 5 elements and
    // last id 4, left goes on and right goes off.
    if (left)
        left->SetEnabled(current > 0);
    if (right)
        right->SetEnabled(current < count - 1);
}

void CExtraViewerCtrl::ReplayCurrent(int mode, bool withParentGame, int& lastReplayId)
{
    TExtraElement* element = ExtraElementById(Group(), current);
    if (!element)
        return;
    // The last id is the caller's variable, taken by reference and written only when the replay
    // starts, so a failed start keeps the earlier one.
    if (StartExtraReplay(*element, mode, withParentGame, GetParam("return_to_dialogs")))
        lastReplayId = current;
}
