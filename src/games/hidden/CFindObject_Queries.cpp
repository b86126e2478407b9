// CFindObject: the questions the frame update asks of the scene (combination and receiver
// partners, busy objects, find-list progress, pending scene work, find-open texts), the drop
// tests of dragged objects and inventory items, and the object carried by press.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"

#include "scenes/TTutorialEvents.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "hud/inventory/CMultiElement.h"
#include "profiles/CProfileManager.h"
#include "data/TBlockFindOpen.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubGameDesc.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "scenes/WorldObjectNames.h"

#include <algorithm>

namespace
{
// A missing sprite means no overlap. Both positions are turned into top-left corners first, as the
// mask test expects the same kind of point for both sprites.
bool MaskOverlap(const CSprite* a, const engVector& aAt, const CSprite* b, const engVector& bAt)
{
    if (!a || !b)
        return false;
    const engVector pa = TopLeft(a, aAt);
    const engVector pb = TopLeft(b, bAt);
    return SpritesOverlapByMask(a, pa.x, pa.y, b, pb.x, pb.y, kMaskTolerance);
}

// Works like MaskOverlap but compares the alpha of the pixels against a threshold, which is the
// test used for combining two scene objects.
bool AlphaOverlap(const CSprite* a, const engVector& aAt, const CSprite* b, const engVector& bAt)
{
    if (!a || !b)
        return false;
    const engVector pa = TopLeft(a, aAt);
    const engVector pb = TopLeft(b, bAt);
    return SpritesOverlapByAlpha(a, pa.x, pa.y, b, pb.x, pb.y, 0.0f, kAlphaThreshold);
}
} // namespace

// Searches the objects of all games, not just this one. Matches are appended to what the list
// already holds, and the result tells whether this call added something.
bool CFindObject::CollectObjectsWithCombiMutex(std::vector<CWorldObject*>& out, int mutex)
{
    bool any = false;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        for (CWorldObject* object : field.m_Objects)
            if (object->combiMutex == mutex)
            {
                out.push_back(object);
                any = true;
            }
    return any;
}

// Returns the first other object of the given game with an equal mutex. A null object gives null,
// which lets FindCombinationTargetUnderDrag call this before it knows whether something is being
// dragged.
CWorldObject* CFindObject::FindCombiPartner(CBaseGame* game, const CWorldObject* object)
{
    if (!object)
        return nullptr;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != game)
            continue;
        for (CWorldObject* other : field.m_Objects)
            if (other != object && other->combiMutex == object->combiMutex)
                return other;
    }
    return nullptr;
}

// Compares the name in the description, while HasObjectsNamed compares the object's own name.
// Objects without a description are passed over.
CWorldObject* CFindObject::FindObjectByDescName(const std::string& name)
{
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
            if (object->GetDesc() && object->GetDesc()->name == name)
                return object;
    }
    return nullptr;
}

// Looks at the fields of all games, so a busy object in another open game also counts.
bool CFindObject::AreObjectsBusy()
{
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        for (CWorldObject* object : field.m_Objects)
            if (object->IsBusy())
                return true;
    return false;
}

bool CFindObject::HasObjectsNamed(const std::string& name)
{
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
            if (object->GetName() == name)
                return true;
    }
    return false;
}

// The registry call fills a list as well as answering, and only the answer is used here.
bool CFindObject::HasObjectsOfType(const std::string& type)
{
    std::vector<CWorldObject*> objects;
    return g_WorldObjectRegistry.CollectObjectsByType(type, objects, this);
}

// Two ways of judging share this loop. With a count of 3 and 2 found, the entry is unfinished by
// count. With byPresence it still passes once no object of its type is left in the scene.
bool CFindObject::AreFindEntriesDone(bool byPresence)
{
    // The built list of types with counts; the list of names of the scene without one.
    const std::vector<TFindEntry>& entries = CBaseGame::m_FindList;
    if (!entries.empty())
    {
        for (const TFindEntry& entry : entries)
        {
            const auto found = m_FoundCounts.find(entry.name);
            if (found != m_FoundCounts.end() && found->second >= entry.count)
                continue;
            // A pending line counts only while objects of its type remain (found ones have left).
            if (!byPresence || HasObjectsOfType(entry.name))
                return false;
        }
        return true;
    }
    // With neither list filled the answer is false, so a scene that has nothing to find is not
    // taken for a finished one.
    if (m_FindNames.empty())
        return false;
    for (const std::string& name : m_FindNames)
    {
        if (IsFound(name))
            continue;
        if (!byPresence || HasObjectsNamed(name))
            return false;
    }
    return true;
}

