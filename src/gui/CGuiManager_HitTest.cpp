/*
 * Finds the control under a point: the child screens of open dialogs are searched from the top
 * dialog down, then the screen itself, each list from its last control to its first and into child
 * screens by recursion.
 */
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/ControlFactory.h"

bool CGuiManager::HitTestControls(float x, float y, int32_t screen, CBaseGui** out)
{
    if (currentScreen == -1)
        return false;
    // The top dialog first: it is the one that takes the input, and it lies over the
    // dialogs opened before it.
    for (auto it = g_ModalDialogs.rbegin(); it != g_ModalDialogs.rend(); ++it)
    {
        CXDialog* dialog = *it;
        CInterface* child = dialog ? dialog->GetChildInterface() : nullptr;
        if (child && HitTestInterface(x, y, screen, out, child, true))
            return true;
    }
    return HitTestInterface(x, y, screen, out, nullptr, false);
}

bool CGuiManager::HitTestInterface(float x, float y, int32_t index, CBaseGui** out, CInterface* screen,
                                   bool includeDialogs)
{
    if (out)
        *out = nullptr;
    if (!screen)
    {
        if (index < 0 || index >= GUI_SCREEN_COUNT)
            return false;
        screen = screens[index];
        if (!screen)
            return false;
    }
    const size_t count = screen->controls.size();
    for (size_t i = count; i-- > 0;)
    {
        CBaseGui* control = screen->controls[i];
        if (!control || !control->visible || (control->type == GUI_TYPE_DIALOG && !includeDialogs))
            continue;
        // The child screen is asked before the control that holds it, so a control inside wins
        // over its container.
        if (CInterface* child = control->GetChildInterface())
            if (HitTestInterface(x, y, index, out, child, false))
                return true;
        // HitTestRect works on the control's present position, so the control stands at its drawn
        // position for the test and is put back before the result is used.
        engVector saved = control->pos;
        control->MoveTo(control->drawnPos.x, control->drawnPos.y);
        bool hit = control->HitTestRect(x, y);
        control->MoveTo(saved.x, saved.y);
        if (hit)
        {
            if (out)
                *out = control;
            return true;
        }
    }
    return false;
}
