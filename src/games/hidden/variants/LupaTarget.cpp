/*
 * Gives the lens games a second copy of the scene to draw from, plus two small helpers. Find hands
 * out the target and DrawScene fills it; DrawScene accepts null, so a level without the target
 * keeps running. IsOverField and GameParamFloat do not depend on the target.
 */
#include "games/hidden/variants/LupaTarget.h"

#include "engine/engParse.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/EngineRef.h"
#include "games/CBaseGame.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CRenderTargetList.h"
#include "shell/CSceneCamera.h"

#include <cmath>
#include <string>

namespace
{
constexpr const char* kTargetName = "LupaEmulation";
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
} // namespace

namespace LupaTarget
{
TRenderTargetInfo* Find()
{
    TRenderTargetInfo* target = g_RenderTargetList.Find(kTargetName);
    if (!target || !target->target || !target->sprite)
    {
        EngineLog("LupaTarget: no render target %s; the scene is played without the magnified view", kTargetName);
        return nullptr;
    }
    return target;
}

void DrawScene(TRenderTargetInfo* target)
{
    EngineRef engine;
    // The switch is the last test, so a refused call leaves before anything is cleared or drawn.
    if (!engine || !target || !target->target || !engine->Gfx_SwitchToTarget(target->target))
        return;
    engine->Gfx_Clear(kOpaqueBlack);
    g_SceneDrawQueue.background.Render(false);
    g_SceneManager.RenderBack();
    g_SceneManager.RenderAfterGui();
    engine->Gfx_SwitchToScreen();
}

bool IsOverField(CBaseGame* game, const engVector& designPoint)
{
    engVector scene;
    g_SceneCamera.ScreenToScene(scene, designPoint);
    return g_WorldObjectRegistry.FindFieldAt(scene.x, scene.y, game) != nullptr;
}

float GameParamFloat(const CBaseGame& game, const char* name)
{
    const std::string text = game.GetGameParam(name);
    if (text.empty())
        return 0.0f;
    const TEngParsedFloat value = engParseFloat(text);
    // The whole text has to be consumed: "1.5x" parses three of its four characters and so reads
    // as 0, not 1.5.
    if (!value.ok || value.used != text.size())
    {
        EngineLog("LupaTarget: game %d parameter %s:%s is not a number; read as 0", game.GetGameNumber(), name,
                  text.c_str());
        return 0.0f;
    }
    return value.value;
}
} // namespace LupaTarget
