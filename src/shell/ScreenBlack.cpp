/*
 * Keeps the state of the full-screen black and draws it as one untextured quad. FadeScreenBlack
 * lowers the stored alpha over time, while DrawScreenBlack takes its alpha from the caller and
 * records it through RaiseBlackAlphaDrawn. The two do not call each other.
 */
#include "shell/ScreenBlack.h"

#include "shell/CSceneCamera.h"
#include "engine/engDrawHelpers.h"
#include "engine/EngineRef.h"

#include <cstdint>

float ScreenBlackAlpha = 0.0f;
bool g_ThumbnailRequested = false;
bool ConversationEnded = false;
int BlackAlphaDrawnThisFrame = 0;

void RaiseBlackAlphaDrawn(float alpha)
{
    // Written as a negation so that NaN is turned away too, before the cast to int.
    if (!(alpha > 0.0f))
        return;
    const int level = alpha >= 255.0f ? 255 : static_cast<int>(alpha);
    if (level > BlackAlphaDrawnThisFrame)
        BlackAlphaDrawnThisFrame = level;
}

void FadeScreenBlack(float dt, float speed)
{
    if (!(ScreenBlackAlpha > 0.0f))
        ScreenBlackAlpha = 0.0f;
    if (ScreenBlackAlpha > 255.0f)
        ScreenBlackAlpha = 255.0f;
    // From 100 with speed 500 and dt 0.1 the alpha drops to 50, and the next such step gives
    // exactly 0, which the test below relies on.
    if (dt > 0.0f && speed > 0.0f)
        ScreenBlackAlpha = ScreenBlackAlpha > speed * dt ? ScreenBlackAlpha - speed * dt : 0.0f;
    if (ScreenBlackAlpha == 0.0f)
        ConversationEnded = false;
}

void DrawScreenBlack(float alpha)
{
    RaiseBlackAlphaDrawn(alpha);
    if (!(alpha > 0.0f))
        return;
    const int level = alpha >= 255.0f ? 255 : static_cast<int>(alpha);
    float width = 1024.0f;
    {
        EngineRef engine;
        const int configured = engine ? engine->System_GetNumber(ENGINE_SCREEN_WIDTH) : 0;
        if (configured > 0)
            width = static_cast<float>(configured);
    }
    const engVector corners[4] = {engVector(-512.0f, 0.0f), engVector(width + 512.0f, 0.0f),
                                  engVector(width + 512.0f, 1024.0f), engVector(-512.0f, 1024.0f)};
    TEngineQuad quad;
    quad.tex = nullptr;
    quad.blend = 2;
    // Black with the level in the top byte: 128 gives 0x80000000.
    const uint32_t color = static_cast<uint32_t>(level & 0xFF) << 24;
    for (int i = 0; i < 4; ++i)
    {
        engVector scene;
        g_SceneCamera.ScreenToScene(scene, corners[i]);
        quad.v[i].x = scene.x;
        quad.v[i].y = scene.y;
        quad.v[i].z = 0.5f;
        quad.v[i].col = color;
    }
    DrawQuadInScene(quad);
}
