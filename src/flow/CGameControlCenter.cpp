/*
 * Sets up a play session, tears it down and carries out messages sent to the flow. Create
 * registers the host and the flow link, picks a location, writes a first save for a fresh one and
 * then goes to the map or the scene editor. Release finishes pending work while listeners still
 * exist, cuts them off, stores progress and only then destroys games, pictures and object data.
 * The two share m_Created, g_SaveOnRelease and g_ControllerActive. HandleMessage can edit the
 * profile in memory, or note a next game for later updates to enter.
 */
#include "flow/CGameControlCenter.h"
#include "flow/CGameFlowLink.h"
#include "flow/CGameControlCenter_internal.h"

#include "flow/CWorldObjectHost.h"
#include "map/levelmode/CLevelBonus.h"
#include "map/CLocationList.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LoadingProgress.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "games/hidden/CFindObject.h"
#include "games/hidden/hints/HintButton.h"
#include "hud/CTiegel.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "journal/dialogs/CShowAllGameDialog.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CMovieManager.h"
#include "gui/MessageNames.h"
#include "gui/CXDialog.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "media/CSceneEffectManager.h"
#include "data/FlowNames.h"
#include "data/TGameParams.h"
#include "data/TSaveLocation.h"
#include "data/XmlBinding.h"
#include "data/XmlDocuments.h"
#include "shell/CSoundManager.h"
#include "gui/CLayeredMovie.h"
#include "data/Msg.h"
#include "data/TLocation.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/CSpriteParticleSystem.h"
#include "engine/EngineRef.h"
#include "flow/FlowStates.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"
#include "shell/GameEvents.h"

#include <list>
#include <utility>
#include <vector>

namespace
{
// Parts of the loading bar that the controller's own steps fill.
constexpr float kProgressGlobalObjects = 5.0f;
constexpr float kProgressLocation = 5.0f;
constexpr float kProgressGame = 5.0f;

// Bounds both loops of DrainPendingWork, so the worst case is 64 rounds of 64 zero-time updates
// each.
constexpr int kDrainRounds = 64;
constexpr int kMorphGameType = 1000;
constexpr const char* kGlobalObjectFindPath = "Data/Scripts/Global_Object/GlobalObjectFind.xml";

int CreateNamedEmitter(const std::string& kind)
{
    return kind.empty() ? -1 : g_ParticleManager.CreateEmitter(kind.c_str());
}

// A Create that runs to its end adds 5 + 5 + 5 = 15; one that stops for want of a location adds
// only the first 5.
void RaiseFlowProgress(float amount)
{
    g_LoadProgressFlow += amount;
    StepLoadingScreen();
}

// Set by the menu's developer key, taken by the next Create.
bool s_SceneEditorRequested = false;

} // namespace

void CGameControlCenter::RequestSceneEditor()
{
    s_SceneEditorRequested = true;
}

bool CGameControlCenter::TakeSceneEditorRequest()
{
    return std::exchange(s_SceneEditorRequested, false);
}

CGameControlCenter::CGameControlCenter() = default;

CGameControlCenter::~CGameControlCenter()
{
    if (m_Created)
        Release();
    g_EventDispatcher.RemoveListener(this);
}

