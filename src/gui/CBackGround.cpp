/*
 * Tests the mouse against sprite pixels and turns a left release into control events, the click
 * action and the choice of one selected background. UpdateInput does the base work first, then the
 * release, then the tool tip; Render draws the selection sprite over the base picture. The
 * selection is a single global pointer shared by all backgrounds, so choosing one deselects the
 * former without a message to it.
 */
#include "gui/CBackGround.h"

#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "gui/CPopupDialogManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "engine/engParse.h"


CBackGround* g_SelectedBackGround = nullptr;

namespace
{
constexpr int kLeftButton = 1;

bool PixelAt(const CSprite* sprite, const engVector& origin, float x, float y, bool flag)
{
    return IsSpritePixelOpaqueFromAnchor(sprite, engVector(x - origin.x, y - origin.y), flag);
}
} // namespace

CBackGround::~CBackGround()
{
    // Render compares against this pointer and others may read it, so it must not outlive its
    // object.
    if (g_SelectedBackGround == this)
        g_SelectedBackGround = nullptr;
}

void CBackGround::Init()
{
    CBaseGui::Init();
    const std::string selected = GetParam("selected");
    // Makes the background selectable, not selected: any number but 0 will do, and a missing
    // parameter keeps the value it had.
    if (!selected.empty())
        selectable = engParseInt<int>(selected.c_str()) != 0;
    const std::string spriteName = GetParam("select_spt");
    if (!spriteName.empty() && g_MainResources)
        selectionSprite = g_MainResources->ObtainSprite(spriteName.c_str());
}

bool CBackGround::ApplyStateFrom(CAnimObject* stateTemplate, int state)
{
    CBaseGui::ApplyStateFrom(stateTemplate, state);
    return true;
}

void CBackGround::CloneControl(const std::string& newName, CBaseGui*& out)
{
    // The base version returns at once on a null control when there is a child screen, so the copy
    // has to exist before it is called. Without a child screen the base would overwrite this named
    // copy with another.
    if (!out)
    {
        out = CreateCopy();
        out->name = newName;
    }
    // With no child screen the copy just made is the clone.
    if (GetChildInterface())
        CBaseGui::CloneControl(newName, out);
}

bool CBackGround::HitTestMask(float x, float y, bool flag, bool absolute)
{
    const CSprite* sprite = nullptr;
    if (TAnimTrack* track = GetCurrentTrack())
        sprite = track->maskSprite;
    // GetCurrentTrack is null for an invalid frame index as well, so the object's mask serves then
    // too.
    if (!sprite)
        sprite = maskSprite;
    if (!sprite)
        sprite = GetCurrentSprite();
    return PixelAt(sprite, GetPosition(absolute), x, y, flag);
}

bool CBackGround::HitTestSprite(float x, float y)
{
    return PixelAt(GetCurrentSprite(), pos, x, y, true);
}

bool CBackGround::IsMouseOverRect()
{
    const engVector mouse = GetDesignMousePos();
    return HitTestMask(mouse.x, mouse.y, false, false);
}

void CBackGround::UpdateInput(float dt)
{
    // First, because on the first call this runs Init, which reads the parameters used below.
    CBaseGui::UpdateInput(dt);
    EngineRef engine;
    const engVector mouse = GetDesignMousePos();
    if (engine && engine->Input_WasKeyReleased(kLeftButton))
    {
        const uintptr_t self = reinterpret_cast<uintptr_t>(this);
        bool overSprite = false;
        // The sprite test is made only if someone listens for event 2 or 3. Without such a
        // listener overSprite stays false, so event 1 and the selection do not happen either.
        if (g_EventDispatcher.HasListener(EVENT_KIND_CONTROL, 2, self) ||
            g_EventDispatcher.HasListener(EVENT_KIND_CONTROL, 3, self))
        {
            overSprite = HitTestSprite(mouse.x, mouse.y);
            if (overSprite)
                SendEvent(2);
        }
        const bool overMask = HitTestMask(mouse.x, mouse.y, false, false);
        if (overSprite && overMask)
        {
            SendEvent(3);
            if (selectable)
            {
                g_SelectedBackGround = this;
                SendEvent(1);
            }
        }
        // Needs the mask alone: a click action works without listeners.
        if (overMask)
            FireEvent(ACTION_EVENT_CLICK);
    }
    if (!tooltip.empty() && HitTestMask(mouse.x, mouse.y, false, false))
        if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
            popups->ShowTooltip(tooltip);
}

void CBackGround::Render()
{
    CBaseGui::Render();
    if (!selectable || !selectionSprite)
        return;
    const engVector mouse = GetDesignMousePos();
    if (enabled && HitTestMask(mouse.x, mouse.y, false, true))
        DrawSpriteTinted(selectionSprite, pos.x, pos.y, 0.0f, scale, scale);
    // Drawn even when the background is disabled; one that is hovered and selected draws the
    // sprite twice.
    if (g_SelectedBackGround == this)
        DrawSpriteTinted(selectionSprite, pos.x, pos.y, 0.0f, scale, scale);
}
