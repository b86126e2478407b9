/*
 * Runs the crucible of the right menu, which the player picks up with a click and drops on a scene
 * object. Load finds the button, reads the pictures and subscribes to the button's events. A click
 * leads from idle to dragging; Drop ends the drag on an accepting object or sends the picture
 * home, and Update moves it back until it is idle again. m_SleepTimer and m_Alpha together decide
 * when an idle crucible can be picked up. The single object is held in s_Instance, which the event
 * callbacks compare with their listener before using it.
 */
#include "hud/CTiegel.h"

#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "engine/engSceneView.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/GuiIds.h"
#include "hud/inventory/IInventoryGame.h"
#include "media/CParticleManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/TObjectField.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CVfs.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <tinyxml.h>

namespace
{
constexpr const char* kFilePath = "Data/Scripts/Game/Tiegel.xml";
constexpr const char* kProfileFlag = "tiegel";
// Seconds between two searches for a target object, so the field is not walked on each frame.
constexpr float kCheckInterval = 0.1f;
constexpr float kFadeInSpeed = 300.0f; // alpha per second
constexpr float kMaskTolerance = 20.0f;

CTiegel* s_Instance = nullptr;

// Null for an empty name or without main resources, so callers test the sprite before drawing.
CSprite* SpriteOf(const std::string& name)
{
    if (name.empty() || !g_MainResources)
        return nullptr;
    return g_MainResources->ObtainSprite(name.c_str());
}

// The "x", "y" attributes; a missing or broken one reads as 0.
engVector OffsetOf(const TiXmlElement* element)
{
    const char* x = element->Attribute("x");
    const char* y = element->Attribute("y");
    return engVector(x ? engParseFloat(x).value : 0.0f, y ? engParseFloat(y).value : 0.0f);
}

std::string SkinName(const char* base, int skin)
{
    // Skin 0 and below use the plain name; skin 2 of "sprite_drag" reads "sprite_drag_2". The
    // result is cut at 63 characters by the buffer.
    if (skin <= 0)
        return base;
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%s_%d", base, skin);
    return buffer;
}

// White with the alpha in the top byte: 127.6 gives 0x7FFFFFFF. The clamp comes first because
// converting a negative float to an unsigned integer is undefined.
uint32_t White(float alpha)
{
    const float clamped = alpha < 0.0f ? 0.0f : (alpha > 255.0f ? 255.0f : alpha);
    return (static_cast<uint32_t>(clamped) << 24) | 0xFFFFFFu;
}

// A position names the sprite's anchor point, while the mask test in Drop works from top left
// corners. The sprite must not be null.
engVector TopLeft(const CSprite* sprite, const engVector& at)
{
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    return engVector(at.x - ax, at.y - ay);
}

bool MovieRunning(const CLayeredMovie* movie)
{
    return movie && !movie->IsStopped() && !movie->IsFinished();
}

CBaseGui* RightMenu()
{
    if (g_RightMenu)
        return g_RightMenu;
    return g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu");
}
} // namespace

// ---- the single object ----------------------------------------------------------------------

bool CTiegel::Create()
{
    if (s_Instance)
        return true;
    auto* tiegel = new CTiegel();
    // Set before Load, so that Destroy can find and delete the object when loading fails.
    s_Instance = tiegel;
    if (!tiegel->Load())
    {
        Destroy();
        return false;
    }
    return true;
}

CTiegel* CTiegel::Instance()
{
    return s_Instance;
}

void CTiegel::Destroy()
{
    CTiegel* tiegel = s_Instance;
    // Cleared before the delete, so an event arriving during destruction no longer matches the
    // instance.
    s_Instance = nullptr;
    delete tiegel;
}

CTiegel::~CTiegel()
{
    if (m_HoverAnim)
        g_MovieManager.ReleaseMovie(m_HoverAnim);
    m_HoverAnim = nullptr;
    // The subscriptions hold this object's raw address, so they must go before it does.
    g_EventDispatcher.RemoveListener(this);
    g_ParticleManager.DestroyEmitter(&m_Emitter);
    m_IterateObjects.clear();
}

bool CTiegel::ProfileHasTiegel()
{
    const CProfile* profile = CurrentProfile();
    if (!profile)
        return false;
    const auto& flags = profile->m_SaveLocation.m_FlagsByName;
    const auto it = flags.find(kProfileFlag);
    return it != flags.end() && it->second;
}

