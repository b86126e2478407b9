// CFindObject: the frame update of the hidden-object scene. It turns the mouse into a target
// object, filters it against the GUI and the game's state, runs the automatic objects, the
// carried object, the click dispatch, the combination and the item in hand, counts finds and
// false clicks, and drives the win effect, the find streak and the revealed bonus objects.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"

#include "games/IGameFlowLink.h"
#include "games/IGameServices.h"
#include "games/hidden/hints/HintText.h"

#include "scenes/CWorldObject.h"
#include "scenes/CSceneScroller.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/WorldObjectNames.h"
#include "hud/CTiegel.h"
#include "hud/inventory/CMultiElement.h"
#include "gui/CBackGround.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "gui/CXDialog.h"
#include "media/CParticleManager.h"
#include "profiles/ActionLog.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The control kind of dialogs, which the HUD test leaves out.
constexpr int kDialogKind = 2;
} // namespace

CFindObject::TWinEmitter::~TWinEmitter()
{
    if (handle >= 0)
        g_ParticleManager.DestroyEmitter(&handle);
}

int CFindObject::Update(float dt)
{
    EngineRef engine;
    // A press released within the same frame still counts as held for this frame.
    const bool held = engine && (engine->Input_IsKeyHeld(VK_LBUTTON) || engine->Input_WasKeyPressed(VK_LBUTTON));
    return UpdateFrame(dt, GetDesignMousePos(), held);
}

void CFindObject::UpdatePointer(const engVector& mouse, bool leftPressed)
{
    if (leftPressed)
    {
        m_MouseHeldLatch = false;
        m_UpdateLatch = false;
    }
    UpdateFrame(0.0f, mouse, leftPressed);
}

void CFindObject::ListenToHeldItemRow()
{
    // The row of the current screen may be made after Init; a second subscription of the same
    // pair is ignored by the dispatcher.
    CMultiElement* row = FindHeldItemRow();
    if (!row || row == m_ListenedRow)
        return;
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_INVENTORY_DROP, reinterpret_cast<uintptr_t>(row), this,
                                OnInventoryElementsCombined, false);
    m_ListenedRow = row;
}

void CFindObject::RunHousekeeping()
{
    TestIterateObjects();
    ApplyActivatedObjects();
    ApplyAcceptedObjects();
}

void CFindObject::UpdateCompletion(float dt)
{
    const bool wasFinished = m_Finished;
    m_Completed = AreFindEntriesDone(true);
    bool finished = m_Completed && g_WorldObjectRegistry.m_ReleasedObjects.empty();
    if (g_SavingDisabled && wasFinished)
        finished = true;
    const bool locationWithWork = m_Desc && m_Desc->Location && HasPendingSceneWork(nullptr);
    if (finished && locationWithWork && !m_Desc->sub_game)
        finished = false;
    if (finished && m_Desc)
    {
        if (m_WinPhase == 0)
        {
            if (!m_Desc->particle_win.empty() && m_WinEmitter.handle < 0)
                m_WinEmitter.handle = g_ParticleManager.CreateEmitter(m_Desc->particle_win.c_str());
            if (m_WinEmitter.handle >= 0)
                g_ParticleManager.StartEmitter(m_WinEmitter.handle);
            if (!m_Desc->sound_win.empty())
                g_SoundManager.Play(m_Desc->sound_win, false);
        }
        if (m_WinPhase != 2)
        {
            m_WinPhase = 1;
            finished = false;
        }
        if (m_WinEmitter.handle >= 0)
            g_ParticleManager.SetEmitterPosition(m_WinEmitter.handle, m_Desc->pos_particle_win, true);
    }
    if (m_WinPhase != 0 && m_Desc)
    {
        m_WinTime += dt;
        if (m_WinTime >= m_Desc->time_win)
        {
            finished = true;
            m_WinPhase = 2;
            m_WinTime = m_Desc->time_win;
        }
    }
    m_Finished = finished;
    if (locationWithWork)
        m_Completed = false;
}

