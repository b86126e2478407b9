// The game-flow controller of the hidden-object scene. Create loads the global objects, opens the
// profile's saved location (or the first of the location list) and plays a game of its first
// sub-location; Update drives that game, the world-object registry and the controller's own
// blender; Escape fades to black, stores the running game into the profile and goes back to the
// main menu. It owns the world-object host while it exists (Create installs it, Release removes
// it), and the parts that hold the state of its rooms: the mini windows (CMiniWindowFlow), the
// HUD (CGameHud), the screens between games (CBetweenGameScreens), the games ahead (CGameQueue)
// and the settings it applies (CPlaySettings), which its callers reach through the accessors
// below; it keeps on itself only the operations of those rooms that the layers above call by
// the controller's name. The parts see it through IFlowState, IFlowResources, IMovieState and
// IGameLookup, and hold their state behind their own operations.
// Besides, it finds games and their stages in the current location and keeps the game's
// bookkeeping in the profile. The controller-wide state lives in scenes/SceneGlobals.h. Game
// thread only.
#pragma once

#include "media/CBlackBlender.h"
#include "data/THOScene.h"
#include "engine/engVector.h"
#include "flow/CBetweenGameScreens.h"
#include "flow/CGameHud.h"
#include "flow/CGameQueue.h"
#include "flow/CMiniWindowFlow.h"
#include "flow/CPlaySettings.h"
#include "flow/IGameLookup.h"
#include "flow/IFlowResources.h"
#include "flow/IFlowState.h"
#include "flow/IMovieState.h"
#include "flow/TSceneShake.h"
#include "flow/TPlayOptions.h"
#include "scenes/IFlowController.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CBaseGame;
class CBaseGui;
class CProfile;
class CResourceManager;
class CSpriteParticleSystem;
class CWorldObject;
class CWorldObjectHost;
class CGameFlowLink;
struct Msg;
struct TGame;
struct THidingObjectDesc;
struct TPlayerBlockDesc;
struct TSaveSubLocation;
struct TSubGameBlock;
struct TSubGameDesc;
struct TSubLocation;

