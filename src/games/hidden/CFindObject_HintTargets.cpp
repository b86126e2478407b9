// CFindObject: the tests that decide whether a hint may point at something: a state the player
// can act on now, a pair of inventory items that combine, the visible object that reveals a
// hidden one, a game reachable in the graph of games, an item that starts a game, and the first
// usable object of a named list. Every walk keeps a visited set, so a cycle in the scene data
// ends the walk.
#include "games/hidden/CFindObject.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/WorldObjectNames.h"
#include "games/hidden/FindObjectScenes.h"
#include "hud/inventory/CMultiElement.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "data/TGame.h"
#include "data/THOObject.h"
#include "data/TSaveLocation.h"
#include "data/TSubLocation.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TStateHidingObjDesc.h"

#include <algorithm>

namespace
{
constexpr float kPairHintSeconds = 3.0f;

// Exact, case-sensitive match against one of the group's two name lists. The caller picks the
// list, so it has to know which one is in force at the moment.
bool ListHolds(const ObjectsGroup& group, const std::string& name, bool second)
{
    const std::vector<std::string>& names = second ? group.second : group.first;
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

// Decides from the mode text alone for the modes in kAlways, and looks at a parameter for
// StartGame, ActionGUI and FlyToGUI. Any other mode gives false, so a new mode gets no hint from
// here until it is added. Null is accepted, which lets callers pass a state lookup straight in.
bool CFindObject::IsHintableState(const TStateHidingObjDesc* state)
{
    if (!state || state->mode.empty())
        return false;
    static const char* const kAlways[] = {"Click",        "ToInventory",    "PersDialog",      "AddToNotepad",
                                          "FlyToObject", "FlyToInventory", "WaitTimeWithHint"};
    for (const char* mode : kAlways)
        if (state->mode == mode)
            return true;
    // The parameter is a game number as text. The empty test comes first, so ParamInt is not asked
    // to convert an empty string.
    if (state->mode == "StartGame")
        return !state->mode_param.empty() && HasActionForGameNumber(ParamInt(state->mode_param));
    if (state->mode == "ActionGUI")
        return state->mode_param4 == "CLICK";
    if (state->mode == "FlyToGUI")
        return state->mode_param == "ParallelGameSphere";
    return false;
}

bool CFindObject::HasActionForGameNumber(int game)
{
    return HasActionForGame(game);
}

// Tries the row's elements pair by pair and stops at the first match. A true result has already
// started the hint on the row, so this is no pure query; a false result leaves the row as it was.
bool CFindObject::FindCombinableInventoryPair()
{
    CMultiElement* row = FindHeldItemRow();
    if (!row || !g_ProfileManager.GetCurrentProfile())
        return false;
    const int count = row->GetElementCount();
    for (int first = 0; first < count; ++first)
    {
        const std::string firstType = row->GetElementName(first);
        const THidingObjectDesc* a = g_WorldObjectRegistry.FindDescByType(firstType);
        if (!a)
            continue;
        for (int other = 0; other < count; ++other)
        {
            // Compares positions, not names, so two separate elements of the same type can still
            // form a pair.
            if (other == first)
                continue;
            const std::string otherType = row->GetElementName(other);
            const THidingObjectDesc* b = g_WorldObjectRegistry.FindDescByType(otherType);
            if (!b)
                continue;
            // It is enough that one side names the other: if element 0 names nothing and element 2
            // names the type of element 0, the pair 0 and 2 matches. The empty tests keep an unset
            // partner from being compared as if it were a name.
            if ((!a->inventory_combi.empty() && a->inventory_combi == otherType) ||
                (!b->inventory_combi.empty() && b->inventory_combi == firstType))
            {
                // The time and both positions are set before StartHint, so the hint starts with
                // its pair already in place.
                row->hintTime = kPairHintSeconds;
                row->hintIndexes[0] = first;
                row->hintIndexes[1] = other;
                row->StartHint();
                return true;
            }
        }
    }
    return false;
}

// Climbs from a hidden object to the one whose current state lists it, and on to that one's
// revealer while the revealer is hidden too. If C is listed by B, B is hidden and listed by A, and
// A is visible, the result is A. Null means the object is null or already visible, there is no
// field, or the chain ends before a visible object.
CWorldObject* CFindObject::FindRevealer(CWorldObject* object, bool byVisibilityList)
{
    if (!object || object->IsVisible())
        return nullptr;
    TObjectField* field = g_WorldObjectRegistry.GetGameField(this);
    if (!field)
        return nullptr;
    // The mode chosen here and the list searched below belong together: a visibility action is
    // matched with set_visibility_object, a swap action with swap_state_object. Change one only
    // with the other.
    const int mode = byVisibilityList ? ACTION_SET_SPRITE_VISIBILITY : ACTION_SWAP_SPRITE_STATES;
    // Starts with the object itself. If hidden X and hidden Y list each other, the walk goes from
    // X to Y, meets X again, fails to insert it and returns null.
    std::set<const CWorldObject*> visited{object};
    CWorldObject* hidden = object;
    for (;;)
    {
        CWorldObject* revealer = nullptr;
        for (CWorldObject* candidate : field->m_Objects)
        {
            const TStateHidingObjDesc* state = candidate->GetCurrentStateDesc();
            if (!state || candidate->GetCurrentMode() != mode)
                continue;
            // Which swap list counts depends on the sprite the candidate shows: the first list
            // while firstSpriteShown is set, the second otherwise. Visibility lists are read from
            // the first list in both cases.
            const bool lists = byVisibilityList
                                   ? ListHolds(state->set_visibility_object, hidden->GetName(), false)
                                   : ListHolds(state->swap_state_object, hidden->GetName(), !candidate->firstSpriteShown);
            if (lists)
            {
                // The first match in field order is taken for good. If the chain above it leads
                // nowhere, other objects that list the same name are not tried.
                revealer = candidate;
                break;
            }
        }
        if (!revealer || !visited.insert(revealer).second)
            return nullptr;
        if (revealer->IsVisible())
            return revealer;
        hidden = revealer;
    }
}

CWorldObject* CFindObject::FindRevealerBySwapList(CWorldObject* object)
{
    return FindRevealer(object, false);
}

CWorldObject* CFindObject::FindRevealerByVisibilityList(CWorldObject* object)
{
    return FindRevealer(object, true);
}

// Depth-first search over the links. The caller owns visited and should pass it empty, because
// numbers already in it are skipped. With links 1 to 2 and 3, 2 to 1, and 3 to 4, a search from 1
// to 4 fails through 2, whose only link is already visited, and succeeds through 3.
bool CFindObject::IsGameGraphReachable(int from, int to, std::vector<int>& visited,
                                       const std::map<int, std::vector<int>>& graph)
{
    // Tested before the graph is consulted, so a game reaches itself even when it has no entry
    // there.
    if (from == to)
        return true;
    // Recorded before the links are followed; otherwise two games that link to each other would
    // recurse without end.
    visited.push_back(from);
    const auto links = graph.find(from);
    if (links == graph.end())
        return false;
    for (const int next : links->second)
    {
        if (std::find(visited.begin(), visited.end(), next) != visited.end())
            continue;
        if (IsGameGraphReachable(next, to, visited, graph))
            return true;
    }
    return false;
}

// Takes the first item in inventory order whose description names a game that has an action. The
// name argument may be null and is written only on success.
bool CFindObject::FindInventoryItemWithPlayableGame(std::string* name)
{
    TInventoryList* inventory = PlayerInventory();
    if (!inventory)
        return false;
    for (const TInventoryItem& item : inventory->items)
    {
        // The item's name is tried as a type first and as an object name second, so a type wins
        // when both exist.
        const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByType(item.name);
        if (!desc)
            desc = g_WorldObjectRegistry.FindDescByName(item.name);
        if (!desc || desc->start_game == -1 || !HasActionForGameNumber(desc->start_game))
            continue;
        if (name)
            *name = item.name;
        return true;
    }
    return false;
}

// Gives each search its own empty set, which the overload below then shares between its two
// descents.
bool CFindObject::ChooseHintTargetFromList(const std::string& list, CWorldObject** first, CWorldObject** second,
                                           std::string* missing)
{
    std::set<std::string> visitedLists;
    return ChooseHintTargetFromList(list, first, second, missing, visitedLists);
}

// There are three outcomes. True with *first set means a usable object, with perhaps another in
// *second. True with both null means that no object was usable and a listed name has no object,
// reported through missing. False means there is nothing to point at, and the outputs are then
// unchanged by this call.
bool CFindObject::ChooseHintTargetFromList(const std::string& list, CWorldObject** first, CWorldObject** second,
                                           std::string* missing, std::set<std::string>& visitedLists)
{
    if (list.empty() || !first || !second)
        return false;
    // A list met again further down the links ends the walk there.
    if (!visitedLists.insert(list).second)
        return false;
    std::vector<std::string> names;
    SplitTrimmed(list.c_str(), ";", names, true);
    std::vector<CWorldObject*> candidates;
    std::vector<std::string> missingNames;
    for (const std::string& name : names)
    {
        std::vector<CWorldObject*> objects;
        // A name without objects does not end the search. It is kept aside and matters only if the
        // whole list yields no candidate.
        if (!g_WorldObjectRegistry.CollectObjectsByName(name, objects) || objects.empty())
        {
            missingNames.push_back(name);
            continue;
        }
        for (CWorldObject* object : objects)
        {
            const THidingObjectDesc* desc = object->GetDesc();
            // An object in its last state has nothing left to do: with three states, currentState
            // 0 and 1 pass and 2 is skipped. The size is cast before 1 is subtracted, so an empty
            // state list gives -1 instead of wrapping to a huge number.
            if (!desc || object->currentState >= static_cast<int>(desc->states.size()) - 1)
                continue;
            // Objects that share a description name count once, so the two targets handed back are
            // different things.
            const bool known = std::any_of(candidates.begin(), candidates.end(), [desc](CWorldObject* c) {
                return c->GetDesc() && c->GetDesc()->name == desc->name;
            });
            if (!known)
                candidates.push_back(object);
        }
    }
    if (!candidates.empty())
    {
        *first = candidates[0];
        *second = nullptr;
        const TStateHidingObjDesc* state = candidates[0]->GetCurrentStateDesc();
        // Objects linked from the candidate's state take precedence over the candidate. A nested
        // result replaces both outputs, even when it only reports a missing name; a false one
        // leaves the values set just above.
        if (state && !state->linked_objects.empty() && state->linked_objects != list &&
            ChooseHintTargetFromList(state->linked_objects, first, second, missing, visitedLists))
            return true;
        if (candidates.size() > 1)
        {
            *second = candidates[1];
            const TStateHidingObjDesc* secondState = candidates[1]->GetCurrentStateDesc();
            CWorldObject* ignored = nullptr;
            if (secondState && !secondState->linked_objects.empty() && secondState->linked_objects != list)
            {
                // The second descent writes to locals, so it cannot disturb *first, and its own
                // second target is dropped. If it found only a missing name, linked stays null and
                // the candidate itself remains; missing may then be filled although *first holds
                // an object.
                CWorldObject* linked = nullptr;
                if (ChooseHintTargetFromList(secondState->linked_objects, &linked, &ignored, missing, visitedLists) && linked)
                    *second = linked;
            }
        }
        return true;
    }
    if (!missingNames.empty())
    {
        if (missing)
            *missing = missingNames.front();
        *first = nullptr;
        *second = nullptr;
        return true;
    }
    return false;
}

namespace
{
// The steps still to be applied to objects of that type in that game (Part of the profile's
// pending iterations); 0 without a profile.
int PendingSteps(int game, const std::string& type)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return 0;
    const auto& iterated = profile->m_SaveLocation.m_IteratedObjects;
    const auto byGame = iterated.find(game);
    if (byGame == iterated.end())
        return 0;
    const auto record = byGame->second.find(type);
    // A negative count is read as 0, so the result can move a state forward but not back.
    return record == byGame->second.end() ? 0 : std::max(0, record->second.first);
}

// Gives -1 without a profile, without a record for the current sub-location or without a stage for
// the game. Tests such as "below 1" therefore also hold for a game that was never recorded.
int GameStage(int game)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    TSaveSubLocation* record = profile ? profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber) : nullptr;
    if (!record)
        return -1;
    const auto stage = record->m_GameStages.find(game);
    return stage == record->m_GameStages.end() ? -1 : stage->second;
}

