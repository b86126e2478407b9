// CFindObjectLantern: the lantern that follows the mouse over the dark scene.
#include "games/GameFactory.h"
#include "games/hidden/variants/CFindObjectLantern.h"

#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/IGameServices.h"
#include "gui/CBaseGui.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CResourceManager.h"

#include <algorithm>
#include <cmath>

CFindObjectLantern::CFindObjectLantern() = default;

CFindObjectLantern::~CFindObjectLantern() = default;

bool CFindObjectLantern::Init()
{
    const bool result = CFindObject::Init();
    // A missing sprite leaves the result of Init unchanged; RenderEffects then skips the lantern
    // but still draws the HUD background.
    m_Lantern = g_MainResources ? g_MainResources->ObtainSprite("spt_lantern") : nullptr;
    if (!m_Lantern)
        EngineLog("CFindObjectLantern: no sprite spt_lantern; the scene is played without the lantern");
    m_HintAlpha = GetGameParamInt("hint_alpha");
    EngineRef engine;
    // Starts at the middle of the screen: a width of 1024 gives x 512. Without an engine the
    // defaults from the header stay.
    if (engine)
        m_LanternPos = engVector(static_cast<float>(engine->System_GetNumber(ENGINE_SCREEN_WIDTH)) * 0.5f,
                                 static_cast<float>(engine->System_GetNumber(ENGINE_SCREEN_HEIGHT)) * 0.5f);
    return result;
}

int CFindObjectLantern::Update(float dt)
{
    const int result = CFindObject::Update(dt);
    UpdateLantern(dt);
    if (!g_WorldObjectRegistry.FindFieldAt(0.0f, 0.0f, this))
        GameServices().SetCurrentCursor(0);
    return result;
}

void CFindObjectLantern::RenderEffects()
{
    CFindObject::RenderEffects();
    m_LanternPos = GetDesignMousePos();
    if (m_Lantern)
    {
        // The clamp keeps the value within one byte: 300 shifted unclamped would lose its high bit
        // and come out as 0x2C, nearly transparent.
        const uint32_t alpha = static_cast<uint32_t>(std::clamp(g_GameParams.finding_with_lantern_alpha, 0, 255));
        DrawSpriteTinted(m_Lantern, m_LanternPos.x, m_LanternPos.y, 0.0f, kLanternScale, kLanternScale,
                         (alpha << 24) | 0x00FFFFFFu);
    }
    // The HUD's background lies over the darkness.
    CBaseGui* back = m_RightMenu ? m_RightMenu->FindChild("HidingBackGround") : nullptr;
    if (!back)
        return;
    // The child's position is relative to the menu, but it is rendered here directly, so the
    // menu's position is added for the one draw. With the menu at x 700 and the child at 10 it is
    // drawn at 710. The old position must be put back, or the child would drift further each
    // frame.
    const engVector kept = back->GetPos();
    back->SetPos(kept + m_RightMenu->GetPos());
    back->Render();
    back->SetPos(kept);
}

void CFindObjectLantern::OnLanternObject(CWorldObject* object)
{
    if (!object)
        return;
    // Stores the position at the time of the call; an object that moves later is not followed.
    m_LanternTarget = object->GetPos();
    m_HasTarget = true;
}

bool CFindObjectLantern::IsLanternOff()
{
    return !m_HasTarget;
}

void CFindObjectLantern::UpdateLantern(float dt)
{
    if (!m_HasTarget)
        return;
    const engVector to = m_LanternTarget - m_LanternPos;
    const float distance = std::sqrt(to.x * to.x + to.y * to.y);
    const float step = kLanternSpeed * dt;
    // Within one step the lantern lands exactly on the target instead of overshooting: at 0.1
    // seconds a step is 60, so a distance of 50 snaps. This branch also catches a distance of
    // zero, which the division below could not take.
    if (distance <= step)
    {
        m_LanternPos = m_LanternTarget;
        m_HasTarget = false;
        return;
    }
    // Moves along the straight line by the covered share: a step of 60 over a distance of 100 adds
    // 0.6 of the vector.
    m_LanternPos = m_LanternPos + to * (step / distance);
}

DEFINE_GAME_CREATOR(CFindObjectLantern)
