// CFindObject: the steps of the frame update that act on the target beyond the click itself:
// the developer aids, the filters, the press effects, links to other sub-locations, inventory
// items that act by themselves, the start of a sub-game named by the object's sub-game entry,
// the object prompt, the click and cross animations, the cursor of the target's state with the
// exit arrow, and the two-player switch hint.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"

#include "games/IGameFlowLink.h"
#include "games/IGameServices.h"
#include "games/hidden/hints/HintText.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "scenes/TTutorialEvents.h"
#include "hud/inventory/CMultiElement.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/SceneGlobals.h"
#include "scenes/WorldObjectNames.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CXDialog.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/ObjectEventKinds.h"
#include "data/TGame.h"
#include "data/TLocation.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TSaveLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubGameDesc.h"
#include "data/TSubLocation.h"
#include "shell/CSceneCamera.h"
#include "shell/ShellFlags.h"
#include "shell/TextConversion.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/EngineKeys.h"

#include <cstdio>
#include <cwchar>

bool CFindObject::s_SkipDialogActivateOnce = false;

namespace
{
constexpr int kStagedGameType = 2000;
// This and the next two are cursor indices set directly, without the lookup by name that the
// cursors from the data go through.
constexpr int kStartSubGameCursor = 5;
constexpr int kSubLocationCursor = 6;
constexpr int kNoCursor = -1;
// The controller's state in which a finished mini window still lets the scene play.
constexpr int kFlowWindowClosing = 3;
constexpr float kPlayerSwitchCheck = 3.0f;

// A control that does not exist counts as not shown, so callers need no separate test for layouts
// that lack it.
bool IsShown(const char* name)
{
    CBaseGui* control = FindGameControl(name);
    return control && control->IsVisible(true);
}

void SetLabel(CBaseGui* label, const std::wstring& text)
{
    if (label)
        label->SetText(text);
}

std::wstring Wide(const std::string& text)
{
    std::wstring out;
    Utf8ToWide(text, &out);
    return out;
}
} // namespace

void CFindObject::UpdateDeveloperSwitches()
{
    const unsigned switches = GameServices().DeveloperSwitches();
    m_ItemPanelShown = (switches & kDevItemPanel) != 0;
}

// Reads the switches themselves and not m_ItemPanelShown, so the answer does not depend on
// UpdateDeveloperSwitches having run this frame. Either of the two panels is enough.
bool CFindObject::IsDeveloperPanelShown() const
{
    return (GameServices().DeveloperSwitches() & (kDevItemPanel | kDevGamePanel)) != 0;
}

// Passes the object under the mouse through a chain of filters, each of which can only take it
// away. Losing the target does not cancel the press: pressCounts is cleared only by the play-game
// step and by the cursor over the HUD, and after the other filters the press still counts.
CWorldObject* CFindObject::FilterTarget(CWorldObject* target, const engVector& mouse, bool* pressCounts)
{
    // A step that waits for the game to be played takes no object click.
    if (TStepHint* step = g_TutorialManager.GetCurrentStep(); step && CTutorialManager::CloseType(*step) == ET_ON_PLAY_GAME)
    {
        target = nullptr;
        *pressCounts = false;
    }
    // A movie that keeps the scene from the mouse; else a receiver object is left to step 8 and
    // to the combination, and the tutorial does not judge it.
    if (target && g_MovieManager.IsInputBlockedByMovie())
        target = nullptr;
    else if (target && target->receiverMutex == 0 && !IsClickAllowedByTutorial(target))
        target = nullptr;
    // The pick stays blocked for as long as the count is above zero, so one block ending does not
    // lift another.
    if (m_PickBlockCount > 0)
        target = nullptr;
    // The ShowMoveLocation control can lie over an object that opens a sub-game. When the mouse is
    // inside the control, the object beneath gives way to it.
    if (target && IsSubGameClickObject(target))
        if (CBaseGui* move = FindGameControl("ShowMoveLocation"); move && move->IsVisible(true) && move->HitTestRect(mouse.x, mouse.y))
            target = nullptr;
    // With 0 or 2 the HUD covers the scene in every game. With another value, such as 1, a
    // sub-game ignores the HUD and its objects stay clickable beneath it.
    const int ignore = g_GameParams.trans_area_ignore_inventory;
    if ((ignore == 0 || ignore == 2 || !m_IsSubGame) && IsCursorOverHud(mouse))
    {
        target = nullptr;
        *pressCounts = false;
        m_CursorIndex = 0;
    }
    IGameFlowLink& flow = GameFlowLink();
    // A running mini window wait takes the target unless the flow has reached the closing state.
    // Otherwise a game that is partly faded takes no click: an alpha of 128 blocks the target,
    // while 0 and 255 let it through.
    if (flow.IsMiniWindowWaitRunning() && flow.FlowState() != kFlowWindowClosing)
        target = nullptr;
    else if (target && m_Alpha != 0.0f && m_Alpha != 255.0f)
        target = nullptr;
    return target;
}