// The player holds every item the state uses, each complete.
bool HoldsUsedItemsComplete(const TStateHidingObjDesc& state)
{
    TInventoryList* inventory = CFindObject::PlayerInventory();
    // A state that uses no items gives false, not true, so callers handle that case on their own.
    if (!inventory || state.itemUses.empty())
        return false;
    for (const TItemUse& use : state.itemUses)
    {
        const TInventoryItem* item = inventory->FindItem(use.item);
        if (!item)
            return false;
        const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(use.item);
        if (!desc)
            desc = g_WorldObjectRegistry.FindDescByType(use.item);
        // With inventory_max_parts 3, holding 2 is not complete. An item that has no description
        // passes on possession alone.
        if (desc && item->count < desc->inventory_max_parts)
            return false;
    }
    return true;
}
} // namespace

// Reports the case where the entry test says no but has found a game still to be started. For
// example, a mini window onto an unvisited Location with a starting default game, whose scene
// offers nothing to do, leaves doable false and startsGame true.
bool CFindObject::IsObjectSubGameHintable(CWorldObject* object)
{
    const THidingObjectDesc* desc = object ? object->GetDesc() : nullptr;
    if (!desc)
        return false;
    bool startsGame = false;
    const bool doable = IsSubGameEntryHintable(desc, object, m_SubGames, GetGameNumber(), &startsGame);
    return !doable && startsGame;
}

