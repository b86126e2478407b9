// CFindObject: the pending object changes that other games left in the current profile (keyed
// by game number), the consequences of a finished sub-game, the developer's find-list check, and
// the reading of a game's saved scene.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"

#include "games/hidden/FindObjectScenes.h"
#include "hud/inventory/CMultiElement.h"
#include "games/GamePanels.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/AllXmlRecords.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/THOScene.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubGameDesc.h"
#include "data/TSubLocation.h"
#include "data/XmlDocuments.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <set>
#include <sstream>

namespace
{
// The state index of an inventory item is its `value`.
// A pending iteration never takes an object further than this many steps in one pass; data that
// keeps an object from reaching its goal cannot hold the frame.
constexpr int kMaxIterationSteps = 256;
// Passes over records that the applied actions add again; data whose action records its own
// iteration again would otherwise repeat for ever.
constexpr int kMaxIterationPasses = 16;

// An object without a description counts as being on its last state, so loops that step an object
// until this holds end at once for it. With three states the last index is 2. With no states the
// limit is -1, which state 0 already passes.
bool OnLastState(CWorldObject* object)
{
    const THidingObjectDesc* desc = object->GetDesc();
    return !desc || object->currentState >= static_cast<int>(desc->states.size()) - 1;
}

// Empty parts are dropped: "a;;b" gives a and b, and an empty text gives an empty list, so callers
// can loop over the result without testing the text first.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// Walks the links depth first and advances an object only after the objects it links to. The
// visited set is filled before the recursion, so two objects that link to each other end the walk
// instead of recursing for ever, and an object reached by two routes advances once.
void CompleteLinked(CWorldObject* object, CBaseGame* game, std::set<const CWorldObject*>& visited)
{
    if (!object || !visited.insert(object).second)
        return;
    TStateHidingObjDesc* state = object->GetCurrentStateDesc();
    if (state)
    {
        for (const std::string& name : Split(state->linked_objects, ';'))
        {
            CWorldObject* linked = g_WorldObjectRegistry.FindObjectByName(name, game);
            if (linked && linked->GetName() != object->GetName())
                CompleteLinked(linked, game, visited);
        }
        // Objects named in the cast list are completed too, except those whose own current state
        // links back to this object. The check reads the other object's state as it is now, after
        // the linked objects above have already advanced.
        if (!state->inventory_cast_obj.empty())
            for (const std::string& name : Split(state->inventory_cast_obj, '|'))
            {
                CWorldObject* other = g_WorldObjectRegistry.FindObjectByName(name, game);
                if (!other)
                    continue;
                const TStateHidingObjDesc* otherState = other->GetCurrentStateDesc();
                const std::vector<std::string> links = otherState ? Split(otherState->linked_objects, ';') : std::vector<std::string>();
                if (std::find(links.begin(), links.end(), object->GetName()) == links.end())
                    CompleteLinked(other, game, visited);
            }
    }
    // The action belongs to the state the object is about to leave, so it runs before the step.
    // Without a game the action is skipped, but the object still advances.
    if (game)
        game->ActionForObjects(object);
    object->IterateState(-1);
}
} // namespace

// The visited set lives for one call, so calling this again advances the same objects by a further
// step. CheckFindList relies on that to bring an object to its last state.
void CompleteLinkedObjects(CWorldObject* object, CBaseGame* game)
{
    std::set<const CWorldObject*> visited;
    CompleteLinked(object, game, visited);
}

// Tries the text from GetGameState first and the one in m_GameTextsB second. An empty text or one
// that fails to load counts as a miss, so a bad first text still leads to the second. False means
// that neither gave a scene.
bool LoadSavedGameScene(const TGame* game, THOScene* out)
{
    TSaveLocation* save = CurrentSaveLocation();
    if (!game || !out || !save)
        return false;
    const auto read = [out](const std::string& text) {
        if (text.empty())
            return false;
        return LoadRecordText(text.c_str(), "Scene", out);
    };
    std::string text;
    if (save->GetGameState(g_CurrentSubLocationNumber, game->n, &text) && read(text))
        return true;
    const auto sub = save->m_SubLocations.find(g_CurrentSubLocationNumber);
    if (sub == save->m_SubLocations.end())
        return false;
    const auto second = sub->second.m_GameTextsB.find(game->n);
    return second != sub->second.m_GameTextsB.end() && read(second->second);
}