bool CFindObject::IsCursorOverHud(const engVector& mouse)
{
    m_LastMouse = mouse;
    if (CMultiElement* row = FindHeldItemRow(); row && row->IsVisible(true) && row->GetElementAtCursor() != -1)
        return true;
    if (auto* button = dynamic_cast<CButton*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "InventoryBtn2"));
        button && button->IsVisible(true) && button->ContainsPoint(mouse.x, mouse.y, false))
        return true;
    if (IsPointOverToolbar(mouse))
        return true;
    const CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY];
    if (!screen)
        return false;
    for (CBaseGui* control : screen->controls)
    {
        if (!control || !control->visible || control->type == kDialogKind)
            continue;
        if (CBaseGui* menu = control->FindChild("ButtonMenu"); menu && menu->IsVisible(true))
            if (auto* button = dynamic_cast<CButton*>(menu); button && button->ContainsPoint(mouse.x, mouse.y, false))
                return true;
        // A background counts only where it draws: the HUD strip is a screen-wide container.
        if (auto* back = dynamic_cast<CBackGround*>(control))
        {
            if (back->HitTestMask(mouse.x, mouse.y, false, true))
                return true;
        }
        else if (control->HitTestRect(mouse.x, mouse.y))
            return true;
    }
    return false;
}

bool CFindObject::IsLive(const CWorldObject* object)
{
    if (!object)
        return false;
    const auto holds = [object](const std::vector<CWorldObject*>& list) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    return g_WorldObjectRegistry.IsRegistered(object) || holds(g_WorldObjectRegistry.m_ReleasedObjects) ||
           holds(g_WorldObjectRegistry.m_KillQueue) || holds(g_WorldObjectRegistry.m_DeleteLaterQueue);
}

bool CFindObject::IsModalDialogOpen() const
{
    return !g_ModalDialogs.empty();
}

void CFindObject::RunAutomaticObjects(float dt, CWorldObject** target, int* targetKind, bool* waitFired)
{
    std::vector<CWorldObject*> objects;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        objects.insert(objects.end(), field.m_Objects.begin(), field.m_Objects.end());
    for (CWorldObject* object : objects)
    {
        if (!g_WorldObjectRegistry.IsRegistered(object))
            continue;
        switch (object->GetCurrentMode())
        {
        case ACTION_AUTO_PLAY_GAME:
        {
            // It starts the game of its sub-game entry by itself; an entry linked to the
            // inventory waits for its item instead.
            TSubGameBlock* block = nullptr;
            TSubGameDesc* entry = nullptr;
            FindSubGameForObject(object, &block, &entry);
            if (object->IsBusy() || !entry || entry->inventory_link)
                break;
            *target = object;
            *targetKind = kTargetKindAutoPlayGame;
            if (const TStateHidingObjDesc* state = object->GetCurrentStateDesc(); state && state->iterate_obj)
                ApplyStateConsequences(object->GetDesc(), object->currentState);
            break;
        }
        case ACTION_WAIT_TIME:
        case ACTION_WAIT_TIME_WITH_HINT:
        {
            if (object->GetModeParam2() != "no_block")
            {
                *target = object;
                *targetKind = object->GetCurrentMode() == ACTION_WAIT_TIME ? kTargetKindWaitTime : kTargetKindWaitTimeWithHint;
            }
            object->waitTimer = std::min(ParamFloat(object->GetModeParam()), object->waitTimer) - dt;
            if (object->waitTimer < 0.0f)
            {
                object->waitTimer = 999999.0f;
                if (*target == object)
                    *target = nullptr;
                AdvanceObject(object);
                TestIterateObjects();
                *waitFired = true;
            }
            break;
        }
        case ACTION_SWAP_SPRITE_STATES_AUTO:
            object->autoSwapTimer -= dt;
            if (object->autoSwapTimer < 0.0f)
            {
                object->PickAutoSwapDelay();
                object->SwapSpriteState();
            }
            break;
        default:
            break;
        }
    }
}