// Both type and current state must match an entry, so an object stops being a sub-game object once
// it has moved past the state the entry names.
bool CFindObject::IsSubGameClickObject(CWorldObject* object) const
{
    const THidingObjectDesc* desc = object ? object->GetDesc() : nullptr;
    if (!desc)
        return false;
    for (const TSubGameDesc& entry : m_SubGames)
        if (entry.clk_object == desc->type && entry.state == object->currentState)
            return true;
    return false;
}

// Shows the state of the target in two labels and lets the keyboard step it. Outside cheat mode it
// returns before touching the labels or the object.
void CFindObject::RunStateControl(CWorldObject* target)
{
    const unsigned switches = GameServices().DeveloperSwitches();
    if (!IsCheatModeOn())
        return;
    // Looked up each frame: a layout reload makes the labels anew.
    m_StateControlLabel = FindGameControl("game_state_control");
    m_ObjectStateLabel = FindGameControl("game_obj_state");
    const bool stateControl = (switches & kDevStateControl) != 0;
    SetLabel(m_StateControlLabel, std::wstring(L"State Control Enable: ") + (stateControl ? L"On" : L"Off"));
    EngineRef engine;
    if (target && stateControl && engine && CheatKeysOn())
    {
        // Page Down sets the previous state directly and enables the object again, as it may have
        // been disabled on its way forward. It stops at state 0. Page Up takes the normal step,
        // with whatever IterateState brings along.
        if (engine->Input_WasKeyPressed(VK_NEXT) && target->currentState > 0)
        {
            target->SetCurrentState(target->currentState - 1);
            target->enabled = true;
        }
        else if (engine->Input_WasKeyPressed(VK_PRIOR))
            target->IterateState(-1);
    }
    std::wstring info;
    if (target && (switches & kDevObjectInfo) != 0)
    {
        const THidingObjectDesc* desc = target->GetDesc();
        wchar_t line[512];
        // The wide strings made inside this call live until the whole statement ends, so the
        // pointers passed for the two %ls fields stay valid while the line is written. An object
        // without a description prints an empty type.
        std::swprintf(line, sizeof(line) / sizeof(line[0]),
                      L"Object : %ls Current State: %d Is Enabled: %d desc: %ls Game Num: %d",
                      Wide(desc ? desc->type : std::string()).c_str(), target->currentState, target->enabled ? 1 : 0,
                      Wide(target->GetName()).c_str(), GetGameNumber());
        info = line;
    }
    // Runs with an empty text too, which clears the label when there is no target or the switch is
    // off.
    SetLabel(m_ObjectStateLabel, info);
}

