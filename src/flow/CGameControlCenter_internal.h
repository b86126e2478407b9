// What the game-flow controller's own files (CGameControlCenter*.cpp) share.
#pragma once

#include "flow/CGameControlCenter.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "shell/CEventDispatcher.h"

#include <cstdint>

// The game type of the scene editor, a developer's tool the layer above flow/ makes.
constexpr int kSceneEditorGameType = 555;

// The controller that an event subscription was made for.
inline CGameControlCenter* Controller(void* listener)
{
    return static_cast<CGameControlCenter*>(listener);
}

// The control of that name on any screen or in any open dialog; null when none.
inline CBaseGui* FindGui(const char* name)
{
    return g_GuiManager.FindControlAnywhere(name);
}

// The control exists and is visible itself (its parents not asked).
inline bool IsShown(CBaseGui* control)
{
    return control && control->IsVisible(false);
}

// Posts one of the flow's game events (source -1).
inline void PostFlowEvent(int id)
{
    g_EventDispatcher.Send(EVENT_KIND_GAME, id, static_cast<uintptr_t>(-1));
}