bool CFindObject::NamesOpenGame(const std::string& param) const
{
    // An automatic start of a game already running (here or in a mini window) would start it again.
    const int game = ParamInt(param);
    return game == GetGameNumber() || (g_AddlyGame && game == g_AddlyGame->GetGameNumber());
}

void CFindObject::RunAutoPlayObjects(CWorldObject** target, int* targetKind)
{
    std::vector<CWorldObject*> objects;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        objects.insert(objects.end(), field.m_Objects.begin(), field.m_Objects.end());
    for (CWorldObject* object : objects)
    {
        if (!g_WorldObjectRegistry.IsRegistered(object))
            continue;
        const int mode = object->GetCurrentMode();
        if (object->IsAutoPlay())
        {
            if (mode == ACTION_MOVIE_PLAY || mode == ACTION_AVI_PLAY)
            {
                if (mode == ACTION_MOVIE_PLAY)
                {
                    if (object->StartModeMovie() && ParamInt(object->GetModeParam2()) == 1)
                        AdvanceObject(object);
                }
                else
                    object->StartModeVideo(ParamInt(object->GetModeParam2()) != 0);
            }
            else if (object != m_HintTargetObject && !(mode == ACTION_START_GAME_STATE && NamesOpenGame(object->GetModeParam())))
            {
                *target = object;
                *targetKind = 0;
                if (object->IsClickPlay())
                {
                    m_HintTargetObject = object;
                    m_UpdateFlag2 = false;
                }
            }
        }
        if (!g_WorldObjectRegistry.IsRegistered(object))
            continue;
        if (object->GetCurrentMode() == ACTION_ACTION_GUI)
        {
            RunGuiCommand(object->GetModeParam(), object->GetModeParam2(), object);
            AdvanceObject(object);
        }
        else if (object->GetCurrentMode() == ACTION_ACTION && object->GetModeParam().empty())
            AdvanceObject(object);
    }
}

void CFindObject::RebuildRevealedList()
{
    m_ObjectList.clear();
    std::vector<CWorldObject*> revealed;
    g_WorldObjectRegistry.CollectFadingObjects(revealed);
    m_ObjectList.insert(revealed.begin(), revealed.end());
}

void CFindObject::CountDownRevealedObjects(float dt)
{
    const std::vector<CWorldObject*> revealed(m_ObjectList.begin(), m_ObjectList.end());
    for (CWorldObject* object : revealed)
    {
        if (!g_WorldObjectRegistry.IsRegistered(object))
            continue;
        if (!MoveValueTowardWithStep(object->timeSecretLast, 0.0f, 1.0f, dt))
        {
            m_ObjectList.erase(object);
            if (object == m_ObjectUnderCursor)
                m_ObjectUnderCursor = nullptr;
            g_WorldObjectRegistry.DeleteObject(object);
        }
    }
}

bool CFindObject::IsFalseClickReported(bool pressCounts)
{
    if (!pressCounts || !HasFindList() || g_SavingDisabled || IsModalDialogOpen() || IsCursorOverHud(m_LastMouse))
        return false;
    if (m_ClickDraggedObject)
        return false;
    if (m_Desc && m_Desc->game_type == 0 && AreFindEntriesDone(false))
        return false;
    if (AreAllStagesDone())
        return false;
    return true;
}

