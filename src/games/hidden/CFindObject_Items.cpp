// CFindObject: a scene object carried after an ActiveDrag click and dropped on its target, two
// halves of a combination object put together, two inventory items combined in the row, and
// an inventory item released over a scene object (used, or refused with the object's specific
// dialog). The row's release reaches the game through GUI event 23 in the GUI pass; the frame
// update of the same frame sees the item in hand.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"

#include "scenes/TTutorialEvents.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/WorldObjectNames.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "gui/CGuiManager.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include <algorithm>

// Shared by all instances. The row's release fills it, UseItemInHand consumes it, and while it is
// not empty two scene halves cannot be combined.
std::string CFindObject::s_ItemInHand;

namespace
{
constexpr int kGameTypeWithoutWrongSound = 1000;

// If a string is the type of one object and the name of another, the type wins. Null when it is
// neither.
const THidingObjectDesc* FindItemDesc(const std::string& name)
{
    if (const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByType(name))
        return desc;
    return g_WorldObjectRegistry.FindDescByName(name);
}
} // namespace

// Points into the profile's save data, so changes made through it are changes to the save. Null
// without a profile; do not keep the pointer beyond the profile's life.
TInventoryList* CFindObject::PlayerInventory()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? &profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_Items : nullptr;
}

// The uses of the current item are counted in value2. The reference lets UseItemOnObject raise the
// count and reset it once an item is spent.
int& CFindObject::ItemUses(TInventoryItem& item)
{
    return item.value2;
}

// The row can sit in a toolbar panel of its own, in one under the right menu, or directly on the
// play screen, and is looked for in that order. Null if it is not found or is of another control
// type, so callers must test the result.
CMultiElement* CFindObject::FindHeldItemRow()
{
    CBaseGui* toolbar = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "toolbar_panel");
    if (!toolbar)
        if (CBaseGui* menu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu"))
            toolbar = menu->FindChild("toolbar_panel");
    CBaseGui* inventory = toolbar ? toolbar->FindChild("inventory") : nullptr;
    if (!inventory)
        inventory = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "inventory");
    return dynamic_cast<CMultiElement*>(inventory);
}

// The listener must be a CFindObject, since the static cast cannot check it. A release over a
// matching element combines the two and empties the hand; any other release leaves the active
// element's name for UseItemInHand.
void CFindObject::OnInventoryElementsCombined(uintptr_t, void* listener)
{
    auto* game = static_cast<CFindObject*>(listener);
    CMultiElement* row = FindHeldItemRow();
    if (!game || !row)
        return;
    int held = -1;
    int pointed = -1;
    std::string result;
    if (game->CombineInventoryElements(row, &held, &pointed, &result) && held >= 0 && pointed >= 0)
    {
        row->FadeOutElement(held);
        row->FadeOutElement(pointed);
        // The result is assigned to the position pointed at, not the one the held item came from:
        // held 4 and pointed 1 put it at 1.
        row->SetReplacement(result, pointed);
        row->ReturnHeldElement(true);
        g_SoundManager.Play("combine_inv_objs", false);
        s_ItemInHand.clear();
        return;
    }
    s_ItemInHand = row->GetActiveElementName();
}