void CTiegel::SetProfileHasTiegel(bool value)
{
    // Off is stored by erasing the entry, which ProfileHasTiegel reads the same as a false one.
    // Without a current profile nothing is stored.
    if (CProfile* profile = CurrentProfile())
    {
        if (value)
            profile->m_SaveLocation.m_FlagsByName[kProfileFlag] = true;
        else
            profile->m_SaveLocation.m_FlagsByName.erase(kProfileFlag);
    }
}

// ---- loading --------------------------------------------------------------------------------

std::vector<std::pair<std::string, int>> CTiegel::ParseIterateObjects(const std::string& text)
{
    std::vector<std::pair<std::string, int>> result;
    std::istringstream items(text);
    std::string item;
    while (items >> item)
    {
        // An item needs a name and something after its comma, and a second comma ends the state:
        // "bowl,2 cup,1,x ,3 jar," gives bowl 2 and cup 1, and the last two are skipped.
        const size_t comma = item.find(',');
        if (comma == std::string::npos || comma == 0 || comma + 1 >= item.size())
            continue;
        std::string stateText = item.substr(comma + 1);
        const size_t next = stateText.find(',');
        if (next != std::string::npos)
            stateText.resize(next);
        result.emplace_back(item.substr(0, comma), engParseInt<int>(stateText.c_str()));
    }
    return result;
}

bool CTiegel::ParseFile(const char* text, size_t size, int skin, TFileData* out)
{
    // Unreadable and a wrong root are one failure to the caller, which logs it once.
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::Text(text, size, kFilePath).Root("Tiegel"), nullptr))
        return false;
    const TiXmlElement* root = document.RootElement();
    auto read = [&](const std::string& tag, TPicture* picture) {
        const TiXmlElement* element = root->FirstChildElement(tag.c_str());
        if (!element)
            return;
        // An element without text still counts as present with an empty name. ReadFile then clears
        // that picture, whereas an absent element leaves it alone.
        picture->present = true;
        const char* spriteName = element->GetText();
        picture->name = spriteName ? spriteName : "";
        picture->offset = OffsetOf(element);
    };
    read("sprite_back", &out->back);
    read("hover_anim", &out->hover);
    // Only these two pictures depend on the skin; the back picture and the hover movie are shared
    // by them all.
    read(SkinName("sprite_before", skin), &out->before);
    read(SkinName("sprite_drag", skin), &out->drag);
    return true;
}

bool CTiegel::ReadFile(int skin, bool initial)
{
    uint32_t size = 0;
    char* buffer = VfsLoadFile(kFilePath, &size);
    if (!buffer)
    {
        EngineLog("CTiegel: cannot read \"%s\"; no crucible", kFilePath);
        return false;
    }
    TFileData data;
    const bool parsed = ParseFile(buffer, size, skin, &data);
    // The parsed data has its own strings, so the buffer can go here, before the result is tested,
    // and is freed on both paths.
    g_Vfs->FreeFile(&buffer);
    if (!parsed)
    {
        EngineLog("CTiegel: \"%s\" has no root \"Tiegel\"; no crucible", kFilePath);
        return false;
    }
    if (!g_MainResources)
    {
        EngineLog("CTiegel: no main resources for the pictures of \"%s\"; no crucible", kFilePath);
        return false;
    }
    // The shared pictures are set up on the first load only; a change of skin leaves the back
    // picture and the hover movie as they are.
    if (initial)
    {
        if (data.back.present)
        {
            m_BackSprite = SpriteOf(data.back.name);
            m_BackOffset = data.back.offset;
        }
        if (data.hover.present && !data.hover.name.empty() && !m_HoverAnim)
            m_HoverAnim = g_MovieManager.CreateMovie(data.hover.name.c_str());
        // The movie stays stopped until OnHover starts it.
        if (m_HoverAnim)
            m_HoverAnim->Stop();
    }
    // Without an element for this skin the previous skin's picture stays.
    if (data.before.present)
    {
        m_BeforeSprite = SpriteOf(data.before.name);
        m_BeforeOffset = data.before.offset;
    }
    if (data.drag.present)
        m_DragSprite = SpriteOf(data.drag.name);
    return true;
}

void CTiegel::CreateEmitter(const std::string& kind)
{
    // The old emitter goes first, since m_Emitter holds just one. An empty kind leaves the
    // crucible without a new one.
    g_ParticleManager.DestroyEmitter(&m_Emitter);
    if (!kind.empty())
        m_Emitter = g_ParticleManager.CreateEmitter(kind.c_str());
}