int CFindObject::UpdateFrame(float dt, const engVector& mouse, bool held)
{
    const int result = CBaseGame::Update(dt);
    // 1. A paused game and the developer panels stop the frame here.
    UpdateDeveloperSwitches();
    if (g_GamePaused || IsDeveloperPanelShown())
        return result;
    // 2. Housekeeping.
    ListenToHeldItemRow();
    RunHousekeeping();
    RebuildRevealedList();
    if (m_WinEmitter.handle >= 0)
        g_ParticleManager.UpdateEmitter(dt, m_WinEmitter.handle);
    if (m_TopEmitter2 >= 0)
        g_ParticleManager.UpdateEmitter(dt, m_TopEmitter2);
    // 3. The mouse; the rest waits for the controller's world update of this frame (the mouse
    // scale stays: the design mouse maps the pointer already).
    m_LastMouse = mouse;
    if (!g_SceneInputEnabled)
        return result;

    // 4. Completion and the win effect.
    UpdateCompletion(dt);

    // 5. The target under the cursor; the press does not count while a window button is held
    // down or a conversation shows.
    // A sub-game scene that lets transitions through the inventory prefers, among the objects
    // under the cursor, one that opens a game.
    const bool preferSubGameObject = m_IsSubGame && g_GameParams.trans_area_ignore_inventory != 0;
    CWorldObject* target = FindObjectAt(mouse.x, mouse.y, this, preferSubGameObject);
    bool pressCounts = true;
    for (const char* name : {"CloseMiniWindowBtn", "SkipMiniWindowBtn"})
        if (auto* button = dynamic_cast<CButton*>(FindGameControl(name)); button && button->GetState() == CButton::Press)
            pressCounts = false;
    if (CBaseGui* dialogs = FindGameControl("dialog_dialogs"); dialogs && dialogs->IsVisible())
        pressCounts = false;

    // 6. Filters; 7. the developer's state control.
    target = FilterTarget(target, mouse, &pressCounts);
    RunStateControl(target);

    // 8. Receivers are never targets.
    if (target && target->receiverMutex > 0)
        target = nullptr;
    if (target)
        target->comboHighlight = true;

    const bool fresh = held && !m_MouseHeldLatch;
    // 9. Press effects.
    if (held && target && ApplyPressEffects(target, fresh, held, dt))
        return result;

    // 10. Under the inventory's back no object is a target; the game's own cursor.
    if (CBaseGui* back = FindGameControl("back_inv"); target && back && back->IsVisible(true) &&
                                                      back->HitTestRect(mouse.x, mouse.y))
        target = nullptr;
    m_CursorIndex = GameCursorIndex();

    // 11. Links to other sub-locations.
    if (target && FollowSubLocationLink(target, fresh, held))
        return result;

    // 12. Inventory items that act by themselves.
    TAutoItem autoItem = FindAutoItem();

    // 13. The tutorial's window waits for its OK: nothing else this frame.
    if (IsHintSplashWaitingForOk())
    {
        m_ObjectUnderCursor = target;
        m_UpdateLatch = held;
        m_MouseHeldLatch = held;
        return result;
    }

    // 14. The sub-game of the target, or of the automatic item.
    TSubGameBlock* block = nullptr;
    TSubGameDesc* entry = nullptr;
    int sub = target ? FindSubGameForObject(target, &block, &entry) : -1;
    if (autoItem.present)
    {
        TSubGameBlock* itemBlock = nullptr;
        TSubGameDesc* itemEntry = nullptr;
        const int bySub = FindSubGameForItem(autoItem.type, &itemBlock, &itemEntry, autoItem.state);
        if (bySub == -1 || bySub == FirstWindowGameNumber())
            autoItem.present = false;
        else
        {
            sub = bySub;
            block = itemBlock;
            entry = itemEntry;
        }
    }

    // 15. Automatic objects.
    int targetKind = 0;
    bool waitFired = false;
    RunAutomaticObjects(dt, &target, &targetKind, &waitFired);
    if (targetKind == kTargetKindAutoPlayGame && target)
        sub = FindSubGameForObject(target, &block, &entry);
    else if (targetKind == kTargetKindWaitTime || targetKind == kTargetKindWaitTimeWithHint)
        sub = -1;

    // The crucible in hand: a fresh press drops it on the game on top, and the press is its alone.
    if (CTiegel* tiegel = CTiegel::Instance(); tiegel && fresh && tiegel->GetState() == CTiegel::StateDragging)
    {
        CBaseGame* game = g_AddlyGame ? g_AddlyGame : (g_MainGame ? g_MainGame : this);
        CWorldObject* hit = nullptr;
        if (game == this && tiegel->Drop(&hit, this) && hit)
        {
            ActionForObjects(hit);
            hit->IterateState(-1);
        }
        if (game == this)
        {
            m_ObjectUnderCursor = target;
            m_UpdateLatch = held;
            m_MouseHeldLatch = held;
            return result;
        }
    }

    // 16. The carried object: without a fresh press only the cursor follows it.
    if (m_PressDraggedObject)
    {
        if (fresh)
            DropCarriedObject(mouse);
        // The press belongs to the carry: nothing else reacts to it.
        m_ObjectUnderCursor = target;
        m_UpdateLatch = held;
        m_MouseHeldLatch = held;
        return result;
    }

    // 17. Automatic actions.
    CWorldObject* const beforeAuto = target;
    RunAutoPlayObjects(&target, &targetKind);
    if (target != beforeAuto && targetKind == 0)
        sub = -1;

    // 18. A click-play object is promoted to the target on the release.
    const bool released = !held && m_UpdateLatch;
    PromoteOnRelease(&target, released);

    // 19. Click dispatch.
    bool claimed = false;
    if (s_ItemInHand.empty() && target && g_WorldObjectRegistry.IsRegistered(target))
    {
        const bool automatic = targetKind == kTargetKindAutoPlayGame || targetKind == kTargetKindWaitTime ||
                               targetKind == kTargetKindWaitTimeWithHint || target->IsAutoPlay();
        const CMultiElement* row = FindHeldItemRow();
        const int mode = target->GetCurrentMode();
        const bool rowHolds = row && row->dragState == 1 && mode != ACTION_START_GAME_STATE;
        const bool replayBlocks = g_SavingDisabled && mode != ACTION_CLICK && !g_GameParams.free_play_hiddens_like_normals;
        const bool clickable = target->enabled && !target->IsBusy();
        if (automatic || (fresh && pressCounts && clickable && !rowHolds && !replayBlocks))
        {
            const TStateHidingObjDesc* state = target->GetCurrentStateDesc();
            if (state && !state->dialog_activate.empty())
            {
                const CMultiElement* heldRow = FindHeldItemRow();
                const bool onExit = g_AddlyGame && GameFlowLink().TestExitMask(g_AddlyGame, false);
                if (s_SkipDialogActivateOnce)
                    s_SkipDialogActivateOnce = false;
                else if (!onExit && (!heldRow || heldRow->dragState == 0))
                {
                    g_SoundManager.Play("active_obj_click_dialog", false);
                    if (target->enabled)
                        ShowHintText(state->dialog_activate);
                }
                pressCounts = false;
            }
            if (target->GetDesc() && !waitFired && targetKind != kTargetKindWaitTime && targetKind != kTargetKindWaitTimeWithHint)
            {
                char line[512];
                std::snprintf(line, sizeof(line), "FindObject: Obj: %s mode process: %d, %s, %s, %s",
                              target->GetName().empty() ? "unknown" : target->GetName().c_str(), mode,
                              target->GetModeParam().c_str(), target->GetModeParam2().c_str(),
                              target->GetModeParam3().c_str());
                AddActionLog(line);
                claimed = ClickObject(target);
                if (claimed)
                    pressCounts = false;
            }
        }
    }
    if (target && !g_WorldObjectRegistry.IsRegistered(target))
        target = nullptr;

    // 20. The sub-game of the target starts.
    if (StartSubGameOfTarget(target, targetKind, sub, block, entry, &autoItem, fresh, held))
    {
        m_ObjectUnderCursor = target && g_WorldObjectRegistry.IsRegistered(target) ? target : nullptr;
        return result;
    }

    // 21. The object prompt.
    if (fresh && target)
        ShowObjectPrompt(target);

    // 22. The click latch and the target's animations.
    const bool freshByFrame = held && !m_UpdateLatch;
    m_MouseHeldLatch = held;
    StartTargetAnimations(target, freshByFrame);

    // 23. Combination of scene objects and the item in hand.
    const bool actionPoint = (freshByFrame && m_ClickDraggedObject) ||
                             (released && !s_ItemInHand.empty() && !m_ClickDraggedObject);
    bool noFindCheck = false;
    bool forceFind = false;
    CWorldObject* findTarget = target;
    if (TryCombineSceneObjects(target, actionPoint, freshByFrame, &noFindCheck))
    {
        findTarget = target;
        pressCounts = false;
    }
    if (actionPoint && !s_ItemInHand.empty())
    {
        UseItemInHand(target, &forceFind, &findTarget);
        noFindCheck = !forceFind;
    }

    // 24. The cursor and the exit arrow.
    UpdateCursorAndExitArrow(target && g_WorldObjectRegistry.IsRegistered(target) ? target : nullptr, mouse);

    // 25. Find check.
    if ((freshByFrame && !noFindCheck) || forceFind)
    {
        if (IsLive(findTarget) && findTarget->hideMutexSecret > 0)
        {
            std::vector<CWorldObject*> hidden;
            g_WorldObjectRegistry.CollectObjectsByHideMutex(findTarget->hideMutexSecret, hidden);
            for (CWorldObject* object : hidden)
            {
                object->hideObjectMutex = -1;
                object->StartCollectEffect();
            }
        }
        CWorldObject* candidate = IsLive(findTarget) ? findTarget : nullptr;
        const bool accepted = candidate && OnObjectFound(candidate, forceFind, nullptr, false);
        if (!accepted && IsFalseClickReported(pressCounts) && !forceFind)
            g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_MISS_CLICK, EVENT_ANY_SOURCE);
    }
    EndFrame(dt, held, target);
    return result;
}

