/*
 * Builds a variant of the placing game by replacing the test that ends it and by borrowing the
 * shared inventory panel and toolbar for the game's lifetime. The constructor notes the panel's
 * skin and the toolbar's lock before changing them, SetParams may then switch the skin, and the
 * destructor works from what the constructor noted. AreAllObjectsInLastState answers the end test
 * by walking the world object registry.
 */
#include "games/mini/scene/CRevertXO_2.h"

#include "data/THidingObjectDesc.h"
#include "engine/EngineRef.h"
#include "games/GameFactory.h"
#include "games/GamePanels.h"
#include "gui/CButton.h"
#include "hud/inventory/CInventory.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"

namespace
{
CToolbarPanel* RevertXoToolbar()
{
    return dynamic_cast<CToolbarPanel*>(FindToolbarPanel());
}
} // namespace

CRevertXO_2::CRevertXO_2()
{
    if (CMultiElement* panel = FindInventoryPanel())
    {
        m_HadPanel = true;
        if (auto* inventory = dynamic_cast<CInventory*>(panel))
            inventory->SetOverrideMode(true);
        m_SavedSkin = panel->GetCurrentSkin();
    }
    if (CToolbarPanel* toolbar = RevertXoToolbar())
    {
        m_HadToolbar = true;
        m_WasLocked = toolbar->locked;
        toolbar->locked = false;
        toolbar->ClosePanel(CToolbarPanel::PanelInventory, true);
        toolbar->locked = true;
        // The inventory lives in the toolbar: held closed, no item could be used. It is shown
        // at once and stays locked open for the game.
        toolbar->OpenPanelUnlocked(CToolbarPanel::PanelInventory, true);
    }
}

CRevertXO_2::~CRevertXO_2()
{
    // The panel is looked up again, not kept as a pointer, so one that has gone by now is passed
    // over.
    if (m_HadPanel)
        if (CMultiElement* panel = FindInventoryPanel())
        {
            if (auto* inventory = dynamic_cast<CInventory*>(panel))
                inventory->SetOverrideMode(false);
            panel->SetSkin(m_SavedSkin, true);
        }
    if (m_HadToolbar)
        if (CToolbarPanel* toolbar = RevertXoToolbar())
        {
            // The lock this game set goes; a player's pin (the pressed "LockBtn") goes with it.
            auto* pin = dynamic_cast<CButton*>(toolbar->FindDescendantByName("LockBtn"));
            toolbar->locked = (pin && pin->IsPressed()) ? false : m_WasLocked;
        }
}

void CRevertXO_2::SetParams(const std::vector<std::string>& params)
{
    CRevertXO::SetParams(params);
    const std::string skin = GetGameParam("set_inventory_skin");
    // Tested as text, so that a missing parameter leaves the skin alone instead of being read as a
    // number.
    if (skin.empty())
        return;
    if (CMultiElement* panel = FindInventoryPanel())
        if (!panel->SetSkin(GetGameParamInt("set_inventory_skin"), true))
            EngineLog("CRevertXO_2 game_n=%d: the inventory has no skin \"%s\"; it keeps skin %d", GetGameNumber(),
                      skin.c_str(), panel->GetCurrentSkin());
}

bool CRevertXO_2::AreAllObjectsInLastState()
{
    const IRunningGame* self = this;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != self)
            continue;
        for (CWorldObject* object : field.m_Objects)
        {
            const THidingObjectDesc* desc = object ? object->GetDesc() : nullptr;
            // With 3 states the last index is 2, so state 0 or 1 ends the search. The size is cast
            // before the subtraction: an empty list gives -1 and an object in state 0 counts as
            // finished, where an unsigned 0 - 1 would wrap.
            if (desc && object->currentState < static_cast<int>(desc->states.size()) - 1)
                return false;
        }
    }
    return true;
}

DEFINE_GAME_CREATOR(CRevertXO_2)
