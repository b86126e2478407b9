// What the tutorial manager's own files (CTutorialManager*.cpp) share.
#pragma once

#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"

// The play screen's control of that name is there, visible and enabled.
inline bool IsPlayControlShown(const char* name)
{
    CBaseGui* control = g_GuiManager.FindControl(GUI_SCREEN_PLAY, name);
    return control && control->IsVisible() && control->IsEnabled();
}
