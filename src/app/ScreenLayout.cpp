#include "app/ScreenLayout.h"

#include "shell/CSceneCamera.h"
#include "app/GlobalObjects.h"
#include "data/TGameParams.h"
#include "engine/Engine.h"
#include "engine/engDrawHelpers.h"
#include "platform/SaturateCast.h"
#include "platform/PlatformWindow.h"
#include "profiles/CProfileManager.h"
#include "profiles/WideScreenStretch.h"

#include <cmath>

int32_t g_ScreenWidth = 0;
int32_t g_ScreenHeight = 0;
float g_ScreenWidthFloat = 10000.0f;
float g_ViewScaleX = 0.0f, g_ViewScaleY = 0.0f;
float g_ViewOffsetX = 0.0f, g_ViewOffsetY = 0.0f;
float g_LetterboxBar1[4] = {};
float g_LetterboxBar2[4] = {};

namespace
{
TFullScreenLayout CurrentLayout()
{
    TFullScreenLayout l;
    l.scaleX = g_ViewScaleX;
    l.scaleY = g_ViewScaleY;
    l.offsetX = g_ViewOffsetX;
    l.offsetY = g_ViewOffsetY;
    for (int i = 0; i < 4; ++i) {
        l.bar1[i] = g_LetterboxBar1[i];
        l.bar2[i] = g_LetterboxBar2[i];
    }
    return l;
}

float WindowScale()
{
    if (g_GameParams.DesignWidth == 0.0f)
        return 1.0f;
    return static_cast<float>(g_GameParams.default_window_width) / g_GameParams.DesignWidth;
}

// Once laid out, the picture is letterboxed into the window in both modes.
bool Letterboxed()
{
    return g_Engine && g_ViewScaleX != 0.0f && g_ViewScaleY != 0.0f;
}

// The point SetDesignMousePos put the pointer on, which the mouse reads until the player moves
// it: the system may refuse the warp (Wayland does), so the engine's mouse is not trusted to
// follow. It holds while the engine's mouse stays where it was at the set or where the warp
// took it.
struct TVirtualCursor
{
    bool active = false;
    float designX = 0.0f, designY = 0.0f;
    float engineX = 0.0f, engineY = 0.0f;
    float warpX = 0.0f, warpY = 0.0f;
};
TVirtualCursor s_VirtualCursor;

bool StillAtVirtualCursor(float engineX, float engineY)
{
    const TVirtualCursor& v = s_VirtualCursor;
    if (engineX == v.engineX && engineY == v.engineY)
        return true;
    // A warp the system made lands on whole pixels.
    return std::fabs(engineX - v.warpX) <= 1.0f && std::fabs(engineY - v.warpY) <= 1.0f;
}
} // namespace

void FitWindowSize(float designWidth, float designHeight, int D, int E, int* width, int* height)
{
    int w = SaturateCast<int>(designWidth);
    int h = SaturateCast<int>(designHeight);
    *width = w;
    *height = h;
    if (designWidth < static_cast<float>(D) && designHeight < static_cast<float>(E))
        return;
    if (designWidth <= 0.0f || designHeight <= 0.0f)
        return;
    // Compared as w >= D - 8: a saturated size plus the margin would overflow.
    while (w >= D - 8 && w > 0) {
        w -= 50;
        h = SaturateCast<int>(static_cast<float>(w) * designHeight / designWidth);
    }
    while (h >= E - 70 && h > 0) {
        h -= 50;
        w = SaturateCast<int>(static_cast<float>(h) * designWidth / designHeight);
    }
    *width = w;
    *height = h;
}

