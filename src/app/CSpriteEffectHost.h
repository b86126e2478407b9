// CSpriteEffectHost: the program's answers to the sprite effects: GUI control centres, the
// hidden-object screen's inventory panel and its slots, the running game, the scene objects'
// icons, the first-inventory rule of the current profile and the HUD lock of cut-scenes.
#pragma once

#include "media/ISpriteEffectHost.h"

class CSpriteEffectHost final : public ISpriteEffectHost
{
public:
    bool GetControlCentre(const ISpriteEffectTarget* control, engVector& centre) override;
    ISpriteEffectTarget* FindInventoryPanel() override;
    engVector GetSlotPosition(const ISpriteEffectTarget* panel, int slot, bool secondPosition) override;
    engVector GetSlotSize(const ISpriteEffectTarget* panel) override;
    float GetPanelAlpha(const ISpriteEffectTarget* panel) override;
    bool HasCurrentGame() override;
    bool GameUsesBoardLayout() override;
    CSprite* FindInventoryIcon(const std::string& objectName) override;
    bool IsFirstInventoryPending() override;
    bool IsCutSceneMode() override;

    static void Install();
    static void Uninstall();
};