void CGameControlCenter::Create()
{
    // Taken before anything can return early, so a request never survives into a later Create.
    const bool editorRequested = TakeSceneEditorRequest();
    // Set before the early returns below, so the destructor still calls Release for a controller
    // that found no location.
    m_Created = true;
    g_ControllerActive = true;
    g_ControlCenterState = LEAVE_NONE;
    m_FlowState = FLOW_STATE_OPENING;
    m_StoredOnLeave = false;
    // The blender keeps the fade the scene gave it.
    m_Host = new CWorldObjectHost(*this, *this);
    SetWorldObjectHost(m_Host);
    m_FlowLink = new CGameFlowLink(*this, *this);
    SetGameFlowLink(m_FlowLink);
    // The source key is an address, and this class has several bases whose addresses differ; the
    // cast makes the key that of the CBlackBlender part.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_BLACK, reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)),
                                this, &CGameControlCenter::OnBlackEvent, false);

    // Without "right_menu" the scene plays without the controller's HUD.
    g_RightMenu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu");
    if (g_RightMenu)
        CreateHudLinks();
    // Storing is allowed by default; KeepStateOnRelease may withdraw it when the session ends.
    g_SaveOnRelease = true;

    g_WorldObjectRegistry.LoadGlobalObjects();
    RaiseFlowProgress(kProgressGlobalObjects);

    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // A finished location leads on: the next one starts fresh (its game state was reset by the
    // splash), the saved game of the finished one is not read again.
    const std::string nextLocation = std::move(g_NextLocationName);
    // A moved-from string has no guaranteed content, so it is emptied explicitly; otherwise the
    // next Create could take the same location again.
    g_NextLocationName.clear();
    // LoadGame is not called at all when a next location is named. A save with an empty location
    // name counts as not loaded, so the first location of the list opens and is saved as a fresh
    // start.
    const bool loaded = nextLocation.empty() && profile && profile->LoadGame() &&
                        !profile->m_SaveLocation.m_LocationName.empty();
    g_CurrentPlayer = 0;
    // Release writes this number. Only 1 selects the second player and marks the change as
    // pending; any other value leaves player 0.
    if (loaded && profile->m_SaveLocation.m_LastPlayer == 1)
    {
        g_CurrentPlayer = 1;
        g_PlayerChangePending = true;
    }

    std::string name;
    if (!nextLocation.empty())
        name = nextLocation;
    else if (loaded)
        name = profile->m_SaveLocation.m_LocationName;
    else if (const TLocationListEntry* first = g_LocationList.GetFirstLocation())
        name = first->name;
    if (name.empty())
    {
        EngineLog("CGameControlCenter::Create: no location to open");
        return;
    }
    // A location without a description file reads as one without sub-locations: nothing of it
    // can be played, and its name must not replace the saved one.
    if (!OpenLocation(name) || g_CurrentLocation.Location.empty())
    {
        EngineLog("CGameControlCenter::Create: cannot open the location %s", name.c_str());
        DestroyGames();
        // The splash cleared the game state for the next location: the saved one comes back,
        // so that no later save writes the cleared state over it.
        if (!nextLocation.empty() && profile && !profile->LoadGame())
            EngineLog("CGameControlCenter::Create: the saved game of %ls cannot be read again", profile->m_Name.c_str());
        g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
        return;
    }
    RaiseFlowProgress(kProgressLocation);
    if (!loaded && profile)
    {
        for (int player = 0; player < 2; ++player)
        {
            if (const TPlayerBlockDesc* block = FindPlayerBlock(player))
                profile->m_SaveLocation.GetInventory(player).m_ValueA = block->Default_SubLocation;
        }
        // The default sub-locations and the name are saved together before the map or a game
        // starts, so a later LoadGame finds this location and not the former one.
        profile->m_SaveLocation.m_LocationName = name;
        profile->SaveGame();
    }

    SubscribeScreenHandlers();
    int editorSub = -1;
    int editorGame = -1;
    // The search runs only on request. A request without a matching game clears toEditor, and the
    // location starts on the map as usual.
    const bool toEditor = editorRequested && FindSceneEditorGame(editorSub, editorGame);
    if (editorRequested && !toEditor)
        EngineLog("CGameControlCenter::Create: the location %s has no scene editor (game type %d)", name.c_str(),
                  kSceneEditorGameType);
    // The flow starts on the global map (without one, in the location), or in the scene editor
    // that the menu asked for.
    if (!toEditor)
        LeaveToMap();
    if (g_RightMenu)
        BindControllerControls();
    // A player who was given the crucible finds it again; without one its button stays hidden.
    if (CBaseGui* button = g_RightMenu ? g_RightMenu->FindDescendantByName("TiegelButton") : nullptr)
    {
        button->SetVisible(false);
        button->SetEnabled(false);
    }
    if (CTiegel::ProfileHasTiegel() && CTiegel::Create())
    {
        CTiegel::Instance()->SetButtonVisible(true);
        CTiegel::Instance()->SetShown(true);
    }
    // The editor game is entered only after the controls are bound, unlike the map, which
    // LeaveToMap opens before that.
    if (toEditor)
        Play(editorSub, editorGame);
    RaiseFlowProgress(kProgressGame);
}

