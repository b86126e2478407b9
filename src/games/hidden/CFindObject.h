// CFindObject: the hidden-object scene game (game type 0) and the base of every game played on
// a scene of world objects. Start reads the description's scene file into the registry's fields
// (RestoreFromSave the stored scene text); a click on an object carries out the action of the
// object's current state; found objects are scored and counted, and the game reports itself won
// and finished to the controller. Pending object changes that other games left in the profile
// are applied whenever it runs. Game thread only.
#pragma once

#include "games/CBaseGame.h"
#include "games/hidden/THintArrow.h"
#include "data/SceneChanges.h"

#include "engine/engVector.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CBaseGui;
class CMultiElement;
struct TInventoryItem;
struct TInventoryList;
struct TStateHidingObjDesc;
class CWorldObject;
struct THidingObjectDesc;
struct THOScene;
struct TGame;
struct TSubGameBlock;
struct TSubGameDesc;

class CFindObject : public CBaseGame
{
public:
    CFindObject();
    // Releases the game's emitters, animation, subscriptions and registered objects.
    ~CFindObject() override;

    // CBaseGame's operations.
    bool Init() override;
    // With the game parameter "pan_page" (design pixels), a scene wider than the screen rests
    // only at whole pages: the step to the nearest one. False without it.
    bool GetScrollSnap(float* offset) override;
    int Update(float dt) override;
    void UpdateAlways(float dt) override;
    void Render() override;
    bool IsWon() override;
    bool IsFinished() override;
    bool IsLost() override { return false; }
    void Start(TGame* desc) override;
    void SetSecondsLeft(int seconds) override;
    void SaveState(TSaveSubLocation& record) override;
    void SaveReturnState(TSaveSubLocation& record) override;
    // Replaces the scene Start read by the one stored for this game in the record; false when
    // the record holds none or it cannot be read.
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    bool IsHiddenObjectGame() const override { return true; }
    void SetFinished(bool finished) override { m_Finished = finished; }
    void RebindObjects() override;
    std::string GetProgressText() const override;
    void ApplyInventoryAfterGame(int game) override;
    void ActionForObjects(CWorldObject* object) override;
    void OnPlayStarted() override {}
    void ShowMoveLocation() override;
    bool CheckFindList() override;
    void FadeOutHints(float seconds) override;
    void CancelPendingAction() override;
    CWorldObject* GetObjectUnderCursor() override { return m_ObjectUnderCursor; }
    // True when the point lies over a visible control of the hidden-object screen.
    bool IsCursorOverGui() override;

    void RenderEffects() override;
    void RenderNextLocationCaption() override;
    void RenderTopParticles() override;
    bool IsComplete() override { return IsWon(); }
    bool IsInFinds(THidingObjectDesc* desc) override;
    void RenderDeveloperPanel() override;
    void RenderDragged() override;
    bool CanOpenPanels(int) override;
    bool IsDragActive() override;
    void StartSubGame(int* gameNumber) override;

    // The scene game's own virtual operations.
    // With now every arrow gets alpha 0 and is hidden; without, nothing.
    virtual void HideHintArrows(bool now);
    // Switches the toolbar back from the inventory to the find list after a hint.
    virtual void RestoreFindListView();
    virtual void OnSceneLoaded() {}
    // Builds the game's scene from a stored text, either form (the changes since its file was
    // loaded, or the whole scene), and takes the baseline the next save writes against. False,
    // nothing built, when the text does not read.
    bool LoadStoredScene(const std::string& text);
    virtual bool ShowsFindList() { return true; }
    // Counts the object's type as found once more, with its money and achievements.
    virtual void CountFoundObject(CWorldObject* object);
    virtual void OnLanternObject(CWorldObject*) {}
    virtual bool IsLanternOff() { return true; }
    virtual void OnCompleted() {}
    virtual bool ForceComplete() { return true; }
    // True once a game of find stages has done its last one; presses then miss nothing.
    virtual bool AreAllStagesDone() const { return false; }
    virtual void OnObjectCounted(CWorldObject*) {}
    virtual CWorldObject* FindTargetForInventoryItem() { return nullptr; }
    virtual int GetLanternAlpha() { return 255; }