TFullScreenLayout ComputeFullScreenLayout(float W, float H, int desktopW, int desktopH, bool wideScreen)
{
    TFullScreenLayout l;
    if (W <= 0.0f || H <= 0.0f)
        return l;
    const float D = static_cast<float>(desktopW), E = static_cast<float>(desktopH);
    float w, h;
    if (wideScreen) {
        w = D;
        h = E;
    } else if (E * W <= D * H) {
        // Wider than the design screen (or as wide): the height fits, bars left and right.
        h = E;
        w = E * W / H;
    } else {
        // Narrower (a 5:4 desktop, a window made tall): the width fits, bars above and below.
        w = D;
        h = D * H / W;
    }
    const float sx = w / W, sy = h / H;
    if (h >= E) {
        l.offsetX = (D - w) / 2.0f;
        const float b = l.offsetX / sx;
        const float bar1[4] = {-b, 0.0f, 0.0f, H};
        const float bar2[4] = {W, 0.0f, W + b, H};
        for (int i = 0; i < 4; ++i) {
            l.bar1[i] = bar1[i];
            l.bar2[i] = bar2[i];
        }
    } else {
        l.offsetY = (E - h) / 2.0f;
        const float b = l.offsetY / sy;
        const float bar1[4] = {0.0f, -b, W, 0.0f};
        const float bar2[4] = {0.0f, H, W, H + b};
        for (int i = 0; i < 4; ++i) {
            l.bar1[i] = bar1[i];
            l.bar2[i] = bar2[i];
        }
    }
    l.scaleX = sx;
    l.scaleY = sy;
    return l;
}

void ScreenToDesignPoint(float* x, float* y, bool fullScreen, const TFullScreenLayout& layout, float windowScale)
{
    if (fullScreen) {
        if (layout.scaleX != 0.0f)
            *x = std::floor(*x / layout.scaleX + 0.5f);
        if (layout.scaleY != 0.0f)
            *y = std::floor(*y / layout.scaleY + 0.5f);
        *x += std::floor(layout.bar1[0] + 0.5f);
        *y += std::floor(layout.bar1[1] + 0.5f);
        return;
    }
    if (windowScale == 0.0f)
        return;
    *x /= windowScale;
    *y /= windowScale;
}

void DesignToScreenPoint(float* x, float* y, bool fullScreen, const TFullScreenLayout& layout, float windowScale)
{
    if (fullScreen) {
        *x -= layout.bar1[0];
        *y -= layout.bar1[1];
        if (layout.scaleX != 0.0f)
            *x *= layout.scaleX;
        if (layout.scaleY != 0.0f)
            *y *= layout.scaleY;
        return;
    }
    *x *= windowScale;
    *y *= windowScale;
}

void FitWindowToDesktop(int* width, int* height)
{
    int D = 0, E = 0;
    PlatformGetDesktopSize(D, E);
    FitWindowSize(g_GameParams.DesignWidth, g_GameParams.DesignHeight, D, E, width, height);
}

void ApplyScreenSize()
{
    int w = 0, h = 0;
    PlatformGetDesktopSize(w, h);
    // Without a profile the game always runs windowed, so the window size holds then too.
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || !profile->m_Settings.full_screen) {
        w = g_GameParams.default_window_width;
        h = g_GameParams.default_window_height;
    }
    g_ScreenWidth = w;
    g_ScreenHeight = h;
    if (g_Engine) {
        g_Engine->System_SetNumber(ENGINE_SCREEN_WIDTH, w);
        g_Engine->System_SetNumber(ENGINE_SCREEN_HEIGHT, h);
        g_Engine->Gfx_ResetProjection();
    }
}

