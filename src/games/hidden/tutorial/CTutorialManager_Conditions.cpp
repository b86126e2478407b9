// The step-type table and the step conditions of the tutorial manager.
#include "games/hidden/tutorial/CTutorialManager.h"
#include "games/hidden/tutorial/CTutorialManager_internal.h"

#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveLocation.h"
#include "data/TSaveSubLocation.h"
#include "data/TSubLocation.h"
#include "engine/EngineRef.h"
#include "games/CBaseGame.h"
#include "games/hidden/tutorial/ITutorialHost.h"
#include "scenes/TTutorialEvents.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "hud/CTiegel.h"
#include "media/CSpriteEffect.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "engine/engParse.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"


namespace
{
// Both lookups below index this table with the enum value, so the entries must stay in enum order:
// index 2 is "ET_TIME" here and ET_TIME there. The array is sized by TUTORIAL_STEP_TYPE_COUNT, so
// an enum value added without its name leaves a null pointer at the end, which the string
// comparison in FindTutorialStepType must not meet.
const char* const kStepTypeNames[TUTORIAL_STEP_TYPE_COUNT] = {
    "ET_ACTIVE_DLG", "ET_CLOSE_DIALOG", "ET_TIME", "ET_CHOICE_BTNS", "ET_CREATE_OBJ", "ET_OBJ_IN_RADIUS",
    "ET_BUTTON_CLICK", "ET_ACCEPT_LEVEL", "ET_OBJ_ROTATE", "ET_OK", "ET_TIME_MOD", "DRAG_COMBI_OBJ",
    "CREATE_COMBI_OBJ", "FIND_OBJ", "ET_FIRST_PLAY_PAIR_GAME", "ET_FIRST_PLAY_FALLEN_GAME",
    "ET_COMBINE_INVENTORY_OBJ", "ET_TEST_INVENTORY_OBJECT", "ET_NOTEBOOK_FIRST_WRITE", "ET_FIRST_HIDDEN_ACCEPT",
    "ET_GIVE_INVENTORY_OBJECT", "ET_ON_SCREEN_CLICK", "ET_INVENTORY_OPEN", "ET_CLICK_ACTIVE_OBJ",
    "ET_START_GAME", "ET_ITERATE_OBJECT", "ET_CREATE_PALETTE", "ET_COMBINE_DRAG_OBJ", "ET_OBJ_STATE_CHANGED",
    "ET_OBJECT_IN_STATE", "ET_ON_PALETTE_BRUSH_PAINTED", "ET_ON_PALETTE_FIRST_PAINT",
    "ET_TEST_INVENTORY_OBJECT_ICON", "ET_ON_MINIGAME_CLOSED", "ET_ON_NOTEBOOK_CLOSED", "ET_ON_CLICK_DRAG_OBJ",
    "ET_ON_PLAY_GAME", "ET_ON_GAME_IN_STATE", "ET_ZOOM_IN", "ET_ZOOM_OUT", "ET_ZOOM_MOVE", "ET_CLICK_OBJECT",
    "ET_CREATE_TIEGEL", "ET_TIEGEL_DRAG", "ET_HACK_01",
};

// Null for an empty name or when the registry reports nothing collected. Taking front() relies on
// a true result meaning that at least one object was added.
CWorldObject* FirstByName(const std::string& name)
{
    std::vector<CWorldObject*> found;
    if (name.empty() || !g_WorldObjectRegistry.CollectObjectsByName(name, found))
        return nullptr;
    return found.front();
}

// No live object of the description type is left (an empty type never is gone).
bool IsObjectGone(const std::string& type)
{
    if (type.empty())
        return false;
    std::vector<CWorldObject*> found;
    // The result is ignored because the vector tells enough: with nothing collected the loop does
    // not run and the type counts as gone.
    g_WorldObjectRegistry.CollectObjectsByType(type, found);
    for (CWorldObject* object : found)
    {
        // An object still registered but with pendingActionsFinished set counts as gone; a single
        // one without it keeps the type alive.
        if (!object->pendingActionsFinished)
            return false;
    }
    return true;
}

// A missing object counts as past any state, whereas the two helpers below answer false for it.
// ET_ITERATE_OBJECT is therefore met at once when its object is not in the registry.
bool IsObjectPastState(const std::string& name, int state)
{
    CWorldObject* object = FirstByName(name);
    return !object || object->currentState > state;
}

// Compares the two states the object holds now, not an event, so it stays true for as long as the
// object keeps that pair.
bool DidObjectChangeState(const std::string& name, int from, int to)
{
    CWorldObject* object = FirstByName(name);
    return object && object->previousState == from && object->currentState == to;
}

bool IsObjectInState(const std::string& name, int state)
{
    CWorldObject* object = FirstByName(name);
    return object && object->currentState == state;
}

// The game is ready when the object that opens it has moved beyond the wanted state. With state 2,
// entries of this game with state 0 to 2 are considered, and the clk_object of one of them must
// stand at 3 or more. A missing object does not count here.
bool IsSubGameReady(int game, int state)
{
    if (!g_CurrentGameDesc)
        return false;
    for (const TSubGameDesc& entry : g_CurrentGameDesc->subgames)
    {
        if (entry.game != game || entry.state > state)
            continue;
        CWorldObject* object = FirstByName(entry.clk_object);
        if (object && object->currentState > state)
            return true;
    }
    return false;
}

bool IsObjectInFlight(const std::string& item)
{
    if (!g_MainGame)
        return false;
    for (const CSpriteEffect* flight : g_MainGame->m_Flights)
    {
        if (flight && flight->name == item)
            return true;
    }
    return false;
}

// Looks in the inventory of the current player of the current profile; without a profile nothing
// is owned.
bool IsObjectInInventory(const std::string& item)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || item.empty())
        return false;
    TSaveLocation& save = profile->m_SaveLocation;
    return save.GetInventory(save.m_CurrentPlayer).m_Items.FindItem(item) != nullptr;
}

