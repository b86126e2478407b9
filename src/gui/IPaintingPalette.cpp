/*
 * Looks the palette up anew on each call, so no pointer is cached.
 */
#include "gui/IPaintingPalette.h"

#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"

IPaintingPalette* FindPaintingPalette()
{
    return dynamic_cast<IPaintingPalette*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "main_palette"));
}
