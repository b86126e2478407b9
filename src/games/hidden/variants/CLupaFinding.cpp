// CLupaFinding: the scene drawn into "LupaEmulation" and shown magnified under the magnifier.
#include "games/GameFactory.h"
#include "games/hidden/variants/CLupaFinding.h"

#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/IGameServices.h"
#include "games/hidden/variants/LupaTarget.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CResourceManager.h"
#include "shell/CRenderTargetList.h"
#include "shell/CSceneCamera.h"

// Draws the scene into a render target and shows an enlarged piece of it near the mouse, framed by
// the magnifier sprite. Init reads the sizes, offsets and scale and looks up the target;
// RenderEffects fills the target and only then calls RenderMagnified, which depends on that fresh
// copy. The magnifier shows over the game's field while no dialog is open and the mouse is off the
// HUD, and Update hides the cursor under the same conditions.
CLupaFinding::CLupaFinding() = default;

CLupaFinding::~CLupaFinding() = default;

bool CLupaFinding::Init()
{
    const bool result = CFindObject::Init();
    m_Lupa = g_MainResources ? g_MainResources->ObtainSprite("spt_lupa") : nullptr;
    if (!m_Lupa)
        EngineLog("CLupaFinding: no sprite spt_lupa; the magnified window has no frame");
    m_Radius = static_cast<float>(GetGameParamInt("radius"));
    m_LupaScale = LupaTarget::GameParamFloat(*this, "scale");
    m_Width = static_cast<float>(GetGameParamInt("width"));
    m_Height = static_cast<float>(GetGameParamInt("height"));
    m_Dx = static_cast<float>(GetGameParamInt("dx"));
    m_Dy = static_cast<float>(GetGameParamInt("dy"));
    m_Target = LupaTarget::Find();
    if (m_Target && m_Target->sprite)
        m_Target->sprite->SetBlendMode(2);
    return result;
}

int CLupaFinding::Update(float dt)
{
    const int result = CFindObject::Update(dt);
    const engVector mouse = GetDesignMousePos();
    const bool over = LupaTarget::IsOverField(this, mouse) && !IsModalDialogOpen() && !IsCursorOverHud(mouse);
    GameServices().SetCurrentCursor(over ? -1 : 0);
    return result;
}

void CLupaFinding::RenderEffects()
{
    CFindObject::RenderEffects();
    const engVector mouse = GetDesignMousePos();
    if (IsCursorOverHud(mouse) || IsModalDialogOpen() || !LupaTarget::IsOverField(this, mouse))
        return;
    // DrawScene can lead back to this method; the flag ends that inner call before it draws into
    // the target again.
    if (m_RenderingTarget)
        return;
    m_RenderingTarget = true;
    LupaTarget::DrawScene(m_Target);
    m_RenderingTarget = false;
    // The scene's own pass inside DrawScene chose its cursor again.
    GameServices().SetCurrentCursor(-1);
    RenderMagnified(mouse.x, mouse.y);
}

void CLupaFinding::RenderMagnified(float mx, float my)
{
    // A scale of 0 or less would divide by zero: it shows the scene unmagnified.
    const float scale = m_LupaScale > 0.0f ? m_LupaScale : 1.0f;
    if (m_Target && m_Target->sprite)
    {
        CSprite* sprite = m_Target->sprite;
        const float tx = sprite->regionX, ty = sprite->regionY;
        const float tw = sprite->regionW, th = sprite->regionH;
        // The region is the drawn window divided by the scale, which keeps the scene point under
        // the mouse in place. With mx 400, width 100, dx 50 and scale 2, it starts at 400 - 50 +
        // 25 = 375 and is 50 wide; drawn from 350 at double size, point 400 lands at 350 + 25 * 2
        // = 400.
        sprite->SetRegion(tx + mx - m_Width / scale + m_Dx / scale, ty + my - m_Height / scale + m_Dy / scale,
                          m_Width / scale, m_Height / scale);
        DrawSpriteTinted(sprite, mx - m_Width + m_Dx, my - m_Height + m_Dy, 0.0f, scale, scale);
        // Put back because the next frame takes its origin from this region.
        sprite->SetRegion(tx, ty, tw, th);
    }
    if (m_Lupa)
        DrawSpriteTinted(m_Lupa, mx, my, 0.0f, 1.0f, 1.0f);
}

DEFINE_GAME_CREATOR(CLupaFinding)
