// CFindObject: construction, Init, start, save and restore of the scene, acceptance and scoring
// of a found object, and the won, finished and lost tests.
#include "games/GameFactory.h"
#include "games/hidden/CFindObject.h"

#include "games/GamePanels.h"
#include "games/IGameServices.h"
#include "shell/CSceneCamera.h"
#include "hud/inventory/CMultiElement.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/WorldObjectNames.h"
#include "gui/CGuiManager.h"
#include "media/CParticleManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveSubLocation.h"
#include "data/XmlDocuments.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "shell/CEventDispatcher.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The types named by a "finds" text: entries split at '|', each "type" or "type#count".
std::vector<std::string> FindTypes(const std::string& finds)
{
    // For example "cup#3| key" gives "cup" and "key": the count after '#' is dropped here and
    // blanks around the type are trimmed.
    std::vector<std::string> types;
    size_t start = 0;
    // The test is <= so that a text ending in '|' still yields its last, empty entry. The last
    // piece sets start to size + 1, which ends the loop.
    while (start <= finds.size())
    {
        size_t end = finds.find('|', start);
        if (end == std::string::npos)
            end = finds.size();
        std::string entry = finds.substr(start, end - start);
        entry = entry.substr(0, entry.find('#'));
        // For an entry of blanks alone the search gives npos, so the whole entry is erased and the
        // empty test below skips it.
        entry.erase(0, entry.find_first_not_of(" \t"));
        entry.erase(entry.find_last_not_of(" \t") + 1);
        if (!entry.empty())
            types.push_back(entry);
        start = end + 1;
    }
    return types;
}
} // namespace

CFindObject::CFindObject()
{
    m_ListVariant = 0;
}

// The emitter handles are destroyed here because the game owns them. The event subscriptions carry
// this pointer, so they must be removed before the game is gone, and the registry then lets go of
// the objects the game owned.
CFindObject::~CFindObject()
{
    m_PressDraggedObject = nullptr;
    g_DraggedWorldObject = nullptr;
    g_ParticleManager.DestroyEmitter(&m_TopEmitter2);
    for (auto& [key, handle] : m_ObjectEmitters)
        g_ParticleManager.DestroyEmitter(&handle);
    m_ObjectEmitters.clear();
    for (auto& [object, handle] : m_FindOpenEmitters)
        g_ParticleManager.DestroyEmitter(&handle);
    m_FindOpenEmitters.clear();
    g_ParticleManager.DestroyEmitter(&m_HintArrowEmitter);
    FreeHintStandIns();
    g_EventDispatcher.RemoveListener(this);
    g_WorldObjectRegistry.ReleaseGameObjects(this);
}

// Loads the scene fresh from its file. RestoreFromSave may later replace it with a stored one.
void CFindObject::Start(TGame* desc)
{
    CBaseGame::Start(desc);
    m_FindNames.clear();
    m_ObjectUnderCursor = nullptr;
    if (!m_Desc)
        return;
    // Emptied before loading, so a scene that cannot be read leaves no baseline of an earlier one.
    // OnSceneLoaded runs in that case too, so an override cannot count on objects being there.
    m_SceneBaseline = TSceneBaseline();
    if (m_Desc->path.empty() || !LoadSceneFile(m_Desc->path.c_str(), nullptr, this))
        EngineLog("CFindObject: cannot read the scene %s", m_Desc->path.c_str());
    else
        CaptureSceneBaseline(m_Desc->path.c_str(), this, &m_SceneBaseline);
    OnSceneLoaded();
}

