// The level-mode scene (scene type 2): GUI screen 0 with the level map, driven by the
// level-mode controller, under a brown shade that rises while the controller's state is 1.
// "ButtonMenu" goes back to the main menu, "ButtonSettings" opens "setting_dialog". Its levels
// come from the level list, which the scene reads from "Data/Scripts/Game/Levels.xml" when it
// is empty. In cheat mode the key W makes the current level count as solved.
#pragma once

#include "map/levelmode/CLevelModeController.h"
#include "scenes/CBaseScene.h"

class CSprite;

class CBaseGameScene : public CBaseScene
{
public:
    CBaseGameScene() = default;

    bool Create(const char* resPath) override;
    // Nothing while a modal dialog is open; else "edit_mode" follows the packs and the
    // controller steps.
    void Update(float dt) override;
    void RenderBack() override;
    void Release() override;

    CLevelModeController m_LevelController;
    CSprite* m_ShadeSprite = nullptr; // "spt_brown" of the global group
    float m_ShadeAlpha = 0.0f;        // 0..255
    float m_ShadeTarget = 76.8f;
    CSprite* m_Background = nullptr;  // the picture Create gave the background
};
