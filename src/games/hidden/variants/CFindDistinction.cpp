// CFindDistinction: two pictures; finds at the same offset in either, fading signs, the
// mouse kept in the active picture with a mirrored cursor, the window scene text.
#include "games/GameFactory.h"
#include "games/hidden/variants/CFindDistinction.h"

#include "data/TGame.h"
#include "data/TSaveSubLocation.h"
#include "data/XmlDocuments.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/IGameServices.h"
#include "gui/CBaseGui.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"

#include <algorithm>

namespace
{
constexpr int kListVariant = 4;
constexpr int kPictureCursor = 4;
constexpr float kActivePointX = 700.0f;
constexpr float kActivePointY = 10.0f;

// The HUD buttons left of the active picture that the mouse reaches through the mirrored
// cursor: the menu button, and the hint button, which the demo's HUD keeps there.
const char* const kMirroredButtons[] = {"ButtonMenu", "ButtonHint"};

// The shown button of the HUD under the design point, else null.
CBaseGui* MirroredButtonAt(CBaseGui* hud, float x, float y)
{
    if (!hud)
        return nullptr;
    for (const char* name : kMirroredButtons)
    {
        CBaseGui* button = hud->FindChild(name);
        if (button && button->IsVisible() && button->HitTestRect(x, y))
            return button;
    }
    return nullptr;
}

float FieldLeft(const TObjectField& field)
{
    return static_cast<float>(field.m_Rect.left);
}

float FieldTop(const TObjectField& field)
{
    return static_cast<float>(field.m_Rect.top);
}
} // namespace

CFindDistinction::CFindDistinction()
{
    m_ListVariant = kListVariant;
}

CFindDistinction::~CFindDistinction() = default;

bool CFindDistinction::Init()
{
    const bool result = CFindObject::Init();
    if (!m_SignSprite)
    {
        m_SignSprite = g_WorldObjectRegistry.FindSprite("spt_sign_found");
        if (!m_SignSprite && g_MainResources)
            m_SignSprite = g_MainResources->ObtainSprite("spt_sign_found");
        if (!m_SignSprite)
            EngineLog("CFindDistinction: no sprite spt_sign_found; found differences get no sign");
    }
    return result;
}

int CFindDistinction::Update(float dt)
{
    const int result = CFindObject::Update(dt);
    if (IsModalDialogOpen())
        return result;
    TObjectField* active = g_WorldObjectRegistry.FindFieldAt(kActivePointX, kActivePointY, this);
    if (!active)
        return result;
    const float fx = FieldLeft(*active);
    const float fy = FieldTop(*active);
    const engVector mouse = GetDesignMousePos();
    CSprite* cursor = GameServices().GetCurrentCursorSprite();
    const float h = cursor ? cursor->GetRegionWidth() * 0.5f : 0.0f;
    if (m_CursorState == 0)
    {
        // Only a mouse left of the edge goes back: one already on it, put there by the last
        // frame, is not moved again (a move every frame holds the pointer on the edge).
        if (mouse.x < fx + h)
            MoveDesignMouse(fx + h, mouse.y);
        if (MirroredButtonAt(m_RightMenu, mouse.x - fx, mouse.y - fy))
        {
            m_CursorState = 1;
            MoveDesignMouse(mouse.x - fx, mouse.y - fy);
        }
    }
    else
    {
        // Until the move to the button has reached the pointer (the window system reports it
        // a frame or more later), the mouse still stands at the mirrored point.
        if (!MirroredButtonAt(m_RightMenu, mouse.x, mouse.y) && !MirroredButtonAt(m_RightMenu, mouse.x - fx, mouse.y - fy))
        {
            m_CursorState = 0;
            MoveDesignMouse(mouse.x + fx, mouse.y + fy);
        }
        return result;
    }
    if (m_CursorState != 0)
        return result;
    for (TSign& sign : m_Signs)
    {
        if (sign.alpha < 255.0f)
            sign.alpha = std::min(255.0f, sign.alpha + kSignFadeSpeed * dt);
    }
    return result;
}

