// TNineSliceBox: the framed picture of a game window (owned by its game): either a nine-part
// frame cut from a texture, whose corners keep their size while the edges and the middle stretch
// to the box, or a single sprite drawn at the box's place. Setters mark the quads for a rebuild
// only when a value changes. Game thread only.
#pragma once

#include "engine/Engine.h"

class CSprite;

struct TNineSliceBox
{
    explicit TNineSliceBox(CSprite* plainSprite) : sprite(plainSprite) {}
    // Cuts the texture into its nine pieces (nothing for a texture without size).
    explicit TNineSliceBox(TEngineTexture* frameTexture);
    virtual ~TNineSliceBox() = default;

    void SetPosition(float px, float py);
    void SetWidth(float value);
    void SetHeight(float value);
    void SetScale(float value);
    void SetAlpha(int value);
    int GetLayer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void Clear()
    {
        texture = nullptr;
        sprite = nullptr;
    }
    // The corners are half the texture less one texel; the middle column and row are two texels.
    void SetTexture(TEngineTexture* frameTexture);
    // The nine quads' corners and colour from the place, size, scale and alpha.
    void RebuildQuads();
    // Rebuilds when dirty; draws the nine quads in scene space, else the sprite.
    virtual void Render();

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float scale = 1.0f;
    TEngineQuad quads[9];
    TEngineTexture* texture = nullptr; // not owned
    CSprite* sprite = nullptr;         // not owned
    float corner_width = 0.0f;
    float corner_height = 0.0f;
    int alpha = 255;
    bool dirty = true;
    int layer = -1;
};
