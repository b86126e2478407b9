/*
 * Draws a sprite at the mouse and surrounds its rectangle with four black quads of a set alpha.
 * ReadParams has to run before Activate, which looks the sprite up by the name read there. Until a
 * sprite is found, RenderAt draws neither it nor the darkness.
 */
#include "media/CSceneEffectFlashlight.h"

#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engSceneView.h"
#include "shell/CResourceManager.h"
#include "shell/ShellHelpers.h"

#include <tinyxml.h>

#include <algorithm>
#include <utility>

CSceneEffectFlashlight::CSceneEffectFlashlight(std::string name, int renderLayer, CResourceManager* resources)
    : CSceneEffect(std::move(name), kTypeFlashlight, renderLayer, resources)
{
}

void CSceneEffectFlashlight::Activate()
{
    CSceneEffect::Activate();
    // A sprite once found is kept over later activations; while it is null, each activation tries
    // again.
    if (!m_sprite && !m_spriteName.empty() && Resources())
        m_sprite = Resources()->ObtainSprite(m_spriteName.c_str());
}

void CSceneEffectFlashlight::ReadParams(const TiXmlElement* params)
{
    if (!params)
        return;
    m_spriteName = XmlGetChildText(params, "spt_name");
    m_quadAlpha = std::clamp(XmlReadInt(params, "quad_alpha", 255), 0, 255);
}

void CSceneEffectFlashlight::BuildDarkQuads(float left, float top, float w, float h, int alpha, TEngineQuad out[4])
{
    struct Box
    {
        float x, y, w, h;
    };
    // The boxes meet without overlapping, since overlapped translucent black would look darker.
    // For a 200 x 200 sprite at (400, 300), the upper box starts at x 400 and ends at y 300, the
    // right one starts at x 600, and the left one covers x -880 to 400 over the height of the
    // others.
    const Box boxes[4] = {
        {left, top - 800.0f, 1600.0f, 800.0f}, // above
        {left, top + h, 1600.0f, 800.0f},      // below
        {left + w, top, 1280.0f, h},           // right
        {left - 1280.0f, top - 800.0f, 1280.0f, 2200.0f}, // left
    };
    // Black with alpha in the top byte: 128 gives 0x80000000.
    const uint32_t color = static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24;
    const engSceneView& view = CurrentSceneView();
    for (int q = 0; q < 4; ++q)
    {
        const Box& b = boxes[q];
        const engVector corners[4] = {engVector(b.x, b.y), engVector(b.x + b.w, b.y), engVector(b.x + b.w, b.y + b.h),
                                      engVector(b.x, b.y + b.h)};
        TEngineQuad& quad = out[q];
        quad = TEngineQuad();
        quad.tex = nullptr;
        quad.blend = BLEND_ALPHABLEND;
        for (int i = 0; i < 4; ++i)
        {
            // The sprite is drawn in screen coordinates: the quads are mapped into the scene
            // here so that the scene view's mapping puts them back around it when panned.
            engVector scene;
            view.ScreenToScene(scene, corners[i]);
            quad.v[i].x = scene.x;
            quad.v[i].y = scene.y;
            quad.v[i].z = 0.5f;
            quad.v[i].col = color;
        }
    }
}

void CSceneEffectFlashlight::RenderAt(float mouseX, float mouseY)
{
    if (!m_sprite)
        return;
    DrawSpriteTinted(m_sprite, mouseX, mouseY, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
    float hotX = 0.0f, hotY = 0.0f;
    m_sprite->GetAnchor(hotX, hotY);
    TEngineQuad quads[4];
    // The sprite is drawn with its anchor on the mouse, so its left edge is at mouseX - hotX: 500
    // - 100 = 400.
    BuildDarkQuads(mouseX - hotX, mouseY - hotY, m_sprite->GetRegionWidth(), m_sprite->GetRegionHeight(), m_quadAlpha,
                   quads);
    for (const TEngineQuad& quad : quads)
        DrawQuadInScene(quad);
}

void CSceneEffectFlashlight::Render()
{
    float x = 0.0f, y = 0.0f;
    GetDesignMouse(&x, &y);
    RenderAt(x, y);
}