void CFindObject::TestIterateObjects()
{
    TSaveLocation* save = CurrentSaveLocation();
    if (!save || !m_Desc)
        return;
    auto& iterated = save->m_IteratedObjects;
    // The game's own records come first, and those of the game it returns to are used only when it
    // has none. The count test stands before the index because operator[] would insert an empty
    // entry for a key that is not there.
    int key = m_Desc->n;
    if ((!iterated.count(key) || iterated[key].empty()) && m_Desc->return_to_game_n != -1)
        key = m_Desc->return_to_game_n;
    std::remove_reference_t<decltype(iterated[key])> waiting;
    for (int pass = 0; iterated.count(key) && !iterated[key].empty(); ++pass)
    {
        if (pass == kMaxIterationPasses)
        {
            EngineLog("CFindObject: the pending iterations of game %d keep renewing themselves; they are dropped", key);
            iterated[key].clear();
            break;
        }
        // The records are taken out of the map before they are applied, because the actions run
        // below may record new iterations under the same key. Those land in the emptied entry and
        // are handled by the next pass, while this loop goes on over its own copy.
        const auto records = std::move(iterated[key]);
        iterated[key].clear();
        for (const auto& [name, record] : records)
        {
            const auto [steps, target] = record;
            const std::vector<CWorldObject*> objects = ObjectsOfType(this, name);
            // Read for the game this one returns to, a change for objects this game lacks
            // waits for that game (a sub-game on a scene of its own would lose it).
            if (objects.empty() && key != m_Desc->n)
            {
                waiting[name] = record;
                continue;
            }
            for (CWorldObject* object : objects)
            {
                // The list of objects was made before the actions ran, and the action of an
                // earlier object may have removed a later one. A pointer that is no longer
                // registered must not be used.
                if (!g_WorldObjectRegistry.IsRegistered(object))
                    continue;
                AddActionLog("CFindObject::TestIterateObjects begin");
                int goal = 0;
                // A target of 1 or more makes the goal absolute, otherwise it counts from the
                // current state. For an object at state 1, steps 2 with target 3 gives 5, steps 3
                // with target 0 gives 4, and steps 0 or 1 with target 0 gives 2.
                if (target != 0 || steps < 2)
                    goal = target >= 1 ? steps + target : object->currentState + 1;
                else
                    goal = object->currentState + steps;
                int guard = 0;
                // The test stands after the body, so each object takes at least one step with its
                // action. Reaching the last state ends the loop even when the goal lies beyond it,
                // as with goal 5 in an object of four states.
                do
                {
                    ActionForObjects(object);
                    object->IterateState(-1);
                } while (object->currentState != goal && !OnLastState(object) && ++guard < kMaxIterationSteps);
                if (OnLastState(object) && object->GetDesc())
                    object->GetDesc()->alternative_font.clear();
                AddActionLog("CFindObject::TestIterateObjects end");
            }
        }
    }
    // The waiting records go back only after the passes have ended. Put back inside the loop, they
    // would keep the entry filled and be dropped at the pass limit.
    for (auto& [name, record] : waiting)
        iterated[key][name] = record;
    if (iterated.count(key) && iterated[key].empty())
        iterated.erase(key);

    // Inventory items advance by the recorded steps once; the records are consumed, so a record
    // does not add its steps again at every frame.
    const auto items = iterated.find(-1);
    if (items == iterated.end())
        return;
    TInventoryList& inventory = save->GetInventory(save->m_CurrentPlayer).m_Items;
    for (const auto& [name, record] : items->second)
        if (TInventoryItem* item = inventory.FindItem(name))
            item->value += record.first;
    iterated.erase(items);
}

// Enables the objects whose types were recorded for this game, or for the one it returns to when
// this game has no records. Unlike the iterations, a type without objects here does not wait: the
// entry is erased whether or not something matched.
void CFindObject::ApplyActivatedObjects()
{
    TSaveLocation* save = CurrentSaveLocation();
    if (!save || !m_Desc)
        return;
    auto& activated = save->m_ActivatedObjects;
    int key = m_Desc->n;
    if ((!activated.count(key) || activated[key].empty()) && m_Desc->return_to_game_n != -1)
        key = m_Desc->return_to_game_n;
    const auto entry = activated.find(key);
    if (entry == activated.end())
        return;
    bool any = false;
    for (const std::string& type : entry->second)
        for (CWorldObject* object : ObjectsOfType(this, type))
        {
            object->enabled = true;
            any = true;
        }
    // One rebind after the loop covers all the objects enabled in it, and none is made when
    // nothing changed.
    if (any)
        RebindObjects();
    activated.erase(entry);
}

// Removes the objects recorded as accepted, with the same choice of key as the activated ones. The
// work is split in two, gathering first and releasing afterwards, so the object lists are not
// searched while they shrink.
void CFindObject::ApplyAcceptedObjects()
{
    TSaveLocation* save = CurrentSaveLocation();
    if (!save || !m_Desc)
        return;
    auto& accepted = save->m_AcceptedObjects;
    int key = m_Desc->n;
    if ((!accepted.count(key) || accepted[key].empty()) && m_Desc->return_to_game_n != -1)
        key = m_Desc->return_to_game_n;
    const auto entry = accepted.find(key);
    if (entry == accepted.end())
        return;
    std::vector<CWorldObject*> collected;
    for (const std::string& type : entry->second)
        for (CWorldObject* object : ObjectsOfType(this, type))
            collected.push_back(object);
    // The entry is erased before the first release, so the record is already consumed when the
    // objects go. The loop above has finished with the iterator by then.
    accepted.erase(entry);
    for (CWorldObject* object : collected)
        g_WorldObjectRegistry.ReleaseObject(object, false);
}

