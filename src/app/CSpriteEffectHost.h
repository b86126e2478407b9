// CSpriteEffectHost: the program's answers to the sprite effects: GUI control centres, the
// hidden-object screen's inventory panel and its slots, the running game, the scene objects'
// icons, the first-inventory rule of the current profile and the HUD lock of cut-scenes.
#pragma once

#include "media/ISpriteEffectHost.h"

class CSpriteEffectHost final : public ISpriteEffectHost
{
public:
    bool GetControlCentre(const CBaseGui* control, engVector& centre) override;
    CMultiElement* FindInventoryPanel() override;
    engVector GetSlotPosition(const CMultiElement* panel, int slot, bool secondPosition) override;
    engVector GetSlotSize(const CMultiElement* panel) override;
    float GetPanelAlpha(const CMultiElement* panel) override;
    bool HasCurrentGame() override;
    bool GameUsesBoardLayout() override;
    CSprite* FindInventoryIcon(const std::string& objectName) override;
    bool IsFirstInventoryPending() override;
    bool IsCutSceneMode() override;

    static void Install();
    static void Uninstall();
};
