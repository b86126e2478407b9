// CBaseGame: the base of every game the game-flow controller runs (the hidden-object game, its
// variants and the mini-games). It keeps the game's description (not owned), its own parameters,
// clocks, drawing state, flights into the inventory, move effects, find list, prompt triggers and
// achievement conditions, and the values the profile stores. The virtual operations stand in
// the order of the game's operation table; their base bodies give the answers of a game with no
// play of its own. The base bodies of the slots a game must fill (IsWon, IsFinished, IsLost,
// Start, SaveState, RestoreFromSave) answer as a game that never ends, so that the base can run
// on its own in tests. Game thread only.
//
// Names used for the same thing by the controller's side (controller name = name here):
//   OnGameStateChanged = StartSubGame, IsShownOnFindList = IsInListBox, WantsObject = IsInFinds,
//   SetSaveKey = SetPromptKey, SetExpandingFrame = SetFrameObject, RenderShade = RenderBlackout,
//   AreAllSubLocationsFinished = AreAllSubLocationsDone, HasHintTarget = HasActionForGame,
//   RequestedGame = m_NextGame, m_IsSubGame = hit flag, m_DescText = m_PlaceText,
//   m_ScaleOrigin = m_OpenPoint, m_WindowPos = m_Pos, m_WindowBack = m_BackSprite,
//   m_WindowBackMask = m_MaskSprite, m_WindowBackOver = m_ForeSprite,
//   m_WindowBackOverSpecial = m_ViewForeSprite, m_WindowMiniGameBack = m_ViewBackSprite,
//   m_WindowBlurBack = m_BlurSprite, m_WindowSkipCharges / m_WindowSkipRates = the two copied
//   profile maps.
#pragma once

#include "data/IRunningGame.h"
#include "data/IStoredGame.h"
#include "data/TPromt.h"
#include "data/TSubGameDesc.h"
#include "engine/engVector.h"
#include "games/TFindEntry.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CBaseGui;
class CBaseListBox;
class CParticleHint;
class CResourceManager;
class CSprite;
class CSpriteEffect;
class CSpriteEffectCurveFly;
class CWorldObject;
class CXDialog;
struct TGame;
struct TGlobalObject;
struct THidingObjectDesc;
struct TNineSliceBox;
struct TObjectField;
struct TObjectMove;
struct TSaveSubLocation;
struct TSubGameBlock;

class CBaseGame : public IStoredGame, public IRunningGame
{
public:
    // The game that the layers below games/ handed back (null stays null).
    static CBaseGame* From(IRunningGame* game) { return static_cast<CBaseGame*>(game); }

    // Makes both hint particles, the two "Get_Hint" emitters and the blackout sprite.
    CBaseGame();
    // Resumes the paused sounds, undoes the "inventory" and "block_drag" parameters, releases
    // the hint particles and the exit arrow, finishes the move effects and deletes the blackout,
    // the frame object and the flights still in the list.
    ~CBaseGame() override;
    CBaseGame(const CBaseGame&) = delete;
    CBaseGame& operator=(const CBaseGame&) = delete;