void UpdateScreenLayout()
{
    // The window as it is now: a mode switch asked the engine for a size (ApplyScreenSize), and
    // the desktop may have given the window another one since (the engine follows it).
    if (g_Engine) {
        g_ScreenWidth = g_Engine->System_GetNumber(ENGINE_SCREEN_WIDTH);
        g_ScreenHeight = g_Engine->System_GetNumber(ENGINE_SCREEN_HEIGHT);
    }
    g_ScreenWidthFloat = static_cast<float>(g_ScreenWidth);
    g_ViewScaleX = g_ViewScaleY = 0.0f;
    g_ViewOffsetX = g_ViewOffsetY = 0.0f;
    g_SceneCamera.viewWidth = g_ScreenWidth;
    g_SceneCamera.viewHeight = g_ScreenHeight;
    for (int i = 0; i < 4; ++i)
        g_LetterboxBar1[i] = g_LetterboxBar2[i] = 0.0f;
    if (!g_Engine)
        return;
    // Windowed or full screen, the design screen is scaled into the window with bars beside or
    // above and below it; only full screen may stretch it over a wide desktop.
    const bool wide = IsWideScreenStretched();
    float designW = g_GameParams.DesignWidth, designH = g_GameParams.DesignHeight;
    if (designW <= 0.0f || designH <= 0.0f) {
        designW = static_cast<float>(g_GameParams.default_window_width);
        designH = static_cast<float>(g_GameParams.default_window_height);
    }
    const TFullScreenLayout l = ComputeFullScreenLayout(designW, designH, g_ScreenWidth, g_ScreenHeight, wide);
    g_ViewOffsetX = l.offsetX;
    g_ViewOffsetY = l.offsetY;
    for (int i = 0; i < 4; ++i) {
        g_LetterboxBar1[i] = l.bar1[i];
        g_LetterboxBar2[i] = l.bar2[i];
    }
    g_ViewScaleX = l.scaleX;
    g_ViewScaleY = l.scaleY;
    g_Engine->Gfx_SetViewTransform(0.0f, 0.0f, g_ViewOffsetX, g_ViewOffsetY, 0.0f, l.scaleX, l.scaleY);
}

void FollowWindowSize()
{
    if (!g_Engine)
        return;
    if (g_Engine->System_GetNumber(ENGINE_SCREEN_WIDTH) != g_ScreenWidth ||
        g_Engine->System_GetNumber(ENGINE_SCREEN_HEIGHT) != g_ScreenHeight)
        UpdateScreenLayout();
}

void GetDesignResolution(int* width, int* height)
{
    if (width)
        *width = SaturateCast<int>(g_GameParams.DesignWidth);
    if (height)
        *height = SaturateCast<int>(g_GameParams.DesignHeight);
}

void GetDesignMousePos(float* x, float* y)
{
    if (!x || !y)
        return;
    *x = *y = 0.0f;
    if (!g_Engine)
        return;
    g_Engine->Input_GetMouseXY(x, y);
    if (s_VirtualCursor.active) {
        if (StillAtVirtualCursor(*x, *y)) {
            *x = s_VirtualCursor.designX;
            *y = s_VirtualCursor.designY;
            return;
        }
        s_VirtualCursor.active = false;
    }
    ScreenToDesignPoint(x, y, Letterboxed(), CurrentLayout(), WindowScale());
}

void DesignToWindowPoint(float* x, float* y)
{
    if (x && y)
        DesignToScreenPoint(x, y, Letterboxed(), CurrentLayout(), WindowScale());
}

void SetDesignMousePos(float* x, float* y)
{
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
        return;
    const float designX = *x, designY = *y;
    DesignToWindowPoint(x, y);
    if (!g_Engine)
        return;
    TVirtualCursor& v = s_VirtualCursor;
    g_Engine->Input_GetMouseXY(&v.engineX, &v.engineY);
    v.designX = designX;
    v.designY = designY;
    v.warpX = *x;
    v.warpY = *y;
    v.active = true;
    g_Engine->Input_MoveMouse(*x, *y);
}

void DrawBlackRect(float x1, float y1, float x2, float y2)
{
    TEngineQuad quad;
    const float xs[4] = {x1, x2, x2, x1};
    const float ys[4] = {y1, y1, y2, y2};
    for (int i = 0; i < 4; ++i) {
        engVector scene;
        g_SceneCamera.ScreenToScene(scene, engVector(xs[i], ys[i]));
        quad.v[i].x = scene.x;
        quad.v[i].y = scene.y;
        quad.v[i].z = 0.5f;
        quad.v[i].col = 0xFF000000u;
    }
    quad.tex = nullptr;
    quad.blend = BLEND_ALPHABLEND;
    DrawQuadInScene(quad);
}

void ResetScreenLayout()
{
    g_ScreenWidth = g_ScreenHeight = 0;
    g_ScreenWidthFloat = 10000.0f;
    g_ViewScaleX = g_ViewScaleY = g_ViewOffsetX = g_ViewOffsetY = 0.0f;
    for (int i = 0; i < 4; ++i)
        g_LetterboxBar1[i] = g_LetterboxBar2[i] = 0.0f;
    s_VirtualCursor = TVirtualCursor{};
}