bool CFindObject::RestoreFromSave(TSaveSubLocation& record, bool asReturn)
{
    if (!m_Desc)
        return false;
    // The record's texts: 1 the main scene, 2 the return scene, 3 the alone-game scene.
    const std::string* text = &record.m_SceneText1;
    // An alone game uses its own text whatever asReturn says. For the others the return text is
    // taken when asReturn is set and the game is no sub-game.
    if ((asReturn && !m_IsSubGame) || m_Desc->alone_game)
        text = m_Desc->alone_game ? &record.m_SceneText3 : &record.m_SceneText2;
    // An empty scene text falls back to the state stored under the game's number. When that is
    // missing or empty too, the scene Start loaded stays untouched.
    if (text->empty())
    {
        const auto saved = record.m_GameStates.find(m_Desc->n);
        if (saved == record.m_GameStates.end() || saved->second.empty())
            return false;
        text = &saved->second;
    }
    // The objects Start loaded must go before the stored scene is built, or both sets would belong
    // to this game. The pointer under the cursor may name one of them, so it is cleared as well.
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    m_ObjectUnderCursor = nullptr;
    if (!LoadStoredScene(*text))
    {
        EngineLog("CFindObject: the stored scene of game %d cannot be read; the game starts anew", m_Desc->n);
        // Drops whatever the failed load may have left, then repeats Start's loading so that the
        // game has a playable scene and a matching baseline. The result is still false, because
        // nothing was restored.
        g_WorldObjectRegistry.ReleaseGameObjects(this);
        m_SceneBaseline = TSceneBaseline();
        if (LoadSceneFile(m_Desc->path.c_str(), nullptr, this))
            CaptureSceneBaseline(m_Desc->path.c_str(), this, &m_SceneBaseline);
        return false;
    }
    return true;
}

bool CFindObject::LoadStoredScene(const std::string& text)
{
    // A whole scene (the form of saves before the changes form) leaves no baseline: the next
    // save writes the whole scene again.
    m_SceneBaseline = TSceneBaseline();
    if (IsSceneChangesText(text.c_str()))
        return LoadSceneChangesFromText(text.c_str(), this, &m_SceneBaseline);
    return LoadSceneFromText(text.c_str(), this);
}

// Writes the same text as main scene and as alone-game scene, so RestoreFromSave finds it by
// either choice. When no text is produced the record keeps what it held. The buffer belongs to the
// caller and is freed on both paths.
void CFindObject::SaveState(TSaveSubLocation& record)
{
    char* text = nullptr;
    if (SaveSceneChangesToText(&text, this, m_SceneBaseline) && text && *text)
    {
        record.m_SceneText1 = text;
        record.m_SceneText3 = text;
    }
    delete[] text;
}

// Fills the text that RestoreFromSave reads for a return, leaving the main and alone-game texts
// alone.
void CFindObject::SaveReturnState(TSaveSubLocation& record)
{
    char* text = nullptr;
    if (SaveSceneChangesToText(&text, this, m_SceneBaseline) && text && *text)
        record.m_SceneText2 = text;
    delete[] text;
}

