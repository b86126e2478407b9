// CFindDistinction: two pictures; finds at the same offset in either, fading signs, the
// cursor mirrored into the other picture, the window scene text.
#include "games/hidden/variants/CFindDistinction.h"

#include "data/TGame.h"
#include "data/TSaveSubLocation.h"
#include "data/XmlDocuments.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/IGameServices.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"

#include <algorithm>

namespace
{
constexpr int kListVariant = 4;
constexpr int kPictureCursor = 4;
// A field's left edge as a float. Differences between two fields' edges carry a point from one
// picture to the same offset in the other.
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
    // A sprite kept from an earlier Init is not looked up again. The registry is asked first, then
    // the main resources; a missing sprite costs only the signs, not the result of Init.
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
    // The base step has already run; a modal dialog only holds the fading of the signs.
    if (IsModalDialogOpen())
        return result;
    for (TSign& sign : m_Signs)
    {
        // At 100 units a second a sign is opaque after 2.55 seconds; a 0.1 second frame adds 10.
        // The cap stops the last step from passing 255.
        if (sign.alpha < 255.0f)
            sign.alpha = std::min(255.0f, sign.alpha + kSignFadeSpeed * dt);
    }
    return result;
}

void CFindDistinction::RenderBoardFrame()
{
    const engVector mouse = GetDesignMousePos();
    engVector scene;
    // The mouse is in design coordinates while fields are searched in scene coordinates, so the
    // point is converted first.
    g_SceneCamera.ScreenToScene(scene, mouse);
    TObjectField* under = g_WorldObjectRegistry.FindFieldAt(scene.x, scene.y, this);
    const bool modal = IsModalDialogOpen();
    if (!modal)
    {
        // The picture cursor needs a field of this game under the mouse and no GUI above it. With
        // a dialog open the cursor is left as it is, and no mirrored one is drawn.
        m_CursorIndex = under && !IsCursorOverGui() ? kPictureCursor : 0;
        GameServices().SetCurrentCursor(m_CursorIndex);
    }
    // The pointer moves freely; the other pictures show where it points at the same offset.
    if (under && !modal && m_CursorIndex == kPictureCursor)
        if (CSprite* cursor = GameServices().GetCurrentCursorSprite())
            for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
                if (&field != under && field.m_OwnerGame == this)
                    DrawSpriteInScene(cursor, FieldLeft(field) + scene.x - FieldLeft(*under),
                                      FieldTop(field) + scene.y - FieldTop(*under), 0.0f, 1.0f, 1.0f);
    if (!m_SignSprite)
        return;
    for (const TSign& sign : m_Signs)
    {
        // The alpha goes into the top byte over white, so the sprite keeps its own colours: 100.0
        // gives 0x64FFFFFF.
        const uint32_t alpha = static_cast<uint32_t>(std::clamp(sign.alpha, 0.0f, 255.0f));
        DrawSpriteInScene(m_SignSprite, sign.x, sign.y, 0.0f, 1.0f, 1.0f, (alpha << 24) | 0x00FFFFFFu);
    }
}

CWorldObject* CFindDistinction::FindObjectAt(float x, float y, CBaseGame* game, bool flag)
{
    // A direct hit wins; the other pictures are tried only when nothing lies at the point itself.
    if (CWorldObject* object = g_WorldObjectRegistry.GetObjectAt(x, y, game, flag))
        return object;
    engVector scene;
    g_SceneCamera.ScreenToScene(scene, engVector(x, y));
    const TObjectField* from = g_WorldObjectRegistry.FindFieldAt(scene.x, scene.y, game);
    // Outside the game's fields there is no offset to carry over, so nothing is found.
    if (!from)
        return nullptr;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (&field == from)
            continue;
        // The shift from the clicked picture to this one. With left edges at 100 and 500, dx is
        // 400 and a click at x 130 is tried at 530.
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
        // From the anchor to the middle of the picture: a region 40 wide with its anchor at 10
        // moves the sign 10 to the right. An object without a sprite gets its sign at its plain
        // position.
        sign.x += sprite->GetRegionWidth() * 0.5f - sprite->anchorX;
        sign.y += sprite->GetRegionHeight() * 0.5f - sprite->anchorY;
    }
    m_Signs.push_back(sign);
}

void CFindDistinction::SaveState(TSaveSubLocation& record)
{
    char* text = nullptr;
    // The record is written only on success with a non-empty text; otherwise it keeps what it
    // held.
    if (SaveSceneToText(&text, this) && text && *text)
        record.m_SceneText3 = text;
    // The buffer belongs to this method once filled; deleting null is harmless when none was made.
    delete[] text;
}

bool CFindDistinction::RestoreFromSave(TSaveSubLocation& record, bool)
{
    // Leaves before anything is released, so a record without this text keeps the current scene
    // intact.
    if (record.m_SceneText3.empty())
        return false;
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    // This may point at one of the objects just released, so it must be dropped along with them.
    // The signs mark finds of the old scene and go too.
    m_ObjectUnderCursor = nullptr;
    m_Signs.clear();
    if (LoadSceneFromText(record.m_SceneText3.c_str(), this))
        return true;
    EngineLog("CFindDistinction: the stored scene of game %d cannot be read; the game starts anew", GetGameNumber());
    // A failed read may have left some objects behind; they are removed before the scene file is
    // loaded, or they would stand beside the new ones. The result is still false, as nothing was
    // restored.
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    if (m_Desc)
        LoadSceneFile(m_Desc->path.c_str(), nullptr, this);
    return false;
}