    // Scoring and counting of one find; true when the object was accepted.
    bool OnObjectFound(CWorldObject* object, bool force, TSaveSubLocation* record, bool byCheck);
    void CountFoundType(const std::string& type);
    // The automatic scene slide between the two halves of a wide scene.
    void StartSceneSlide();
    void UpdateSceneSlide(float dt);

    // Object actions.
    // Takes pending_pickup into the inventory; nothing when none waits.
    void PutObjToInventory();
    bool ShowGetObjectDialog(CWorldObject* object);
    // Finishes a pickup that waited behind the "Get_Object" dialog.
    void CompletePendingPickup();
    void OnGetObjectClosed();
    void OnGetObjectImageClicked();
    // The profile bookkeeping of one state of the description.
    void ApplyStateConsequences(const THidingObjectDesc* desc, int stateIndex);
    bool RunGuiCommand(const std::string& control, const std::string& command, CWorldObject* object);
    static int GetCommandCode(const std::string& text);
    static void RecordGuiCommandState(const std::string& control, int code);
    bool IsClickAllowedByTutorial(CWorldObject* object);

    // Drawing and hint arrows.
    void AddHintArrow(const engVector& position, float rotation, bool hideOthers, const engVector* particleOffset);
    void ShowOnlyCursorArrow();
    void StartFindOpenParticles();
    void RenderGamePanel();
    // The developer panels' work for one frame, the mouse given: the item panel takes the
    // description pressed into the inventory (returned, null when none); the game panel asks
    // the controller for the game pressed (returned, -1 when none). Drawn when `draw` is set.
    THidingObjectDesc* RunItemPanel(const engVector& mouse, bool held, int wheel, bool draw);
    int RunGamePanel(const engVector& mouse, bool press, bool draw);
    // The item panel lists every known description that has an inventory icon.
    void FillItemPanel();
    // The TGames of the current sub-location flagged sub_game and the sub-game entries opened
    // in a mini window.
    void ListGamesOfSubLocation(std::vector<int>* sceneGames, std::vector<int>* miniGames) const;

    // Pending object changes and after-game consequences.
    void TestIterateObjects();
    void ApplyActivatedObjects();
    void ApplyAcceptedObjects();

    // Scene descriptions of other games.
    void CollectReachableLocationSubGames(int game, std::set<int>* out);

    // Frame update, clicks, carrying and item use, scene queries, hint targets.

    // Frame update (CFindObject_Update.cpp). Update reads the design mouse and whether the left
    // button is held and runs UpdateFrame; a fresh press is the button held now and not at the
    // previous click step, a release the button up now and held at the previous frame.
    int UpdateFrame(float dt, const engVector& mouse, bool leftHeld);
    // One step at a design-screen point without time: with `leftPressed` a fresh press (the
    // latches are cleared first), else a hover with the button up.
    void UpdatePointer(const engVector& mouse, bool leftPressed);
    void RunHousekeeping();
    // Subscribes OnInventoryElementsCombined to the inventory row's event 23 once per row.
    void ListenToHeldItemRow();
    // Completed, finished and the win effect: finished only time_win seconds after completion.
    void UpdateCompletion(float dt);
    // The point lies on an inventory element, the toolbar, the inventory button or a visible
    // control of the screen that is no dialog (a background only where it draws).
    bool IsCursorOverHud(const engVector& mouse);
    bool IsModalDialogOpen() const;
    // The object is in a field or still waits in one of the registry's removal lists.
    static bool IsLive(const CWorldObject* object);
    void RunAutomaticObjects(float dt, CWorldObject** target, int* targetKind, bool* waitFired);
    // True when the parameter names this game or the game of the open mini window.
    bool NamesOpenGame(const std::string& param) const;
    void RunAutoPlayObjects(CWorldObject** target, int* targetKind);
    void RebuildRevealedList();
    // Revealed bonus objects lose their time_secret_last; one that runs out is deleted.
    void CountDownRevealedObjects(float dt);
    bool IsFalseClickReported(bool pressCounts);
    void EndFrame(float dt, bool held, CWorldObject* target);
    // The HUD's score label shows the score counter's score.
    void ShowScore();