// Drops the carried object on the first matching object it overlaps and returns true. Otherwise it
// returns false, and the object is marked to go back unless a dialog has taken it over.
bool CFindObject::DropCarriedObject(const engVector& cursor)
{
    CWorldObject* carried = m_PressDraggedObject;
    if (!carried)
        return false;
    // Without the grab offset the test would use the cursor instead of the sprite's own position:
    // a cursor at 300 grabbed 20 in gives 280. The offset is in screen units, so it is taken off
    // before the conversion to the scene.
    engVector screen = cursor - m_PressGrabOffset;
    engVector at;
    g_SceneCamera.ScreenToScene(at, screen);
    CSprite* drag = carried->GetDragSprite();
    const std::string wantedState = carried->GetModeParam2();
    std::vector<CWorldObject*> candidates;
    g_WorldObjectRegistry.CollectObjectsByType(carried->GetModeParam(), candidates);
    bool hit = false;
    for (CWorldObject* candidate : candidates)
    {
        if (candidate == carried)
            continue;
        // The second mode parameter is the state the target must be in; left empty, any state will
        // do.
        if (!wantedState.empty() && ParamInt(wantedState) != candidate->currentState)
            continue;
        CSprite* sprite = candidate->GetCurrentSprite();
        if (!drag || !sprite)
            continue;
        const engVector pa = TopLeft(drag, at);
        const engVector pb = TopLeft(sprite, candidate->GetPos());
        if (!SpritesOverlapByMask(drag, pa.x, pa.y, sprite, pb.x, pb.y, kMaskTolerance))
            continue;
        g_TutorialEvents.combinedDragObject = carried->GetType();
        // Both actions run before this method iterates either object.
        ActionForObjects(candidate);
        ActionForObjects(carried);
        candidate->IterateState(-1);
        candidate->enabled = true;
        carried->SetPos(at.x, at.y);
        carried->IterateState(-1);
        hit = true;
        break;
    }
    if (hit)
    {
        // The carry ends with the drop: the object stays where it was put.
        m_PressDragReturn = false;
        SetPressDraggedObject(nullptr);
        return true;
    }
    if (!m_Desc || m_Desc->game_type != kGameTypeWithoutWrongSound)
        PlayUnlessPlaying(GetGameParam("wrong_object_use_sound"));
    if (TObjectField* field = g_WorldObjectRegistry.GetGameField(this); field && drag)
    {
        const std::vector<CWorldObject*> objects = field->m_Objects;
        const TStateHidingObjDesc* carriedState = carried->GetCurrentStateDesc();
        for (CWorldObject* object : objects)
        {
            CSprite* sprite = object->GetCurrentSprite();
            if (object == carried || !sprite)
                continue;
            const engVector pa = TopLeft(drag, at);
            const engVector pb = TopLeft(sprite, object->GetPos());
            if (!SpritesOverlapByAlpha(drag, pa.x, pa.y, sprite, pb.x, pb.y, 0.0f, kAlphaThreshold))
                continue;
            // The flag belongs to the carried object's state, so it silences the dialog for
            // whatever lies underneath.
            if (carriedState && carriedState->no_false_inventory_click_dialog)
                continue;
            CBaseGui* dialog = object->OpenSpecificDialog(carried->GetName());
            // With "2" as the fourth parameter the dialog takes the object over: it is hidden,
            // remembers the dialog and is no longer carried, so it must not be sent back.
            if (dialog && carried->GetModeParam4() == "2")
            {
                carried->coveringGui = dialog;
                carried->SetVisible(false);
                SetPressDraggedObject(nullptr);
                m_PressDragReturn = false;
            }
            break;
        }
    }
    // Still set here means that no dialog took the object, so it has to return.
    if (m_PressDraggedObject)
        m_PressDragReturn = true;
    return false;
}

// Works in two steps over separate clicks: a fresh click picks up a half, and a later action point
// drops it on its partner. True means the click was used up. The caller must read target again
// afterwards, as it can be cleared or replaced by the combined object.
bool CFindObject::TryCombineSceneObjects(CWorldObject*& target, bool actionPoint, bool fresh, bool* noFindCheck)
{
    // Pick-up: a half whose receiver is shown on the find list.
    if (fresh && !m_ClickDraggedObject && target && IsObjectInPlayerRange(target) && target->combiMutex > 0)
    {
        // The two halves and their receiver carry the same positive combiMutex, which is how the
        // receiver is found from one half.
        CWorldObject* receiver = g_WorldObjectRegistry.FindObjectByReceiverMutex(target->combiMutex);
        if (receiver && IsInListBox(receiver->GetDesc()))
        {
            m_ClickDraggedObject = target;
            target->comboHighlight = false;
            SetTutorialDragObject(target->GetType());
            return true;
        }
    }
    if (!actionPoint || !m_ClickDraggedObject)
        return false;
    CWorldObject* dragged = m_ClickDraggedObject;
    engVector drop;
    g_SceneCamera.ScreenToScene(drop, m_LastMouse);
    CWorldObject* partner = FindCombinationTargetUnderDrag(drop);
    if (!partner)
    {
        // A click on the carried half with no partner beneath puts it down. A click elsewhere
        // keeps it in hand.
        if (target == dragged)
            m_ClickDraggedObject = nullptr;
        return false;
    }
    if (!s_ItemInHand.empty() || !IsObjectInPlayerRange(partner))
        return false;
    // A half with 3 dropped on one with 5 does not combine. The carry goes on, and noFindCheck
    // reports the mismatch to the caller.
    if (partner->combiMutex != dragged->combiMutex)
    {
        *noFindCheck = true;
        return false;
    }
    CWorldObject* receiver = g_WorldObjectRegistry.FindObjectByReceiverMutex(dragged->combiMutex);
    if (receiver)
    {
        // Takes the partner's position while the partner still exists; it is deleted further down.
        receiver->SetPos(partner->GetPos().x, partner->GetPos().y);
        if (IsInListBox(receiver->GetDesc()))
        {
            m_DragFlag = 0;
            if (target == dragged || target == partner)
                target = nullptr;
            // After these two calls neither half may be touched, which is why target moves on to
            // the receiver.
            g_WorldObjectRegistry.DeleteObject(dragged);
            g_WorldObjectRegistry.DeleteObject(partner);
            target = receiver;
            SetTutorialCombineResult(receiver->GetType());
            if (receiver->GetCurrentMode() == ACTION_TO_INVENTORY)
            {
                ActionForObjects(receiver);
                const engVector from = receiver->GetPos();
                AddToInventory(receiver->GetName(), this, &from, receiver->currentState, true, nullptr, nullptr, false, true, 0);
                g_SoundManager.Play("to_inventory_obj", false);
                // The type is copied before the receiver is removed, because the count below needs
                // it afterwards. Target is cleared for the same reason.
                const std::string type = receiver->GetType();
                g_WorldObjectRegistry.RemoveObject(receiver);
                CountFoundType(type);
                target = nullptr;
            }
        }
    }
    // Any matching pair gets here, whether or not its receiver is listed, so the carry ends in
    // each case.
    m_UpdateLatch = false;
    m_ClickDraggedObject = nullptr;
    return true;
}

