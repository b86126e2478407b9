// What the toolbar's own files (CToolbarPanel*.cpp) share.
#pragma once

#include "gui/CBaseGui.h"

// The profile flag of the saved game that the inventory was introduced.
constexpr const char* kIntroducedKey = "inventory_introduced";

// The game types whose toolbar shows the description panel instead of the find list.
inline bool IsDescriptionGameType(int type)
{
    return type == 3 || type == 4 || type == 8;
}

inline bool Shown(const CBaseGui* control)
{
    return control && control->IsVisible();
}
