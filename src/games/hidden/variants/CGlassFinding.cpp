// CGlassFinding: a window of the scene's copy in "LupaEmulation" under the glass sprite.
#include "games/GameFactory.h"
#include "games/hidden/variants/CGlassFinding.h"

#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/IGameServices.h"
#include "games/hidden/variants/LupaTarget.h"
#include "shell/CRenderTargetList.h"
#include "shell/CResourceManager.h"

// Draws the scene into a render target and shows a piece of that copy around the mouse, with a
// half-transparent glass sprite on top. Init reads the window's size and offsets and looks up the
// target; Render must fill the target before it calls RenderGlass, which cuts the window out of
// it. Update and Render both set the cursor, and m_RenderingTarget stops a nested Render from
// drawing the scene into the target again.
CGlassFinding::CGlassFinding() = default;

CGlassFinding::~CGlassFinding() = default;

bool CGlassFinding::Init()
{
    const bool result = CFindObject::Init();
    const std::string glass = GetGameParam("glass");
    m_Glass = g_MainResources && !glass.empty() ? g_MainResources->ObtainSprite(glass.c_str()) : nullptr;
    if (!m_Glass)
        EngineLog("CGlassFinding: no glass sprite \"%s\"; the window of the scene has no glass", glass.c_str());
    m_Width = static_cast<float>(GetGameParamInt("width"));
    m_Height = static_cast<float>(GetGameParamInt("height"));
    m_Dx = static_cast<float>(GetGameParamInt("dx"));
    m_Dy = static_cast<float>(GetGameParamInt("dy"));
    m_Target = LupaTarget::Find();
    if (m_Target && m_Target->sprite)
        m_Target->sprite->SetBlendMode(2);
    return result;
}

int CGlassFinding::Update(float dt)
{
    if (IsModalDialogOpen())
        return 0;
    const int result = CFindObject::Update(dt);
    // Index -1 hides the cursor over the field, where the glass takes its place; elsewhere index 0
    // is set.
    m_CursorIndex = LupaTarget::IsOverField(this, GetDesignMousePos()) ? -1 : 0;
    GameServices().SetCurrentCursor(m_CursorIndex);
    return result;
}

void CGlassFinding::Render()
{
    CFindObject::Render();
    const engVector mouse = GetDesignMousePos();
    if (IsModalDialogOpen() || !LupaTarget::IsOverField(this, mouse))
        return;
    m_CursorIndex = -1;
    GameServices().SetCurrentCursor(m_CursorIndex);
    if (m_RenderingTarget)
        return;
    m_RenderingTarget = true;
    LupaTarget::DrawScene(m_Target);
    m_RenderingTarget = false;
    RenderGlass(mouse.x, mouse.y);
}

void CGlassFinding::RenderGlass(float mx, float my)
{
    if (m_Target && m_Target->sprite)
    {
        CSprite* sprite = m_Target->sprite;
        // The region belongs to the target's sprite, so it is saved here and put back after the
        // draw; otherwise the next frame's offsets would add up on this one's.
        const float tx = sprite->regionX, ty = sprite->regionY;
        const float tw = sprite->regionW, th = sprite->regionH;
        // With the mouse at x 400, a width of 200 and a dx of 10, left is 400 - 100 + 10 = 310.
        // The same 310 serves as offset into the copy and as screen position, so the window shows
        // the scene in place and unmagnified.
        const float left = mx - m_Width * 0.5f + m_Dx;
        const float top = my - m_Height * 0.5f + m_Dy;
        sprite->SetRegion(tx + left, ty + top, m_Width, m_Height);
        DrawSpriteTinted(sprite, left, top, 0.0f, 1.0f, 1.0f);
        sprite->SetRegion(tx, ty, tw, th);
    }
    // Alpha 100 of 255 in the top byte gives the colour 0x64FFFFFF: about 39 percent opaque, with
    // no tint.
    if (m_Glass)
        DrawSpriteTinted(m_Glass, mx, my, 0.0f, 1.0f, 1.0f, (static_cast<uint32_t>(kGlassAlpha) << 24) | 0x00FFFFFFu);
}

DEFINE_GAME_CREATOR(CGlassFinding)