// Counts one use of the item, settles inventory and row, and only then runs the object's action.
// forceFind is only ever set to true, so the caller has to start it at false.
void CFindObject::UseItemOnObject(CWorldObject* object, const std::string& item, bool* forceFind)
{
    CMultiElement* row = FindHeldItemRow();
    AddActionLog("InventoryObj: " + item + " used on: " + (object ? object->GetName() : std::string("unknown")));
    const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
    // The general sound gives way to a state that has a sound of its own, unless that sound is a
    // loop.
    if (!(state && !state->sound_fx.empty() && !state->loop_sound))
        g_SoundManager.Play("use_inv_obj", false);

    TInventoryList* inventory = PlayerInventory();
    TInventoryItem* entry = inventory ? inventory->FindItem(item) : nullptr;
    const THidingObjectDesc* itemDesc = FindItemDesc(item);
    bool usedUp = false;
    bool gone = !entry;
    if (entry)
        ++ItemUses(*entry);
    CheckItemStillUsable(object, item);
    if (entry && itemDesc)
    {
        // Removes the other parts of a composed item but leaves the item itself, whose uses are
        // still to be counted.
        for (const std::string& part : itemDesc->parts_names)
            if (part != item)
                inventory->RemoveItem(part, true);
        // Looked up again because the removals have changed the inventory the old pointer led
        // into.
        entry = inventory->FindItem(item);
        // A use count of 0 stands for one use per item.
        const int usesPerItem = std::max(itemDesc->inventory_use_cnt, 1);
        // With inventory_use_cnt 3 and two items held, the third use resets the counter and leaves
        // one item, and the sixth leaves none.
        if (entry && ItemUses(*entry) >= usesPerItem)
        {
            usedUp = true;
            ItemUses(*entry) = 0;
            --entry->count;
            // An item made of parts goes as a whole on its last use, whatever count is left.
            if (entry->count <= 0 || !itemDesc->parts_names.empty() || itemDesc->inventory_max_parts > 0)
            {
                if (row)
                {
                    // The row lets go of the item before the two events are sent, so listeners are
                    // called with no held index set.
                    row->dragState = 0;
                    row->SetHeldIndex(-1);
                }
                g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_INVENTORY_ELEMENT_BACK, reinterpret_cast<uintptr_t>(this));
                g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_INVENTORY_ITEM_USED, reinterpret_cast<uintptr_t>(this));
                inventory->RemoveItem(item, true);
                gone = true;
            }
        }
    }
    if (row)
    {
        // Both flags are needed: an item without an inventory entry is gone from the start but was
        // not used up, and its row element is left alone.
        if (usedUp && gone)
        {
            row->RemoveElement(item);
            row->RefreshState();
            row->SetHeldIndex(-1);
            row->dragState = 0;
        }
        else if (!gone)
        {
            if (row->returnAnimated)
                row->ReturnHeldElement(false);
            else
                row->dragState = 1;
        }
    }

    ActionForObjects(object);
    // Fetched again, since the action may have changed the object's state.
    state = object->GetCurrentStateDesc();
    if (state && state->active_obj)
        object->enabled = true;
    else if (state && state->iterate_obj)
        object->IterateState(-1);
    else
        *forceFind = true;

    if (!gone && row && !IsItemAcceptedAhead(object, item))
    {
        // Set before the return starts, so that the state's choice of a fast return applies to it.
        row->returnInstantly = state && state->fast_return_inv_object;
        row->ReturnHeldElement(false);
        row->returnAnimated = true;
    }
    TestIterateObjects();
}