// Applies what a press on the target causes before the ordinary click handling. A true result
// means the target was deleted and the frame has been ended, so the caller must not use the
// pointer or go on with the update.
bool CFindObject::ApplyPressEffects(CWorldObject* target, bool fresh, bool, float dt)
{
    THidingObjectDesc* desc = target->GetDesc();
    GameServices().NotebookObjectFound(target->GetName());
    if (const TStateHidingObjDesc* state = target->GetCurrentStateDesc())
    {
        // The old task goes before the new one is added, so a state can replace one task with
        // another in a single press.
        if (!state->delete_game_task.empty())
            WorldObjectHost().DeleteGameTask(state->delete_game_task);
        if (!state->add_game_task.empty())
            WorldObjectHost().AddGameTask(state->add_game_task);
    }
    // Counted once per press: a held button is no new click on the global objects.
    if (desc && fresh)
        g_LastClickedType = desc->type;
    SetTutorialClickedObject(target->GetName());
    // What stands above runs for a held button as well. The hint fade and the pickup below need a
    // new press, or one long press would repeat them.
    if (!fresh)
        return false;
    // With 2 a press on whatever target fades the hints. With 1 only a press on the hinted object
    // does, and only while the first hint emitter exists.
    const int turnOff = g_GameParams.particle_get_hint_turnoff_on_found_item;
    if (turnOff == 2 || (turnOff == 1 && m_HintEmitters[0] != -1 && m_HintedObject == target))
        FadeOutHints(1.0f);
    if (desc && !desc->general_object_name.empty())
    {
        AddToInventory(desc->general_object_name, this, nullptr, 0, false, nullptr, nullptr, true, true, 1);
        // The pointer is dropped before the object is deleted, since it would otherwise point at
        // freed memory when the cursor is next handled.
        if (target == m_ObjectUnderCursor)
            m_ObjectUnderCursor = nullptr;
        g_WorldObjectRegistry.DeleteObject(target);
        EndFrame(dt, true, nullptr);
        return true;
    }
    return false;
}

// A cursor name that is not found, or a game without a description, falls back to index 0 and
// never gives a negative index.
int CFindObject::GameCursorIndex() const
{
    const int cursor = GameServices().FindCursor(m_Desc ? m_Desc->game_cursor : std::string());
    return cursor < 0 ? 0 : cursor;
}

// Shows the link cursor over an object that leads to another sub-location and, on a new press,
// asks for the move. Only that request returns true; hovering returns false so the remaining steps
// still run.
bool CFindObject::FollowSubLocationLink(CWorldObject* target, bool fresh, bool held)
{
    const int link = FindSubLocationLink(target);
    if (link == -1)
        return false;
    if (!LocationHoldsSubLocation(link))
    {
        const std::string name = target->GetName();
        // The insert succeeds once per name, so a broken link is logged one time and not at every
        // frame the mouse rests on the object.
        if (m_LoggedBadLinks.insert(name).second)
            EngineLog("CFindObject: object %s links to sub-location %d, which the location does not hold", name.c_str(), link);
        return false;
    }
    const bool enabled = GameFlowLink().IsSubLocationEnabled(link);
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    TSaveSubLocation* record = profile ? profile->m_SaveLocation.FindSubLocation(link) : nullptr;
    // A saved record decides if there is one: a finished sub-location is closed to the link.
    // Without a record the sub-location must be enabled.
    if (record ? record->Finished() : !enabled)
        return false;
    m_CursorIndex = kSubLocationCursor;
    // An unfinished sub-location that is recorded but not enabled gets this far. It shows the link
    // cursor, yet a press does not lead there.
    if (!fresh || !enabled)
        return false;
    // The move is only noted here. The latches take over the present button state, so a button
    // that is still down is remembered across the change.
    m_NextSubLocation = link;
    m_MouseHeldLatch = held;
    m_UpdateLatch = held;
    return true;
}

