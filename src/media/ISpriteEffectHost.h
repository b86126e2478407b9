// ISpriteEffectHost: what the sprite effects ask of the layers above the media layer (the
// GUI control a collect effect flies to, the inventory panel, the running game, the scene
// objects' icons, the player profile and the cut-scene mode). The program installs one at
// start-up; until then the base class answers for a screen without any of them.
#pragma once

#include "engine/engVector.h"

#include <string>

class CSprite;
class ISpriteEffectTarget;

class ISpriteEffectHost
{
public:
    virtual ~ISpriteEffectHost() = default;

    // The control's absolute position plus half its size, in screen pixels; false (centre
    // untouched) for a null control or while no GUI answers.
    virtual bool GetControlCentre(const ISpriteEffectTarget* control, engVector& centre)
    {
        (void)control;
        (void)centre;
        return false;
    }
    // The current game's inventory panel (a CMultiElement above); null while there is none.
    virtual ISpriteEffectTarget* FindInventoryPanel() { return nullptr; }
    // Screen position of a slot of the panel, from its first (false) or second position.
    virtual engVector GetSlotPosition(const ISpriteEffectTarget* panel, int slot, bool secondPosition)
    {
        (void)panel;
        (void)slot;
        (void)secondPosition;
        return engVector();
    }
    // The step between slots in x and y.
    virtual engVector GetSlotSize(const ISpriteEffectTarget* panel)
    {
        (void)panel;
        return engVector();
    }
    // The panel's current alpha, 0..255.
    virtual float GetPanelAlpha(const ISpriteEffectTarget* panel)
    {
        (void)panel;
        return 255.0f;
    }
    virtual bool HasCurrentGame() { return false; }
    // True for the games whose inventory is the top-level panel (the match-3 games).
    virtual bool GameUsesBoardLayout() { return false; }
    // The sprite named by the "sprite_icon" of the scene object description registered
    // under the name; null when either is missing.
    virtual CSprite* FindInventoryIcon(const std::string& objectName)
    {
        (void)objectName;
        return nullptr;
    }
    // A current profile exists and has not yet cleared the starting inventory.
    virtual bool IsFirstInventoryPending() { return false; }
    // The game-flow controller hides the HUD while a scripted movie plays.
    virtual bool IsCutSceneMode() { return false; }

    // The installed host, or the base class's answers while none is; never null.
    static ISpriteEffectHost& Current();
    // The host stays the caller's and must outlive its use; null goes back to the base.
    static void Install(ISpriteEffectHost* host);
};