    // The operation table, in slot order.
    // Once after the description, parameters and state are in place; overrides call it first.
    virtual bool Init();
    virtual bool UsesBoardLayout() { return false; }
    virtual bool InitSolved() { return true; }
    // The game-logic step (dt in seconds): clocks (with a profile), one queued prompt, the
    // remaining label, the game cursor. -1 when the cursor name is unknown, else 0.
    virtual int Update(float dt);
    // Every frame, paused or not: flights (landing the finished ones), hint emitters, exit
    // arrow, move effects, frame object.
    virtual void UpdateAlways(float dt);
    virtual void UpdateInactive(float) {}
    // Draws the frame object and the close button whose layers lie in (from, to].
    virtual void RenderLayerRange(int from, int to);
    // Back sprite, frame object (below layer 9000), layer sprites.
    virtual void Render();
    virtual void RenderField() {}
    virtual void RenderUnderlay() {}
    virtual void RenderEffects() {}
    virtual void RenderForeground();
    virtual void RenderMiniGameBackground();
    virtual void RenderNextLocationCaption() {}
    virtual void RenderTopParticles() {}
    virtual bool IsWon() { return false; }
    virtual bool IsFieldWon() { return true; }
    virtual bool IsFinished() { return m_Finished; }
    virtual bool IsLost() { return false; }
    // A fresh start from the description (null keeps the current one): clears the finished flag
    // and the win and play clocks.
    virtual void Start(TGame* desc);
    virtual bool StartInside(TGame*) { return false; }
    virtual void RenderExitArrow();
    // True when the current click belongs to the game's board.
    virtual bool ConsumesClick() { return false; }
    virtual void HideExitArrow(bool hide);
    virtual bool GetItemUseCount(CWorldObject*, int*) { return false; }
    virtual void RenderBoardFrame() {}
    virtual bool GetBackImage(CSprite**, engVector*) { return false; }
    // The description's first background; "" without description or backgrounds.
    virtual std::string GetBackgroundName();
    virtual bool IsComplete() { return false; }
    virtual bool StartTop(TGame*) { return false; }
    virtual void Restart() {}
    virtual bool ShowSolved() { return true; }
    virtual void RotateField(bool) {}
    virtual void SetParams(const std::vector<std::string>& params) { m_Params = params; }
    // Seconds left of the time limit (the override when positive), never below 0.
    virtual int GetSecondsLeft();
    virtual void SetSecondsLeft(int) {}
    // IStoredGame: writes the objects of the game's fields as the record's scene text.
    void SaveState(TSaveSubLocation& record) override;
    void SaveFieldState(TSaveSubLocation&) override {}
    void SaveReturnState(TSaveSubLocation&) override {}
    // False in the base: nothing is restored and the flow starts the game instead.
    virtual bool RestoreFromSave(TSaveSubLocation&, bool) { return false; }
    virtual bool RestoreFieldFromSave(TSaveSubLocation&, bool) { return false; }
    bool IsHiddenObjectGame() const override { return false; }
    // The registry's topmost object of `game` under the design point; null when none.
    virtual CWorldObject* FindObjectAt(float x, float y, CBaseGame* game, bool flag);
    virtual CWorldObject* GetObjectAt(float x, float y, CBaseGame* game);
    virtual void UseHint() {}
    // True when one of the shown lines of the find-list box is of the description's type.
    virtual bool IsInListBox(THidingObjectDesc* desc);
    virtual bool IsInFinds(THidingObjectDesc*) { return false; }
    // A sub-game entry of the game names the object's type and its current state (scene games).
    virtual bool IsSubGameClickObject(CWorldObject*) const { return false; }
    // The object's name is on the game's own list of names to find (scene games).
    virtual bool ListsObjectName(const CWorldObject*) const { return false; }
    virtual void SetFinished(bool finished) { m_Finished = finished; }
    // True when the cursor lies over GUI covering the game or over the game's pictures.
    virtual bool IsCursorOverGame();
    virtual void RebindObjects() {}
    std::string GetProgressText() const override { return std::string(); }
    virtual void SetDescription(TGame* desc);
    virtual bool CanLeave() { return true; }
    virtual void SetMiniGameOpen(bool) {}
    virtual bool CanSkip() { return false; }
    virtual void GetSpecialCells(std::vector<int>*) {}
    virtual void ApplyInventoryAfterGame(int) {}
    // The game performs the object's current-state action; nothing in the base.
    virtual void ActionForObjects(CWorldObject*) {}
    virtual void OnPlayStarted() {}
    virtual bool IsFieldShown() { return false; }
    virtual bool ResetsSolvedOnOpen() { return false; }
    virtual void OpenMiniGame() {}
    virtual void RenderDeveloperPanel() {}
    // Draws the flights above the GUI.
    virtual void RenderDragged();
    // The step (x, y) to the resting place of the view, written into offset[0] and offset[1].
    virtual bool GetScrollSnap(float*) { return false; }
    virtual void ShowMoveLocation() {}
    virtual bool CheckFindList() { return false; }
    // Find-list entries that are done.
    virtual int GetDoneCount();
    virtual bool CanOpenPanels(int) { return true; }
    virtual bool IsDragActive() { return false; }
    virtual float GetWinTime() { return m_WinTime; }
    virtual bool HasActionForGame(int) { return false; }
    virtual void Reset() {}
    // Starts the fade-out of both hint particles over that many seconds.
    virtual void FadeOutHints(float seconds);
    virtual void StartSubGame(int*) {}
    // One unit of the named item leaves the current player's inventory and the panel.
    virtual void RemoveFromInventory(const std::string& name);
    virtual void CancelPendingAction() {}
    // Number of plain "finds" entries.
    virtual int GetListSize() { return static_cast<int>(m_PlainFinds.size()); }
    virtual void BuildFindList();
    // True when a registered object of the entry's type exists in the current player's
    // emotion range.
    virtual bool AddFindListEntry(const TFindEntry& entry);
    virtual void AddListLine(THidingObjectDesc* desc, CBaseListBox* box, int count);
    // Number of registered objects of the description's type in `game`'s fields; false (0)
    // when none or no description.
    virtual bool CountObjectsFor(THidingObjectDesc* desc, int* count, CBaseGame* game);
    virtual int GetFoundCount(THidingObjectDesc* desc);
    virtual int GetDefaultListLines() { return m_DefaultListLines; }

