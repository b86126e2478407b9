// CMatch3 (game type 14): the match-3 board game of a mini window. A board of cells read from
// the level's "TWordsDesc" matrices holds chips (CMatch3WorldObject) of the kinds named by
// "random_objects"; the player swaps neighbours (classic), clicks groups (group) or draws paths
// (spend); lines or groups of the minimum size leave, the chips above fall and slide in and the
// board refills. Cells can be blocked, hard-blocked, walls, counters, traps, artefacts or holes;
// a level has one goal ("game_accept") and may lose on a click limit. The core serves the small
// game too: every place where the two differ asks m_Rules (TMatch3Rules). Saved as a
// TMatch3Serialize document. Game thread only.
//
// Files: CMatch3_Board.cpp (cells, geometry, adjacency), _Setup.cpp (level load, Init, chips,
// rule-set switch), _Turn.cpp (the update, phases, drops), _Input.cpp (input, swap, groups,
// paths), _Matches.cpp (match search, acceptance, hits, hint), _Boosters.cpp, _Goals.cpp,
// _Render.cpp, _State.cpp (saved state), _Report.cpp (the test hook's answer).
#pragma once

#include "games/framework/CPuzzleGame.h"
#include "games/match3/IMatch3Board.h"
#include "games/match3/TMatch3Rules.h"

#include "media/CWinkingEffect.h"

#include "data/TMatch3Serialize.h"
#include "data/TWordsDesc.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CMatch3WorldObject;
class CMultiElement;
class CSprite;
struct THidingObjectDesc;
struct TObjectField;

class CMatch3 : public CPuzzleGame, public IMatch3Board
{
public:
    enum ECellType : int
    {
        kNoCell = 0, kPlain = 1, kBlocked = 2, kHardBlocked = 3, kCounter = 4, kWall = 5, kHole = 6,
        kDrop = 7, kTrap = 8, kArtefact = 9, kFixed = 10,
    };
    enum ERuleSet : int { kClassic = 0, kGroup = 1, kSpend = 2, kStretch = 3, kGun = 4 };
    enum EPhase : int { kIdlePhase = 0, kFly = 1, kFade = 2, kFall = 3, kGather = 4 };
    enum EGoal : int
    {
        kNoGoal = -1, kScores = 0, kClearCells = 1, kClearCellsCasual = 2, kFindObjects = 3,
        kAcceptedCount = 4, kFallenCells = 5, kPairCells = 6, kFindBonus = 7, kSolveAll = 8,
    };
    static constexpr int kGoalCount = 9;
    static const char* const kGoalNames[kGoalCount];
    // Larger boards than this are refused by the reading of the matrices.
    static constexpr int kMaxCells = 4096;
    // The largest count a saved state keeps (clears done, found counts, moves); larger ones are
    // cut to it on reading.
    static constexpr int kMaxSavedCount = 1 << 24;

    CMatch3() : CMatch3(kFullMatch3Rules) {}
    ~CMatch3() override;

    // The slots of the game chain.
    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    void RenderUnderlay() override;
    void RenderEffects() override;
    void RenderBoardFrame() override;
    bool UsesBoardLayout() override { return true; }
    bool IsWon() override { return m_Solved; }
    bool IsFinished() override { return m_Solved; }
    bool IsLost() override { return m_Lost; }
    void Start(TGame* desc) override;
    bool CanLeave() override { return MoveState() == 0; }
    void Reset() override;
    // The board without a move: "restart_splash" opens; without that dialog the board is
    // rebuilt at once.
    void OfferRestart();
    void Restart() override { SwitchRuleSet(m_RuleSet); }
    void RotateField(bool left) override;
    bool ConsumesClick() override;
    bool GetScrollSnap(float* offset) override;
    void GetSpecialCells(std::vector<int>* cells) override;
    void BuildFindList() override;
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    bool GetItemUseCount(CWorldObject* object, int* count) override;
    bool LoadDescription(const char* path) override;
    // The state printed in memory (never through a file); null when it cannot be printed.
    char* Serialize() override;
    // False (nothing changed) for a null, malformed or foreign text, without a profile, and for
    // a record whose per-cell lists do not fit a board already read.
    bool Deserialize(const char* text) override;
    // The reading of a saved record for a board of `cells` cells (0: not read yet) and `kinds`
    // kinds; false (out untouched) for a bad text or a record that does not fit.
    static bool ReadSavedRecord(const char* text, size_t cells, int kinds, TMatch3Serialize* out);
    void InitCells() override {}

