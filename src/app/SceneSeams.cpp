#include "app/SceneSeams.h"

#include "app/FrameCallbacks.h"
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "data/TGameParams.h"
#include "engine/Engine.h"
#include "hud/notices/CNotificationQueue.h"
#include "scenes/CSceneManager.h"
#include "scenes/LoadingProgress.h"
#include "scenes/SceneScreen.h"

#include <string>

namespace
{
void FillScreenTransform(TScreenTransform* out)
{
    out->windowed = !g_Engine || g_Engine->System_GetFlag(ENGINE_WINDOWED);
    out->windowScale = g_GameParams.DesignWidth == 0.0f
                           ? 1.0f
                           : static_cast<float>(g_GameParams.default_window_width) / g_GameParams.DesignWidth;
    out->scaleX = g_ViewScaleX;
    out->scaleY = g_ViewScaleY;
    out->offsetX = g_ViewOffsetX;
    out->offsetY = g_ViewOffsetY;
}

void ForgetDebugSelection()
{
    g_DebugSelectedControl = nullptr;
}

void PostResourceNotice(const std::string& name, int count)
{
    g_NotificationQueue.PostResource(name, count);
}
} // namespace

void InstallSceneSeams()
{
    SetLoadingFrameOverlay(&RenderLoadingFrameOverlay);
    SetScreenTransformSource(&FillScreenTransform);
    SetSceneSwitchListener(&ForgetDebugSelection);
    SetResourceNoticeSink(&PostResourceNotice);
}

void UninstallSceneSeams()
{
    SetLoadingFrameOverlay(nullptr);
    SetScreenTransformSource(nullptr);
    SetSceneSwitchListener(nullptr);
    SetResourceNoticeSink(nullptr);
}