int RunningGameNumber(CBaseGame* game)
{
    return game ? game->GetGameNumber() : -1;
}
} // namespace

int FindTutorialStepType(const std::string& name)
{
    for (int i = 0; i < TUTORIAL_STEP_TYPE_COUNT; ++i)
    {
        if (name == kStepTypeNames[i])
            return i;
    }
    return -1;
}

const char* TutorialStepTypeName(int type)
{
    return type >= 0 && type < TUTORIAL_STEP_TYPE_COUNT ? kStepTypeNames[type] : "";
}

// True is the answer whenever nothing can be judged: no objects loaded, no current sub-location,
// an empty parameter or a type not listed. The text behind missing is written only on false, so
// the pointer must be valid for the listed types.
bool CTutorialManager::CanSceneRaiseClose(const TStepHint& step, std::string* missing) const
{
    const int type = CloseType(step);
    const std::string& a = step.param2;
    bool sceneLoaded = false;
    // With every field empty the scene holds no objects yet, and failing to find one would prove
    // nothing.
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        sceneLoaded = sceneLoaded || !field.m_Objects.empty();
    switch (type)
    {
    case ET_CLICK_OBJECT:
    case ET_CLICK_ACTIVE_OBJ:
    case ET_OBJECT_IN_STATE:
        if (!sceneLoaded || a.empty() || FirstByName(a))
            return true;
        *missing = "the object " + a;
        return false;
    case FIND_OBJ: {
        std::vector<CWorldObject*> found;
        // The parameter may be an object name or a description type; the type search runs only
        // after the name has failed.
        if (!sceneLoaded || a.empty() || FirstByName(a) || g_WorldObjectRegistry.CollectObjectsByType(a, found))
            return true;
        *missing = "an object of type " + a;
        return false;
    }
    case ET_START_GAME:
    case ET_ON_PLAY_GAME:
        if (!g_CurrentSubLocation || a.empty() || g_CurrentSubLocation->FindGame(engLeadingInt(a)))
            return true;
        *missing = "the game " + a;
        return false;
    default:
        return true;
    }
}

// Meant for one call per frame, since each call that is not yet due adds the frame time. The test
// comes before the addition: with a limit of 1 and frames of 0.5 the first two calls bring the
// timer to 1.0 and the third returns true. A limit of 0 is met on the first call. The reset
// matters because the start and the close condition of a step share this timer.
bool CTutorialManager::WaitSeconds(TStepRun& run, const std::string& seconds)
{
    if (run.timer < engLeadingFloat(seconds))
    {
        run.timer += m_FrameTime;
        return false;
    }
    run.timer = 0.0f;
    return true;
}