    // IMatch3Board.
    bool IsBoardSettled() const override { return !m_Rules.boardSettledFlag || m_BoardSettled; }
    void ForgetChip(CMatch3WorldObject* chip) override;

    // Board (CMatch3_Board.cpp).
    int CellCount() const { return static_cast<int>(m_CellType.size()); }
    int GetCellIndex(int column, int row) const;
    bool GetCellPosition(int cell, engVector* out) const;
    engVector GetCellCentre(int cell) const;
    bool FindCellAtPoint(float x, float y, int* column, int* row, bool forced) const;
    CMatch3WorldObject* FindChipAtPoint(float screenX, float screenY);
    CMatch3WorldObject* GetChipAt(int cell) const;
    int FindCellOfChip(const CMatch3WorldObject* chip) const;
    int GetEffectiveCellType(int cell) const;
    int GetRawCellType(int cell) const;
    int GetRemainingClears(int cell) const;
    bool IsLocked(int cell) const;
    bool IsWallCell(int cell) const { return GetEffectiveCellType(cell) == kWall; }
    bool AreCellsAdjacent(int a, int b) const;
    void SetCellChipState(int cell, CMatch3WorldObject* chip, int chipState, int variant);
    // The resting chip state of a cell and its variant.
    void RestingStateOf(int cell, int* chipState, int* variant) const;
    void SetResting(int cell, CMatch3WorldObject* chip);
    bool IsChipAlive(const CMatch3WorldObject* chip) const;
    // Reads the matrices into the per-cell tables; false (a log line, no cells) for a board
    // that cannot be read: a size of 0 or over kMaxCells, non-digits in "words", a count of
    // cells other than width x height, cell sizes of 0.
    bool ReadMatrices();

    // Setup (CMatch3_Setup.cpp).
    void SetupLevel();
    CMatch3WorldObject* SpawnChip(int cell, const std::string& name);
    CMatch3WorldObject* MakeChip(const std::string& name, int cell);
    void SwitchRuleSet(int ruleSet);
    std::vector<std::string> OrdinaryKinds() const;
    int KindIndexOf(const std::string& name) const;
    int Difficulty() const;
    int GroupValue() const;
    int MinimumSize() const;
    // The rule set the current player chose on this board (by its game number), kept with the
    // saved game; -1 when none.
    int StoredRuleSet() const;
    std::string RuleSetKey() const;
    void StoreRuleSet(int ruleSet);
    // The current profile's game written (at a level's start and a rule-set switch).
    void SaveProfileGame();
    void ReadParameters();

    // The update (CMatch3_Turn.cpp).
    bool BoardFall();
    bool PlanDrop();
    bool MoveFallingChips();
    void ApplyDrop(std::vector<CMatch3WorldObject*>* moved);
    void RefillBoard();
    void StepDrop();
    void RunPhase(float dt);
    bool RunStartBounce(float dt);
    void RunExit(float dt);
    void HighlightKey();
    void FollowSpecialObjects();
    void DropDeadChips();
    // Objects over the chips (layer above 1) go once their cell is no longer locked.
    void DropFreedOverlays();
    // Every chip at its cell's centre and no fall planned.
    bool ChipsInPlace() const;
    // An object of the board's field lying exactly on a board chip, other than the chips and their
    // special objects, is a chip made twice: it is released.
    void ReleaseDuplicateChips();
    void RunHintTimer(float dt);
    void RunDivider(float dt);
    int DropState() const { return m_Rules.sharedMoveState ? m_MoveState : m_DropState; }
    void SetDropState(int state);
    int MoveState() const { return m_MoveState; }
    engVector FlyTarget(const CMatch3WorldObject* chip, float* threshold, bool exit) const;

    // Input (CMatch3_Input.cpp).
    void HandleInput(bool withClicks);
    void StartSwap(CMatch3WorldObject* a, CMatch3WorldObject* b);
    void RunMoveStateMachine();
    void FindGroup(CMatch3WorldObject* chip, std::vector<CMatch3WorldObject*>* group, bool restricted);
    void ClearPath();
    void ClearGroupLook();
    void UseMove() { ++m_Serialize.current_clicks; }