// Asks in turn whether the object's state can be acted on, whether a sub-game entry for that state
// leads somewhere, and whether the state allows a pick-up, a dialog or a cast. *startsGame is
// reset on entry and is meaningful next to either result.
bool CFindObject::IsSubGameEntryHintable(const THidingObjectDesc* desc, CWorldObject* object,
                                         const std::vector<TSubGameDesc>& entries, int game, bool* startsGame)
{
    *startsGame = false;
    if (!desc || !object || !g_CurrentSubLocation)
        return false;
    // Looks at the state the object will have once its pending steps are applied: currentState 1
    // with 2 pending steps gives 3. Past the end of the list state is null, but the entries below
    // are still compared with the index.
    const int index = object->currentState + PendingSteps(game, desc->type);
    const TStateHidingObjDesc* state =
        index >= 0 && index < static_cast<int>(desc->states.size()) ? &desc->states[static_cast<size_t>(index)] : nullptr;
    if (state && !state->no_hint)
    {
        // A state that needs items counts only when they are all held complete. Failing that is
        // not final, because the entries below may still give a hint.
        if (state->itemUses.empty())
        {
            if (!state->activated_objects.empty() || state->auto_play || IsHintableState(state))
                return true;
        }
        else if (HoldsUsedItemsComplete(*state))
            return true;
    }
    for (const TSubGameDesc& entry : entries)
    {
        if (entry.state != index || entry.clk_object != desc->type)
            continue;
        int number = entry.game;
        // An entry with -1 stands for whichever game the profile has as current in this
        // sub-location.
        if (number == -1)
            if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
                number = profile->m_SaveLocation.GetCurrentGame(g_CurrentSubLocationNumber);
        const TGame* target = g_CurrentSubLocation->FindGame(number);
        if (!target || target->game_type == 29)
            continue;
        const bool visited = GameStage(number) >= 1;
        if (target->Location && !visited && target->starting_default_game_n != -1)
            *startsGame = true;
        // Skips an entry that opens a full view of a Location when it was visited or has no
        // starting default game, is no sub-game and has no game to return to. With stage 1, no
        // mini window and return_to_game_n -1, the loop goes on to the next entry.
        if (target->Location && (visited || target->starting_default_game_n == -1) && !entry.mini_window &&
            !target->sub_game && target->return_to_game_n == -1)
            continue;
        if (!target->Location && GameStage(number) < 3)
            *startsGame = true;
        // The first entry that gets this far decides, and later ones are not looked at. A mini
        // window is judged by what its scene holds.
        return entry.mini_window ? IsSubLocationGameHintable(target) : true;
    }
    if (state && !state->no_hint)
    {
        const int mode = GetActionObjectMode(state->mode);
        if (mode == ACTION_TO_INVENTORY && object->enabled)
            return true;
        if (mode == ACTION_PERS_DIALOG && index > 0)
            return true;
        // Only raises the flag. The answer still depends on the cast test below.
        if (mode == ACTION_START_GAME_STATE && GameStage(ParamInt(state->mode_param)) < 1)
            *startsGame = true;
        if (!state->inventory_cast_obj.empty() && HoldsUsedItemsComplete(*state))
            return true;
    }
    return false;
}