// Prepares the counters, the names to find, the controls and the event subscriptions. It needs the
// scene's objects in the registry already, since the names are gathered from them.
bool CFindObject::Init()
{
    CBaseGame::Init();
    // Parts of global objects found before do not show again.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        g_WorldObjectRegistry.QueueObjectsNamedIn(profile->m_SaveLocation.m_FoundGlobalObjects);
    m_StarredFinds.clear();
    m_PlainFinds.clear();
    m_Finished = false;
    m_TakeAwayTimeFalseClicks = static_cast<float>(GetGameParamInt("take_away_time_false_clicks"));
    m_TimePerClick = static_cast<float>(GetGameParamInt("time_per_click"));
    m_ClickScore = GetGameParamInt("click_score");
    // A negative width becomes 0, which GetScrollSnap reads as no pages.
    m_PanPage = std::max(0, GetGameParamInt("pan_page"));
    const std::string finds = GetGameParam("finds");
    m_FoundCount = 0;

    // The names to find: the ToInventory objects of the fields, of the types "finds" lists
    // when it lists any.
    const std::vector<std::string> types = FindTypes(finds);
    m_FindNames.clear();
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        // The registry holds the fields of other games too.
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
        {
            // Without listed types, the current state must be ACTION_TO_INVENTORY. With them, an
            // object in another state also passes when its description has at least two states;
            // the type test below then decides.
            if (object->GetCurrentMode() != ACTION_TO_INVENTORY && (types.empty() || !object->GetDesc() || object->GetDesc()->states.size() < 2))
                continue;
            if (!types.empty() && std::find(types.begin(), types.end(), object->GetType()) == types.end())
                continue;
            const std::string name = object->GetName();
            // Objects sharing a name give one entry, and the order of first meeting is kept, which
            // FindListIndex relies on for its positions.
            if (!name.empty() && std::find(m_FindNames.begin(), m_FindNames.end(), name) == m_FindNames.end())
                m_FindNames.push_back(name);
        }
    }
    // A game that shows no find list still has the text parsed when m_ListFlag is set.
    if (!finds.empty() && (ShowsFindList() || ShowsFindList() != m_ListFlag))
        ParseFindList(finds);

    // Without the right menu Init fails here: the names are already gathered, but nothing has been
    // subscribed.
    if (!m_RightMenu)
        return false;
    m_Player1Button = m_RightMenu->FindChild("ButtonPlayer1");
    m_Player2Button = m_RightMenu->FindChild("ButtonPlayer2");
    if (CBaseGui* placeDesc = m_RightMenu->FindChild("place_desc"))
        placeDesc->SetVisible(false);
    if (CBaseGui* dialog = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "Get_Object"))
    {
        // The lambdas get this game as a raw pointer, which is why the destructor removes the
        // listener.
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(dialog), this,
                                    [](uintptr_t, void* game) { static_cast<CFindObject*>(game)->OnGetObjectClosed(); }, false);
        if (CBaseGui* image = dialog->FindChild("MainImage"))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, g_GameParams.object_pickup_dialog_mask_test ? 3 : 2,
                                        reinterpret_cast<uintptr_t>(image), this,
                                        [](uintptr_t, void* game) { static_cast<CFindObject*>(game)->OnGetObjectImageClicked(); }, false);
    }
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_MINI_WINDOW_CLOSING, EVENT_ANY_SOURCE, this,
                                [](uintptr_t, void* game) { static_cast<CFindObject*>(game)->m_SwitchCountdown = 0.0f; }, false);
    m_ElapsedTime = 0.0f;
    m_ToolbarSwitched = -1;
    RebindObjects();
    StartFindOpenParticles();
    EngineRef engine;
    // Takes the button as it is now, so a button still held from before the game is not mistaken
    // for a fresh press.
    m_MouseHeldLatch = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
    // The handle is tested first, so running Init again does not create a second emitter and lose
    // the first.
    if (m_HintArrowEmitter == -1 && !g_GameParams.hint_arrow_particle.empty())
        m_HintArrowEmitter = g_ParticleManager.CreateEmitter(g_GameParams.hint_arrow_particle.c_str());
    return true;
}

// A game whose description has Location set reports no win while saving is enabled, even when its
// finds are complete. IsFinished follows the same rule.
bool CFindObject::IsWon()
{
    if (m_Desc && m_Desc->Location && !g_SavingDisabled)
        return false;
    return m_Completed;
}

bool CFindObject::IsFinished()
{
    if (m_Desc && m_Desc->Location && !g_SavingDisabled)
        return false;
    return m_Finished;
}

void CFindObject::SetSecondsLeft(int seconds)
{
    // The time left is kept as time elapsed: with a limit of 300 and 120 seconds left, 180 have
    // passed.
    m_ElapsedTime = static_cast<float>(m_TimeLimit - seconds);
}

std::string CFindObject::GetProgressText() const
{
    char text[64];
    // Shows the part done, not the part left: 12 entries with 5 lines remaining read "(7/12)".
    std::snprintf(text, sizeof(text), "(%d/%d)", m_FindCount - m_ListLines, m_FindCount);
    return text;
}

// The registry keeps no set of collected objects per game, so there is nothing to forget.
void CFindObject::RebindObjects() {}

bool CFindObject::IsInFinds(THidingObjectDesc* desc)
{
    if (!desc)
        return false;
    return std::any_of(m_FindGroups.begin(), m_FindGroups.end(), [desc](const auto& group) { return group.first == desc->type; });
}

bool CFindObject::CanOpenPanels(int)
{
    // An inventory element being dragged blocks the panels just as a carried scene object does.
    if (CMultiElement* panel = FindInventoryPanel(); panel && panel->dragState == 1)
        return false;
    return m_ClickDraggedObject == nullptr;
}