// Start conditions read param1, param3 and param6, close conditions param2, param4 and param7;
// param5 is common to both. The call is not a pure query: it advances timers and may consume
// events, so a second call in the same frame makes waits run faster.
bool CTutorialManager::IsStepConditionMet(TStepHint& step)
{
    TStepRun& run = Run(step);
    const bool active = run.active;
    const int type = active ? CloseType(step) : StartType(step);
    const std::string& a = active ? step.param2 : step.param1;
    const std::string& b = active ? step.param4 : step.param3;
    const std::string& c = active ? step.param7 : step.param6;
    TTutorialEvents& events = g_TutorialEvents;
    events.evaluatedType = type;
    events.evaluatedParamA = a;
    events.evaluatedParamB = b;
    events.evaluatedParam5 = step.param5;

    // While "exit_splash" is shown only ET_ACCEPT_LEVEL is tested. Returning before the timers
    // also makes the waits and the time_close count stand still.
    if (IsPlayControlShown("exit_splash") && type != ET_ACCEPT_LEVEL)
        return false;
    // Under "laboratory_dialog" only steps marked upper_gui go on; the others are held with their
    // timers stopped.
    if (IsPlayControlShown("laboratory_dialog") && !step.hint_desc.upper_gui)
        return false;
    // This limit closes a shown step whatever its close type, and without running the side effects
    // in TestType. The frame is added first and the comparison is strict: with time_close 1.0 and
    // frames of 0.5 the third call closes it. A value of 0 means no limit.
    if (active && step.hint_desc.time_close > 0.0f)
    {
        run.shownTime += m_FrameTime;
        if (run.shownTime > step.hint_desc.time_close)
            return true;
    }
    return TestType(step, type, a, b, c);
}

// Some types compare a parameter with the events of the frame, others read the live scene,
// inventory or game. The emptiness checks before a string comparison are needed because an empty
// parameter would equal an event string that is empty.
bool CTutorialManager::TestType(TStepHint& step, int type, const std::string& a, const std::string& b,
                                const std::string& c)
{
    TTutorialEvents& events = g_TutorialEvents;
    TStepRun& run = Run(step);
    const bool active = run.active;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // The flag is consumed only when the delay in a has run out, so it has to stay set during the
    // wait; while it is down the timer does not move.
    auto firstPlayed = [&](bool& flag) {
        if (!flag || !WaitSeconds(run, a))
            return false;
        flag = false;
        return true;
    };
    switch (type)
    {
    case ET_ACTIVE_DLG:
        return events.openedDialogs.count(a) != 0;
    case ET_CLOSE_DIALOG:
        return events.closedDialogs.count(a) != 0;
    case ET_TIME:
        return WaitSeconds(run, a);
    case ET_BUTTON_CLICK:
        return events.clickedButtons.count(a) != 0;
    case ET_ACCEPT_LEVEL:
        return events.levelAccepted;
    case ET_OBJ_ROTATE:
        return events.objectRotated;
    case ET_OK:
        // Never met as a start condition, nor with an empty param13, since IsObjectGone answers
        // false for an empty type.
        return active && IsObjectGone(step.param13);
    case ET_TIME_MOD:
        return true;
    case DRAG_COMBI_OBJ:
        // The drag is tested first and wins: it meets the condition without the extra Advance that
        // the combined result or the vanished object requests below.
        if (!a.empty() && a == events.dragObject)
            return true;
        if ((!b.empty() && b == events.combineResult) || (active && IsObjectGone(step.param13)))
        {
            RequestAdvance();
            return true;
        }
        return false;
    case CREATE_COMBI_OBJ:
        return !a.empty() && a == events.combineResult;
    case FIND_OBJ:
        return (!a.empty() && a == events.foundObject) || (active && IsObjectGone(step.param13));
    case ET_FIRST_PLAY_PAIR_GAME:
        return firstPlayed(events.pairGameFirstPlayed);
    case ET_FIRST_PLAY_FALLEN_GAME:
        return firstPlayed(events.fallenGameFirstPlayed);
    case ET_COMBINE_INVENTORY_OBJ:
        return !a.empty() && a == events.inventoryCombineObject;
    case ET_TEST_INVENTORY_OBJECT:
        return IsObjectInInventory(a);
    case ET_NOTEBOOK_FIRST_WRITE:
        return firstPlayed(events.notebookFirstWrite);
    case ET_FIRST_HIDDEN_ACCEPT:
        return events.hiddenGameFirstAccepted;
    case ET_GIVE_INVENTORY_OBJECT:
        if (a.empty() || a != events.givenInventoryObject)
            return false;
        // Meeting this condition also enables the search list button, whether the step is starting
        // or closing.
        if (CBaseGui* list = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "SearchListBtn"))
            list->SetEnabled(true);
        return true;
    case ET_ON_SCREEN_CLICK: {
        EngineRef engine;
        return engine && engine->Input_WasKeyReleased(VK_LBUTTON);
    }
    case ET_INVENTORY_OPEN:
        return events.inventoryOpened;
    case ET_CLICK_ACTIVE_OBJ:
        return !a.empty() && a == events.clickedActiveObject;
    case ET_START_GAME:
        // The event side is guarded because -1 stands for no started game; a parameter reading as
        // -1 must not match it.
        return IsSubGameReady(engLeadingInt(a), engLeadingInt(b)) || (events.startedGame != -1 && events.startedGame == engLeadingInt(a));
    case ET_ITERATE_OBJECT:
        return IsObjectPastState(a, engLeadingInt(b)) || (!a.empty() && a == events.iteratedObject);
    case ET_CREATE_PALETTE:
        return events.paletteCreated;
    case ET_COMBINE_DRAG_OBJ:
        return !a.empty() && a == events.combinedDragObject;
    case ET_OBJ_STATE_CHANGED:
        return DidObjectChangeState(a, engLeadingInt(b), engLeadingInt(c));
    case ET_OBJECT_IN_STATE:
        return IsObjectInState(a, engLeadingInt(b));
    case ET_ON_PALETTE_BRUSH_PAINTED:
        return events.paletteBrushPainted;
    case ET_ON_PALETTE_FIRST_PAINT:
        return events.paletteFirstPaint;
    case ET_TEST_INVENTORY_OBJECT_ICON:
        // An item still flying has not arrived, so both items must have landed before the
        // inventory is asked. The second item is optional: with b empty only a counts.
        if (IsObjectInFlight(a) || (!b.empty() && IsObjectInFlight(b)))
            return false;
        return IsObjectInInventory(a) && (b.empty() || IsObjectInInventory(b));
    case ET_ON_MINIGAME_CLOSED:
        return events.closedMiniGame == engLeadingInt(a);
    case ET_ON_NOTEBOOK_CLOSED:
        return events.notebookClosed;
    case ET_ON_CLICK_DRAG_OBJ:
        return (!a.empty() && a == events.clickedDragObject) || events.playedGame == engLeadingInt(a);
    case ET_ON_PLAY_GAME:
        return events.playedGame == engLeadingInt(a);
    case ET_ON_GAME_IN_STATE:
        // The state is asked of the host only after the running game's number has matched a.
        return g_ControllerActive && g_AddlyGame && RunningGameNumber(g_AddlyGame) == engLeadingInt(a) &&
               TutorialHost().GetGameState(engLeadingInt(a)) == engLeadingInt(b);
    case ET_CLICK_OBJECT:
        if (!a.empty() && a == events.clickedObject)
            return true;
        // A click on another object is wiped at once, so a condition evaluated later in the same
        // frame no longer sees it.
        events.clickedObject.clear();
        return false;
    case ET_CREATE_TIEGEL:
        return CTiegel::ProfileHasTiegel();
    case ET_TIEGEL_DRAG: {
        CTiegel* tiegel = CTiegel::Instance();
        return tiegel && tiegel->GetState() == CTiegel::StateDragging;
    }
    case ET_HACK_01: {
        if (!profile)
            return false;
        TSaveSubLocation* record = profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber);
        if (!record)
            return false;
        // When the sub-location already has a state recorded for game b, the first block's index
        // is moved on directly, without Advance, and the condition still reports false. A caller
        // that holds the index must read it again after this call.
        if (record->m_GameStates.count(engLeadingInt(b)) != 0)
        {
            if (!m_CurrentIndexes.empty())
                ++m_CurrentIndexes[0];
            return false;
        }
        return IsObjectInInventory(a) && !g_AddlyGame;
    }
    default: // ET_CHOICE_BTNS, ET_CREATE_OBJ, ET_OBJ_IN_RADIUS, the zoom types, unknown names
        return false;
    }
}