    // Stretch and gun (CMatch3_Stretch.cpp).
    void RunStretch();
    // Moves the chips of the dragged line by `shift` along its axis, wrapping at the board's ends.
    void ShiftDraggedLine(float shift);
    void RemapDraggedChips();
    bool DraggedLineAlongX() const;
    // The board's extent on the screen axis x (or y), in scene coordinates.
    void BoardExtent(bool alongX, float* low, float* high) const;
    // A dragged line shows the chips pushed past one end coming in at the other: each chip that
    // crosses an end is drawn in two parts, the scene passing over it meanwhile.
    void DrawStretchWrap();
    // The chip drawn at `at` with `percent` of it cut off on the far (right, bottom) or near side
    // of the dragged line's axis.
    void DrawChipPart(CMatch3WorldObject* chip, const engVector& at, float percent, bool farSide);
    bool CanDragLine(int axis, int line) const;
    void RestHighlighted();
    void RiseStep();
    void RunGun(float dt);
    void PlaceGun();

    // Matches (CMatch3_Matches.cpp).
    using TMatch = std::vector<std::pair<int, int>>; // (kind, cell)
    bool FindMatches();
    void AcceptMatches();
    void HitCell(int cell, bool forced);
    void SolvePairs();
    void TakeTrapArtefacts();
    void CatchUpHardBlocked();
    void FindHint();
    // A path of `length` four-adjacent cells, each once, lies within the cells.
    bool HasPathOf(const std::vector<int>& cells, int length) const;
    void ClearHint();
    void PlayLevelAnimation(int cell);
    bool IsFreeCell(int column, int row) const;
    int NeighbourClears(int column, int row) const;

    // Boosters (CMatch3_Boosters.cpp).
    bool CollectArea(const engVector& point, int radius, std::map<CMatch3WorldObject*, int>* chips, std::vector<int>* cells);
    // Works out the targets of a held booster at the scene point.
    void AimBooster(const THidingObjectDesc* booster, const engVector& point);
    // The booster step of the update: a booster picked up in the inventory panel aims at the
    // board while held and is used where it is let go. True while one is held.
    bool UpdateBooster();
    // One use of the held booster leaves the player's inventory record.
    void TakeBoosterUse(CMultiElement* panel);
    bool IsMouseOverBorder() const;
    // Lets the held booster go at the point: true when it had targets and was used.
    bool UseBooster(const THidingObjectDesc* booster, const engVector& point);
    // The whole part of n - n / 100 x 30: the targets a destroyer drops.
    static int DestroyerDrops(int targets);
    void ApplyBoosterHits();
    bool TakesBoosterClear(int cell) const;
    // The boosters won from a taken chip of `chipType` (one whose delayed effect is armed), into
    // the player's inventory from the scene point `at`; true when one was given.
    bool CollectBoosterPiece(const std::string& chipType, const engVector& at);
    // The boosters of a taken chip, when it carries its effect; at most once a chip.
    void TakeBoosterPiece(CMatch3WorldObject* chip);
    void ReleaseBonus(int cell);
    bool CollectBonus(int cell);
    void AttachSpecialEffect(CMatch3WorldObject* chip);
    void RollSpecialEffect(CMatch3WorldObject* chip);
    bool IsBoosterType(const std::string& type) const;
    // The booster's "accepted" animation and its first state's particle at a screen point.
    void PlayBoosterAnimation(const THidingObjectDesc* booster, const engVector& screenPoint);
    // Advances the booster animations (ended ones go) and the booster emitters (one that no
    // longer runs goes, one per frame).
    void UpdateBoosterAnimations(float dt);
    void UpdateBoosterEmitters(float dt);
    void ReleaseBoosterAnimations();

    // Goals (CMatch3_Goals.cpp).
    // The goal test; with the moves used up it also decides the loss, once the board rests.
    void TestGoal();
    bool OutOfMoves() const;
    // No swap, drop, fall, fly-in, shuffle, drag or booster hit under way, and no taken chip
    // still on the board.
    bool IsBoardAtRest() const;
    // The level's "bonus_artefact" into the inventory, once per level.
    void GiveLevelReward();
    bool TestGoalKind(int kind);
    bool AreCellsCleared(bool bonus, bool casual) const;
    bool HasPairChips() const;
    bool HasFallenChips() const;
    bool AreGoalCountersFull() const;
    void BindGoalDisplays();
    void UnbindGoalDisplays();
    // The fill of a goal display in percent, 0..100 (a counter needing nothing shows full).
    static int GoalProgress(int found, int needed);
    void AddPoints(int points);
    void CountGoal(const CMatch3WorldObject* chip);
    static int GoalKindFromName(const std::string& name);