// Goes through the current player's items for states that act by themselves. The first one that
// plays a game is only reported, and its state is left for StartSubGameOfTarget to advance. The
// first one that combines on creation is carried out here.
CFindObject::TAutoItem CFindObject::FindAutoItem()
{
    TAutoItem found;
    TInventoryList* inventory = PlayerInventory();
    if (!inventory)
        return found;
    bool combined = false;
    for (TInventoryItem& item : inventory->items)
    {
        // Item names are tried as description names first and as types second, the same order
        // StartSubGameOfTarget uses to find the item again.
        const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(item.name);
        if (!desc)
            desc = g_WorldObjectRegistry.FindDescByType(item.name);
        // The value indexes the states below, so items that have run past their last state or have
        // no description are skipped.
        if (!desc || item.value < 0 || item.value >= static_cast<int>(desc->states.size()))
            continue;
        const int mode = GetActionObjectMode(desc->states[static_cast<size_t>(item.value)].mode);
        if (mode == ACTION_AUTO_PLAY_GAME && !found.present)
        {
            found.present = true;
            found.type = desc->type;
            found.state = item.value;
        }
        else if (mode == ACTION_COMBINE_OBJ_ON_CREATE && !combined)
        {
            // At most one item combines per call, and further ones wait for the next. The
            // consequences are those of the state the item is leaving, so they are applied before
            // its value goes up.
            combined = true;
            ApplyStateConsequences(desc, item.value);
            ++item.value;
        }
    }
    return found;
}

bool CFindObject::IsHintSplashWaitingForOk()
{
    CBaseGui* splash = FindGameControl("hint_splash");
    if (!splash || !splash->IsVisible())
        return false;
    CBaseGui* ok = splash->FindChild("button_ok");
    return ok && ok->IsVisible();
}

// Gives -1 when no window game is open. StartSubGameOfTarget has already turned away sub -1 when
// it compares, so a closed window does not block a start.
int CFindObject::FirstWindowGameNumber()
{
    return g_AddlyGame ? g_AddlyGame->GetGameNumber() : -1;
}

// A stage of 3 or more counts as done. A game with no stage recorded, or a sub-location with no
// record, is not done.
bool CFindObject::IsGameRecordedDone(int game)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    TSaveSubLocation* record = profile ? profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber) : nullptr;
    if (!record)
        return false;
    auto it = record->m_GameStages.find(game);
    return it != record->m_GameStages.end() && it->second >= 3;
}

// On release the hinted object takes the place of the current target, provided it still exists. A
// player switch or an active tutorial step prevents this, and so does a hint splash that is still
// visible or missing from the layout.
void CFindObject::PromoteOnRelease(CWorldObject** target, bool released)
{
    if (!released || !m_HintTargetObject || !g_WorldObjectRegistry.IsRegistered(m_HintTargetObject))
        return;
    if (GameFlowLink().IsPlayerSwitched() || g_TutorialManager.IsStepActive())
        return;
    CBaseGui* splash = FindGameControl("hint_splash");
    if (splash && !splash->IsVisible())
    {
        *target = m_HintTargetObject;
        m_UpdateFlag2 = true;
    }
}

// A block without a positive category sets no condition and passes. Otherwise one object of that
// category is enough, and it may belong to another open game.
bool CFindObject::AreBlockObjectsPresent(const TSubGameBlock* block) const
{
    if (!block || block->category_mutex <= 0)
        return true;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        for (const CWorldObject* object : field.m_Objects)
            if (object && object->windowCategory == block->category_mutex)
                return true;
    return false;
}