void CFindDistinction::RenderBoardFrame()
{
    const engVector mouse = GetDesignMousePos();
    engVector scene;
    g_SceneCamera.ScreenToScene(scene, mouse);
    TObjectField* under = g_WorldObjectRegistry.FindFieldAt(scene.x, scene.y, this);
    const bool modal = IsModalDialogOpen();
    if (!modal)
    {
        m_CursorIndex = under && !IsCursorOverGui() ? kPictureCursor : 0;
        GameServices().SetCurrentCursor(m_CursorIndex);
    }
    if (under && !modal && m_CursorIndex == kPictureCursor)
    {
        const TObjectField* first = nullptr;
        for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        {
            if (field.m_OwnerGame)
            {
                first = &field;
                break;
            }
        }
        CSprite* cursor = GameServices().GetCurrentCursorSprite();
        if (first && cursor)
            DrawSpriteInScene(cursor, FieldLeft(*first) + scene.x - FieldLeft(*under),
                              FieldTop(*first) + scene.y - FieldTop(*under), 0.0f, 1.0f, 1.0f);
    }
    if (!m_SignSprite)
        return;
    for (const TSign& sign : m_Signs)
    {
        const uint32_t alpha = static_cast<uint32_t>(std::clamp(sign.alpha, 0.0f, 255.0f));
        DrawSpriteInScene(m_SignSprite, sign.x, sign.y, 0.0f, 1.0f, 1.0f, (alpha << 24) | 0x00FFFFFFu);
    }
}

CWorldObject* CFindDistinction::FindObjectAt(float x, float y, CBaseGame* game, bool flag)
{
    if (CWorldObject* object = g_WorldObjectRegistry.GetObjectAt(x, y, game, flag))
        return object;
    engVector scene;
    g_SceneCamera.ScreenToScene(scene, engVector(x, y));
    const TObjectField* from = g_WorldObjectRegistry.FindFieldAt(scene.x, scene.y, game);
    if (!from)
        return nullptr;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (&field == from)
            continue;
        const float dx = FieldLeft(field) - FieldLeft(*from);
        const float dy = FieldTop(field) - FieldTop(*from);
        if (CWorldObject* object = g_WorldObjectRegistry.GetObjectAt(x + dx, y + dy, game, flag))
            return object;
    }
    return nullptr;
}

void CFindDistinction::OnObjectCounted(CWorldObject* object)
{
    if (!object)
        return;
    TSign sign;
    sign.x = object->position.x;
    sign.y = object->position.y;
    // The centre of the drawn picture, whatever its hot spot.
    if (const CSprite* sprite = object->GetCurrentSprite())
    {
        sign.x += sprite->GetRegionWidth() * 0.5f - sprite->anchorX;
        sign.y += sprite->GetRegionHeight() * 0.5f - sprite->anchorY;
    }
    m_Signs.push_back(sign);
}

void CFindDistinction::SaveState(TSaveSubLocation& record)
{
    char* text = nullptr;
    if (SaveSceneToText(&text, this) && text && *text)
        record.m_SceneText3 = text;
    delete[] text;
}

bool CFindDistinction::RestoreFromSave(TSaveSubLocation& record, bool)
{
    if (record.m_SceneText3.empty())
        return false;
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    m_ObjectUnderCursor = nullptr;
    m_Signs.clear();
    if (LoadSceneFromText(record.m_SceneText3.c_str(), this))
        return true;
    EngineLog("CFindDistinction: the stored scene of game %d cannot be read; the game starts anew", GetGameNumber());
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    if (m_Desc)
        LoadSceneFile(m_Desc->path.c_str(), nullptr, this);
    return false;
}

DEFINE_GAME_CREATOR(CFindDistinction)