    // The board's controls and tutorials (CMatch3_Controls.cpp): the rule-set check boxes, the
    // rotate buttons, the clicks texts, the replay of "restart_splash", the OK of
    // "exit_splash"; the idle action's tutorial pages.
    void BindControls();
    void ReleaseControls();
    void UpdateControls();
    void RunIdleAction();
    static void OnRuleSetButton(uintptr_t source, void* listener);
    static void OnReplayButton(uintptr_t source, void* listener);
    // The rule set of a rule-set button; -1 for another control.
    static int RuleSetOfButton(const void* control);
    static const char* const kRuleSetButtons[5];
    static const char* const kRuleSetWords[5];

    // Drawing (CMatch3_Render.cpp).
    void DrawGoalPanel();
    uint32_t TintColour() const;

    // Members.
    const TMatch3Rules& m_Rules;
    TWordsDesc m_Words;
    TMatch3Serialize m_Serialize;
    // Per-cell tables, in cell order.
    std::vector<int> m_CellType;
    std::vector<int> m_FillFlag;
    std::vector<int> m_RequiredClears;
    std::vector<int> m_ClearsDone;
    std::vector<int> m_BonusIndex;
    std::vector<int> m_BonusState;
    std::vector<int> m_BonusGuard;
    std::vector<int> m_Cover;
    std::vector<int> m_SpecialIndex;
    std::vector<int> m_HardBlockedCells;
    // Board maps.
    std::map<int, CMatch3WorldObject*> m_Chips;
    std::map<int, CMatch3WorldObject*> m_Removal;
    std::map<int, CMatch3WorldObject*> m_SpecialObjects;
    std::map<int, int> m_PlannedMoves;
    std::set<int> m_PlannedTargets;
    std::vector<CMatch3WorldObject*> m_Fallen;
    std::set<std::string> m_FixedObjects;
    // Geometry.
    engVector m_BoardCorner;
    int m_CellWidth = 0;
    int m_CellHeight = 0;
    float m_BoardScale = 1.0f;
    float m_BoardAngle = 0.0f;
    float m_TargetAngle = 0.0f;
    float m_RemainingRotation = 0.0f;
    int m_Orientation = 0;
    float m_DividerAlpha = 0.0f;
    // Parameters.
    int m_Goal = kNoGoal;
    int m_GoalTarget = 0;
    int m_RuleSet = kClassic;
    bool m_NoSpawn = false;
    int m_ClickLimit = 0;
    std::string m_LevelReward;
    int m_BonusScoreCoeff = 5;
    int m_OneCounterScore = 50;
    int m_RetryScoreCoeff = 15;
    bool m_DisableRotate = false;
    // Flags and states.
    bool m_Restoring = false;
    bool m_Restored = false;
    bool m_BoardSettled = true;
    bool m_Points = true;
    bool m_Lost = false;
    bool m_InstantFall = false;
    bool m_Shuffle = false;
    bool m_Slide = false;
    int m_Phase = kGather;
    float m_SpeedFactor = 1.0f;
    int m_MoveState = 0;
    int m_DropState = 0;
    int m_GunRows = 0;
    bool m_BounceRunning = true;
    int m_BounceStep = 0;
    float m_BounceDelay = 0.0f;
    float m_BoardAlpha = 0.0f;
    float m_LevelEndTimer = 1.5f;
    bool m_RewardGiven = false;
    bool m_LevelEnding = false;
    float m_ExitDelay = 1.2f;
    float m_ExitTimer = 0.5f;
    bool m_ExitFlag = false;
    float m_IdleTimer = 1.8f;
    bool m_RestartPending = false;
    float m_RestartDelay = 0.0f;
    float m_HintWait = 0.0f;
    float m_HintShowTime = 0.0f;
    bool m_HintShown = false;
    int m_HintCells[2] = {-1, -1};
    std::vector<int> m_HintList;
    bool m_DividerShown = false;
    float m_DividerWait = 0.0f;
    float m_DividerLife = 0.0f;
    float m_HighlightAlpha = 255.0f;
    float m_CellHighlightAlpha = 255.0f;
    std::vector<engVector> m_GatherTargets;
    std::vector<std::pair<int, int>> m_CellAnimations; // (cell, animation)
    float m_Dt = 0.0f; // the frame time of the running update
    int m_BoardScore = 0;
    // Input.
    CMatch3WorldObject* m_Hovered = nullptr;
    CMatch3WorldObject* m_Selected = nullptr;
    CMatch3WorldObject* m_SwapA = nullptr;
    CMatch3WorldObject* m_SwapB = nullptr;
    engVector m_SwapStartA;
    engVector m_SwapStartB;
    float m_SwapSpeedFactor = 1.0f;
    float m_SwapSlowDown = 1.0f;
    int m_BoardStreak = 0;
    bool m_PrevButton = false;
    bool m_Button = false;
    engVector m_Mouse;
    std::vector<CMatch3WorldObject*> m_Group;
    std::vector<CMatch3WorldObject*> m_Path;
    CMatch3WorldObject* m_GroupOwner = nullptr;
    // Stretch: state (0 none, 1 dragging, 2 settling, 3 snapping back), axis (0 column, 1 row),
    // the line, the press point, the offset dragged so far, the chips moved and lit.
    int m_StretchState = 0;
    int m_StretchAxis = 0;
    int m_StretchLine = -1;
    engVector m_PressPoint;
    float m_DragOffset = 0.0f;
    std::vector<CMatch3WorldObject*> m_DraggedChips;
    std::vector<CMatch3WorldObject*> m_Highlighted;
    // Gun: the projectile (not on the board until it lands), its flags and timers.
    CMatch3WorldObject* m_Projectile = nullptr;
    bool m_Flying = false;
    bool m_Loaded = false;
    bool m_CycleEnded = false;
    float m_ReloadTimer = 0.0f;
    float m_SpawnTimer = 0.0f;
    bool m_ChipRose = false;
    engVector m_GunPos;
    int m_GunAnim = -1;
    // Matches.
    std::vector<TMatch> m_Matches;
    std::set<std::pair<int, int>> m_AcceptedPairs;
    std::vector<int> m_TakenCells;
    // Boosters.
    const THidingObjectDesc* m_HeldBooster = nullptr;
    std::map<CMatch3WorldObject*, int> m_BoosterTargets;
    std::vector<int> m_BoosterTargetCells;
    std::vector<CMatch3WorldObject*> m_BoosterHitChips;
    std::vector<int> m_BoosterHitCells;
    std::vector<std::pair<engVector, int>> m_BoosterAnims; // scene point, animation
    std::vector<int> m_BoosterEmitters;
    // The "no_active_cell_spt" sprite of every item of "bonus_special_array" (null: none).
    std::vector<CSprite*> m_NoActiveCellSprites;
    // Controls: the rule sets whose buttons "skip_types" leaves enabled; the listeners are bound.
    bool m_RuleSetOffered[5] = {true, true, true, true, true};
    bool m_ControlsBound = false;
    // The goal's progress last written into "score_text" (INT_MIN: none yet).
    int m_ShownProgress = -2147483647 - 1;
    // Goals.
    std::map<std::string, std::pair<int, int>> m_GoalCounters; // name -> (found, needed)
    struct TGoalDisplay
    {
        CSprite* back = nullptr;
        CSprite* fill = nullptr;
        std::string counter;
        bool bound = false;
    };
    std::vector<TGoalDisplay> m_GoalDisplays;
    // Resources.
    TObjectField* m_Field = nullptr;
    CSprite* m_BackCounterSprite = nullptr;
    // Blinks the shared "spt_prompt_cell" sprite; the board only advances it.
    CWinkingEffect m_PromptEffect;
    CSprite* m_CheckSprites[5] = {};
    CSprite* m_BorderSprite = nullptr;
    CSprite* m_DynamicBorderSprite = nullptr;
    int m_HintAnim = -1;
    int m_TrapAnim = -1;
    int m_DividerAnim = -1;
    int m_SpendArrow = -1;
    int m_BackFx = -1;
    int m_BackFxUp = -1;
    float m_BackFxTimer = 0.0f;
    float m_BackFxUpTimer = 0.0f;

protected:
    explicit CMatch3(const TMatch3Rules& rules);

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