    // What the world-object host asks of the running game besides the table.
    // True when the cursor lies over GUI that covers the game (IsPointOverGui at the mouse).
    virtual bool IsCursorOverGui();
    // The object the game took as the one under the cursor in its last update.
    virtual CWorldObject* GetObjectUnderCursor() { return nullptr; }
    virtual CWorldObject* GetDraggedObject() { return nullptr; }
    virtual bool IsShowingMiniGameView() { return false; }
    virtual void ResetIdleTimer() {}
    // What the game shows a scripted player, for the end-to-end tests' hook (app/TestHook.h):
    // the words of its answer to `question` ("pieces", "cells"...); "" for a question it has no
    // answer to, which the hook then answers for it as for a game of another kind. A game answers
    // its own questions and hands the others to its base.
    virtual std::string ReportForTests(const std::string& question);

    // The controller's names of table slots.
    void OnGameStateChanged(int* gameNumber) { StartSubGame(gameNumber); }
    bool IsShownOnFindList(THidingObjectDesc* desc) { return IsInListBox(desc); }
    bool WantsObject(THidingObjectDesc* desc) { return IsInFinds(desc); }
    bool HasHintTarget(int gameNumber) { return HasActionForGame(gameNumber); }

    // IStoredGame: what the profile stores of the running game.
    const std::set<std::string>& GetNameSet() const override { return m_NameSet; }
    int32_t GetValue1() const override { return m_Value1; }
    int32_t GetValue2() const override { return m_Value2; }
    bool GetFlag() const override { return m_Flag; }
    const std::map<std::string, int32_t>& GetObjectTable() const override { return m_ObjectTable; }
    const std::map<int32_t, int32_t>& GetNumberMapB() const override { return m_WindowSkipCharges; }
    const std::map<int32_t, int32_t>& GetNumberMapC() const override { return m_WindowSkipRates; }

    // Description, prompt key.
    // The description's "n"; -1 without a description.
    int GetGameNumber() const;
    // The description's "game_type"; -1 without a description.
    int GetGameType() const;
    // The three parts of the once-per-profile prompt key (player block name, sub-location, game).
    void SetPromptKey(const std::string& location, int subLocation, int game);
    void SetSaveKey(const std::string& block, int subLocation, int game) { SetPromptKey(block, subLocation, game); }
    void SetPromptDescs(const std::vector<TPromt>& descs) { m_PromptDescs = descs; }