    // Steps of the frame update (CFindObject_Update.cpp, CFindObject_SubGames.cpp).
    // An inventory item whose description's state at the item's state index acts by itself
    // (AutoPlayGame): its type and state index.
    struct TAutoItem
    {
        bool present = false;
        std::string type;
        int state = 0;
    };
    // Step 1: the developer keys F7 (item panel) and F8 (game panel) in the cheat mode.
    void UpdateDeveloperSwitches();
    // Either developer panel is shown (cheat mode only).
    bool IsDeveloperPanelShown() const;
    // A sub-game entry of this game names the object's type and its current state index.
    bool IsSubGameClickObject(CWorldObject* object) const override;
    bool ListsObjectName(const CWorldObject* object) const override { return FindListIndex(object) >= 0; }
    // Set by a dialog that must not be followed by an object's dialog_activate text; cleared
    // by the next click that would show one.
    static bool s_SkipDialogActivateOnce;
    // Step 6: the target survives the filters of the tutorial, the movies, the HUD and the
    // game's fade; a filter may also take the press from the frame.
    CWorldObject* FilterTarget(CWorldObject* target, const engVector& mouse, bool* pressCounts);
    // Step 7: the developer's state labels and Page Up / Page Down on the target.
    void RunStateControl(CWorldObject* target);
    // Step 9 (button held, with a target): the notebook, the game tasks, the last clicked type
    // and the tutorial; on a fresh press the hint fade. True when the target was a global
    // object taken into the inventory (the frame ends).
    bool ApplyPressEffects(CWorldObject* target, bool fresh, bool held, float dt);
    // Step 10: the TGame's game cursor, 0 when it names none.
    int GameCursorIndex() const;
    // Step 11: a link of the target to another sub-location; true when a fresh press follows
    // it (the frame ends).
    bool FollowSubLocationLink(CWorldObject* target, bool fresh, bool held);
    // Step 12: the first automatic inventory item; items in CombineObjOnCreate move on.
    TAutoItem FindAutoItem();
    // Step 13: "hint_splash" waits for its OK.
    static bool IsHintSplashWaitingForOk();
    // Step 18: the remembered click-play object becomes the target on a release.
    void PromoteOnRelease(CWorldObject** target, bool released);
    // Step 20: the sub-game of the target (or of the automatic item); true when it starts and
    // the frame ends.
    bool StartSubGameOfTarget(CWorldObject* target, int targetKind, int sub, TSubGameBlock* block, TSubGameDesc* entry,
                              TAutoItem* autoItem, bool fresh, bool held);
    // Step 21: the object prompt "promt_dialog1" with the find-open text of the target.
    void ShowObjectPrompt(CWorldObject* target);
    // Step 22: the click and cross animations of the target.
    void StartTargetAnimations(CWorldObject* target, bool freshByFrame);
    // Step 24: the cursor of the target's state, or the exit arrow over a sub-game object that
    // can be played now.
    void UpdateCursorAndExitArrow(CWorldObject* target, const engVector& mouse);
    // Step 26: the switch particle on the other player's button when this player has nothing to do.
    void UpdatePlayerSwitchHint(float dt);
    // The text of the object's "text_next_location", else the level names of the games it
    // opens, in the popup of TGameParams next_location_popup_name (only while the exit arrow
    // shows).
    void ShowNextLocationPopup(CWorldObject* object);
    // The sub-game's objects (its block's category) are still in the scene; a block without a
    // category needs none.
    bool AreBlockObjectsPresent(const TSubGameBlock* block) const;
    // The number of the game in the first mini window over this game's description; -1 none.
    static int FirstWindowGameNumber();
    // The game is recorded as played through in the current sub-location.
    static bool IsGameRecordedDone(int game);
    // Hint targets of sub-games (CFindObject_HintTargets.cpp).
    bool IsObjectSubGameHintable(CWorldObject* object);
    bool IsSubGameEntryHintable(const THidingObjectDesc* desc, CWorldObject* object,
                                const std::vector<TSubGameDesc>& entries, int game, bool* startsGame);
    bool IsSubLocationGameHintable(const TGame* game);

