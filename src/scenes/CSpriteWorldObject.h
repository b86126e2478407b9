// CSpriteWorldObject: the world object drawn from the sprites of its current state (creation
// kind 0): items to find, things to click, doors and decorations. It adds the hover sprite,
// the additive highlight pass, the combination highlight, the state's static texts and the
// field zoom to drawing; a pixel-exact hit test on the sprite or its mask; the two card-flip
// animations; the ways a found object leaves (a flight into the find list, a removal effect,
// the collect pulse); and the two-sprite swaps and visibility lists. Its sprites are the
// shared cache's, never owned; it owns `swapMovie` and its two animation instances.
// Game thread only.
//
// Files: CSpriteWorldObject.cpp (init, update, hit test, removal, drawing),
// CSpriteWorldObject_Swap.cpp (the sprite swaps, the cross-fade and the visibility lists).
#pragma once

#include "scenes/CWorldObject.h"

#include <cstdint>

class CLayeredMovie;
class CSprite;
struct THidingObjectDesc;

class CSpriteWorldObject : public CWorldObject
{
public:
    CSpriteWorldObject() = default;
    // Destroys both flip animations (their resources go with their last instance).
    ~CSpriteWorldObject() override;

    // Starts the removal: a flight into the find list (game parameter "hidden_object_fly") or
    // a removal effect; the object asks the registry to delete it when either has ended.
    void OnRemove() override;
    // Stores the description, runs the base Init, takes the description's sprites and makes
    // the flip animations; false for a null description.
    bool Init(THidingObjectDesc* description) override;
    // The collect pulse: removal phase 2 until the pulse has finished; the object stays.
    void StartCollectEffect() override;
    bool IsSpriteObject() override { return true; }
    // The position drawn last (`basePosition`), which SetPos and Init also set.
    engVector GetPos() override { return basePosition; }
    // Releases the swap movie, then the base's step.
    void FinishPendingActions() override;
    void Render() override;
    // Base update, removal phases, flips, click sound, mouse particle, cross-fade and the
    // visibility fade; dt in seconds.
    void Update(float dt) override;
    void SetPos(float x, float y) override;
    // Turns a two-sprite state over (ignored while a cross-fade runs).
    void SwapSpriteState() override;
    // Shows and hides the objects of the state's "set_visibility_object" lists.
    void ApplyVisibilityLists() override;
    // Cross-fades from the sprite drawn now into the next state's sprite.
    void IterateState(int next) override;
    // True while a cross-fade runs.
    bool IsBusy() override { return swapFrom || swapTo; }
    // Pixel test (scene coordinates) on the sprite that stands for the object; not rotated,
    // not scaled.
    bool HitTest(float x, float y) override;
    // Ends the cross-fade drawing at once; `swapRunning` is left as it is.
    void StopSwap() override;

    // Draws the cross-fade at d (scene coordinates, or the dialog's screen coordinates).
    void RenderSwap(const engVector& d, bool inSubSubDialog);
    // Advances every turned object of this type together once all show their second sprite.
    void AdvanceSwapGroup();
    // Turns back the objects of other types that show their second sprite (pairs rule).
    void ResetOtherSwaps();
    // Shows or hides the objects of the state's "swap_state_object" lists by the side shown.
    void ApplySwapVisibility();
    // Draws the "spt_combi_object_highlight" sprite around the object sprite at d.
    void DrawComboHighlight(CSprite* sprite, const engVector& d, float rotation, float s, uint32_t colour);
    // True when a combination partner of this object is shown on the current game's find list.
    bool HasActiveComboPartner(THidingObjectDesc* description);
    // True when the state's action reacts to a click, or the object is on the find list.
    bool IsInteractive();

    engVector basePosition;
    float hoverAlpha = 0.0f;          // 0..255: how far the hover sprite has faded in
    float swapDelay = 0.0f;           // seconds before the cross-fade advances
    int toImageAnim = -1;             // animation instance of "to_image_anim"
    int toShirtAnim = -1;             // animation instance of "to_shirt_anim"
    int currentAnim = -1;             // the flip animation drawn instead of the sprite
    bool removeEffectInScene = true;  // the removal effect maps its position through the camera
    CSprite* swapFrom = nullptr;      // fading out during a cross-fade; not owned
    CSprite* swapTo = nullptr;        // fading in; not owned
    CLayeredMovie* swapMovie = nullptr; // owned (released through the movie manager)
    float swapAlpha = 255.0f;         // alpha of swapFrom; swapTo takes 255 - swapAlpha
    engVector swapOffset;             // slides between (0, 0) and "swap_sprite_pos_offset"
    bool swapRunning = false;         // a swap started by SwapSpriteState has not finished
    bool animSide = true;             // side the flips show: true image, false back
    bool animSideWanted = true;       // side asked for (by the memory game)

private:
    // Update steps.
    void UpdateRemoval(float dt);
    void UpdateFlip(float dt);
    void UpdateClickSound();
    void UpdateMouseParticle(float dt);
    void UpdateCrossFade(float dt);
    void UpdateVisibilityFade(float dt);
    // Render steps.
    bool IsHovered(const engVector& mouse, bool* cursorOverGui);
    void RenderDebugHighlight(CSprite* sprite, const engVector& d, float s, uint32_t colour);
    void RenderStaticTexts(const engVector& d, CSprite* anchorSprite);
    // Changes the font of the find-list line of the description's "name_desc".
    void MarkLinkedLine();
};