// Tests the dropped object against its single combination partner. The sprites of the current
// states are used when both are loaded, and the description sprites otherwise.
CWorldObject* CFindObject::FindCombinationTargetUnderDrag(const engVector& drop)
{
    CWorldObject* dragged = m_ClickDraggedObject;
    CWorldObject* partner = FindCombiPartner(this, dragged);
    if (!partner)
        return nullptr;
    const TStateHidingObjDesc* draggedState = dragged->GetCurrentStateDesc();
    const TStateHidingObjDesc* partnerState = partner->GetCurrentStateDesc();
    CSprite* a = draggedState ? draggedState->loadedSprite : nullptr;
    CSprite* b = partnerState ? partnerState->loadedSprite : nullptr;
    if (a && b)
    {
        // The dragged sprite is centred on the drop point.
        const engVector centre(drop.x - a->GetRegionWidth() * 0.5f, drop.y - a->GetRegionHeight() * 0.5f);
        float ax = 0.0f;
        float ay = 0.0f;
        a->GetAnchor(ax, ay);
        const engVector pb = TopLeft(b, partner->GetPos());
        if (!SpritesOverlapByAlpha(a, centre.x + ax, centre.y + ay, b, pb.x, pb.y, 0.0f, kAlphaThreshold))
        {
            // Asks for the dragged object to return, since the partner exists but was not touched.
            // This is set only when the state sprites were compared.
            m_ClickDragReturn = true;
            return nullptr;
        }
        return partner;
    }
    // Reached when at least one of the two states has no loaded sprite. Here the drop point is
    // used as the object's position and is not shifted by half the sprite's size.
    CSprite* ma = dragged->GetDesc() ? dragged->GetDesc()->descSprite : nullptr;
    CSprite* mb = partner->GetDesc() ? partner->GetDesc()->descSprite : nullptr;
    if (ma && mb && AlphaOverlap(ma, drop, mb, partner->GetPos()))
        return partner;
    return nullptr;
}

// Finds the scene object that would take the item in hand. The held picture is compared with the
// object's visible shape and not the bare cursor point, so the item counts as over an object when
// the two pictures touch.
bool CFindObject::FindDropTargetForInventoryItem(CWorldObject** out)
{
    // Cleared before the first return, so the caller never reads an old target after a false
    // result.
    if (out)
        *out = nullptr;
    CMultiElement* row = FindHeldItemRow();
    if (s_ItemInHand.empty() || !row || (row->dragState != 1 && row->dragState != 2))
        return false;
    CSprite* held = row->GetActiveElementSprite();
    if (!held)
        return false;
    engVector at;
    // The row gives the item's position on the screen, while objects are placed in the scene.
    // Without the conversion the test would be off as soon as the camera has moved.
    g_SceneCamera.ScreenToScene(at, row->GetActiveElementPos());
    TObjectField* field = g_WorldObjectRegistry.GetGameField(this);
    if (!field)
        return false;
    for (CWorldObject* object : field->m_Objects)
    {
        // These checks come before the mask comparison because they are cheap and rule out objects
        // that would not take the item, leaving the pixel work for real candidates.
        if (object->GetInventoryCastObj().empty() || !object->FindItemUse(s_ItemInHand) || !object->IsVisible())
            continue;
        if (MaskOverlap(held, at, object->GetCurrentSprite(), object->GetPos()))
        {
            // The first match in field order wins when the item touches several objects.
            if (out)
                *out = object;
            return true;
        }
    }
    return false;
}

// Judges whether the held item and the one under the cursor combine, but does not change the
// inventory. The two indices are also filled for a refused pair, so the caller can tell a failed
// combination from a cursor over no item, where both stay -1.
bool CFindObject::CombineInventoryElements(CMultiElement* row, int* heldOut, int* pointedOut, std::string* result)
{
    if (heldOut)
        *heldOut = -1;
    if (pointedOut)
        *pointedOut = -1;
    if (result)
        result->clear();
    // While a mini window with another game is open, this game leaves combining alone.
    if (g_MiniWindowOpen && g_AddlyGame && g_AddlyGame != this)
        return false;
    if (!row)
        return false;
    const std::string heldName = row->GetActiveElementName();
    const int pointed = row->GetElementAtCursor();
    const std::string pointedName = row->GetElementName(pointed);
    if (pointed < 0 || pointedName.empty() || heldName.empty())
        return false;
    if (heldOut)
        *heldOut = row->GetHeldIndex();
    if (pointedOut)
        *pointedOut = pointed;
    const THidingObjectDesc* heldDesc = g_WorldObjectRegistry.FindDescByType(heldName);
    const THidingObjectDesc* pointedDesc = g_WorldObjectRegistry.FindDescByType(pointedName);
    if (!heldDesc || !pointedDesc)
        return false;
    // One direction is enough: if the rope names the hook, the pair combines even when the hook
    // names nothing. The empty tests keep an unset field out of the comparison.
    const bool combine = (!heldDesc->inventory_combi.empty() && heldDesc->inventory_combi == pointedName) ||
                         (!pointedDesc->inventory_combi.empty() && pointedDesc->inventory_combi == heldName);
    if (!combine)
    {
        // The refusal sound is not started again while it is still playing, so repeated calls do
        // not stack it.
        if (!g_SoundManager.IsPlaying("click_inv_obj"))
            g_SoundManager.Play("click_inv_obj", false);
        return false;
    }
    // The pointed item's result is preferred and the held one's is the fallback. If both are
    // empty, the function still returns true with an empty result.
    if (result)
        *result = !pointedDesc->combi_result.empty() ? pointedDesc->combi_result : heldDesc->combi_result;
    return true;
}