    // Clicks (CFindObject_Click.cpp).
    // Carries out the action of the object's current state; true when the action claimed the
    // press (it is then no false click).
    bool ClickObject(CWorldObject* object);
    // Moves every object of this game's field to its last state through the actions; false
    // without a field or when objects stay short of their last state.
    bool CompleteAllObjects();
    // ActionForObjects, then the next state.
    void AdvanceObject(CWorldObject* object);

    // The scene played forward for the player (the helper board's rewards,
    // CFindObject_Forward.cpp).
    // The objects named by the current state's "linked_objects" (found by name among this game's
    // objects) are advanced first, their own linked objects before them, each object once per
    // call so that links in a cycle end; then the object itself: its action, then its next state.
    void AdvanceObjectWithLinked(CWorldObject* object);
    // Passes over every object of every field: one whose current state is "Click" with
    // "auto_play" is acted on and moves to its next state; one that waits ("WaitTime",
    // "WaitTimeWithHint") has its time run out. Passes repeat until one changes nothing, at most
    // kMaxForwardPasses, and at most kMaxForwardSteps objects advance in one call. With
    // `stepBetweenPasses` a pass that changed something is followed by an update of 0.01 s and
    // the pending iterations, and an object advanced from a state with "mode_param3" starts the
    // scan of its field again. True when anything changed.
    bool AutoAdvanceSceneObjects(bool stepBetweenPasses);
    static constexpr int kMaxForwardPasses = 64;
    static constexpr int kMaxForwardSteps = 1024;
    // Every object of this game whose type is an entry of the find list still to find leaves
    // the registry at once; the find list is emptied.
    void RemoveFindListObjects();
    void SwapLinkedSprites(CWorldObject* object);
    // Decimal numbers from the start of a state parameter; anything else reads as 0.
    static int ParamInt(const std::string& text);
    static float ParamFloat(const std::string& text);

    // Carrying, combining and item use (CFindObject_Items.cpp).
    // The inventory row of the hidden-object screen; null when the screen has none.
    static CMultiElement* FindHeldItemRow();
    // GUI event 23 of the row (listener: the game).
    static void OnInventoryElementsCombined(uintptr_t source, void* listener);
    // True when the carried object hit its target.
    virtual bool DropCarriedObject(const engVector& cursor);
    // Pick-up and combination of two halves; true when the press went to them.
    bool TryCombineSceneObjects(CWorldObject*& target, bool actionPoint, bool fresh, bool* noFindCheck);
    void UseItemInHand(CWorldObject* target, bool* forceFind, CWorldObject** findTarget);
    void UseItemOnObject(CWorldObject* object, const std::string& item, bool* forceFind);
    void RefuseItem(CWorldObject* target, const std::string& item);
    // Some state of the object from its current one on, or another object, still takes it.
    bool IsItemAcceptedAhead(CWorldObject* object, const std::string& item);
    // The current player's inventory list of the current profile; null without a profile.
    static TInventoryList* PlayerInventory();
    // The uses an inventory entry has had since its count last went down.
    static int& ItemUses(TInventoryItem& item);

    // Scene queries (CFindObject_Queries.cpp).
    static bool CollectObjectsWithCombiMutex(std::vector<CWorldObject*>& out, int mutex);
    static CWorldObject* FindCombiPartner(CBaseGame* game, const CWorldObject* object);
    CWorldObject* FindObjectByDescName(const std::string& name);
    bool AreObjectsBusy();
    bool HasObjectsNamed(const std::string& name);
    bool HasObjectsOfType(const std::string& type);
    // No entry of the built find list (else of the scene's list of names) is pending; with
    // byPresence a pending entry counts only while objects of it remain. False for no list.
    bool AreFindEntriesDone(bool byPresence);
    CWorldObject* FindCombinationTargetUnderDrag(const engVector& drop);
    bool FindDropTargetForInventoryItem(CWorldObject** out);
    bool CombineInventoryElements(CMultiElement* row, int* heldOut, int* pointedOut, std::string* result);
    void SetPressDraggedObject(CWorldObject* object);
    CWorldObject* GetDraggedObject() override { return m_PressDraggedObject; }
    static bool StateAcceptsItem(const TStateHidingObjDesc& state, const std::string& item);
    void CheckItemStillUsable(CWorldObject* object, const std::string& item);
    bool HasPendingSceneWork(std::vector<CWorldObject*>* list);
    std::string GetFindOpenText(const CWorldObject* object, bool* resolved, bool* premature, engVector* position);

