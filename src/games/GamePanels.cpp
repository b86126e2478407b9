/*
 * Looks the panels up by name on each call and keeps no pointer, so the answers follow what the
 * screen holds now. The inventory search goes through the toolbar search except in the board
 * layout.
 */
#include "games/GamePanels.h"

#include "games/CBaseGame.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "hud/inventory/CMultiElement.h"
#include "scenes/SceneGlobals.h"

CBaseGui* FindToolbarPanel()
{
    if (CBaseGui* panel = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "toolbar_panel"))
        return panel;
    CBaseGui* rightMenu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu");
    return rightMenu ? rightMenu->FindChild("toolbar_panel") : nullptr;
}

CMultiElement* FindInventoryPanel()
{
    // Without a main game the toolbar path is taken.
    if (g_MainGame && g_MainGame->UsesBoardLayout())
        return dynamic_cast<CMultiElement*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "inventory"));
    CBaseGui* toolbar = FindToolbarPanel();
    return toolbar ? dynamic_cast<CMultiElement*>(toolbar->FindChild("inventory")) : nullptr;
}