void CFindObject::ShowScore()
{
    // The HUD's score label, when it has one.
    CBaseGui* label = m_RightMenu ? m_RightMenu->FindChild("score") : nullptr;
    if (!label)
        return;
    const std::wstring text = std::to_wstring(GameServices().GetScore());
    if (label->GetText() != text)
        label->SetText(text);
}

void CFindObject::EndFrame(float dt, bool held, CWorldObject* target)
{
    // 26. End of frame.
    if (g_GameParams.ios_test)
        DropUnavailableEntries();
    m_StreakTimer -= dt;
    if (m_StreakTimer <= 0.0f)
        m_Streak = 1;
    ShowScore();
    // The time prompts and the find-open emitters.
    m_UpdateLatch = held;
    const int limit = m_TimeLimitOverride > 0.0f ? static_cast<int>(m_TimeLimitOverride) : m_TimeLimit;
    OnTimePrompt(limit > 0 ? limit - GetSecondsLeft() : static_cast<int>(m_ElapsedTime));
    // The game's extra emitters (kept by key) and the find-open ones.
    for (const auto& [key, emitter] : m_ObjectEmitters)
        if (emitter >= 0)
            g_ParticleManager.UpdateEmitter(dt, emitter);
    for (const auto& [object, emitter] : m_FindOpenEmitters)
        if (emitter >= 0)
            g_ParticleManager.UpdateEmitter(dt, emitter);
    CountDownRevealedObjects(dt);
    UpdatePlayerSwitchHint(dt);
    m_PlayTime += dt;
    if (!g_WorldObjectRegistry.IsRegistered(target))
        target = nullptr;
    m_ObjectUnderCursor = target;
    m_LastObjectUnderCursor = target;
    m_UpdateLatch = held;
    m_MouseHeldLatch = held;
    RunHousekeeping();
    // A game with a scene record may be left only once its win effect has run.
    if (m_Finished && m_Desc && m_WinPhase != 2)
        m_Finished = false;
}
