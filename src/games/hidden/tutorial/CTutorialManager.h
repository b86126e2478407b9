// The guided tutorial of the running game: a script of blocks of steps (root
// "hint_behavior"), each step waiting for its start condition, then showing the
// "hint_splash" window (screen 2) until its close condition is met. Reads the frame's
// TTutorialEvents, clears them at the end of its update, gates the buttons while a step is
// shown and records the player's answers in the current profile. One global instance;
// game thread only.
#pragma once

#include "data/THintBehavior.h"
#include "data/TStepHint.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CBaseGui;
class CHintDialog;
class CResourceManager;
class CSprite;
struct TGame;

// The 45 step types, in index order.
enum TutorialStepType : int
{
    ET_ACTIVE_DLG = 0, ET_CLOSE_DIALOG, ET_TIME, ET_CHOICE_BTNS, ET_CREATE_OBJ, ET_OBJ_IN_RADIUS,
    ET_BUTTON_CLICK, ET_ACCEPT_LEVEL, ET_OBJ_ROTATE, ET_OK, ET_TIME_MOD, DRAG_COMBI_OBJ,
    CREATE_COMBI_OBJ, FIND_OBJ, ET_FIRST_PLAY_PAIR_GAME, ET_FIRST_PLAY_FALLEN_GAME,
    ET_COMBINE_INVENTORY_OBJ, ET_TEST_INVENTORY_OBJECT, ET_NOTEBOOK_FIRST_WRITE,
    ET_FIRST_HIDDEN_ACCEPT, ET_GIVE_INVENTORY_OBJECT, ET_ON_SCREEN_CLICK, ET_INVENTORY_OPEN,
    ET_CLICK_ACTIVE_OBJ, ET_START_GAME, ET_ITERATE_OBJECT, ET_CREATE_PALETTE, ET_COMBINE_DRAG_OBJ,
    ET_OBJ_STATE_CHANGED, ET_OBJECT_IN_STATE, ET_ON_PALETTE_BRUSH_PAINTED, ET_ON_PALETTE_FIRST_PAINT,
    ET_TEST_INVENTORY_OBJECT_ICON, ET_ON_MINIGAME_CLOSED, ET_ON_NOTEBOOK_CLOSED, ET_ON_CLICK_DRAG_OBJ,
    ET_ON_PLAY_GAME, ET_ON_GAME_IN_STATE, ET_ZOOM_IN, ET_ZOOM_OUT, ET_ZOOM_MOVE, ET_CLICK_OBJECT,
    ET_CREATE_TIEGEL, ET_TIEGEL_DRAG, ET_HACK_01,
    TUTORIAL_STEP_TYPE_COUNT
};

// The index of the name (exact, case-sensitive); -1 when it is not a step type.
int FindTutorialStepType(const std::string& name);
// The name of the index; empty when out of range.
const char* TutorialStepTypeName(int type);

class CTutorialManager
{
public:
    CTutorialManager();
    // The global instance outlives the event dispatcher: only Clear leaves it.
    ~CTutorialManager();
    CTutorialManager(const CTutorialManager&) = delete;
    CTutorialManager& operator=(const CTutorialManager&) = delete;

    // Loads the script named by the game's "hint_path_name" with the resources of
    // "hint_path_res"; the first block starts at startStep. Null only clears. False (the
    // tutorial stays empty, a log line tells why) without "hint_splash" on screen 2, without
    // both names, or when the script cannot be read, does not parse or has another root.
    bool Load(const TGame* game, int startStep);
    // Loads a script file directly (the resources script may be empty); the same failures.
    bool LoadScript(const std::string& path, const std::string& resourcesPath, int startStep);
    // Forgets the game, the script, the pending steps and the answer buttons it listens to.
    void Clear();

    // The per-frame step machine (dt in seconds).
    void Update(float dt);

