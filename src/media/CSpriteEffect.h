// The base of the sprite effects: a small self-animating object that draws one engine sprite
// (not owned) and carries the name of the item it shows. Its owner calls Update and Render once
// a frame, asks IsFinished and deletes the effect then; the base draws the sprite plainly and is
// finished from the start. Game thread only.
#pragma once

#include <cstdint>
#include <string>

class ISpriteEffectTarget;
class CSprite;

// What an effect's drawing reports back: the drawn position and rotation (and the sprite's
// colour from the base drawing).
struct TEffectRenderState
{
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    uint32_t color = 0xFFFFFFFFu;
};

class CSpriteEffect
{
public:
    explicit CSpriteEffect(CSprite* sprite = nullptr);
    // Copies every field: the name deeply, the sprite and the target control shallowly.
    CSpriteEffect(const CSpriteEffect& other) = default;
    CSpriteEffect& operator=(const CSpriteEffect& other) = default;
    virtual ~CSpriteEffect() = default;

    // Advances by dt seconds; nothing in the base.
    virtual void Update(float dt);
    // Draws at (x, y) in scene coordinates with the rotation (radians) and the same scale on both
    // axes; an alpha (0..255) below the sprite's own lowers it for good, a higher one never
    // raises it. Nothing without a sprite; `out` may be null.
    virtual void Render(float x, float y, float rotation, TEffectRenderState* out, float scale, float alpha);
    // True in the base.
    virtual bool IsFinished() const;
    // Ends early; nothing in the base.
    virtual void Stop();

    std::string name;            // the item the effect carries; the owner uses it at the end
    bool addToPanel = true;      // the owner adds the item to the inventory panel at the end
    bool addAsNewElement = false; // as a new panel element rather than one more of an existing
    float x = 0.0f;              // the position the owner keeps for the effect
    float y = 0.0f;
    ISpriteEffectTarget* targetControl = nullptr; // not owned; the collect effect flies to its centre
    CSprite* sprite = nullptr;   // not owned
};
