// The flashlight scene effect: the scene covered in black except where a lit sprite that
// follows the cursor lets it through. The sprite comes from the manager's resource set the
// first time the effect is activated; without it nothing is drawn. Game thread only.
#pragma once

#include "media/CSceneEffect.h"

#include <cstdint>
#include <string>

class CSprite;
struct TEngineQuad;

class CSceneEffectFlashlight : public CSceneEffect
{
public:
    CSceneEffectFlashlight(std::string name, int renderLayer, CResourceManager* resources);

    void Render() override;
    void Activate() override;
    // "spt_name" (sprite resource name) and "quad_alpha" (0-255, 255 when missing or empty).
    void ReadParams(const TiXmlElement* params) override;

    // The drawing at a design-screen mouse position; Render passes the current mouse.
    void RenderAt(float mouseX, float mouseY);
    // The four dark quads around the sprite's rectangle at (left, top), w x h, colour alpha a,
    // in scene coordinates (the draw maps them back through the scene view).
    static void BuildDarkQuads(float left, float top, float w, float h, int alpha, TEngineQuad out[4]);

    const std::string& SpriteName() const { return m_spriteName; }
    CSprite* Sprite() const { return m_sprite; }
    int QuadAlpha() const { return m_quadAlpha; }

private:
    std::string m_spriteName;
    CSprite* m_sprite = nullptr; // the resource set's
    int m_quadAlpha = 255;
};
