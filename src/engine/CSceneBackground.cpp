/*
 * Draws the picture behind a scene in two passes, the main and extra sprites in one and the
 * overlay in the other, scaled about the screen centre and faded by one alpha. During a pass the
 * current scene view's offset is multiplied by the background scale, so both exits of Render must
 * put it back. The tiling quad is only kept up to date here; Render does not draw it.
 */
#include "engine/CSceneBackground.h"

#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "engine/engDrawHelpers.h"
#include "engine/engSceneView.h"

CSceneBackground::CSceneBackground()
{
    for (TEngineVertex& v : tilingQuad.v) {
        v.z = 0.5f;
        v.col = 0xFFFFFFFFu;
    }
}

void CSceneBackground::SetSprites(CSprite* main, CSprite* overlay, int newMode, const std::vector<CSprite*>* extras)
{
    mainSprite = main;
    if (mainSprite)
        mainSprite->SetAnchor(0.0f, 0.0f);
    if (overlay)
        overlaySprite = overlay;
    mode = newMode;
    if (extras)
        extraSprites = *extras;
}

void CSceneBackground::SetTileTexture(TEngineTexture* texture)
{
    tilingQuad.tex = texture;
    UpdateTiling();
}

void CSceneBackground::UpdateTiling()
{
    const engSceneView& cam = CurrentSceneView();
    // One repeat of the texture spans tileWidth scene units: offset 512, view width 1024, scale 1
    // and tile width 1024 give u from 0.5 to 1.5.
    const float uL = cam.offsetX / tileWidth;
    const float vT = -cam.offsetY / tileHeight;
    const float uR = uL + static_cast<float>(cam.viewWidth) / (cam.scale * tileWidth);
    const float vB = vT + static_cast<float>(cam.viewHeight) / (cam.scale * tileHeight);
    tilingQuad.v[0].tx = uL; tilingQuad.v[0].ty = vT;
    tilingQuad.v[1].tx = uR; tilingQuad.v[1].ty = vT;
    tilingQuad.v[2].tx = uR; tilingQuad.v[2].ty = vB;
    tilingQuad.v[3].tx = uL; tilingQuad.v[3].ty = vB;
}

void CSceneBackground::Render(bool overlayPass)
{
    engSceneView& cam = CurrentSceneView();
    const float savedX = cam.offsetX;
    const float savedY = cam.offsetY;
    const float s = backgroundScale;
    cam.offsetX *= s;
    cam.offsetY *= s;

    // The screen size last given to the engine.
    float width = 0.0f, height = 0.0f;
    if (g_EngineImpl) {
        width = static_cast<float>(g_EngineImpl->System_GetNumber(ENGINE_SCREEN_WIDTH));
        height = static_cast<float>(g_EngineImpl->System_GetNumber(ENGINE_SCREEN_HEIGHT));
    }
    // Half of the growth on each axis: at scale 1.5 and width 800 this is 200, so a picture drawn
    // from -200 reaches 1000 and stays centred.
    const float cx = s * width / 2.0f - width / 2.0f;
    const float cy = s * height / 2.0f - height / 2.0f;

    float alpha = backgroundAlpha ? *backgroundAlpha : 255.0f;
    // Clamped before the shift, because 256 moved up by 24 bits would lose its only set bit and
    // give alpha 0.
    alpha = alpha > 255.0f ? 255.0f : (alpha > 0.0f ? alpha : 0.0f);
    const uint32_t color = static_cast<uint32_t>(static_cast<int>(alpha)) << 24 | 0x00FFFFFFu;

    if (overlayPass) {
        if (overlaySprite)
            DrawSpriteTinted(overlaySprite, -cx, -cy, 0.0f, s, s, color);
        cam.offsetX = savedX;
        cam.offsetY = savedY;
        return;
    }

    const bool scrolls = scrollsWithCamera ? scrollsWithCamera() : true;
    const float px = scrolls ? cam.offsetX : 0.0f;
    const float py = scrolls ? cam.offsetY : 0.0f;
    if (mainSprite)
        DrawSpriteTinted(mainSprite, -px - cx, py - cy, 0.0f, s, s, color);
    for (CSprite* extra : extraSprites) {
        if (!extra)
            continue;
        const uint32_t saved = extra->GetColor();
        extra->SetVertexColor(color, -1);
        // The last argument, 0, makes the vertical scale follow s.
        extra->DrawTransformed(-px - cx, py - cy, 0.0f, s, 0.0f);
        extra->SetVertexColor(saved, -1);
    }
    cam.offsetX = savedX;
    cam.offsetY = savedY;
}