// Judges a game from its scene records, as its objects need not be live. A held item that fits
// gives true at once; otherwise the whole scene is scanned before the answer is formed.
bool CFindObject::IsSubLocationGameHintable(const TGame* game)
{
    if (!m_HintScanSubgames || !game)
        return false;
    std::vector<TWorldField> fields;
    // A scene that cannot be loaded counts as hintable.
    if (!LoadLocationGameScene(game->n, &fields))
        return true;
    bool doable = false;
    bool usesItems = false;
    bool notLast = false;
    for (const TWorldField& field : fields)
        for (const THOObject& placed : field.objects)
        {
            const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(placed.name);
            if (!desc || desc->states.empty())
                continue;
            const int last = static_cast<int>(desc->states.size()) - 1;
            // The stored state and the sum are both capped at the last state: with last 3, stored
            // 2 and 4 pending steps, the index is 3 and not 6.
            const int index = std::min(last, std::min(last, placed.current_state) + PendingSteps(game->n, desc->type));
            if (index < last)
                notLast = true;
            const TStateHidingObjDesc& state = desc->states[static_cast<size_t>(index)];
            if (!state.itemUses.empty())
            {
                usesItems = true;
                if (HoldsUsedItemsComplete(state))
                    return true;
            }
            else if (state.auto_play || IsHintableState(&state))
                doable = true;
        }
    // One object short of its last state is enough. The first half therefore matters only when all
    // the objects counted are in their last state; then something must be doable and no state may
    // use items.
    return (doable && !usesItems) || notLast;
}