    // Parameters, clocks, drawing, hit tests.
    // The value of the first parameter "name:value" of that name; "" when none.
    std::string GetGameParam(const std::string& name) const;
    // The integer of GetGameParam; 0 when absent or not a number (a bad number is logged).
    int GetGameParamInt(const std::string& name) const;
    // Pauses (true) or resumes every sound named in "pause_sounds" (";"-separated).
    void PauseListedSounds(bool pause);
    int GetGameTimeSeconds() const { return static_cast<int>(m_GameTime); }
    // The blackout behind a mini window, its alpha following the game's alpha.
    void RenderBlackout();
    void RenderShade() { RenderBlackout(); }
    // A frame picture from a texture (nine parts) or a declared sprite of the resources.
    void SetFrameObject(const std::string& name, CResourceManager* resources, float width, float height,
                        const engVector& offset, int layer);
    void SetExpandingFrame(const std::string& name, CResourceManager* resources, float width, float height,
                           const engVector& offset, int layer)
    {
        SetFrameObject(name, resources, width, height, offset, layer);
    }
    // True when the design point lies over GUI that covers the game.
    bool IsPointOverGui(float x, float y);
    // Move effects (owned once added).
    void AddMove(TObjectMove* move);
    TObjectMove* FindMove(const std::string& objectName);
    // Unlinks the effect without deleting it.
    void RemoveMove(TObjectMove* move);
    // Every move jumps to its end and is deleted; then the objects of this game's fields jump
    // to their move targets.
    void FinishPendingMoves();

    // Inventory hand-over.
    // Records the object in the current player's inventory and starts its flight into the panel.
    static void AddToInventory(const std::string& name, CBaseGame* game, const engVector* start, int stateIndex,
                               bool useStateSprite, CSprite* sprite, void* ignored, bool pending, bool countIt,
                               int ignored2);
    // The same recording with a flight to the "main_palette" control.
    static void AddToPalette(const std::string& name, CBaseGame* game, const engVector* start, int stateIndex,
                             bool useStateSprite, CSprite* sprite, const float* duration, bool pending, bool countIt,
                             bool showSprite);
    // A flight of the object's picture to the control, without recording.
    static void FlyToControl(CBaseGui* control, CWorldObject* object, CBaseGame* game, const float* duration);
    // Landing of one flight of `game`; false (the flight stays) without an inventory panel.
    static bool FinishProcessToInventory(CBaseGame* game, CSpriteEffect* flight);
    // Lands every flight at once (the controller, when it leaves the game).
    void FinishProcessToInventory();
    // Deletes every flight, last first.
    void ClearFlights();
    // 1 match-3, 2 the XO games (also while the main game is one), else 0.
    int GetInventoryKind() const;
    // GetInventoryKind of the game; without a game 2 while the main game is an XO game, else 0.
    static int InventoryKindOf(CBaseGame* game);
    // The flights: the game owns each flight handed to it.
    void AddFlight(CSpriteEffect* flight);
    bool FlightsEmpty() const { return m_Flights.empty(); }
    void RenderFlights() { RenderDragged(); }
    // Lands the flight carrying that item at once; nothing when none flies.
    void CompletePendingFlight(const std::string& name);

    // Find list.
    void ParseFindList(std::string finds);
    void RefreshFindList();
    void SortFindListLines();
    bool IsPendingFind(const std::string& name);
    void DropUnavailableEntries();
    void RemoveListedObjects();
    void ApplyListLayout();
    void RestoreListLayout();