class CGameControlCenter : public CBlackBlender,
                           public IFlowController,
                           public IFlowState,
                           public IFlowResources,
                           public IMovieState,
                           public IGameLookup
{
public:
    // The controller that the layers below flow/ handed back (null stays null).
    static CGameControlCenter* From(IFlowController* controller)
    {
        return static_cast<CGameControlCenter*>(controller);
    }
    CGameControlCenter();
    // Calls Release when Create ran without it.
    ~CGameControlCenter() override;
    CGameControlCenter(const CGameControlCenter&) = delete;
    CGameControlCenter& operator=(const CGameControlCenter&) = delete;

    // Sets g_ControllerActive, installs the host, loads the global objects, opens the location
    // and plays its first game (or its scene editor, when RequestSceneEditor asked). A location
    // that cannot be opened sends the player back to the main menu; no location at all leaves
    // the controller without a game.
    void Create();
    // The menu's developer key: the next Create opens the location's scene editor in place of
    // the map. That Create takes the request whether or not the location has an editor.
    static void RequestSceneEditor();
    // True once after RequestSceneEditor (the request is taken).
    static bool TakeSceneEditorRequest();
    // Stores the running game (unless leaving to the menu stored it already), destroys it, frees
    // the registry's fields and object data and the location's resources, removes the host.
    void Release();
    // Runs one message addressed to "ENGINE"; 1 when it was acted on, else 0.
    int HandleMessage(const Msg& msg);
    // Steps of Create and Release: the HUD links made first, the controls and emitters bound
    // after the location is open, a click binding of a window button; the drain of pending
    // movies, removals, moves and flights (an ended movie, game event 21, updates once more);
    // what keeps Release from storing the state (a state movie, a conversation on screen).
    void CreateHudLinks();
    void BindControllerControls();
    void BindWindowButton(const char* name, void (*callback)(uintptr_t, void*));
    static void OnUpdateAgainEvent(uintptr_t source, void* listener);
    void DrainPendingWork();
    void KeepStateOnRelease();

    // Game lookup, game order and per-game stages (CGameControlCenter_Lookup.cpp). The static
    // ones read only the current location, the current numbers and the current profile.
    //
    // The game of that number in the sub-location numbered g_CurrentSubLocationNumber; null
    // when either is missing.
    static TGame* FindGame(int game);
    // The "subgames" of that game; null when the game is missing.
    static std::vector<TSubGameDesc>* FindSubGames(int game);
    // The first sub-game entry whose "game" is that number among the games of the sub-location
    // at that position of the list; null for game -1 or a position outside the list.
    static TSubGameDesc* FindSubGameDesc(int game, int subLocationPosition);
    // The stored stage of a mini-window game of the current sub-location: -1 none; 1 for a
    // free-play game and while saving is disabled.
    static int GetGameState(int game);
    // Adds one to the stored stage of that game; never creates an entry.
    static void AdvanceGameStage(int game);
    // Whether the window of that game shows the mini-game itself rather than an object view.
    static bool IsShowingMiniGameView(CBaseGame* game);
    // Stores the tutorial step reached in that game (-1: the game of the current tutorial).
    static void SetTutorialStep(int step, int game);
    // True when a sub-game entry of the current game opens on a click of this object in its
    // current state.
    static bool IsSubGameClickObject(CWorldObject* object);
    // True when an object of the game's field still has something to do in its state.
    static bool HasPendingObjectInGameField(CBaseGame* game);
    // True when an object of the cached lists of that game has something left to do in its
    // effective state (the listed state changed by the profile's pending iterations).
    static bool HasPendingObjectInLists(const THOScene& lists, int game);
    // The state test of the lookups: the state (past the end: the last one) names an action.
    static bool IsStatePending(const THidingObjectDesc& desc, int state);
    // The one rule of an iterated object's state: {add_steps, set_count} stored by
    // AddIteratedObjectForGame; a positive set_count gives add_steps + set_count, otherwise
    // the listed state advances add_steps times.
    static int EffectiveIteratedState(int listedState, const std::pair<int32_t, int32_t>& iterations);
    // The sub-location of that number in g_CurrentLocation; null when none.
    static TSubLocation* FindSubLocation(int number);
    // The player block of that player in g_CurrentLocation; null when none.
    static TPlayerBlockDesc* FindPlayerBlock(int player);
    // The sub-location and number of g_CurrentLocation's first scene editor (a game of type
    // 555); false when it has none.
    static bool FindSceneEditorGame(int& subLocation, int& game);

    // Game bookkeeping (CGameControlCenter_Queue.cpp).
    // Writes the running game into the current profile's game state; nothing without a profile,
    // a sub-location or a game description.
    void StoreRunningGame(bool returnState);
    // Resets the registry's per-game state, destroys the current game and the mini-window games
    // and clears the controller-wide game state.
    void DestroyGames();
    // Loads the named location into g_CurrentLocation (LoadLocation mode 3, "-1", game 0) and
    // makes its resource manager from the location's "Resources"; false, with no manager, when
    // the loader fails.
    bool OpenLocation(const std::string& name);
    // "%s%d%d" of the current player's block name and the current numbers; empty without a block.
    std::string GetGameKey() const override;
    // Hands the description's "add_inventory_after_game" items to the current player.
    void GiveItemsAfterGame(TGame* desc, bool flag);
    // Records the game's activated, iterated and accepted objects in the profile, once.
    void ApplyGameObjectLists(CBaseGame* game) override;
    // Puts the unique names of the description's blocked games into the profile.
    void StoreBlockedGameNames(TGame* desc);
    // Adds a game's name counters to the profile (a known name grows by one).
    void MergeNameCounters(const std::map<std::string, int32_t>& counters);
    // Detaches every sprite from the scene background (a game or resource manager goes away).
    static void ClearSceneBackground();
    // Records the location as done for the current player and saves.
    void RecordLocationDone();
    // Removes the current player's items of value 0; adds the active game's start items.
    void RemoveValuelessItems();
    void AddStartInventory();
    // Leave mode 4 and flow state 14; black at once when immediate or there is no next location.
    void BeginNextLocation(bool immediate);
    // The games' requests: the zoom toward a clicked sub-game object (taken only with the game
    // parameter "scene_scale_effect_enabled" or a state that scales on its transition), and the
    // developer's jump to another game of the sub-location (recorded as its current game).
    void RequestZoom(const engVector& target, const engVector& scaleDelta, bool scaleTranslate,
                     const engVector& originShift);
    void JumpToGame(int game);

    // Entering, per-frame flow, screens between games.
    //
    // Enters a game of a sub-location, replacing the running one (stored first, the new one stored
    // once set up). Game -1 takes the player's current game of that sub-location from the save.
    // Nothing while g_ControllerActive is clear. A game that does not exist or that the factory
    // cannot make logs "Can't find game with n=%d" and leads back to the main menu. A game with
    // no saved state that names a default starting game is replaced by that game once per call.
    void Play(int subLocation, int game, const TPlayOptions& options = {});
    // The game number that Play uses for -1; sets *held when the save holds the game back.
    int ChooseGame(int subLocation, bool* held);
    // Per-frame flow; dt in seconds.
    void Update(float dt);
    // Starts the fade to black that ends in the main menu; the running game is stored on the way.
    void LeaveToMenu() override;
    // Asks the render callback for the save thumbnail; a run without saving asks for none:
    // its request would wait and catch the menu after it.
    static void RequestSaveThumbnail();
    // The blender's "black": carries out the leave mode (g_ControlCenterState).
    void OnBlackBlenderBlack();
    static void OnBlackEvent(uintptr_t source, void* listener);
    // Destroys the main game and shows the global map, with the game screen queued after it.
    void LeaveToMap();
    void OnGlobalMapButton();
    // The map chose a game (-1: the one the save names) of the player's sub-location.
    void OnGlobalMapClosed(int chosenGame);
    // The locations map of a replay chose a location, sub-location and game.
    void OnLocationsMapClosed(const std::string& location, int subLocation, int game);
    void EnterNextGame(bool instant);
    void BeginSwitchGame(bool instant);
    // Enters m_NextGame of the current sub-location, or returns from a sub-game to its parent. A
    // next game that does not exist is logged and dropped; the running game stays.
    void SwitchGame();
    void GoToSubLocation();
    // Leaves a finished or skipped game: its return game, its next game, the next game of the
    // sub-location, or the global map when the sub-location is done.
    void Advance();
    void OnSkipButton();
    // Opens "exit_splash" (1); without one, or for a game without the board layout, the game is
    // left as after the splash's OK (0).
    int ShowExitSplash();
    void OnExitSplashClosed(bool ok);
    void ReplayGame();
    // Subscribes the close handlers of the screens' dialogs and the skip and map buttons that exist.
    void SubscribeScreenHandlers();
    // The end of the screen queue: a finished game (or a finish asked for) goes to flow state 6,
    // unless the flow is held.
    void CheckQueueFinished() override;
    // The flow state (FlowStates.h) and the steps its parts lead to (IFlowState.h).
    int FlowState() const override { return m_FlowState; }
    void SetFlowState(int state) override { m_FlowState = state; }
    void FadeFromBlack(bool silent) override { CBlackBlender::Start(true, silent, false); }
    void EnterGame(int subLocation, int game) override { Play(subLocation, game); }

private:
    // The notepad button's after-render drawing (CreateHudLinks binds it): the animation that
    // plays now in the current scene's controller, not while the HUD is locked.
    static void DrawNotebookAnimationCallback(CBaseGui* button);

    // IGameLookup: the lookups above, as the parts ask them.
    TGame* GameOfNumber(int game) override { return FindGame(game); }
    TSubGameDesc* SubGameEntry(int game, int subLocationPosition) override
    {
        return FindSubGameDesc(game, subLocationPosition);
    }
    TSubLocation* SubLocationOfNumber(int number) override { return FindSubLocation(number); }
    TPlayerBlockDesc* PlayerBlockOf(int player) override { return FindPlayerBlock(player); }
    int GameStage(int game) override { return GetGameState(game); }
    void AdvanceStage(int game) override { AdvanceGameStage(game); }
    bool ShowsMiniGameView(CBaseGame* game) override { return IsShowingMiniGameView(game); }
    bool FieldHasPendingObject(CBaseGame* game) override { return HasPendingObjectInGameField(game); }
    bool ListsHavePendingObject(const THOScene& lists, int game) override
    {
        return HasPendingObjectInLists(lists, game);
    }
    bool OpensSubGameOnClick(CWorldObject* object) override { return IsSubGameClickObject(object); }
    int IteratedState(int listedState, const std::pair<int32_t, int32_t>& iterations) override
    {
        return EffectiveIteratedState(listedState, iterations);
    }

    // Entering, per-frame flow, screens between games: the steps of Play, Update and the screens.
    //
    // Where the player stood when Play began: the sub-location, the game and the player's
    // remembered game of the save.
    struct TPlayPosition
    {
        int subLocation = -1;
        int game = -1;
        int playerGame = -1;
    };
    // The steps of Play, in their order: the running game stored and destroyed, its windows
    // closed; the profile read again; a faded-out game linked with the entered one hands its
    // scene over; the entered game made (null when it cannot be: logged, the player sent back);
    // its description, records and prompts bound; started afresh or restored from the save
    // (true: started); its scene set up and initialised; its screens queued and the first shown;
    // its title card; its start items, camera place and first store; its tutorial; the rest of
    // the entering (skip charge, preloads, the player switch, background sounds, hint, control
    // states).
    void LeaveRunningGame(int game, const TPlayOptions& options);
    CProfile* PrepareProfileForPlay();
    void TakeOverLinkedScene(const TGame& entered);
    CBaseGame* MakeEnteredGame(TGame& desc, const TPlayPosition& before);
    void BindEnteredGame(CBaseGame* created, TGame* desc, TSubLocation* sub, TSaveSubLocation* record,
                         TPlayerBlockDesc* block);
    bool StartOrRestoreGame(CBaseGame* created, TGame* desc, const TSubLocation* sub, TSaveSubLocation* record,
                            TPlayerBlockDesc* block, const std::string& stateText, bool fromSave,
                            const TPlayOptions& options);
    // A restored game takes its numbers, time, given objects and values from the save's record.
    void TakeRestoredRecord(CBaseGame* created, TGame* desc, const TSubLocation* sub, const TSaveSubLocation& r,
                            const TPlayOptions& options);
    void SetUpGameScene(CBaseGame* created, TGame* desc, const TPlayerBlockDesc* block, int subLocation, int game);
    void QueueGameScreens(TGame* desc, TSubLocation* sub, bool restored, const TPlayOptions& options);
    void ShowTitleCard(const TGame& entered);
    void PlaceEnteredGame(CBaseGame* created, TGame& entered, TSubLocation* sub, TSaveSubLocation* record, bool fresh,
                          bool hadState, int subLocation, const TPlayOptions& options);
    void LoadGameTutorial(const TGame* desc, const TSaveSubLocation* record, int game);
    void FinishEnteringGame(TGame* desc);
    void FailPlay(int game);
    // True unless the game is a scene game whose scene file does not load (its reader logs why).
    static bool SceneOfGameLoads(CBaseGame* game, const TGame& desc);
    // A game that cannot be entered: logged, the position before it put back, the player sent
    // back to the map (or the menu).
    void RefuseBrokenGame(const TGame& desc, const TPlayPosition& before);
    // The word to the player on a refused game, in the prompt box once the map is open and no
    // fade covers the screen (under a fade it would go unread).
    void ShowRefusedGameNotice();
    void DestroyMainGame();
    void UpdateFlowState(float dt);
    void UpdateRunning(float dt);
    void UpdateMainGame(float dt);
    void UpdateCrossFade(float dt);
    // Releases the objects of the game that was fading out and deletes it; nothing when none.
    void DeletePreviousSceneGame();
    void BeginGameEnd();
    void UpdateWon(float dt);
    void UpdateFinished(float dt);
    void UpdateNextLocation(float dt);
    // Flow state 15: the main game zooms toward m_ZoomTarget, then the switch follows.
    void UpdateZoom(float dt);
    // The accepting of a finished mini-window game (true: the frame's flow work ends) and the
    // wait of state 5 until its window closes.
    bool UpdateWindowCompletion(float dt);
    void UpdateWindowAccepted(float dt);
    // The end of the entered game (won, finished or lost) was taken up; Play clears it.
    bool m_GameEndHandled = false;
    // Set while Play enters a default starting game, which then does not redirect again.
    bool m_EnteringDefaultGame = false;

public:

    // Mini windows and helper games (CMiniWindowFlow.h says what the two do), as the journal
    // and the level map call them; the progress stored around them, the skip-ready particle and
    // the buttons' click handlers (CGameControlCenter_MiniWindow.cpp,
    // CGameControlCenter_Helpers.cpp).
    bool PlayAddlyGame(int game, TSubGameDesc* subGame, bool noOutsideClose);
    void CloseMiniWindow();
    // The window states, the global-object counts and the running game, into the profile.
    void StoreProgress() override;
    // Restarts the skip-ready emitter at the skip button; nothing without the emitter.
    void StartSkipReadyParticle();
    // Event handlers (listener: the controller): "CloseMiniWindowBtn", "SkipMiniWindowBtn", the
    // two helper-switch buttons and "ButtonSwitchToHiddenGame".
    static void OnCloseMiniWindowClick(uintptr_t source, void* listener);
    static void OnSkipMiniWindowClick(uintptr_t source, void* listener);
    static void OnSwitchToHelperClick(uintptr_t source, void* listener);
    static void OnSwitchToHiddenClick(uintptr_t source, void* listener);

    // The level map's question (CGameQueue.h).
    bool HasPendingTasks(int game, int subLocationPosition);

    // HUD buttons, front pass, earthquake, difficulty, sounds, control states, level bonus.
    //
    // Render passes (CGameControlCenter_Render.cpp). Back: the game being faded out and the
    // current game, each with its world objects, then the scene effects of layer 1. Front:
    // everything over the main game's picture (effects, foreground, mini windows, the HUD's
    // counters, switch buttons, particles, the top window's buttons with the skip-charge bar, the
    // global-object counters, exit arrows and the game cursor); it also advances the skip charge.
    // The overlay pass draws nothing (the scene draws the blender).
    void RenderGames();
    void RenderFront();
    void RenderOverlay();
    // While leaving (leave mode 1 or 4) the frame's black level follows the blender; the
    // standard cursor over a visible control.
    void UpdateCursorOverGui();
    // The skip-charge bar over "SkipMiniWindowBtn" (CGameHud); advances the skip charge.
    // Deletes the location's resource manager and forgets the sprites taken from it.
    void ReleaseLocationResources();
    // Starts a shake of the scene offset unless one runs; UpdateEarthquake advances it (dt not
    // used: the moves take timer 0's step) and brings the game's scale back afterwards.
    void StartEarthquake(float strength);
    void UpdateEarthquake(float dt);

    // The world object whose state movie plays; another object's end leaves the record.
    void SetObjectMovie(CWorldObject* object, bool playing);
    // True while a blocking scripted movie or a world object's state movie plays.
    bool IsMoviePlaying() const override;
    bool IsObjectMoviePlaying() const override { return m_MovieObject != nullptr; }
    // A foreground layered movie plays, or the movie object's state movie plays.
    bool IsAnyMoviePlaying() const;
    // Questions forwarded to g_MainGame; false (no board layout: true) without a game.
    static void RenderCurrentGameUnderlay();
    static bool IsObjectOnCurrentFindList(CWorldObject* object);
    static bool DoesCurrentGameConsumeClick();
    static bool GetCurrentGameScrollSnap(float* offset);
    static bool CurrentGameUsesBoardLayout();
    static bool CurrentGameHasNoBoardLayout();
    // The cheat mode is on and F5 is held.
    static bool IsCheatSolveKeyHeld();

    // HUD buttons and dialogs (CGameControlCenter_Hud.cpp). Each handler skips a control that
    // does not exist; a handler whose central control is missing does nothing.
    //
    // Subscribes the handlers of this block to their controls of screen 2 and their dialogs;
    // Release's RemoveListener takes them off.
    void BindHudControls();
    void OnNotepadButton();
    void OnStrategyGuideButton();
    // Nothing while g_PlayerChangePending is set.
    void OnMapLevelsButton();
    void CloseMapLevelsDialog();
    void OpenLaboratory();
    void OnGlobalObjectsButton();
    void OpenGlobalHelp();
    // Opens "menu_dialog" (without it: back to the main menu); nothing while a conversation
    // shows, the scene is being left, or a top-video or state movie plays.
    void OnMenuButton();
    // Asks first with "return_to_menu_confirm_dialog" when "ios_test" is set; else ReturnToMenu.
    void OnToMenuButton();
    // Closes the menus, leaves through the blender's black (leave mode 1) with a thumbnail.
    void ReturnToMenu();
    // A button of "menu_dialog" by name; unknown names only close the menu.
    void OnMenuDialogButton(const std::string& button);
    // "button_finish_minigame", "button_close_match3": asks to finish a skippable window game.
    void OnFinishMiniGameButton();
    // Spends the hint (the top mini window's game first) and restarts the recharge.
    void OnHintButton();
    // Switches the active player: the flow enters the player's game at its next update (state
    // 10). Nothing without a game or profile, or for the player already current.
    void SwitchPlayer(int player);
    void OnParallelGameButton(CBaseGui* clicked);
    void StartParallelGame();

    // The HUD's operations that the layers above call by the controller's name (CGameHud.h says
    // what each does): the hint charge's drawing, which knows whether the map is shown; the
    // HUD lock, whose events come from the controller.
    void DrawHintCharge();
    // The hint button's after-render callback: DrawHintCharge of the current scene's controller.
    static void DrawHintChargeCallback(CBaseGui* button);
    void OnNotepadClosed();
    void SetHudLocked(bool locked);

    // Small handlers (CGameControlCenter_Settings.cpp).
    //
    // Subscribes the sound handlers of game events 11 and 14 (any sender), only when one of the
    // "finish_hidden_with_time_for_*" game parameters is not zero.
    void SubscribeSoundEvents();
    static void OnHiddenObjectsDone();
    static void OnHiddenObjectFound();
    void OnPauseButton();
    void OnShowMoveLocation();
    void OnRotateLeft();
    void OnRotateRight();
    void OnMiniGameReset();
    void OnRestartSplashClosed();
    // Skips the top mini-window game: solved inside view first, or the skip straight away.
    void OnSkipMiniGameConfirm();

    // The parts: the settings applied during play (difficulty, pause, hint charge, background
    // sounds); the HUD's cached controls, emitters, notepad animator, control states and finds;
    // the mini windows over the main game and their top window's state; the screens between
    // games; the games ahead (the game order, the preloaded pictures, the cached object lists).
    CPlaySettings& PlaySettings() { return m_PlaySettings; }
    CGameHud& Hud() { return m_Hud; }
    CMiniWindowFlow& MiniWindows() { return m_MiniWindows; }
    CBetweenGameScreens& Screens() { return m_Screens; }
    CGameQueue& GameQueue() { return m_GameQueue; }

    // The state the controller's users read: the name BeginNextLocation found (empty when none),
    // the next game of the flow (-1 none), whether the turn has just passed to the other player.
    const std::string& NextLocationName() const { return m_NextLocationName; }
    int NextGame() const { return m_NextGame; }
    bool IsPlayerSwitched() const { return m_PlayerSwitched; }
    // The next game switch starts at once, without a fade (the games' instant start).
    void RequestInstantSwitch() { m_InstantSwitchRequested = true; }
    // The open location's resources (IFlowResources); AdoptLocationResources puts a manager made
    // elsewhere in the place of the open one, which is released; the controller deletes it.
    CResourceManager* LocationResources() const override { return m_LocationResources; }
    void AdoptLocationResources(CResourceManager* resources);
    // The earthquake's state, which its tests set up and read.
    TSceneShake& Shake() { return m_Shake; }

private:
    std::string m_NextLocationName;
    bool m_EnteringFromMap = false;
    // The earthquake's state (StartEarthquake, UpdateEarthquake).
    TSceneShake m_Shake;
    bool m_FinishRequested = false;
    bool m_PlayerSwitched = false;
    // Seconds left in the winning pause.
    float m_WinTimer = 0.0f;
    bool m_KeepFadeOnHelp = false;
    bool m_DialogAfterStarted = false;
    bool m_SkipStoreGame = false;
    CWorldObject* m_MovieObject = nullptr;
    CWorldObject* m_ObjectAwaitingDialog = nullptr;
    bool m_UpdateAgain = false;
    // 0 opening, 2 running, 3 running and held, 4 won, 5 mini window accepted, 6 finished,
    // 7 lost, 10 enter the next game, 11 and 12 another sub-location, 14 next location,
    // 15 zoom into a sub-game, 16 final comics.
    int m_FlowState = 0;
    bool m_ReplayInProgress = false;
    // Advanced every frame when set; freed by Release.
    CSpriteParticleSystem* m_SpriteParticles = nullptr;
    int m_NextGame = -1;
    int m_NextSubLocation = -1;
    bool m_RefusedGameNotice = false;
    float m_WindowDimAlpha = 0.0f;
    float m_ZoomSpeed = 0.0f;
    // The zoom into a sub-game asked for by the game that names the next game (flow state 15):
    // the screen point it zooms toward and the pan offset it starts from.
    bool m_ZoomRequested = false;
    engVector m_ZoomTarget;
    engVector m_SavedPanOffset;
    // The next game switch starts at once, without a fade (the games' instant start).
    bool m_InstantSwitchRequested = false;
    bool m_LeftButtonWasHeld = false;

    bool m_MoviePlaying = false;
    // The location's own resource manager (its "Resources" script); null when none is open.
    CResourceManager* m_LocationResources = nullptr;

    CPlaySettings m_PlaySettings;
    CGameHud m_Hud;
    CMiniWindowFlow m_MiniWindows{*this, *this, *this, *this, m_Hud};
    CBetweenGameScreens m_Screens{*this, *this, *this, m_Hud};
    CGameQueue m_GameQueue{*this};
    CWorldObjectHost* m_Host = nullptr;
    CGameFlowLink* m_FlowLink = nullptr;
    bool m_Created = false;
    // Leaving to the menu has stored the running game already.
    bool m_StoredOnLeave = false;
};

// Music of the running game (CGameControlCenter_Helpers.cpp): the choice is the sound manager's
// own, ChooseNextMusicTrack (scenes/SceneGlobals.h), with `track` the music playing now on entry.
bool SelectGameMusic(std::string& track, float& pause);
// Plays the choice for the main game; a track of the main game that plays already goes on;
// any other music fades out when there is nothing to choose.
void PlayGameMusic();

// The hidden-object scene's controller (the scene manager's); null for any other scene.
CGameControlCenter* CurrentGameControlCenter();