bool CTiegel::Load()
{
    CBaseGui* right = RightMenu();
    m_Button = right ? right->FindDescendantByName("TiegelButton") : nullptr;
    if (!m_Button)
    {
        EngineLog("CTiegel: no \"TiegelButton\" under \"right_menu\"; no crucible");
        return false;
    }
    // The button's position is relative to the menu: a menu at (900, 500) and a button at (20, 30)
    // put the crucible at (920, 530). It is computed once here, so a later move of either is not
    // followed.
    m_Position = right->pos + m_Button->pos;
    // Must run before the hover subscription, which depends on the movie created in it. On failure
    // the setup still runs to its end; Create then destroys the object, and the destructor removes
    // the subscriptions.
    const bool loaded = ReadFile(0, true);
    if (m_HoverAnim)
    {
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_HOVERED, reinterpret_cast<uintptr_t>(m_Button), this,
                                    OnHover, true);
    }
    // The button's click picks the crucible up (the crucible, not the controller, listens).
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(m_Button), this, OnClick,
                                false);
    m_CheckTimer = 0.0f;
    m_IterateObjects = ParseIterateObjects(m_Button->GetParam("iterate_objects"));
    CreateEmitter(m_Button->GetParam("activation_emitter"));
    return loaded;
}

// ---- operations -----------------------------------------------------------------------------

void CTiegel::SetButtonVisible(bool value)
{
    if (!m_Button)
        return;
    m_Button->SetVisible(value);
    m_Button->SetEnabled(value);
}

void CTiegel::SetShown(bool value)
{
    // Switches the alpha at once, without the fade of Update. RenderDrag reads m_Shown as well.
    m_Shown = value;
    m_Alpha = value ? 255.0f : 0.0f;
}

void CTiegel::SetSkin(int skin)
{
    // If the file cannot be read, the current pictures stay, but the emitter is still exchanged
    // below.
    ReadFile(skin, false);
    if (!m_Button)
        return;
    CreateEmitter(m_Button->GetParam(SkinName("activation_emitter", skin)));
}

void CTiegel::OnHover(uintptr_t, void* listener)
{
    auto* tiegel = static_cast<CTiegel*>(listener);
    // The listener is compared with the instance before its members are read, so an outdated
    // pointer is never followed.
    if (!tiegel || tiegel != s_Instance || !tiegel->m_HoverAnim)
        return;
    // Plays only over a resting, fully visible crucible, and a movie already running is not
    // restarted by another hover.
    if (tiegel->m_State == StateIdle && tiegel->m_Alpha >= 255.0f && !MovieRunning(tiegel->m_HoverAnim))
    {
        CLayeredMovie::LoadLayers(tiegel->m_HoverAnim, false);
        tiegel->m_HoverAnim->ClearStopped();
    }
}

void CTiegel::OnClick(uintptr_t, void* listener)
{
    if (auto* tiegel = static_cast<CTiegel*>(listener); tiegel && tiegel == s_Instance)
        tiegel->StartDrag();
}

void CTiegel::StartDrag()
{
    // A sleeping or still fading crucible cannot be picked up. A full fade takes 255 / 300 = 0.85
    // seconds.
    if (m_State != StateIdle || m_Alpha < 255.0f)
        return;
    m_State = StateDragging;
    // Update checks for targets only while idle, so without this parameter a running emitter keeps
    // going through the whole drag.
    if (m_Button && m_Button->GetParam("activation_emitter_stop_on_drag") == "1" &&
        g_ParticleManager.IsEmitterActive(m_Emitter))
        g_ParticleManager.StopEmitter(m_Emitter, true);
}