    // Hint search (hints/CFindObject_Hints.cpp).
    // Shows a hint: the scene particle flies from "ButtonHint" to the object the player can act
    // on (the inventory particle to a second target), an arrow points the way, the level map
    // opens on a game with work, or "no_hint_bbt" says there is nothing.
    void UseHint() override;
    // The object to hint at in the fields of this game (null when none) and a second target
    // through `second`; `game` is the game whose sub-game entries are examined (-1 this one).
    // A playable game waiting in the inventory panel sets *waitingGame and answers null.
    virtual CWorldObject* FindHintObject(CWorldObject** second, int game, bool* waitingGame = nullptr);
    bool HasActionForGame(int game) override;
    // The scene of game n (read from its description) holds something the player can do.
    bool GameHasHintableWork(int game);
    // Breadth-first over the Location sub-games: the first game with work; -1 when none.
    int FindLocationWithWork(std::set<int> frontier, std::set<int>& visited);
    // The object of this scene that leads toward the nearest game with work (setting the hint
    // game number); *arrowAllowed stays as given. Null when none.
    CWorldObject* FindPathToWork(bool* arrowAllowed);
    // While a hint runs: a fresh press outside "ButtonHint" fades the particles (and switches
    // the toolbar back); both particles advance.
    void UpdateHintParticles(float dt);
    // Unless an arrow is shown instead: each active hint particle.
    void RenderHintParticles();
    // The objects that stand for HUD controls while a search runs; freed once the particles
    // have aimed and after every search that is not shown.
    void FreeHintStandIns();
    // A sprite object owned by the search at the point (state index `state`).
    CWorldObject* MakeHintStandIn(const engVector& position, int state);
    std::vector<CWorldObject*> m_HintStandIns; // owned
    // The games whose work is being tested now; a game met again is a cycle and has none.
    std::set<int> m_HintGamesInTest;
    // The game of the current sub-location where the last search found work; -1 none.
    static int s_HintGameNumber;

    // Hint targets (CFindObject_HintTargets.cpp).
    bool IsHintableState(const TStateHidingObjDesc* state);
    // HasActionForGame.
    bool HasActionForGameNumber(int game);
    bool FindCombinableInventoryPair();
    CWorldObject* FindRevealer(CWorldObject* object, bool byVisibilityList);
    CWorldObject* FindRevealerBySwapList(CWorldObject* object);
    CWorldObject* FindRevealerByVisibilityList(CWorldObject* object);
    static bool IsGameGraphReachable(int from, int to, std::vector<int>& visited,
                                     const std::map<int, std::vector<int>>& graph);
    bool FindInventoryItemWithPlayableGame(std::string* name);
    bool ChooseHintTargetFromList(const std::string& list, CWorldObject** first, CWorldObject** second,
                                  std::string* missing);
    bool ChooseHintTargetFromList(const std::string& list, CWorldObject** first, CWorldObject** second,
                                  std::string* missing, std::set<std::string>& visitedLists);

    // The name of the inventory item released over the scene; empty when none.
    static std::string s_ItemInHand;
    // The TGame's particle_win emitter, destroyed with the game.
    struct TWinEmitter
    {
        TWinEmitter() = default;
        TWinEmitter(const TWinEmitter&) = delete;
        TWinEmitter& operator=(const TWinEmitter&) = delete;
        ~TWinEmitter();
        int handle = -1;
    };
    TWinEmitter m_WinEmitter;
    // The row whose event 23 the game listens to; compared, never dereferenced.
    const CMultiElement* m_ListenedRow = nullptr;
    // The position of the object's name on the find list; -1 for null or a name not on it.
    int FindListIndex(const CWorldObject* object) const;
    bool IsFound(const std::string& name) const { return m_NameSet.count(name) != 0; }