// Opens the game named by a sub-game entry, set off by a new press, by an inventory item or by an
// object that plays its game by itself. The checks run first, then a mini window is handed to the
// flow, while a full game is noted for the change of scene. True means the start was taken, or for
// a cursor-only entry just the zoom.
bool CFindObject::StartSubGameOfTarget(CWorldObject* target, int targetKind, int sub, TSubGameBlock* block,
                                       TSubGameDesc* entry, TAutoItem* autoItem, bool fresh, bool held)
{
    if (!entry)
        return false;
    if (sub == -1)
    {
        // An entry that names neither a game (nor a current game to stand for it) nor a
        // sub-location opens nothing; it is said once.
        if (entry->sublocation == -1 && fresh && m_LoggedBadLinks.insert("no game " + entry->clk_object).second)
            EngineLog("CFindObject: the sub-game entry of %s names no game", entry->clk_object.c_str());
        return false;
    }
    const bool byItem = autoItem->present;
    const bool byAuto = targetKind == kTargetKindAutoPlayGame;
    // An object must be enabled to open its game. An inventory item needs no target at all, which
    // is why the code further down tests target again.
    if (!(target && target->enabled) && !byItem)
        return false;
    if (!AreBlockObjectsPresent(block))
        return false;
    if (g_ModalDialogs.size() == 1 && g_ModalDialogs.front() && g_ModalDialogs.front()->name == "subsublocation_dlg")
        return false;
    const TStateHidingObjDesc* state = target ? target->GetCurrentStateDesc() : nullptr;
    // A state that takes an inventory item is left to the item handling and does not open the game
    // from here.
    if (state && !state->inventory_cast_obj.empty())
        return false;
    // A game already open in the window is not started again, and a start already noted in
    // m_NextGame is not overwritten by a second one before it is carried out.
    if (!(fresh || byItem || byAuto) || sub == FirstWindowGameNumber() || m_NextGame != -1)
        return false;
    const TGame* subDesc = g_CurrentSubLocation ? g_CurrentSubLocation->FindGame(sub) : nullptr;
    if (!subDesc)
    {
        // The same set also stores object names and entries without a game, so the prefix keeps
        // the keys apart. Each unknown game number is logged once.
        if (m_LoggedBadLinks.insert("game " + std::to_string(sub)).second)
            EngineLog("CFindObject: the sub-game entry of %s names game %d, which the sub-location does not hold",
                      entry->clk_object.c_str(), sub);
        return false;
    }
    CMultiElement* row = FindHeldItemRow();
    // While an item is being dragged, a press is not taken as a wish to enter a sub-game.
    if (subDesc->sub_game && row && row->dragState == 1)
        return false;

    if (entry->mini_window)
    {
        // A refusal leaves everything as it was, so the start can be tried again. On success this
        // branch returns early: no next game, zoom or item step follows for a mini window.
        if (!GameFlowLink().PlayAddlyGame(sub, entry, byItem))
            return false;
        if (row && row->GetHeldIndex() != -1 && row->dragState == 1)
            row->SetEnabled(true);
        FadeOutHints(0.0f);
        m_MouseHeldLatch = held;
        m_UpdateLatch = held;
        return true;
    }

    // The cursor is set before the check for the GUI below, so it changes on this frame even if
    // the press is then refused. A game that is done keeps the cursor it had.
    if (!IsGameRecordedDone(sub))
        m_CursorIndex = kStartSubGameCursor;
    // A press over the GUI belongs to the GUI. Starts by an item or by the object itself are not
    // presses, so the mouse position does not hold them back.
    if (IsCursorOverGui() && !byItem && !byAuto)
        return false;
    // The zoom toward the object: its screen point taken as a pan offset from the middle of the
    // screen, moved to the middle of its state's sprite; an object in the middle needs no pan.
    engVector origin = target ? target->position : GetDesignMousePos();
    if (target)
    {
        // With a view 1024 wide and no offset, an object at screen x 612 gives 612 - 512 = 100,
        // and a sprite 40 wide moves that to 120. Without a target the mouse position is passed on
        // unchanged.
        g_SceneCamera.SceneToScreen(origin, target->position);
        origin.x -= static_cast<float>(g_SceneCamera.viewWidth) * 0.5f - g_SceneCamera.offsetX;
        origin.y -= static_cast<float>(g_SceneCamera.viewHeight) * 0.5f - g_SceneCamera.offsetY;
        if (const CSprite* sprite = state ? state->loadedSprite : nullptr)
            origin += engVector(sprite->GetRegionWidth(), sprite->GetRegionHeight()) * 0.5f;
    }
    // An entry that is only for the cursor skips the start but still requests the zoom below and
    // returns true.
    if (!entry->only_cursor)
    {
        // With saving disabled no sub-game is entered. Reaching its entry ends the current game
        // instead, and a staged game is also completed by force.
        if (g_SavingDisabled)
        {
            m_Finished = true;
            if (m_Desc && m_Desc->game_type == kStagedGameType)
                ForceComplete();
        }
        else
        {
            m_NextGame = sub;
            m_NextSubGame = entry;
            // An object that plays by itself starts at once unless the game's alpha is 0. Entries
            // can ask for the same regardless of alpha.
            if (entry->instant_start || (byAuto && m_Alpha != 0.0f))
                GameFlowLink().RaiseInstantStart();
        }
    }
    GameFlowLink().RequestZoom(origin, entry->special_scale_delta, state && state->scale_translate,
                               entry->starting_origin_shift);
    // The step comes after the zoom request, because that request still reads the state the object
    // is leaving. Only states marked for it advance.
    if (byAuto && target && state && state->iterate_obj)
        target->IterateState(-1);
    if (byItem)
        if (TInventoryList* inventory = PlayerInventory())
            for (TInventoryItem& item : inventory->items)
            {
                const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(item.name);
                if (!desc)
                    desc = g_WorldObjectRegistry.FindDescByType(item.name);
                // The item is found again by the type and state that FindAutoItem noted, so one
                // that has changed since then is not advanced. The loop stops at the first match,
                // and a second item of the same kind keeps its state.
                if (desc && desc->type == autoItem->type && item.value == autoItem->state)
                {
                    if (item.value >= 0 && item.value < static_cast<int>(desc->states.size()) &&
                        desc->states[static_cast<size_t>(item.value)].iterate_obj)
                        ++item.value;
                    break;
                }
            }
    // The item in hand is dropped as the scene is about to change, and the latches keep the
    // present button state.
    s_ItemInHand.clear();
    m_MouseHeldLatch = held;
    m_UpdateLatch = held;
    return true;
}