    // Records, collections, achievements.
    // Records a found part of a global object in the profile and shows the find notice
    // ("find_global_obj_dialog"); a part found before changes nothing.
    void FoundCollectionPart(const TGlobalObject* global, const THidingObjectDesc* part);
    void ParseAchievementConditions(std::string text);
    // Evaluates the conditions of one kind (0 end, 2 attentiveness, 4 finds_all, 5 speed).
    bool CheckGameAchievements(int kind);
    // True when the achievement is new and shown.
    bool GiveAchievement(const std::string& name, int count);

    // Prompts.
    void ParsePromptTriggers(std::string text);
    void OnTimePrompt(int elapsedSeconds);
    void OnFindPrompt(const std::string& objectName);
    void OnCountPrompt(int foundCount);
    void ShowPrompt(const std::string& token);

    // Sub-games and queries.
    int FindSubGameByCategory(CWorldObject* object, TSubGameBlock** block);
    int FindSubGameForObject(CWorldObject* object, TSubGameBlock** block, TSubGameDesc** desc);
    int FindSubGameForItem(const std::string& name, TSubGameBlock** block, TSubGameDesc** desc, int state);
    int FindSubLocationLink(CWorldObject* object);
    // The current location holds a sub-location of that number.
    static bool LocationHoldsSubLocation(int number);
    // The object's click leads to a sub-location of the location that can be entered now: one
    // the flow has opened and the profile has not finished.
    bool LeadsToOpenSubLocation(CWorldObject* object);
    // True when the game's description keeps a find list.
    bool HasFindList() const;
    // True when every sub-location of the current location is finished in the profile.
    static bool AreAllSubLocationsDone();
    static bool AreAllSubLocationsFinished() { return AreAllSubLocationsDone(); }

    // Fields, in the order of the game's data table.
    CParticleHint* m_SceneHint = nullptr;     // owned
    CParticleHint* m_InventoryHint = nullptr; // owned
    int m_HintEmitters[2] = {-1, -1};
    int m_HintState = 0;
    // The drawing scale about the screen centre; the registry copies it into drawn objects.
    float m_Scale = 1.0f;
    std::map<std::string, int> m_FoundCounts;
    int m_TimeLimit = 0; // seconds
    int m_Money = 0;
    int m_ListVariant = -1;
    float m_ElapsedTime = 0.0f; // seconds
    float m_TimeLimitOverride = 0.0f;
    float m_GameTime = 0.0f;
    // Owned; each lands through FinishProcessToInventory.
    std::vector<CSpriteEffect*> m_Flights;
    CSprite* m_BlurSprite = nullptr;
    int m_NextGame = -1;
    TSubGameDesc* m_NextSubGame = nullptr;
    int m_NextSubLocation = -1;
    int m_ExitArrowAnim = -1;
    float m_ExitArrowAlpha = 0.0f;
    engVector m_ExitArrowPos;
    float m_ExitArrowAngle = 0.0f;
    bool m_IsSubGame = false; // the description's sub_game, copied by the controller
    float m_Alpha = 255.0f;
    int m_QuickFinds = 0;
    int m_AssistedFinds = 0;
    std::set<std::string> m_GivenAchievements;
    float m_SkipLineWait = 0.0f;
    std::map<int32_t, int32_t> m_WindowSkipCharges;
    std::map<int32_t, int32_t> m_WindowSkipRates;
    TGame* m_Desc = nullptr;
    float m_SwitchCountdown = 3.0f;
    engVector m_OpenPoint;
    int m_WinPhase = 0;
    float m_WinTime = 0.0f;
    std::vector<CSprite*> m_LayerSprites;
    engVector m_Pos;
    engVector m_WindowOffset;
    CSprite* m_BackSprite = nullptr;
    CSprite* m_MaskSprite = nullptr;
    CSprite* m_ForeSprite = nullptr;
    CSprite* m_ViewForeSprite = nullptr;
    CSprite* m_ViewBackSprite = nullptr;
    std::vector<std::string> m_Params;
    std::vector<TFindEntry> m_StarredFinds;
    std::vector<TFindEntry> m_PlainFinds;
    std::vector<std::pair<std::string, std::string>> m_FindGroups;
    CBaseListBox* m_ListBox = nullptr;
    CBaseGui* m_RemainingLabel = nullptr;
    // Kind (0 time, 1 find, 2 count) -> key -> prompt token.
    std::map<int, std::map<std::string, std::string>> m_PromptTriggers;
    // Kind -> (param, value) -> achievement name.
    std::map<int, std::map<std::pair<std::string, std::string>, std::string>> m_AchievementConditions;
    std::vector<TPromt> m_PromptDescs;
    std::set<int> m_FiredTimePrompts;
    int m_ListLines = 0;
    std::string m_PlaceText;
    CBaseGui* m_RightMenu = nullptr;
    std::vector<TSubGameDesc> m_SubGames;
    int m_FindCount = 100;
    int m_DefaultListLines = 20;
    std::vector<TFindEntry> m_FindList;
    std::vector<std::string> m_PromptQueue;
    int m_FoundSum = 0;
    bool m_ExitArrowShown = false;
    std::list<TObjectMove*> m_Moves; // owned
    TNineSliceBox* m_FrameObject = nullptr; // owned
    engVector m_FrameOffset;
    CSprite* m_Blackout = nullptr; // owned
    std::string m_PromptLocation;
    int m_PromptSubLocation = -1;
    int m_PromptGame = -1;