void CGameControlCenter::CreateHudLinks()
{
    m_Hud.InitNotebookAnimator(&DrawNotebookAnimationCallback);
    BindHintButton();
    // The button bound just above is preferred; the fallback must be a CButton, so a control named
    // "ButtonHint" of another type gives null.
    CButton* hint = GetHintButton() ? GetHintButton() : dynamic_cast<CButton*>(CGameHud::FindGameGui("ButtonHint"));
    g_HintAnimationDone = true;
    g_ScaleEmitter = CreateNamedEmitter(g_GameParams.scale_particle);
    m_Hud.TakeHintButton(hint, &DrawHintChargeCallback);
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        const int difficulty = profile->m_Settings.difficulty;
        // Difficulty 0 takes "hint_anim" and 1 takes "hint_anim_norm", each after the former
        // animation is destroyed. Any other difficulty leaves the animation as it was.
        if (difficulty == 0 || difficulty == 1)
        {
            g_AnimationManager.Destroy(&g_HintAnimation, false);
            g_HintAnimation = g_AnimationManager.Create(difficulty == 0 ? "hint_anim" : "hint_anim_norm");
        }
    }
}

// Needs g_RightMenu: its parameter is read and its slide started without a test, so Create calls
// this only when the menu was found.
void CGameControlCenter::BindControllerControls()
{
    static const char* const kOverScene[] = {"exit_dialog", "menu_dialog", "return_to_menu_confirm_dialog", "setting_dialog"};
    for (const char* dialog : kOverScene)
    {
        if (CBaseGui* control = CGameHud::FindGameGui(dialog))
            control->SetRenderOverScene(true);
    }
    m_PlaySettings.BindOfferDialog(CGameHud::FindGameGui("offer_dialog"));
    m_PlaySettings.CopyDifficultyFromProfile();
    BindHudControls();
    BindWindowButton("CloseMiniWindowBtn", &CGameControlCenter::OnCloseMiniWindowClick);
    BindWindowButton("SkipMiniWindowBtn", &CGameControlCenter::OnSkipMiniWindowClick);
    BindWindowButton("ButtonSwitchToHelperGame", &CGameControlCenter::OnSwitchToHelperClick);
    BindWindowButton("ButtonSwitchToHelperMatch3", &CGameControlCenter::OnSwitchToHelperClick);
    BindWindowButton("ButtonSwitchToHiddenGame", &CGameControlCenter::OnSwitchToHiddenClick);

    m_Hud.BindControls(this);

    m_Hud.LoadGlobalObjectFinds(kGlobalObjectFindPath);
    // The play screen starts in the first player's look.
    if (CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY])
        screen->SetState(0);
    if (auto* allGames = dynamic_cast<CShowAllGameDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "show_all_game_dialog")))
        allGames->BuildGameList();
    SubscribeSoundEvents();
    m_MiniWindows.CreateFrameTarget();
    // The per-game control states; a file that is missing or does not parse leaves none.
    std::vector<CVisibleGameGui> states;
    const std::string statesPath = g_RightMenu->GetParam("path_game_gui");
    // An empty path skips the read. After a failed read the list is emptied, so records filled in
    // before the failure are not handed to the HUD.
    if (!statesPath.empty() && !LoadRecordFile(statesPath.c_str(), nullptr, &states))
        states.clear();
    m_Hud.KeepGameGuiStates(std::move(states));
    g_RightMenu->StartSlide(true, false);
}

// The control's address is the event source, so the callback hears that one button. The controller
// is the listener, which lets a single RemoveListener in Release take off all these bindings.
void CGameControlCenter::BindWindowButton(const char* name, void (*callback)(uintptr_t, void*))
{
    if (CBaseGui* control = CGameHud::FindGameGui(name))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(control), this, callback,
                                    false);
}

void CGameControlCenter::OnUpdateAgainEvent(uintptr_t, void* listener)
{
    static_cast<CGameControlCenter*>(listener)->m_UpdateAgain = true;
}