// Only the text and the position are used here; the resolved and premature answers are not looked
// at. An object that no find-open block names gives an empty text and leaves the dialog as it is.
void CFindObject::ShowObjectPrompt(CWorldObject* target)
{
    bool resolved = false;
    bool premature = false;
    engVector position;
    const std::string text = GetFindOpenText(target, &resolved, &premature, &position);
    if (text.empty())
        return;
    // The cast gives null both when the control is missing and when it is of another kind, so one
    // test covers the two cases.
    auto* prompt = dynamic_cast<CXDialog*>(FindGameControl("promt_dialog1"));
    if (!prompt)
        return;
    prompt->SetPos(position);
    if (CBaseGui* box = prompt->FindChild("text"))
    {
        box->SetText(Wide(text));
        box->SetSize(50, 50);
    }
    // A dialog that is already open gets the new text and place without being opened a second
    // time.
    if (!prompt->IsEnabled())
        prompt->OpenDialog();
}

void CFindObject::StartTargetAnimations(CWorldObject* target, bool freshByFrame)
{
    // Earlier steps of the frame may have removed the target, so the pointer is checked with the
    // registry before its state is read.
    if (!target || !g_WorldObjectRegistry.IsRegistered(target))
        return;
    TStateHidingObjDesc* state = target->GetCurrentStateDesc();
    if (!state)
        return;
    if (freshByFrame && !state->click_anim.empty())
        target->StartClickAnim();
    // The cross animation does not need a press. It starts again only after the previous one has
    // finished, so calling this at each frame does not cut it short.
    if (!state->cross_anim.name.empty() && (!state->crossMovie || state->crossMovie->IsFinished()))
        target->StartCrossAnim();
}