// Runs in two stages: first the object that opened the finished game is moved on, either by a
// record for its parent game or directly on the live objects, then the inventory items tied to
// sub-game entries are advanced or removed.
void CFindObject::ApplyInventoryAfterGame(int gameNumber)
{
    TSaveLocation* save = CurrentSaveLocation();
    if (!save)
        return;
    // The changes are filed under the game number each one carries, which need not be the running
    // game. They take effect when TestIterateObjects and ApplyActivatedObjects run for that game.
    const auto recordEntry = [](const TSubGameDesc& entry) {
        for (const TActivateObj& object : entry.activated_objects)
            AddActivatedObjectForGame(object.game_n, object.type);
        for (const TActivateObj& object : entry.iterate_objects)
            AddIteratedObjectForGame(object.game_n, object.type, 0);
    };
    std::vector<TSubLocation>& subs = g_CurrentLocation.Location;
    if (!g_GameParams.HACK_old_autoiterate_after_game)
    {
        // The sub-location number serves as an index here, and a negative one is read as the first
        // sub-location.
        const int index = g_CurrentSubLocationNumber < 0 ? 0 : g_CurrentSubLocationNumber;
        if (index < static_cast<int>(subs.size()))
        {
            TSubLocation& sub = subs[static_cast<size_t>(index)];
            const TGame* played = nullptr;
            for (const TGame& game : sub.Games)
                if (game.n == gameNumber)
                    played = &game;
            bool done = false;
            for (const TGame& parent : sub.Games)
            {
                for (const TSubGameDesc& entry : parent.subgames)
                    if (entry.game == gameNumber)
                    {
                        // The parent is not changed directly; its object gets a record under the
                        // parent's number. A free-play game leaves no record. The search still
                        // stops at this entry, since done is set outside this test.
                        if (!entry.clk_object.empty() && !(played && played->free_play_game))
                        {
                            AddIteratedObjectForGame(parent.n, entry.clk_object, 0);
                            recordEntry(entry);
                        }
                        done = true;
                        break;
                    }
                if (done)
                    break;
            }
        }
    }
    else
    {
        for (auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        {
            if (field.m_OwnerGame != this)
                continue;
            // A copy of the list is walked, because changing a state can alter the field's own
            // list during the loop.
            const std::vector<CWorldObject*> objects = field.m_Objects;
            for (CWorldObject* object : objects)
                for (const TSubGameDesc& entry : m_SubGames)
                    if (entry.clk_object == object->GetType() && entry.game == gameNumber)
                    {
                        object->SetCurrentState(object->currentState + 1);
                        recordEntry(entry);
                    }
        }
    }

    TInventoryList& inventory = save->GetInventory(save->m_CurrentPlayer).m_Items;
    for (TSubLocation& sub : subs)
        for (TGame& game : sub.Games)
            for (TSubGameDesc& entry : game.subgames)
            {
                if (!entry.inventory_link)
                    continue;
                TInventoryItem* item = inventory.FindItem(entry.clk_object);
                if (!item)
                    continue;
                const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(entry.clk_object);
                const int index = item->value;
                // The item's value picks a state, and that state's mode_param decides its fate. A
                // non-zero number keeps the item and moves it on, for example from 2 to 3. Zero, a
                // missing description or a value outside the states removes it.
                if (desc && index >= 0 && index < static_cast<int>(desc->states.size()) &&
                    engParseInt<int>(desc->states[static_cast<size_t>(index)].mode_param.c_str()) != 0)
                {
                    ++item->value;
                    continue;
                }
                // The saved inventory and the panel hold the item separately, so it is taken out
                // of both. The panel may be absent, and then only the saved list changes.
                inventory.RemoveItem(entry.clk_object, true);
                if (CMultiElement* panel = FindInventoryPanel())
                    panel->RemoveElement(entry.clk_object);
            }
}

// Plays out the first unfinished plain entry that still has an object in the scene, then stops, so
// one call deals with one entry. The result is false on each path.
bool CFindObject::CheckFindList()
{
    for (const TFindEntry& entry : m_PlainFinds)
    {
        if (const auto found = m_FoundCounts.find(entry.name); found != m_FoundCounts.end() && found->second >= entry.count)
            continue;
        std::vector<CWorldObject*> objects = ObjectsOfType(this, entry.name);
        if (objects.empty())
            continue;
        CWorldObject* object = objects.front();
        int guard = 0;
        // Completing links, applying iterations and finishing moves can each remove the object, so
        // its registration is tested before its state is read. The guard ends the loop for an
        // object that does not get to its last state.
        while (g_WorldObjectRegistry.IsRegistered(object) && !OnLastState(object) && ++guard < kMaxIterationSteps)
        {
            CompleteLinkedObjects(object, this);
            if (!g_WorldObjectRegistry.IsRegistered(object))
                break;
            TestIterateObjects();
            FinishPendingMoves();
        }
        // An object that was removed on the way is not reported as found here.
        if (g_WorldObjectRegistry.IsRegistered(object))
            OnObjectFound(object, false, nullptr, true);
        break;
    }
    return false;
}