// Repeats until a round finds nothing left to do. For example, if stopping a movie in round 0
// raises the event, m_UpdateAgain is set and round 0 does not break; round 1 updates once with
// zero time, finds no movie, removal or flight, and ends the loop. The subscription stays until
// Release removes the listener.
void CGameControlCenter::DrainPendingWork()
{
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_MOVIE_STARTED, EVENT_ANY_SOURCE, this,
                                &CGameControlCenter::OnUpdateAgainEvent, false);
    // Each round may start more work; the bound keeps a stuck object from holding the exit.
    for (int round = 0; round < kDrainRounds; ++round)
    {
        for (int again = 0; m_UpdateAgain && again < kDrainRounds; ++again)
        {
            // Cleared before Update, so an event raised during that update sets it again and earns
            // another pass; clearing it afterwards would lose the event.
            m_UpdateAgain = false;
            Update(0.0f);
            // Asked again after each update, because the update may have begun a state movie or a
            // conversation.
            KeepStateOnRelease();
        }
        const bool movies = g_MovieManager.StopAllPlaying();
        const bool removals = g_WorldObjectRegistry.FinishPendingRemovals();
        bool handedOver = false;
        // Read anew in each round, since an update may have replaced or removed the main game.
        if (CBaseGame* game = g_MainGame)
        {
            game->FinishPendingMoves();
            if (auto* find = dynamic_cast<CFindObject*>(game))
                find->CompletePendingPickup();
            // Noted before the flights are finished, so a round that had some counts as work and
            // one more round follows to pick up what their landing started.
            handedOver = !game->FlightsEmpty();
            game->FinishProcessToInventory();
        }
        if (!handedOver && !movies && !removals && !m_UpdateAgain)
            break;
    }
}

// Only ever clears g_SaveOnRelease, so one call that meets a state movie or a visible conversation
// is enough to cancel the final store in Release, even if both are over by then.
void CGameControlCenter::KeepStateOnRelease()
{
    // A hidden-object sub-game keeps its state whatever plays over it.
    const TGame* desc = g_MainGame ? g_MainGame->m_Desc : nullptr;
    if (desc && desc->sub_game && (desc->game_type == 0 || desc->game_type == 2000))
        return;
    if (m_MovieObject)
        g_SaveOnRelease = false;
    CBaseGui* dialogs = CGameHud::FindGameGui("dialog_dialogs");
    if (dialogs && dialogs->IsVisible(false))
        g_SaveOnRelease = false;
}

void CGameControlCenter::Release()
{
    if (!m_Created)
        return;
    // Cleared first, so a second call, such as the destructor's, returns at once.
    m_Created = false;
    EngineLog("CGameControlCenter::Release");
    g_TutorialManager.Load(nullptr, 0); // tutorial: the game's description goes
    // Must come before the drain, which stops the very movies whose presence forbids storing.
    KeepStateOnRelease();
    DrainPendingWork();

    // Destroying the window would lose the items of such a game, so they are handed over now; only
    // the top window is considered.
    if (CBaseGame* window = m_MiniWindows.TopGame(); window && window->m_Desc && window->m_Desc->game_type == kMorphGameType)
        GiveItemsAfterGame(window->m_Desc, false);
    // The drain handles the main game alone. This pass also covers the game in g_AddlyGame, and
    // whatever the main game still holds if the drain reached its bound.
    for (CBaseGame* game : {g_MainGame, g_AddlyGame})
    {
        if (!game)
            continue;
        if (auto* find = dynamic_cast<CFindObject*>(game))
            find->CompletePendingPickup();
        game->FinishProcessToInventory();
    }
    SetHudLocked(false);
    m_PlaySettings.StopBackSounds();

    // Every modal dialog closes at once; no handler of the controller may start a screen or a
    // game from their close events now.
    g_EventDispatcher.RemoveListener(this);
    // The loop walks a copy, because closing a dialog may remove it from g_ModalDialogs and
    // invalidate the iterator.
    const std::list<CXDialog*> modal = g_ModalDialogs;
    for (CXDialog* dialog : modal)
    {
        if (dialog)
            dialog->CloseNow(0);
    }
    g_ModalDialogs.clear();

    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Create reads this back to decide which player resumes.
    if (profile)
        profile->m_SaveLocation.m_LastPlayer = g_CurrentPlayer;
    if (g_MainGame)
    {
        g_WorldObjectRegistry.FinishGameActions(g_MainGame);
        if (g_MainGame->IsWon())
        {
            // The items of the won game land at once: the game goes before any flight would.
            CGameHud::OnAfterLevelDialogClosed(m_LocationResources);
            // The pointer is tested again, here and below, because the call before it may have
            // changed the main game.
            if (g_MainGame)
                g_MainGame->FinishProcessToInventory();
            if (profile)
            {
                if (TSaveSubLocation* record = profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber))
                    record->m_FlagD = false;
            }
            if (g_MainGame)
                g_MainGame->SetSecondsLeft(g_MainGame->GetSecondsLeft());
        }
        else
            g_LevelBonus.Reset();
    }
    // The window states and object counts are handed over whatever g_SaveOnRelease says, and
    // before the games are destroyed; only the store that follows depends on the flag.
    CMiniWindowFlow::StoreMiniWindowStates(-1);
    m_Hud.StoreGlobalObjectCounts();
    if (g_SaveOnRelease && !m_StoredOnLeave)
    {
        // With the map shown and no main game, StoreRunningGame would have no description to work
        // from and would write nothing, so the profile is saved directly.
        if (m_Screens.IsShowing(FLOW_STEP_GLOBAL_MAP) && !g_MainGame)
        {
            if (profile)
                profile->SaveGame();
        }
        else
            StoreRunningGame(false);
    }

    // The preloaded games' pictures are given back while the object descriptions that name
    // them still exist (after ReleaseObjectData nothing finds them and they stay held).
    m_GameQueue.ReleaseGameSpriteCache();
    // The background lets go of its sprites before the games and the resource manager that supply
    // them are destroyed.
    ClearSceneBackground();
    DestroyGames();
    ReleaseLocationResources();

    delete m_SpriteParticles;
    m_SpriteParticles = nullptr;
    g_WorldObjectRegistry.ReleaseObjectData();
    g_ParticleManager.DestroyEmitter(&g_ScaleEmitter);
    m_Hud.DestroyEmitters();
    m_Hud.ReleaseHud();
    m_MiniWindows.ReleaseFrameTarget();
    m_Hud.ForgetControls();
    UnbindHintButton();
    m_PlaySettings.BindOfferDialog(nullptr);
    CTiegel::Destroy();
    g_RightMenu = nullptr;

    m_MovieObject = nullptr;
    m_MoviePlaying = false;
    // Takes off anything subscribed since the first removal, so no event can reach this controller
    // after it is gone.
    g_EventDispatcher.RemoveListener(this);
    // The host, and the link after it, are unregistered before they are deleted, so the layers
    // below never hold a pointer to a freed object.
    SetWorldObjectHost(nullptr);
    delete m_Host;
    m_Host = nullptr;
    SetGameFlowLink(nullptr);
    delete m_FlowLink;
    m_FlowLink = nullptr;
    // Cleared last; from here Play does nothing until another Create.
    g_ControllerActive = false;
}