// Chooses between an exit arrow drawn at the mouse and a plain cursor for the target's state. A
// disabled target, a state without a cursor, the pause dialog or the GUI under the mouse leaves
// the cursor index alone and hides the arrow.
void CFindObject::UpdateCursorAndExitArrow(CWorldObject* target, const engVector& mouse)
{
    const TStateHidingObjDesc* state = target && target->enabled ? target->GetCurrentStateDesc() : nullptr;
    if (!state || state->cursor.empty())
    {
        m_ExitArrowShown = false;
        return;
    }
    if (GameFlowLink().IsPauseDialogShown() || IsCursorOverGui())
    {
        m_ExitArrowShown = false;
        return;
    }
    if (IsObjectSubGameHintable(target))
    {
        // The arrow is not raised beneath an open dialog or a visible image box, because it would
        // mark an exit the player cannot click at that moment.
        bool covered = false;
        for (const char* name : {"dialog_dialogs", "menu_dialog", "exit_dialog", "setting_dialog"})
            covered = covered || IsShown(name);
        if (CBaseGui* box = FindGameControl("panel_image_box"); box && box->IsVisible(true))
            covered = true;
        if (!covered && !GameFlowLink().IsHudHidden())
        {
            m_ExitArrowPos = mouse;
            m_ExitArrowAngle = state->arrow_hint_rot;
            // This has to be set before the popup call below, which returns at once while the
            // arrow is not shown. The normal cursor is switched off because the arrow takes its
            // place.
            m_ExitArrowShown = true;
            m_CursorIndex = kNoCursor;
            ShowNextLocationPopup(target);
        }
        m_ExitArrowAlpha = m_ExitArrowShown ? 255.0f : 0.0f;
        return;
    }
    m_ExitArrowShown = false;
    // With saving disabled, only click states change the cursor unless the parameters ask for the
    // normal behaviour.
    if (g_SavingDisabled && target->GetCurrentMode() != ACTION_CLICK && !g_GameParams.free_play_hiddens_like_normals)
        return;
    const int cursor = GameServices().FindCursor(state->cursor);
    m_CursorIndex = cursor < 0 ? 0 : cursor;
}

// Shows where an exit leads. The object's own text is preferred; without one, the level names of
// the matching sub-game entries are gathered.
void CFindObject::ShowNextLocationPopup(CWorldObject* object)
{
    if (!m_ExitArrowShown || !object || g_GameParams.next_location_popup_name.empty())
        return;
    const THidingObjectDesc* desc = object->GetDesc();
    if (!desc)
        return;
    std::wstring text = Wide(desc->text_next_location);
    if (text.empty())
        for (const TSubGameDesc& entry : m_SubGames)
        {
            if (entry.clk_object != desc->type || entry.state != object->currentState)
                continue;
            int game = entry.game;
            // An entry with game -1 stands for the current game of the sub-location, which is read
            // from the profile. Without a profile the number stays -1.
            if (game == -1)
                if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
                    game = profile->m_SaveLocation.GetCurrentGame(g_CurrentSubLocationNumber);
            const std::wstring name = GameFlowLink().LevelName(game);
            // Names are joined by line breaks with none in front, so Attic and Cellar give two
            // lines. The entry's own emptiness test keeps blank lines out.
            if (!name.empty())
                text += text.empty() ? name : L"\n" + name;
        }
    if (!text.empty())
        if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
            popups->ShowWide(g_GameParams.next_location_popup_name, text);
}

