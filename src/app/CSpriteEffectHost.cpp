#include "app/CSpriteEffectHost.h"

#include "data/THidingObjectDesc.h"
#include "games/CBaseGame.h"
#include "games/GamePanels.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"

namespace
{
CSpriteEffectHost s_SpriteEffectHost;

// The inventory panel that FindInventoryPanel handed out; the slot queries do not change it.
CMultiElement* InventoryPanelOf(const ISpriteEffectTarget* target)
{
    return static_cast<CMultiElement*>(const_cast<CBaseGui*>(CBaseGui::From(target)));
}
} // namespace

bool CSpriteEffectHost::GetControlCentre(const ISpriteEffectTarget* control, engVector& centre)
{
    if (!control)
        return false;
    // The lookups walk the parents; they do not change the control.
    CBaseGui* gui = const_cast<CBaseGui*>(CBaseGui::From(control));
    centre = gui->GetPosition(true) + (gui->GetCenter() - gui->GetPos());
    return true;
}

ISpriteEffectTarget* CSpriteEffectHost::FindInventoryPanel()
{
    return ::FindInventoryPanel();
}

engVector CSpriteEffectHost::GetSlotPosition(const ISpriteEffectTarget* target, int slot, bool secondPosition)
{
    CMultiElement* panel = InventoryPanelOf(target);
    // The flight aims at the slot of the panel where it rests open; the icon fades in where
    // the panel is now.
    return panel ? panel->GetSlotPosition(slot, secondPosition) : engVector();
}

engVector CSpriteEffectHost::GetSlotSize(const ISpriteEffectTarget* target)
{
    CMultiElement* panel = InventoryPanelOf(target);
    return panel ? panel->GetSegmentSize() : engVector();
}

float CSpriteEffectHost::GetPanelAlpha(const ISpriteEffectTarget* target)
{
    CMultiElement* panel = InventoryPanelOf(target);
    return panel ? static_cast<float>(panel->GetAlpha()) : 255.0f;
}

bool CSpriteEffectHost::HasCurrentGame()
{
    return g_MainGame != nullptr;
}

bool CSpriteEffectHost::GameUsesBoardLayout()
{
    return g_MainGame && g_MainGame->UsesBoardLayout();
}

CSprite* CSpriteEffectHost::FindInventoryIcon(const std::string& objectName)
{
    const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(objectName);
    return desc ? g_WorldObjectRegistry.FindSprite(desc->sprite_icon) : nullptr;
}

bool CSpriteEffectHost::IsFirstInventoryPending()
{
    return CToolbarPanel::IsFirstInventoryRulePending();
}

bool CSpriteEffectHost::IsCutSceneMode()
{
    return g_HudLocked;
}

void CSpriteEffectHost::Install()
{
    ISpriteEffectHost::Install(&s_SpriteEffectHost);
}

void CSpriteEffectHost::Uninstall()
{
    ISpriteEffectHost::Install(nullptr);
}