// Looks for a further use of the item: in this object's current and later states, but in other
// objects only as FindItemUse reports it. UseItemOnObject keeps from sending the item back while
// there is one.
bool CFindObject::IsItemAcceptedAhead(CWorldObject* object, const std::string& item)
{
    if (object && object->GetDesc())
    {
        const auto& states = object->GetDesc()->states;
        // A negative state is raised to 0 first; as an unsigned index, -1 would be huge and the
        // loop would check nothing.
        for (size_t i = static_cast<size_t>(std::max(object->currentState, 0)); i < states.size(); ++i)
            if (StateAcceptsItem(states[i], item))
                return true;
    }
    if (TObjectField* field = g_WorldObjectRegistry.GetGameField(this))
        for (CWorldObject* other : field->m_Objects)
            if (other != object && other->FindItemUse(item))
                return true;
    return false;
}

// With a target, only that object may answer with its dialog, and not while the cursor is over the
// HUD. Without one, each object under the held sprite is asked. The item goes back to the row
// either way.
void CFindObject::RefuseItem(CWorldObject* target, const std::string& item)
{
    CMultiElement* row = FindHeldItemRow();
    if (!target)
    {
        CSprite* held = row ? row->GetActiveElementSprite() : nullptr;
        TObjectField* field = g_WorldObjectRegistry.GetGameField(this);
        if (held && field)
        {
            engVector at;
            g_SceneCamera.ScreenToScene(at, row->GetActiveElementPos());
            // Works on a copy because opening a dialog may change the field's list while the loop
            // is still running.
            const std::vector<CWorldObject*> objects = field->m_Objects;
            for (CWorldObject* object : objects)
            {
                CSprite* sprite = object->GetCurrentSprite();
                if (!sprite)
                    continue;
                const engVector pa = TopLeft(held, at);
                const engVector pb = TopLeft(sprite, object->GetPos());
                if (SpritesOverlapByAlpha(held, pa.x, pa.y, sprite, pb.x, pb.y, 0.0f, kAlphaThreshold))
                    object->OpenSpecificDialog(item);
            }
        }
    }
    else if (!IsCursorOverHud(m_LastMouse))
        target->OpenSpecificDialog(item);
    if (row)
    {
        row->ReturnHeldElement(false);
        row->returnAnimated = true;
    }
    // Letting go over the toolbar counts as putting the item back, so it gets the click sound and
    // not the one for a wrong use.
    PlayUnlessPlaying(IsPointOverToolbar(m_LastMouse) ? "click_inv_obj" : "wrong_use_inv_obj");
}

// The object under the cursor comes first if it is in range and takes the item; the drop target
// found from the held sprite is the fallback. Over the HUD neither is used, and the item is
// refused.
void CFindObject::UseItemInHand(CWorldObject* target, bool* forceFind, CWorldObject** findTarget)
{
    // A copy, because the item is passed on by reference and the shared string may change while it
    // is being used.
    const std::string item = s_ItemInHand;
    CWorldObject* dropTarget = nullptr;
    FindDropTargetForInventoryItem(&dropTarget);
    CWorldObject* user = nullptr;
    if (!IsCursorOverHud(m_LastMouse))
    {
        if (target && IsObjectInPlayerRange(target) && target->FindItemUse(item))
            user = target;
        else if (dropTarget)
            user = dropTarget;
    }
    if (user)
    {
        UseItemOnObject(user, item, forceFind);
        if (*forceFind)
            *findTarget = user;
    }
    else
        RefuseItem(target, item);
    // Cleared after use and refusal alike, so one release is handled once.
    s_ItemInHand.clear();
}