bool CFindObject::IsDragActive()
{
    return m_ClickDraggedObject != nullptr || m_DragFlag != 0;
}

void CFindObject::Render()
{
    RenderMiniGameBackground();
    CBaseGame::Render();
    // While an object is carried the cursor is left as it is.
    if (!m_ClickDraggedObject)
        GameServices().SetCurrentCursor(m_CursorIndex);
}

void CFindObject::FadeOutHints(float seconds)
{
    m_HintedObject = nullptr;
    CBaseGame::FadeOutHints(seconds);
}

void CFindObject::CancelPendingAction()
{
    if (!m_PressDraggedObject)
        return;
    SetPressDraggedObject(nullptr);
    m_PressDragReturn = false;
}

void CFindObject::RestoreFindListView()
{
    m_ToolbarSwitched = -1;
}

void CFindObject::CountFoundObject(CWorldObject* object)
{
    // Objects with a hideObjectMutex of -1 score through OnObjectFound but add nothing to the type
    // counts, the money or the achievements.
    if (!object || object->hideObjectMutex == -1)
        return;
    const std::string type = object->GetType();
    ++m_FoundCounts[type];
    if (THidingObjectDesc* desc = object->GetDesc(); desc && desc->money != 0)
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
            profile->m_SaveLocation.m_Money += desc->money;
    CheckGameAchievements(4);
}

// Counts a find for which there is no object, so no money is added and the list is refreshed here.
void CFindObject::CountFoundType(const std::string& type)
{
    ++m_FoundCounts[type];
    RefreshFindList();
}

// Tests whether the find is acceptable, scores it, counts it, releases the object, then looks for
// completion. A refused object returns false before anything has changed.
bool CFindObject::OnObjectFound(CWorldObject* object, bool force, TSaveSubLocation*, bool byCheck)
{
    if (!object)
        return false;
    THidingObjectDesc* desc = object->GetDesc();
    const TGlobalObject* global = g_WorldObjectRegistry.FindGlobalObjectOf(object);
    const bool eligible = (desc && !desc->decor) || !g_SavingDisabled || g_GameParams.free_play_hiddens_like_normals;
    const bool listed = desc && IsInListBox(desc) && object->inventoryObj.empty();
    // Three ways lead to acceptance: force; a listed object or part of a global one that is
    // eligible and has no positive combiMutex; or a described, non-decor object with
    // hideObjectMutex -1. Being listed also requires an empty inventoryObj.
    const bool accepted = force || (object->combiMutex <= 0 && eligible && (listed || global)) ||
                          (object->hideObjectMutex == -1 && desc && !desc->decor);
    if (!accepted)
        return false;

    // The map is keyed by the object's pointer, so the entry must go before the object is
    // released.
    if (auto it = m_FindOpenEmitters.find(object); it != m_FindOpenEmitters.end())
    {
        g_ParticleManager.StopEmitter(it->second, true);
        g_ParticleManager.DestroyEmitter(&it->second);
        m_FindOpenEmitters.erase(it);
    }
    const bool multiplied = global != nullptr;
    // A part of a global object is worth five times as much: click score 10 at streak 3 gives 150
    // instead of 30. The raised value stays in place while the two found events are sent and is
    // divided back afterwards, so an early return between the two would leave it raised.
    if (multiplied)
        m_ClickScore *= 5;
    m_ClickDraggedObject = nullptr;
    // Once the time of a timed game has run out, finds still count but give no points.
    if (GetSecondsLeft() > 0 || m_TimeLimit == 0)
    {
        // The time test is made here, so an untimed game scores too: the points are forced.
        const int points = object->hideObjectMutex == -1 ? object->bonusScore : m_Streak * m_ClickScore;
        m_Score += points;
        GameServices().AddScore(points, true);
    }
    const std::string type = object->GetType();
    CountFoundObject(object);
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND, EVENT_ANY_SOURCE);
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND_AFTER, EVENT_ANY_SOURCE);
    if (multiplied)
        m_ClickScore /= 5;
    OnFindPrompt(type);
    // Within the first 20 seconds a find is either assisted or quick; later, unassisted finds go
    // into neither count.
    if (m_PlayTime <= 20.0f)
        ++(byCheck ? m_AssistedFinds : m_QuickFinds);
    else if (byCheck)
        ++m_AssistedFinds;
    ++m_FoundCount;
    OnCountPrompt(m_FoundCount);
    // The streak grows after the points were given, so a find is paid by the streak before it: at
    // streak 2 it pays twice the click score and leaves 3.
    m_StreakTimer = m_TimePerClick;
    ++m_Streak;
    m_NameSet.insert(object->GetName());
    g_WorldObjectRegistry.ReleaseObject(object, desc && desc->accept_no_effect);
    OnObjectCounted(object);
    RefreshFindList();

    // Comparing with the earlier state makes completion fire on the change alone, so a further
    // find in a completed scene does not announce it again.
    const bool wasCompleted = m_Completed;
    m_Completed = AreFindEntriesDone(false);
    if (m_Completed && !wasCompleted)
    {
        OnCompleted();
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_HIDDEN_FINISHED, EVENT_ANY_SOURCE);
    }
    // A part of a global object is recorded in the profile, with its notice.
    if (global && desc)
        FoundCollectionPart(global, desc);
    if (m_Completed && !wasCompleted)
        RebindObjects();
    return true;
}