bool CTiegel::Drop(CWorldObject** out, IRunningGame* game)
{
    if (m_State != StateDragging)
        return false;
    // Without a place for the result, a game or a drag picture no object can be hit, so the
    // crucible goes home.
    if (!out || !game || !m_DragSprite)
    {
        m_State = StateReturning;
        return false;
    }
    engVector at;
    // The drag position is in screen coordinates and the objects are in scene coordinates, so it
    // is converted before the pictures are compared.
    CurrentSceneView().ScreenToScene(at, m_DragPosition);
    if (TObjectField* field = g_WorldObjectRegistry.GetGameField(game))
    {
        const engVector dragTopLeft = TopLeft(m_DragSprite, at);
        for (CWorldObject* object : field->m_Objects)
        {
            const TStateHidingObjDesc* state = object ? object->GetCurrentStateDesc() : nullptr;
            // Only an object whose current state has iterate_tiegel set can take the crucible; the
            // others are passed over, even right under the picture.
            CSprite* sprite = state && state->iterate_tiegel ? object->GetCurrentSprite() : nullptr;
            if (!sprite)
                continue;
            const engVector objectTopLeft = TopLeft(sprite, object->GetPos());
            if (!SpritesOverlapByMask(m_DragSprite, dragTopLeft.x, dragTopLeft.y, sprite, objectTopLeft.x,
                                      objectTopLeft.y, kMaskTolerance))
                continue;
            *out = object;
            const THidingObjectDesc* desc = object->GetDesc();
            // The first overlapping object in field order wins. With sleep_tiegel 5 the crucible
            // is idle but invisible for 5 seconds, then fades in, and can be picked up again once
            // its alpha is back at 255.
            m_SleepTimer = desc ? desc->sleep_tiegel : 0.0f;
            m_State = StateIdle;
            m_Alpha = 0.0f;
            return true;
        }
    }
    m_State = StateReturning;
    return false;
}

CWorldObject* CTiegel::FindIterateTarget() const
{
    IInventoryGame& link = IInventoryGame::Current();
    IFlowController* controller = link.GetController();
    if (!controller || m_IterateObjects.empty())
        return nullptr;
    // A game open in the mini window is searched in place of the main game, not in addition to it.
    IRunningGame* game = link.GetMiniWindowGame(controller);
    if (!game)
        game = RunningMainGame();
    TObjectField* field = game ? g_WorldObjectRegistry.GetGameField(game) : nullptr;
    if (!field)
        return nullptr;
    for (CWorldObject* object : field->m_Objects)
    {
        if (!object)
            continue;
        const std::string objectName = object->GetName();
        for (const auto& [listed, state] : m_IterateObjects)
        {
            // With "cup,1 cup,2" listed, a cup in state 2 does not match: its first entry asks for
            // state 1 and ends the search for that object. Other objects are still tried.
            if (listed != objectName)
                continue;
            if (state == object->currentState)
                return object;
            break; // the first entry of that name decides
        }
    }
    return nullptr;
}

engVector CTiegel::HomePoint() const
{
    // The point a returning picture flies to: the back picture's place, or the front picture's
    // when there is no back.
    if (m_BackSprite)
        return m_Position + m_BackOffset;
    if (m_BeforeSprite)
        return m_Position + m_BeforeOffset;
    return engVector();
}

void CTiegel::Update(float dt)
{
    IInventoryGame& link = IInventoryGame::Current();
    IFlowController* controller = link.GetController();
    const bool hudHidden = link.IsHudHiddenForMovie(controller);
    if (controller && !hudHidden && m_Button)
    {
        // The button hides while the level map is open and comes back when it closes. Without that
        // dialog its visibility is left alone.
        if (CBaseGui* map = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "map_levels_dialog"))
            SetButtonVisible(!map->IsVisible());
    }
    // Counts down in every state and keeps falling below 0; a negative value means awake.
    m_SleepTimer -= dt;

    switch (m_State)
    {
    case StateIdle:
        if (m_SleepTimer < 0.0f)
            MoveValueTowardWithStep(m_Alpha, 255.0f, kFadeInSpeed, dt);
        if (!hudHidden && m_Button && m_Button->IsVisible())
        {
            m_CheckTimer -= dt;
            if (m_CheckTimer < 0.0f)
            {
                m_CheckTimer = kCheckInterval;
                if (m_Emitter != -1)
                {
                    const bool target = FindIterateTarget() != nullptr;
                    const bool active = g_ParticleManager.IsEmitterActive(m_Emitter);
                    // The emitter is switched only when the answer changes, so one already running
                    // is not restarted at each check.
                    if (target && !active)
                    {
                        g_ParticleManager.StartEmitter(m_Emitter);
                        g_ParticleManager.SetEmitterPosition(m_Emitter, GetButtonCentre(), true);
                    }
                    else if (!target && active)
                    {
                        g_ParticleManager.StopEmitter(m_Emitter, true);
                    }
                }
            }
        }
        break;
    case StateDragging:
        // Render draws the button with m_Alpha, so 0 hides it while its picture is on the cursor.
        m_Alpha = 0.0f;
        FollowCursor();
        link.RequestCursor(-1);
        if (MovieRunning(m_HoverAnim))
            m_HoverAnim->Stop();
        break;
    case StateReturning:
    {
        // While asleep the returning picture is neither drawn nor moved; the flight home waits for
        // the timer.
        m_Shown = m_SleepTimer < 0.0f;
        m_Alpha = m_Shown ? 255.0f : 0.0f;
        if (m_SleepTimer < 0.0f)
        {
            float speed = g_GameParams.object_to_inventory_speed;
            // With a speed of 0 the picture would never arrive and the state would stay at
            // returning.
            if (speed == 0.0f)
                speed = 1.0f;
            // A false result is taken as arrival. The alpha is already 255 here, so the crucible
            // can be picked up again at once.
            if (!MovePointToward(m_DragPosition, HomePoint(), speed, dt))
                m_State = StateIdle;
        }
        break;
    }
    default:
        m_State = StateIdle;
        break;
    }

    if (MovieRunning(m_HoverAnim))
        CLayeredMovie::Update(m_HoverAnim, dt);
    if (g_ParticleManager.IsEmitterActive(m_Emitter))
        g_ParticleManager.UpdateEmitter(dt, m_Emitter);
}