namespace
{
// The inventory kind and owner of an item that a message about game `game` touches.
void InventoryKindOfGame(int game, int* kind, int* owner)
{
    *kind = 0;
    *owner = -1;
    // A game missing from the current sub-location keeps the defaults, kind 0 and owner -1. Game 7
    // of type 43 gives kind 2 and owner 7; of type 14 it gives kind 1 with owner still -1.
    const TGame* desc = CGameControlCenter::FindGame(game);
    if (!desc)
        return;
    if (desc->game_type == 14)
        *kind = 1;
    else if (desc->game_type == 43 || desc->game_type == 157)
    {
        *kind = 2;
        *owner = game;
    }
}

// Points into the current profile at the player current now, so the result should be fetched for
// each message and not kept across a change of player or profile.
TInventoryList* PlayerInventory()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? &profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_Items : nullptr;
}

// The code of a message name, looked up once.
int Code(const char* name)
{
    return FindMessageCode(name);
}
} // namespace

int CGameControlCenter::HandleMessage(const Msg& msg)
{
    // These codes are looked up on the first call and kept for the rest of the run, so the message
    // names must be known by then.
    static const int kMove = Code("GMB_MOVE");
    static const int kSetGameParam = Code("GM_SETGAMEPARAM");
    static const int kStartGame = Code("GM_STARTGAME");
    static const int kStartParallelGame = Code("GM_STARTPARALLELGAME");
    static const int kReplaceItem = Code("GM_REPLACEINVOBJ");
    static const int kDeleteItem = Code("GM_DELINVOBJ");
    static const int kAddItem = Code("GM_ADDTOINVENTORY");
    static const int kHiddenObjectFound = Code("GM_HIDDEN_OBJECT_FOUND");
    static const int kSceneEffect = Code("GM_ACTIVATE_SCENE_EFFECT");
    const int code = msg.code;
    // Refused before the comparisons, so an empty message cannot match a name whose lookup gave
    // zero.
    if (code == 0)
        return 0;

    if (code == kMove)
    {
        // The cells of a move belong to games of the board kind; none exists, so only the sound.
        if (!g_MainGame)
            return 0;
        if (g_MainGame->HasFindList())
            g_SoundManager.Play("system_sound_xo_object_found", false);
        return 1;
    }
    if (code == kSetGameParam)
    {
        CProfile* profile = g_ProfileManager.GetCurrentProfile();
        // This is the only parameter taken; others are answered with 0 so the caller knows nothing
        // was done.
        if (msg.str1 != "MAP_IGNORE_GAME" || !profile)
            return 0;
        TSaveLocation& save = profile->m_SaveLocation;
        // An empty str2 means the saved location.
        const std::string& table = msg.str2.empty() ? save.m_LocationName : msg.str2;
        // With int1 4 and int2 1, entry 4 of that location's table gets the text "1" under
        // "MAP_IGNORE_GAME". Missing entries are created, and nothing is written to disk here.
        save.m_TextTables[table][msg.int1][msg.str1] = std::to_string(msg.int2);
        return 1;
    }
    if (code == kStartGame)
    {
        const int game = msg.int1;
        const TGame* desc = FindGame(game);
        if (!desc || !g_MainGame)
            return 0;
        // A game that is neither a location nor a sub-game is not entered; the running game is
        // told its number and reacts itself.
        if (!desc->Location && !desc->sub_game)
        {
            int number = game;
            g_MainGame->OnGameStateChanged(&number);
            return 1;
        }
        // Only the number is noted here; the running game stays until the flow makes the switch.
        g_MainGame->m_NextGame = game;
        // A non-zero int2 puts alpha at 255 at once. Otherwise an open window is asked to close,
        // and with no window open the number alone is kept.
        if (msg.int2 != 0)
            alpha = 255.0f;
        else if (g_MiniWindowOpen || g_AddlyGame)
            m_MiniWindows.RequestCloseMiniWindow(false);
        return 1;
    }
    if (code == kStartParallelGame)
    {
        if (msg.int1 != 0)
            alpha = 255.0f;
        StartParallelGame();
        // StartParallelGame returns nothing, so 1 means that the start was asked for, not that it
        // succeeded.
        return 1;
    }
    if (code == kReplaceItem || code == kDeleteItem)
    {
        CMultiElement* panel = CToolbarPanel::FindInventory();
        TInventoryList* items = PlayerInventory();
        // The item must be an element of the inventory panel, so without a panel neither replacing
        // nor deleting takes place.
        if (!panel || !items || panel->FindElementIndex(msg.str1) < 0)
            return 0;
        if (code == kReplaceItem)
        {
            const TInventoryItem* old = items->FindItem(msg.str1);
            if (msg.str2.empty() || !old)
                return 0;
            int kind = 0;
            int owner = -1;
            InventoryKindOfGame(msg.int1, &kind, &owner);
            // The new item takes over the old count, so three old ones become three new ones,
            // while its kind and owner come from the game in int1. A refused replacement answers 0
            // and leaves the panel unrefreshed.
            if (!items->ReplaceItem(msg.str1, msg.str2, old->count, kind, owner))
                return 0;
        }
        else
            items->RemoveItem(msg.str1, false);
        panel->RefreshState();
        return 1;
    }
    if (code == kAddItem)
    {
        TInventoryList* items = PlayerInventory();
        // An object name unknown to the registry is turned away before the sound plays, so nothing
        // is heard for an item that is not added.
        if (msg.str1.empty() || !items || !g_WorldObjectRegistry.FindDescByName(msg.str1))
            return 0;
        g_SoundManager.Play("to_inventory_obj", false);
        int kind = 0;
        int owner = -1;
        InventoryKindOfGame(msg.int1, &kind, &owner);
        items->AddItem(msg.str1, -1, -1, kind, owner);
        // Unlike replacing and deleting, adding works without a panel: the item is in the profile
        // already and only the refresh is skipped.
        if (CMultiElement* panel = CToolbarPanel::FindInventory())
            panel->RefreshState();
        return 1;
    }
    if (code == kHiddenObjectFound)
    {
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND, EVENT_ANY_SOURCE);
        // Sent second on purpose: its listeners count on the first event having gone out already.
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND_AFTER, EVENT_ANY_SOURCE);
        return 1;
    }
    if (code == kSceneEffect)
    {
        if (msg.int1 != 0)
            g_SceneEffectManager.Activate(msg.str1);
        else
            g_SceneEffectManager.Deactivate(msg.str1);
        return 1;
    }
    return 0;
}

CGameControlCenter* CurrentGameControlCenter()
{
    // From casts without a run-time check and passes null through, so callers must test the result
    // whenever another scene may be current.
    return CGameControlCenter::From(g_SceneManager.GetGameControlCenter());
}