// Passing null lets the object go without an event. Setting an object tells both the tutorial and
// the event listeners its name.
void CFindObject::SetPressDraggedObject(CWorldObject* object)
{
    m_PressDraggedObject = object;
    if (object)
    {
        g_TutorialEvents.clickedDragObject = object->GetName();
        g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_DRAG_OBJECT, object->GetName(), std::string());
    }
}

bool CFindObject::StateAcceptsItem(const TStateHidingObjDesc& state, const std::string& item)
{
    return state.FindItemUse(item) != nullptr;
}

// Sends the held item back to its row when no later use for it is found. The given object is
// judged more strictly than the rest: only its next state that does not play by itself counts,
// while other objects may need the item in some later state.
void CFindObject::CheckItemStillUsable(CWorldObject* object, const std::string& item)
{
    if (!object || !object->GetDesc())
        return;
    const auto& states = object->GetDesc()->states;
    // The search begins after the current state, and a negative state is read as 0. An object at
    // state 1 whose state 2 plays by itself is judged by state 3.
    for (size_t i = static_cast<size_t>(std::max(object->currentState, 0)) + 1; i < states.size(); ++i)
    {
        if (states[i].auto_play)
            continue;
        if (StateAcceptsItem(states[i], item))
            return;
        break;
    }
    if (TObjectField* field = g_WorldObjectRegistry.GetGameField(this))
        for (CWorldObject* other : field->m_Objects)
        {
            if (other == object || !other->GetDesc())
                continue;
            const auto& otherStates = other->GetDesc()->states;
            for (size_t i = static_cast<size_t>(std::max(other->currentState, 0)) + 1; i < otherStates.size(); ++i)
                if (!otherStates[i].auto_play && StateAcceptsItem(otherStates[i], item))
                    return;
        }
    if (CMultiElement* row = FindHeldItemRow())
        row->returnAnimated = true;
}

// An object counts when its type and current state match one of this game's sub-game entries with
// a real game number. The list is optional and is appended to.
bool CFindObject::HasPendingSceneWork(std::vector<CWorldObject*>* list)
{
    if (g_SavingDisabled || !g_ProfileManager.GetCurrentProfile() || !m_Desc)
        return false;
    bool any = false;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        for (CWorldObject* object : field.m_Objects)
        {
            // The flag gathers the result over all entries, so an object matched by two of them is
            // listed once.
            bool counts = false;
            for (const TSubGameDesc& entry : m_Desc->subgames)
                if (entry.clk_object == object->GetType() && entry.state == object->currentState && entry.game >= 0)
                    counts = true;
            if (!counts)
                continue;
            any = true;
            if (list)
                list->push_back(object);
        }
    return any;
}

// Looks first for a block in which the object is the thing to find, then for one in which it is
// the thing to open, so the find text wins for a type used in both roles. The position is left
// untouched when no block names the type.
std::string CFindObject::GetFindOpenText(const CWorldObject* object, bool* resolved, bool* premature, engVector* position)
{
    if (resolved)
        *resolved = false;
    if (premature)
        *premature = false;
    if (!object || !m_Desc)
        return std::string();
    const std::string type = object->GetType();
    for (const TBlockFindOpen& block : m_Desc->find_open_objects)
        if (block.find == type)
        {
            if (resolved)
                *resolved = true;
            if (position)
                *position = block.dlg_pos;
            return block.find_click_text;
        }
    for (const TBlockFindOpen& block : m_Desc->find_open_objects)
        if (block.open == type)
        {
            if (position)
                *position = block.dlg_pos;
            // What the object says depends on its counterpart: once that is found the opening text
            // is given and marked resolved, before that the empty text is given and marked
            // premature.
            if (IsFound(block.find))
            {
                if (resolved)
                    *resolved = true;
                return block.open_click_text;
            }
            if (premature)
                *premature = true;
            return block.empty_click_text;
        }
    return std::string();
}
