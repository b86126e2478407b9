// TNineSliceBox: the framed picture of a game window (owned by its game). Today it draws its
// plain sprite at its position with its scale and alpha; a frame made from a texture keeps the
// texture and draws nothing. Game thread only.
#pragma once

struct TEngineTexture;
class CSprite;

struct TNineSliceBox
{
    explicit TNineSliceBox(CSprite* plainSprite) : sprite(plainSprite) {}
    explicit TNineSliceBox(TEngineTexture* frameTexture) : texture(frameTexture) {}
    virtual ~TNineSliceBox() = default;

    void SetPosition(float px, float py) { x = px; y = py; }
    void SetWidth(float value) { width = value; }
    void SetHeight(float value) { height = value; }
    void SetScale(float value) { scale = value; }
    void SetAlpha(int value) { alpha = value < 0 ? 0 : (value > 255 ? 255 : value); }
    int GetLayer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void Clear()
    {
        texture = nullptr;
        sprite = nullptr;
    }
    virtual void Render();

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float scale = 1.0f;
    TEngineTexture* texture = nullptr; // not owned
    CSprite* sprite = nullptr;         // not owned
    int alpha = 255;
    int layer = -1;
};
