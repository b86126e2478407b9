/*
 * Fades a 128 by 128 logo in and out at the middle of the screen over 1.25 seconds. SplashStart
 * loads the texture, builds the quad and zeroes the clock. EngineSplashFrame then advances the
 * clock and draws until it returns true, and SplashStop releases the texture.
 */
#include "engine/EngineSplash.h"

#include "engine/EngineSplash_internal.h"
#include "engine/Engine_Impl.h"

namespace
{
TEngineQuad g_splashQuad;
float g_splashTime = 0.0f;
}

void SplashStart()
{
    Engine_Impl* engine = g_EngineImpl;
    if (!engine)
        return;
    const int cx = engine->m_screenWidth / 2;
    const int cy = engine->m_screenHeight / 2;
    g_splashQuad = TEngineQuad{};
    g_splashQuad.tex = engine->Texture_Open(kSplashLogoPng, kSplashLogoPngSize, false);
    g_splashQuad.blend = BLEND_ALPHABLEND;
    const float l = static_cast<float>(cx - 64), r = static_cast<float>(cx + 64);
    const float t = static_cast<float>(cy - 64), b = static_cast<float>(cy + 64);
    const float xs[4] = {l, r, r, l};
    const float ys[4] = {t, t, b, b};
    const float us[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    const float vs[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    for (int i = 0; i < 4; ++i)
    {
        g_splashQuad.v[i].x = xs[i];
        g_splashQuad.v[i].y = ys[i];
        g_splashQuad.v[i].z = 0.5f;
        g_splashQuad.v[i].col = 0xFFFFFFFFu;
        g_splashQuad.v[i].tx = us[i];
        g_splashQuad.v[i].ty = vs[i];
    }
    g_splashTime = 0.0f;
}

bool EngineSplashFrame()
{
    Engine_Impl* engine = g_EngineImpl;
    if (!engine)
        return true;
    const float t = g_splashTime += engine->Timer_GetStep(0);
    // Rises over the first 0.25 s, holds until 1 s, then falls: t = 1.125 gives 0.5 * 255,
    // truncated to 127.
    int alpha;
    if (t < 0.25f)
        alpha = static_cast<int>(t * 4.0f * 255.0f);
    else if (t < 1.0f)
        alpha = 255;
    else if (t < 1.25f)
        alpha = static_cast<int>((1.0f - (t - 1.0f) * 4.0f) * 255.0f);
    else
        return true;

    const uint32_t col = (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
    for (TEngineVertex& v : g_splashQuad.v)
        v.col = col;
    // The clock has already advanced, so the splash still ends on time when a scene cannot be
    // opened.
    if (engine->Gfx_BeginScene(nullptr))
    {
        engine->Gfx_Clear(0);
        engine->Gfx_DrawTexturedQuad(&g_splashQuad);
        engine->Gfx_CloseScene();
    }
    return false;
}

void SplashStop()
{
    if (g_EngineImpl && g_splashQuad.tex)
        g_EngineImpl->Texture_Release(g_splashQuad.tex, 0);
    // Cleared so that a second stop does not release the same texture again.
    g_splashQuad.tex = nullptr;
}

const TEngineQuad& SplashQuad()
{
    return g_splashQuad;
}

float SplashTime()
{
    return g_splashTime;
}
