// CSceneBackground: the picture behind a scene. A main sprite that scrolls with the scene
// camera, an optional overlay drawn in the overlay pass and extra sprites drawn after the main
// one, all scaled by the background scale around the screen centre and faded by the game's
// background alpha. It also keeps the texture coordinates of a repeating backdrop current.
// The sprites belong to the scenes that set them.
#pragma once

#include "engine/Engine.h"

#include <vector>

class CSprite;

class CSceneBackground
{
public:
    CSceneBackground();

    // The main sprite is always replaced (its anchor set to 0, 0); the overlay and the extra
    // sprites only when given.
    void SetSprites(CSprite* main, CSprite* overlay, int mode, const std::vector<CSprite*>* extras);
    void SetTileTexture(TEngineTexture* texture);
    // Tiling coordinates from the camera; called every frame.
    void UpdateTiling();
    void Render(bool overlayPass);

    TEngineQuad tilingQuad;
    CSprite* mainSprite = nullptr;
    CSprite* overlaySprite = nullptr;
    int mode = 0;
    float tileWidth = 1024.0f;
    float tileHeight = 1024.0f;
    std::vector<CSprite*> extraSprites;
    float backgroundScale = 1.0f; // written by the game-flow controller

    // Seams to the game-flow layer above the engine, set by it: whether the main sprite scrolls
    // with the camera (no game, or one without the board layout; null counts as true) and the
    // fade alpha 0..255 it keeps (null counts as 255).
    bool (*scrollsWithCamera)() = nullptr;
    const float* backgroundAlpha = nullptr;
};
