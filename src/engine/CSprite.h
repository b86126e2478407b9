// CSprite: the picture primitive of the game, a rectangle cut from a texture and drawn as one
// textured quad through the engine's batch. Glyphs, particles, backgrounds and every control
// picture are sprites. The texture belongs to whoever created the sprite, never to the sprite.
#pragma once

#include "engine/Engine.h"
#include "engine/engRect.h"

class CSprite
{
public:
    // A null texture is valid: its size counts as 1 x 1.
    CSprite(TEngineTexture* texture, float x, float y, float width, float height);
    CSprite(const CSprite& other);
    // Copies the fields; the engine reference each sprite holds is unaffected.
    CSprite& operator=(const CSprite& other);
    ~CSprite();

    // Anchor at (x, y), scaled by the sprite's scale factors.
    void Draw(float x, float y);
    // Rotated (radians, clockwise on screen) and scaled around the anchor; vs 0 takes hs.
    void DrawTransformed(float x, float y, float rotation, float hs, float vs = 0.0f);
    void DrawStretched(float x1, float y1, float x2, float y2);
    // Corners top-left, top-right, bottom-right, bottom-left.
    void DrawFourCorners(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);
    // The corners DrawTransformed would compute, without the sprite's scale factors and without
    // the rule for vs 0. Empties `out` first and returns it.
    engRect& GetTransformedBounds(float x, float y, float rotation, float hs, float vs, engRect& out) const;

    // Region in texels; the size is kept unless changeSize. Mirroring survives the change.
    void SetRegion(float x, float y, float width, float height, bool changeSize = true);
    // Keeps the region in texels; coordinates are rescaled only when the size differs.
    void ChangeTexture(TEngineTexture* texture);
    void SetFlip(bool mirrorX, bool mirrorY, bool mirrorAnchor = false);
    // Index -1 sets all four vertices.
    void SetVertexColor(uint32_t color, int vertex = -1);
    void SetVertexDepth(float z, int vertex = -1);
    // Takes effect on texture coordinates at the next SetRegion.
    void SetEdgeInset(bool on, float pixels);
    void SetAnchor(float x, float y) { anchorX = x; anchorY = y; }
    void SetBlendMode(uint32_t blend) { quad.blend = blend; }

    float GetRegionWidth() const { return regionW; }
    float GetRegionHeight() const { return regionH; }
    // Vertex 0's colour stands for the sprite's colour.
    uint32_t GetColor() const { return quad.v[0].col; }
    TEngineTexture* GetTexture() const { return quad.tex; }
    void GetAnchor(float& x, float& y) const { x = anchorX; y = anchorY; }

    TEngineQuad quad;
    float regionX = 0.0f;
    float regionY = 0.0f;
    float regionW = 0.0f;
    float regionH = 0.0f;
    float textureW = 1.0f;
    float textureH = 1.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    bool mirrorX = false;
    bool mirrorY = false;
    bool mirrorAnchor = false;
    bool insetOn = false;
    float inset = 0.0f;

protected:
    // Shared by every sprite and frame animation; each live one holds one reference.
    static Engine* s_Engine;

    // Sets the four texture coordinates unmirrored.
    void SetTexCoords(float uL, float vT, float uR, float vB);
    // Re-applies the mirror flags to freshly set coordinates; the anchor is left alone.
    void ReapplyMirror();
    void SwapTexCoords(int a, int b, int c, int d);

private:
    void Submit();
};