// Puts a particle effect on the other player's button when the current player seems to have
// nothing left to do. The tests run from cheap to costly and the search for work is made only when
// the countdown has run out. Scenes with a find list, or without both buttons visible, are left
// out.
void CFindObject::UpdatePlayerSwitchHint(float dt)
{
    if (!m_Player1Button || !m_Player2Button || !m_Player1Button->IsVisible(true) || !m_Player2Button->IsVisible(true) ||
        HasFindList())
        return;
    m_SwitchCountdown -= dt;
    // The countdown is not restarted on this return or on those in the loop below, so the check is
    // made in the first frame in which nothing is moving, not a full interval later.
    if (m_SwitchCountdown > 0.0f || !FlightsEmpty() || IsShown("Get_Object"))
        return;
    // A waiting object or a movie that an object waits to end moves the scene on by itself.
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        for (CWorldObject* object : field.m_Objects)
        {
            if (!object)
                continue;
            const int mode = object->GetCurrentMode();
            if (mode == ACTION_WAIT_TIME || mode == ACTION_WAIT_TIME_WITH_HINT)
                return;
            if (const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
                state && state->event == ObjectEventName(OBJECT_EVENT_END_MOVIE))
            {
                // The movie's name is the part before the first bar: "intro|2" gives "intro".
                // Without a bar, find returns npos and the whole text is taken.
                const CLayeredMovie* movie = g_MovieManager.FindMovie(state->event_parameters.substr(0, state->event_parameters.find('|')));
                if (movie && movie->IsStarted() && !movie->IsStopped())
                    return;
            }
        }
    m_SwitchCountdown = kPlayerSwitchCheck;
    CWorldObject* second = nullptr;
    // Work for this player is a hint object returned directly or one handed back through the
    // second pointer. Either shows that a move is possible.
    bool canAct = FindHintObject(&second, -1) != nullptr || second != nullptr;
    // A sub-game skips this wider search, so items to combine, open windows and paths to other
    // places do not count as work there.
    if (!canAct && !(m_Desc && m_Desc->sub_game))
    {
        canAct = FindCombinableInventoryPair() || g_AddlyGame != nullptr || GameFlowLink().IsMiniWindowGame(this);
        if (!canAct)
        {
            // The question leaves no hint game behind for the hint button.
            const int hintGame = s_HintGameNumber;
            bool arrowAllowed = true;
            canAct = FindPathToWork(&arrowAllowed) != nullptr;
            s_HintGameNumber = hintGame;
        }
    }
    if (!canAct)
    {
        std::string name;
        canAct = !m_LastStateName.empty() || m_HintFlag || FindInventoryItemWithPlayableGame(&name);
    }
    if (canAct)
    {
        // There is something to do, so an effect left from an earlier check is taken away.
        if (m_TopEmitter2 >= 0)
            g_ParticleManager.DestroyEmitter(&m_TopEmitter2);
        return;
    }
    // Player 0 is pointed to the second button and player 1 to the first. Other player numbers get
    // no effect.
    CBaseGui* other = g_CurrentPlayer == 0 ? m_Player2Button : (g_CurrentPlayer == 1 ? m_Player1Button : nullptr);
    if (!other)
        return;
    const std::string particle = other->GetParam("particle_switch_player");
    // The old effect is destroyed before a new one replaces its handle, since the handle is the
    // only means here of stopping it. It is also removed when the button names no particle.
    if (m_TopEmitter2 >= 0)
        g_ParticleManager.DestroyEmitter(&m_TopEmitter2);
    if (particle.empty())
        return;
    m_TopEmitter2 = g_ParticleManager.CreateEmitter(particle.c_str());
    if (m_TopEmitter2 < 0)
        return;
    const std::string x = other->GetParam("particle_switch_player_pos_x");
    const std::string y = other->GetParam("particle_switch_player_pos_y");
    engVector at;
    // Both coordinates must be given, otherwise the middle of the button is used: a button at x
    // 900 that is 60 wide puts the effect at 930.
    if (!x.empty() && !y.empty())
        at = engVector(ParamFloat(x), ParamFloat(y));
    else
        at = engVector(other->pos.x + static_cast<float>(other->width) / 2.0f,
                       other->pos.y + static_cast<float>(other->height) / 2.0f);
    // The position is set before the start, so the first particles do not appear in the wrong
    // place.
    g_ParticleManager.SetEmitterPosition(m_TopEmitter2, at, true);
    g_ParticleManager.StartEmitter(m_TopEmitter2);
}