    // Fields the controller's side names besides the table.
    bool m_NoOutsideClose = false;
    int32_t m_SkipCharge = 0;
    int32_t m_SkipChargeRate = 0;
    // The base answer of IsFinished.
    bool m_Finished = false;
    // What the profile stores (IStoredGame).
    std::set<std::string> m_NameSet;
    std::map<std::string, int32_t> m_ObjectTable;
    int32_t m_Value1 = 0;
    int32_t m_Value2 = 0;
    bool m_Flag = false;

private:
    // The list-box layout values ApplyListLayout replaced, for RestoreListLayout.
    struct TListLayoutBackup
    {
        bool saved = false;
        float posX = 0.0f;
        float posY = 0.0f;
        int maxInColumn = 0;
        float widthStep = 0.0f;
        float heightStep = 0.0f;
    };
    TListLayoutBackup m_ListLayoutBackup;
    // "inventory" / "block_drag" were applied by Init and are undone by the destructor.
    bool m_Initialised = false;
};

// The description type of the object found last; the hidden-object game sets it, a finished
// find-list refresh clears it.
extern std::string g_LastFoundType;

// The controller's current game and the top mini window's game; null when none. The layers
// below read the current game through RunningMainGame (scenes/SceneGlobals.h).
extern CBaseGame* g_MainGame;
extern CBaseGame* g_AddlyGame;
// A game fading out after a switch (destroyed when the fade ends); null when none.
extern CBaseGame* g_PreviousSceneGame;

// The sub-game and query helpers the controller, the toolbar and the hidden-object game share.
// True when the description keeps a find list (not a Location; types 0, 3, 4, 6, 8, 43, 157,
// 2000, or a sub_game).
bool DescHasFindList(const TGame* desc);
// True when the current player's emotion lies in the object's description range.
bool IsObjectInPlayerRange(CWorldObject* object);
// Plays the waiting auto-play objects of the fields until a pass changes nothing (bounded).
void AutoPlayObjects(std::map<int, TObjectField>& fields, CBaseGame* game);
// The only open modal dialog when it is "subsublocation_dlg"; else null.
CXDialog* FindOpenSubSubLocationDialog();
// Profile records of cross-game object effects.
void AddActivatedObjectForGame(int game, const std::string& objectName);
void AddAcceptedObjectForGame(int game, const std::string& objectName);
void AddIteratedObjectForGame(int game, const std::string& objectName, int count);
