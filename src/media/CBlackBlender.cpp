#include "media/CBlackBlender.h"

#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/EngineRef.h"

#include <cstdint>

int FrameBlackoutLevel = 0;

namespace
{
constexpr int kBlackEvent = 0;
constexpr int kFinishedEvent = 1;
} // namespace

bool CBlackBlender::Init()
{
    if (!g_MainResources)
        return false;
    alpha = 0.0f;
    return true;
}

void CBlackBlender::Start(bool fromBlack, bool silent, bool keepAlpha, const float* newSpeed)
{
    speed = newSpeed ? *newSpeed : 300.0f;
    blackPending = false;
    if (fromBlack)
    {
        if (!keepAlpha)
            alpha = 255.0f;
        blenderState = 2;
        if (!silent)
            g_EventDispatcher.Send(EVENT_KIND_GAME, kBlackEvent, reinterpret_cast<uintptr_t>(this));
    }
    else
    {
        blenderState = 1;
    }
}

void CBlackBlender::Update()
{
    switch (blenderState)
    {
    case 1:
        if (!MoveValueTowardWithStep(alpha, 255.0f, speed))
        {
            blenderState = 2;
            blackPending = true;
        }
        break;
    case 2:
        if (blackPending)
        {
            blackPending = false;
            g_EventDispatcher.Send(EVENT_KIND_GAME, kBlackEvent, reinterpret_cast<uintptr_t>(this));
        }
        if (!MoveValueTowardWithStep(alpha, 0.0f, speed))
            blenderState = 3;
        break;
    case 3:
        blenderState = 0;
        g_EventDispatcher.Send(EVENT_KIND_GAME, kFinishedEvent, reinterpret_cast<uintptr_t>(this));
        break;
    default:
        break;
    }
}

void CBlackBlender::Reset()
{
    alpha = 0.0f;
    blenderState = 0;
    blackPending = false;
}

void CBlackBlender::Render()
{
    int level = static_cast<int>(alpha);
    if (level > FrameBlackoutLevel)
        FrameBlackoutLevel = level;
    if (alpha == 0.0f)
        return;
    float width = 1024.0f;
    {
        EngineRef engine;
        if (engine)
        {
            int configured = engine->System_GetNumber(ENGINE_SCREEN_WIDTH);
            if (configured > 0)
                width = static_cast<float>(configured);
        }
    }
    const engVector corners[4] = {engVector(-512.0f, 0.0f), engVector(width + 512.0f, 0.0f),
                                  engVector(width + 512.0f, 1024.0f), engVector(-512.0f, 1024.0f)};
    TEngineQuad quad;
    quad.tex = nullptr;
    quad.blend = 2;
    uint32_t color = static_cast<uint32_t>(level & 0xFF) << 24;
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