void CFindObject::StartSceneSlide()
{
    // A slide under way keeps its target; a second request is ignored.
    if (m_SlideState == 1)
        return;
    m_SlideState = 1;
    const float width = m_Desc ? m_Desc->back_width : 0.0f;
    // The slide toggles between two rests: from offset 0 a background 2048 wide goes to 1024, and
    // from any other offset it goes back to 0.
    m_SlideTarget = g_SceneCamera.offsetX == 0.0f ? engVector(width * 0.5f, 0.0f) : engVector();
    m_SlideSpeed = g_GameParams.scroll_int_coeff;
}

void CFindObject::UpdateSceneSlide(float)
{
    // The game held in g_AddlyGame does not move the scene camera.
    if (m_SlideState != 1 || this == g_AddlyGame)
        return;
    engVector offset(g_SceneCamera.offsetX, g_SceneCamera.offsetY);
    // A false result ends the slide, but the offset is still written below, so the last step
    // reaches the camera.
    if (!MovePointToward(offset, m_SlideTarget, m_SlideSpeed / 1000.0f))
        m_SlideState = 0;
    g_SceneCamera.offsetX = offset.x;
    g_SceneCamera.offsetY = offset.y;
    // Within 350 of the target the speed is drawn toward a quarter of scroll_int_coeff, so the
    // scene slows before it stops.
    if ((m_SlideTarget - offset).Length() < 350.0f)
        MoveValueToward(m_SlideSpeed, g_GameParams.scroll_int_coeff * 0.25f, 7500.0f);
}

bool CFindObject::IsCursorOverGui()
{
    return g_GuiManager.IsPointOverControl(m_LastMouse.x, m_LastMouse.y, GUI_SCREEN_PLAY, -1, nullptr);
}

int CFindObject::FindListIndex(const CWorldObject* object) const
{
    // The find list is matched by name, so objects sharing a name have the same index.
    if (!object)
        return -1;
    const auto it = std::find(m_FindNames.begin(), m_FindNames.end(), object->GetName());
    return it == m_FindNames.end() ? -1 : static_cast<int>(it - m_FindNames.begin());
}

DEFINE_GAME_CREATOR(CFindObject)

bool CFindObject::GetScrollSnap(float* offset)
{
    // On false the caller's offset is not written.
    if (m_PanPage <= 0 || !offset)
        return false;
    // The nearest whole page: the pan comes to rest there once the player stops pushing it.
    const float page = static_cast<float>(m_PanPage);
    const float x = g_SceneCamera.offsetX;
    // Gives the distance still to go, not the place: with pages of 1024, an offset of 1500 yields
    // -476 and 1600 yields 448. Exactly halfway, at 1536, std::round goes up to the next page.
    offset[0] = std::round(x / page) * page - x;
    offset[1] = 0.0f;
    return true;
}
