/*
 * Remembers its own hiding of the toolbar panel, so that the destructor shows it again if Show was
 * not called.
 */
#include "games/framework/TToolbarHide.h"

#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"

TToolbarHide::~TToolbarHide()
{
    if (m_Hiding)
        Show();
}

CBaseGui* TToolbarHide::FindPanel()
{
    if (CBaseGui* panel = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "toolbar_panel"))
        return panel;
    // The panel may also be a child of the right menu.
    CBaseGui* menu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu");
    return menu ? menu->FindChild("toolbar_panel") : nullptr;
}

void TToolbarHide::Hide()
{
    // Set even when no panel is found.
    m_Hiding = true;
    if (CBaseGui* panel = FindPanel(); panel && panel->IsVisible())
        panel->SetVisible(false);
}

void TToolbarHide::Show()
{
    m_Hiding = false;
    if (CBaseGui* panel = FindPanel())
        panel->SetVisible(true);
}