// ---- drawing --------------------------------------------------------------------------------

void CTiegel::Render()
{
    IInventoryGame& link = IInventoryGame::Current();
    if (link.IsHudHiddenForMovie(link.GetController()))
        return;
    // The back picture, the button and the front picture share this alpha, so they fade together.
    // They are drawn in that order, with the hover movie behind the button and the particles on
    // top.
    const uint32_t colour = White(m_Alpha);
    if (m_State == StateIdle && m_BackSprite)
    {
        const engVector at = m_Position + m_BackOffset;
        DrawSpriteTinted(m_BackSprite, at.x, at.y, 0.0f, 1.0f, 1.0f, colour);
    }
    if (MovieRunning(m_HoverAnim))
        CLayeredMovie::Render(m_HoverAnim, nullptr, nullptr);
    CBaseGui* right = RightMenu();
    if (m_Button && right && m_Button->IsVisible())
    {
        const engVector home = m_Button->pos;
        const int buttonAlpha = m_Button->GetAlpha();
        // The button is drawn at its screen position with the crucible's alpha, and both are
        // restored afterwards. Without the restore the menu's position would be added again on
        // each frame and the button would drift away.
        m_Button->pos = right->pos + home;
        m_Button->SetAlpha(static_cast<int>(m_Alpha));
        m_Button->Render();
        m_Button->SetAlpha(buttonAlpha);
        m_Button->pos = home;
    }
    if (m_State == StateIdle && m_BeforeSprite)
    {
        const engVector at = m_Position + m_BeforeOffset;
        DrawSpriteTinted(m_BeforeSprite, at.x, at.y, 0.0f, 1.0f, 1.0f, colour);
    }
    if (g_ParticleManager.IsEmitterActive(m_Emitter))
        g_ParticleManager.RenderEmitter(m_Emitter, nullptr, false);
}

void CTiegel::RenderDrag()
{
    IInventoryGame& link = IInventoryGame::Current();
    if (link.IsHudHiddenForMovie(link.GetController()) || !m_DragSprite || m_State == StateIdle || !m_Shown)
        return;
    // Read again at drawing time, so the picture sits at the newest mouse position and not at that
    // of the last Update.
    if (m_State == StateDragging)
        FollowCursor();
    DrawSpriteTinted(m_DragSprite, m_DragPosition.x, m_DragPosition.y, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
}

void CTiegel::FollowCursor()
{
    if (!m_DragSprite)
        return;
    // Centred on the cursor: the picture is drawn from its hot spot.
    float ax = 0.0f;
    float ay = 0.0f;
    m_DragSprite->GetAnchor(ax, ay);
    const engVector half(m_DragSprite->GetRegionWidth() / 2.0f, m_DragSprite->GetRegionHeight() / 2.0f);
    // For a 64 by 48 picture with hot spot (10, 10) and the cursor at (400, 300) this gives (378,
    // 286). The top left corner is then drawn at (368, 276), which puts the middle on the cursor.
    m_DragPosition = GetDesignMousePos() - half + engVector(ax, ay);
}

engVector CTiegel::GetButtonCentre() const
{
    if (!m_Button)
        return engVector();
    // m_Position already includes the menu's offset, so this is a screen point; Update places the
    // emitter here.
    return m_Position + engVector(static_cast<float>(m_Button->width) / 2.0f, static_cast<float>(m_Button->height) / 2.0f);
}