// Judges by the close type and param2 alone, whether or not the step is shown. Unlike TestType it
// changes no timer, event or index, so it can be asked at any time.
bool CTutorialManager::IsGoalAlreadyReached(const TStepHint& step)
{
    const std::string& a = step.param2;
    switch (CloseType(step))
    {
    case FIND_OBJ:
        // Besides the event of the frame, a find the main game still has pending counts as
        // reached.
        return (!a.empty() && a == g_TutorialEvents.foundObject) || (g_MainGame && !a.empty() && g_MainGame->IsPendingFind(a));
    case ET_GIVE_INVENTORY_OBJECT:
        return !a.empty() && a == g_TutorialEvents.givenInventoryObject;
    case ET_START_GAME:
    {
        const int game = engLeadingInt(a);
        // The game may be running as the main game or as the additional one; either makes the goal
        // reached.
        if ((g_MainGame && RunningGameNumber(g_MainGame) == game) || (g_AddlyGame && RunningGameNumber(g_AddlyGame) == game))
            return true;
        // A game played to its end before the step's note came (its start outran the note) is
        // not started again: the note would wait, and hold the clicks, for ever.
        CProfile* profile = g_ProfileManager.GetCurrentProfile();
        const TSaveSubLocation* record = profile ? profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber) : nullptr;
        return record && record->m_NumberSet.count(game) != 0;
    }
    case ET_TEST_INVENTORY_OBJECT_ICON:
        return !IsObjectInFlight(a) && IsObjectInInventory(a);
    default:
        return false;
    }
}