    // The current step of the first block with a valid index; null when the profile has the
    // tutorial switched off or no block qualifies.
    TStepHint* GetCurrentStep();
    // The first block's current index (0 without blocks).
    int GetFirstBlockStep() const;
    // The tutorial is on and the current step's window is shown.
    bool IsStepActive();
    // False only while the shown current step waits for ET_GIVE_INVENTORY_OBJECT (giving) or
    // FIND_OBJ / ET_START_GAME (not giving).
    bool IsActionAllowed(bool giving);
    // The button gate: while a step is shown only the controls it teaches react.
    bool IsControlAllowed(CBaseGui* control);
    // Evaluates the start condition (step not shown) or the close condition (shown).
    bool IsStepConditionMet(TStepHint& step);
    // Opens or closes "hint_splash" for the step; nothing without the window.
    void ShowStep(TStepHint& step, bool show);
    // Moves the first block on by one step.
    void Advance();
    // Advance at the end of the next update.
    void RequestAdvance() { m_AdvanceRequested = true; }
    // The player's answer 0 to 4 (ok, yes, no, skip, special); then Advance and the window
    // closes. Other values change no flag.
    void AnswerStep(int answer);
    // Connects the six answer buttons of "hint_splash" (screen 2).
    void BindHintSplashButtons();
    // "NotepadBtn" inside "right_menu" (screen 2).
    void SetNotepadButtonEnabled(bool enabled);

    // The start and close type indexes of a step (-1 until the script is resolved).
    static int StartType(const TStepHint& step) { return step.runtimeValue1; }
    static int CloseType(const TStepHint& step) { return step.runtimeValue2; }
    bool IsActive(const TStepHint& step) const;
    bool IsPending(const TStepHint& step) const { return m_Pending.count(&step) != 0; }
    bool IsLoaded() const { return m_Game != nullptr || m_ScriptLoaded; }

    THintBehavior m_HintBehavior;
    // Per block: the index of its current step.
    std::vector<int> m_CurrentIndexes;

private:
    // What a step holds at run time beside its record.
    struct TStepRun
    {
        bool active = false;
        float timer = 0.0f;
        float shownTime = 0.0f; // counted against "time_close"
        CSprite* backSprite = nullptr;
        CSprite* imageSprite = nullptr;
        CSprite* arrowSprite = nullptr;
    };

    bool LoadParsed(const std::string& path, const std::string& resourcesPath, int startStep);
    void ResolveStepTypes();
    TStepRun& Run(const TStepHint& step);
    const TStepRun* FindRun(const TStepHint& step) const;
    // One block's turn of the frame (step 4 of the update).
    void UpdateBlock(size_t block, float dt);
    bool IsPassedOver(const TStepHint& step);
    bool IsGoalAlreadyReached(const TStepHint& step);
    bool WaitSeconds(TStepRun& run, const std::string& seconds);
    // False (with what is missing) when the step's close waits on an object the loaded scene
    // does not hold, or on a game the sub-location does not hold.
    bool CanSceneRaiseClose(const TStepHint& step, std::string* missing) const;
    bool TestType(TStepHint& step, int type, const std::string& a, const std::string& b,
                  const std::string& c);
    void SaveStep(int step, int game);
    int CurrentGameNumber() const;
    CHintDialog* FindHintSplash() const;
    bool IsTutorialOn() const;
    void CloseHintSplash();
    static void OnAnswerButton(uintptr_t source, void* listener);

    std::set<const TStepHint*> m_Pending;
    std::set<uintptr_t> m_BoundButtons; // answer buttons subscribed to (their addresses)
    std::vector<std::vector<TStepRun>> m_Runs; // parallel to the blocks' steps
    bool m_AdvanceRequested = false;
    const TGame* m_Game = nullptr;
    bool m_ScriptLoaded = false;
    float m_FrameTime = 0.0f; // the dt of the update running now
    std::unique_ptr<CResourceManager> m_Resources;
};

extern CTutorialManager g_TutorialManager;