    // Names of the objects to find, each once, in the order their fields hold them.
    std::vector<std::string> m_FindNames;
    // Only valid until the registry's next update; compared, never kept across frames.
    CWorldObject* m_ObjectUnderCursor = nullptr;
    engVector m_LastMouse;

    // The scene game's data, in the order of its record.
    bool m_ListFlag = false;
    int m_ItemPanelScroll = 0;
    std::vector<THidingObjectDesc*> m_ItemPanelObjects;
    CWorldObject* m_PendingPickup = nullptr;
    CWorldObject* m_GetObjectTarget = nullptr;
    int m_SlideState = 0;
    engVector m_SlideTarget;
    float m_SlideSpeed = 0.0f;
    int m_ToolbarSwitched = -1;
    bool m_ItemPanelShown = false;
    bool m_ItemPanelMouse = false;
    bool m_GamePanelMouse = false;
    bool m_HintScanSubgames = false;
    std::string m_LastStateName;
    bool m_HintFlyAllowed = false;
    std::set<CWorldObject*> m_ObjectSet;
    int m_TopEmitter1 = -1;
    int m_TopEmitter2 = -1;
    bool m_HintFlag = false;
    std::vector<THintArrow> m_HintArrows;
    int m_HintArrowAnim = -1;
    int m_HintArrowEmitter = -1;
    bool m_HintParticlesHidden = false;
    float m_HintTime = 0.0f;
    bool m_ClickDragReturn = false;
    engVector m_ClickDragPos;
    engVector m_PressDragPos;
    bool m_UpdateFlag1 = false;
    bool m_UpdateFlag2 = true;
    CWorldObject* m_HintTargetObject = nullptr;
    // The base game's m_Finished is the record's finished flag.
    CWorldObject* m_PressDraggedObject = nullptr;
    bool m_PressDragReturn = false;
    CWorldObject* m_LastObjectUnderCursor = nullptr;
    int m_CursorIndex = 0;
    bool m_Completed = false;
    engVector m_PressGrabOffset;
    bool m_UpdateLatch = false;
    bool m_MouseHeldLatch = false;
    float m_TimePerClick = 0.0f;
    float m_StreakTimer = 0.0f;
    int m_ClickScore = 1;
    int m_PanPage = 0; // "pan_page": the width of a page the scene rests at; 0 none
    int m_Streak = 0;
    int m_FoundCount = 0;
    CWorldObject* m_HintedObject = nullptr;
    // The second hinted object (a stand-in of m_HintStandIns when it is a HUD control).
    CWorldObject* m_HintValue = nullptr;
    CWorldObject* m_ClickDraggedObject = nullptr;
    int m_DragFlag = 0;
    bool m_UpdateFlag3 = false;
    std::set<CWorldObject*> m_ObjectList;
    float m_TakeAwayTimeFalseClicks = 0.0f;
    std::map<int, int> m_ObjectEmitters;
    float m_PlayTime = 0.0f;
    std::map<CWorldObject*, int> m_FindOpenEmitters;
    int m_PickBlockCount = 0;
    CBaseGui* m_Player1Button = nullptr;
    CBaseGui* m_Player2Button = nullptr;
    // Objects whose link to a sub-location the location lacks was logged (once each).
    std::set<std::string> m_LoggedBadLinks;
    // Cheat mode: the developer's state control and object labels (Tab, with the scene
    // objects' state indicators).
    CBaseGui* m_StateControlLabel = nullptr;
    CBaseGui* m_ObjectStateLabel = nullptr;

    // Score of this game's finds (the score counter's share of them).
    int m_Score = 0;
    // The scene file the game's scene came from, as loaded: its saves write only what differs.
    TSceneBaseline m_SceneBaseline;
};
