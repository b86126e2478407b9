// CFindObject: the hint search and its display. FindHintObject walks this game's field in
// phases (find list, actions by rank, swap pairs, sub-games, inventory items, drags, HUD items,
// mini windows, a game waiting in the inventory); UseHint shows the answer with the two hint
// particles, an arrow, the level map or the "no_hint_bbt" text. Objects that stand for HUD
// controls are owned by the search and freed once the particles have aimed. Links between
// games are walked with a set of the games under test, so cyclic links end the walk.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"

#include "games/hidden/FindObjectScenes.h"
#include "games/hidden/hints/CParticleHint.h"
#include "games/hidden/hints/HintText.h"
#include "games/GamePanels.h"
#include "hud/CTiegel.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "scenes/CSpriteWorldObject.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/WorldObjectNames.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "gui/IMovieGameLink.h"
#include "media/CParticleManager.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TLocation.h"
#include "data/TSubLocation.h"
#include "shell/CSceneCamera.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "gui/GuiIds.h"
#include "engine/engDesignToWindow.h"

#include <algorithm>
#include <climits>

// Number of the game in which the last path search found work, -1 when there is none or the hint
// lies in the game itself. It is static, so all instances share one value.
int CFindObject::s_HintGameNumber = -1;

namespace
{
// Rank of the best actions; lower is better, INT_MAX none.
constexpr int kNoRank = INT_MAX;

// Tests x only, with both edges included. At an offsetX of 200 the window reaches from 200 to 200
// + DESIGN_SCREEN_WIDTH.
bool IsInsideScrollWindow(const engVector& point)
{
    const float left = g_SceneCamera.offsetX;
    return point.x >= left && point.x <= left + DESIGN_SCREEN_WIDTH;
}

// An index past the end gives the last state: with 3 states, index 5 answers states[2]. No
// description, no states or a negative index gives null.
const TStateHidingObjDesc* StateAt(const THidingObjectDesc* desc, int index)
{
    if (!desc || desc->states.empty() || index < 0)
        return nullptr;
    return &desc->states[std::min<size_t>(static_cast<size_t>(index), desc->states.size() - 1)];
}

// The object is empty when its state sprite is "spt_f-empty" or nothing is loaded for it.
bool IsEmptyObject(CWorldObject* object)
{
    const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
    if (state && state->sprite == kEmptyStateSprite)
        return true;
    return object->GetCurrentSprite() == nullptr;
}

// Also true for an object without a current state, so callers may use GetCurrentStateDesc()
// without a null test once this has answered false.
bool IsHintSkipped(CWorldObject* object)
{
    const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
    return !state || state->no_hint || !object->enabled;
}

// The entry of g_CurrentLocation comes first; the separate g_CurrentSubLocation pointer answers
// only when no entry carries the current number, and may then be null.
TSubLocation* CurrentSubLocation()
{
    for (TSubLocation& sub : g_CurrentLocation.Location)
        if (sub.n == g_CurrentSubLocationNumber)
            return &sub;
    return g_CurrentSubLocation;
}

const TGame* FindGameDesc(int n)
{
    TSubLocation* sub = CurrentSubLocation();
    return sub ? sub->FindGame(n) : nullptr;
}

// The state index of an object record of a game that is not running: the record's state
// plus the iterations the profile holds for it.
int RecordStateIndex(int game, const THOObject& record)
{
    int state = record.current_state;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        const auto& iterated = profile->m_SaveLocation.m_IteratedObjects;
        // The saved entry is a pair. With second at least 1 the index is second + first and the
        // record's own state is ignored; otherwise first is added to that state. For current_state
        // 1, the pair (2, 0) gives 3 and the pair (2, 4) gives 6.
        if (const auto g = iterated.find(game); g != iterated.end())
            if (const auto r = g->second.find(record.name); r != g->second.end())
                state = r->second.second >= 1 ? r->second.second + r->second.first : r->second.first + record.current_state;
    }
    return state;
}

// An item of the current player's inventory, held in full, that the state accepts.
bool AcceptsHeldItem(const TStateHidingObjDesc* state, std::string* itemName)
{
    TInventoryList* inventory = CFindObject::PlayerInventory();
    if (!state || !inventory)
        return false;
    for (const TInventoryItem& item : inventory->items)
    {
        const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(item.name);
        if (!desc)
            desc = g_WorldObjectRegistry.FindDescByType(item.name);
        // An item without a description needs 0 parts. With inventory_max_parts 3, a count of 2 is
        // passed over and a count of 3 goes on to the item use test.
        const int parts = desc ? desc->inventory_max_parts : 0;
        if (item.count < parts || !state->FindItemUse(item.name))
            continue;
        if (itemName)
            *itemName = item.name;
        return true;
    }
    return false;
}

// The first object of the type in the game's field, in the state when one is given.
CWorldObject* FindDragTarget(CBaseGame* game, const TStateHidingObjDesc* state)
{
    if (!state || state->mode_param.empty())
        return nullptr;
    CWorldObject* target = g_WorldObjectRegistry.FindObjectByType(state->mode_param, game);
    if (!target)
        return nullptr;
    // Only the object the registry answers is examined: when it is in the wrong state, no other
    // object of the type is tried.
    if (!state->mode_param2.empty() && target->currentState != CFindObject::ParamInt(state->mode_param2))
        return nullptr;
    return target;
}

// The centre of a control in design coordinates.
engVector ControlCentre(CBaseGui* control)
{
    // The difference is the offset of the centre from the control's own position; it is added to
    // the position that GetPosition(true) gives.
    return control->GetPosition(true) + (control->GetCenter() - control->GetPos());
}

// The HUD's clickable controls by name: kinds 11 (visible and enabled) and 12 (visible).
void CollectHudItems(std::map<std::string, CBaseGui*>& out)
{
    CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY];
    if (!screen)
        return;
    for (CBaseGui* control : screen->controls)
    {
        if (!control || control->name.empty())
            continue;
        // When two matching controls share a name, the later one replaces the earlier one in the
        // map.
        if ((control->type == 11 && control->IsVisible() && control->IsEnabled()) ||
            (control->type == 12 && control->IsVisible()))
            out[control->name] = control;
    }
}
} // namespace

// The new object belongs to m_HintStandIns and lives until the next FreeHintStandIns. Callers may
// hand it on as a hint value but must not delete it or keep it longer.
CWorldObject* CFindObject::MakeHintStandIn(const engVector& position, int state)
{
    auto* object = new CSpriteWorldObject();
    object->SetPos(position.x, position.y);
    object->currentState = state;
    m_HintStandIns.push_back(object);
    return object;
}

void CFindObject::FreeHintStandIns()
{
    for (CWorldObject* object : m_HintStandIns)
    {
        if (m_HintValue == object)
            m_HintValue = nullptr;
        if (m_HintedObject == object)
            m_HintedObject = nullptr;
        if (m_SceneHint && m_SceneHint->m_TargetObject == object)
            m_SceneHint->m_TargetObject = nullptr;
        if (m_InventoryHint && m_InventoryHint->m_TargetObject == object)
            m_InventoryHint->m_TargetObject = nullptr;
        delete object;
    }
    m_HintStandIns.clear();
}

CWorldObject* CFindObject::FindHintObject(CWorldObject** second, int game, bool* waitingGame)
{
    CWorldObject* ignoredSecond = nullptr;
    // A local takes the place of a null second, so the phases can write the partner without
    // testing the pointer.
    if (!second)
        second = &ignoredSecond;
    *second = nullptr;
    if (waitingGame)
        *waitingGame = false;
    TObjectField* field = g_WorldObjectRegistry.GetGameField(this);
    if (!field)
        return nullptr;
    const int own = GetGameNumber();
    // The examined number matters to phases 5, 9 and 10 only; the others look at the objects of
    // this game whatever number is passed.
    const int examined = game == -1 ? own : game;
    // The stand-ins of the last search are done with once a new search starts.
    if (m_HintGamesInTest.empty())
        FreeHintStandIns();
    // This game's own StartGame objects ask this search again; a nested ask finds nothing.
    if (!m_HintGamesInTest.insert(own).second)
        return nullptr;
    // The destructor takes the number out again on whichever path the search returns. If it stayed
    // in the set, each later search of this game would answer null.
    struct TGuard
    {
        std::set<int>& set;
        int game;
        ~TGuard() { set.erase(game); }
    } guard{m_HintGamesInTest, own};

    // Set by the first invisible candidate for which a revealer is found and kept from then on. It
    // is answered only in phase 11, so a visible candidate of an earlier phase wins over it.
    CWorldObject* fallback = nullptr;
    // True when the candidate can be hinted now; an invisible one offers its revealer.
    auto take = [&](CWorldObject* candidate) {
        if (candidate->IsVisible())
            return true;
        // The swap list is asked first, the visibility list only when that gives nothing. If both
        // fail, the next invisible candidate gets its chance.
        if (!fallback)
        {
            fallback = FindRevealerBySwapList(candidate);
            if (!fallback)
                fallback = FindRevealerByVisibilityList(candidate);
        }
        return false;
    };
    // The objects of every field of this game, field by field: a game on two pictures (the
    // differences) has work in the second when the first is done.
    std::vector<CWorldObject*> objects;
    for (const auto& [id, owned] : g_WorldObjectRegistry.m_Fields)
        if (owned.m_OwnerGame == this)
            objects.insert(objects.end(), owned.m_Objects.begin(), owned.m_Objects.end());

    // 1. The find list.
    for (CWorldObject* object : objects)
    {
        if (IsHintSkipped(object) || !object->GetDesc() || !IsInListBox(object->GetDesc()))
            continue;
        const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
        const bool empty = IsEmptyObject(object);
        // The halves are hinted only together. With fewer than two of them, or with one of the
        // first two empty, the loop goes on to the next object and does not offer this half alone.
        if (object->receiverMutex > 0 && !empty)
        {
            std::vector<CWorldObject*> halves;
            CollectObjectsWithCombiMutex(halves, object->receiverMutex);
            if (halves.size() >= 2 && !IsEmptyObject(halves[0]) && !IsEmptyObject(halves[1]) && take(halves[0]))
            {
                *second = halves[1];
                return halves[0];
            }
            continue;
        }
        if (!state->linked_objects.empty())
        {
            CWorldObject* first = nullptr;
            CWorldObject* other = nullptr;
            std::string missing;
            if (ChooseHintTargetFromList(state->linked_objects, &first, &other, &missing) && first && take(first))
            {
                // A partner marked no_hint is dropped, while the first object is still hinted.
                if (other && other->GetCurrentStateDesc() && other->GetCurrentStateDesc()->no_hint)
                    other = nullptr;
                *second = other;
                // UseHint flies the inventory particle to the element of this name when there is
                // no partner.
                if (!missing.empty())
                    m_LastStateName = missing;
                return first;
            }
            continue;
        }
        if (!empty && take(object))
            return object;
    }

    // 3. Swap pairs: two objects of one type in SwapSpriteStates "1" showing the same side.
    for (const bool firstSide : {true, false})
        for (CWorldObject* a : objects)
        {
            // The outer loop makes two passes, first for objects with firstSpriteShown true, then
            // for those with false. The phase stands before the ranked actions although it is
            // numbered 3, so a matching pair wins even over an action of rank 1.
            if (IsHintSkipped(a) || a->GetCurrentMode() != ACTION_SWAP_SPRITE_STATES || a->GetModeParam2() != "1" ||
                a->firstSpriteShown != firstSide)
                continue;
            for (CWorldObject* b : objects)
            {
                if (b == a || IsHintSkipped(b) || b->GetType() != a->GetType() ||
                    b->GetCurrentMode() != ACTION_SWAP_SPRITE_STATES || b->GetModeParam2() != "1" ||
                    b->firstSpriteShown != firstSide)
                    continue;
                if (take(a))
                {
                    *second = b;
                    return a;
                }
            }
        }

    // 2 and 4. The best action; equal ranks keep the field's order.
    const bool hasTiegel = CTiegel::ProfileHasTiegel();
    // A case that breaks instead of returning goes on to the two general tests at the end. An
    // ACTION_ACTION_GUI state whose mode_param3 is not "CLICK", for example, still gets rank 9
    // when its hint flag is set.
    auto rankOf = [&](CWorldObject* object) {
        const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
        switch (object->GetCurrentMode())
        {
        case ACTION_PERS_DIALOG:
            return 1;
        case ACTION_TO_INVENTORY:
            return 2;
        case ACTION_CLICK:
            return 3;
        case ACTION_FLY_TO_OBJECT:
            return 4;
        case ACTION_ADD_TO_NOTEPAD:
            return 5;
        case ACTION_FLY_TO_INVENTORY:
            return 7;
        case ACTION_WAIT_TIME_WITH_HINT:
            return 9;
        case ACTION_START_GAME_STATE:
            // The question may lead back to this game. The set m_HintGamesInTest then makes the
            // nested search answer null, which ends the recursion.
            if (!state->mode_param.empty() && HasActionForGame(ParamInt(state->mode_param)))
                return 10;
            break;
        case ACTION_ACTION_GUI:
            if (state->mode_param3 == "CLICK")
                return 10;
            break;
        case ACTION_SWAP_SPRITE_STATES_AUTO:
            if (!state->mode_param4.empty())
                return 10;
            break;
        case ACTION_ACTIVE_DRAG:
            // Only games of type 1000 rank a drag with a ready target at 7. Elsewhere drags are
            // left to phase 7, unless the tiegel or hint test below gives them a rank.
            if (m_Desc && m_Desc->game_type == 1000 && FindDragTarget(this, state))
                return 7;
            break;
        default:
            break;
        }
        if (state->iterate_tiegel && hasTiegel)
            return 8;
        if (state->hint)
            return 9;
        return kNoRank;
    };
    CWorldObject* best = nullptr;
    int bestRank = kNoRank;
    for (CWorldObject* object : objects)
    {
        if (IsHintSkipped(object))
            continue;
        const int rank = rankOf(object);
        // The rank is compared before take is asked, so only an object that would improve the
        // answer can set the fallback. As bestRank starts at kNoRank, the strict comparison also
        // shuts out objects without a rank.
        if (rank < bestRank && take(object))
        {
            best = object;
            bestRank = rank;
        }
    }
    if (best)
    {
        // For notepad and tiegel actions UseHint then aims the inventory particle at the tiegel
        // button, provided there is neither a partner nor an item name.
        if (bestRank == 5 || bestRank == 8)
            m_HintFlag = true;
        // Rank 7 covers flights to the inventory and the ranked drags. Both name their partner by
        // type in mode_param; an empty one means no partner.
        if (bestRank == 7)
        {
            const TStateHidingObjDesc* state = best->GetCurrentStateDesc();
            *second = state->mode_param.empty() ? nullptr : g_WorldObjectRegistry.FindObjectByType(state->mode_param, this);
        }
        return best;
    }

    // 5. Sub-games of the examined game.
    const TGame* examinedDesc = examined == own ? m_Desc : FindGameDesc(examined);
    if (examinedDesc)
        for (const TSubGameDesc& entry : examinedDesc->subgames)
        {
            int target = entry.game;
            const TGame* targetDesc = FindGameDesc(target);
            // An entry that leads to a location is judged by the location's default game while
            // that game is below stage 3. A game without a recorded stage gives -1 and so counts
            // as below 3 too.
            if (targetDesc && targetDesc->Location && targetDesc->starting_default_game_n != -1 &&
                RecordedGameStage(targetDesc->starting_default_game_n) < 3)
            {
                target = targetDesc->starting_default_game_n;
                targetDesc = FindGameDesc(target);
            }
            // Locations are not hinted in this phase; FindPathToWork looks at them later.
            if (!targetDesc || targetDesc->Location)
                continue;
            const int type = targetDesc->game_type;
            // Games marked sub_game and the listed types count as playable at once. Only type 0
            // has to show work in its scene or further down its links.
            const bool playable = targetDesc->sub_game || type == 3 || type == 4 || type == 6 || type == 8 ||
                                  type == 2000 || (type == 0 && GameHasHintableWork(target));
            if (!playable)
                continue;
            // The object must match the entry's state as well as its type, because the entry holds
            // only for a click in that state.
            for (CWorldObject* object : objects)
                if (!IsHintSkipped(object) && object->currentState == entry.state &&
                    object->GetType() == entry.clk_object && take(object))
                    return object;
        }

    // 6. Inventory items held in full that an object accepts.
    if (TInventoryList* inventory = PlayerInventory())
        for (const TInventoryItem& item : inventory->items)
        {
            const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(item.name);
            if (!desc)
                desc = g_WorldObjectRegistry.FindDescByType(item.name);
            // An item without a description passes as held in full.
            if (desc && item.count < desc->inventory_max_parts)
                continue;
            for (CWorldObject* object : objects)
                if (!IsHintSkipped(object) && object->FindItemUse(item.name) && take(object))
                {
                    // Lets UseHint point at the item in the inventory while the scene particle
                    // flies to the object that accepts it.
                    m_LastStateName = item.name;
                    return object;
                }
        }

    // 7. Drags whose target is there and ready.
    for (CWorldObject* object : objects)
    {
        if (IsHintSkipped(object) || object->GetCurrentMode() != ACTION_ACTIVE_DRAG)
            continue;
        // FindDragTarget answers null unless the target exists and is in the wanted state, so a
        // drag that cannot be finished yet is not hinted.
        if (CWorldObject* target = FindDragTarget(this, object->GetCurrentStateDesc()); target && take(object))
        {
            *second = target;
            return object;
        }
    }

    // 8. Objects that advance a HUD control; the control is stood in for by a sprite object.
    std::map<std::string, CBaseGui*> hudItems;
    CollectHudItems(hudItems);
    for (CWorldObject* object : objects)
    {
        if (IsHintSkipped(object))
            continue;
        const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
        const auto item = hudItems.find(state->iterate_gui_item);
        // The end iterator is caught here, before item->second is read below.
        if (state->iterate_gui_item.empty() || item == hudItems.end())
            continue;
        // A skin of -1 accepts any look of the control; another value must equal its current skin.
        if (state->iterate_gui_item_skin != -1 && state->iterate_gui_item_skin != item->second->GetCurrentSkin())
            continue;
        if (take(object))
        {
            *second = MakeHintStandIn(ControlCentre(item->second), 0);
            return object;
        }
    }

    // 9. Games in mini windows with work left.
    if (examinedDesc)
        for (const TSubGameDesc& entry : examinedDesc->subgames)
        {
            if (!entry.mini_window)
                continue;
            const TGame* windowGame = FindGameDesc(entry.game);
            if (!windowGame)
            {
                EngineLog("hint: sub-game %d of game %d is missing", entry.game, examined);
                continue;
            }
            const int stage = RecordedGameStage(entry.game);
            // Stage 1 is enough without a look at the scene, except for types 29 and 18. Those
            // two, and games at other stages, have to show work through GameHasHintableWork.
            bool candidateGame = windowGame->game_type != 29 && windowGame->game_type != 18 && stage == 1;
            if (!candidateGame)
                candidateGame = GameHasHintableWork(entry.game);
            if (!candidateGame)
                continue;
            for (CWorldObject* object : objects)
                if (!IsHintSkipped(object) && object->currentState == entry.state &&
                    object->GetType() == entry.clk_object && take(object))
                    return object;
        }

    // 10. A playable game waiting in the inventory panel.
    if (examinedDesc && RecordedGameStage(examined) == 1 && examinedDesc->game_type != 29 &&
        examinedDesc->game_type != 18 && !examinedDesc->path_top.empty())
        if (CMultiElement* row = FindInventoryPanel())
            for (int i = 0; i < row->GetElementCount(); ++i)
            {
                const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(row->GetElementName(i));
                if (desc && desc->start_game == examined)
                {
                    // The waiting element is no world object, so the answer travels in the flag
                    // beside a null result. This return also comes before the fallback, which is
                    // therefore not used when the game waits in the inventory.
                    if (waitingGame)
                        *waitingGame = true;
                    return nullptr;
                }
            }

    // 11. The object that reveals a hidden candidate.
    *second = nullptr;
    return fallback;
}

bool CFindObject::HasActionForGame(int game)
{
    const bool outermost = m_HintGamesInTest.empty();
    bool found = false;
    if (game == GetGameNumber())
    {
        bool waiting = false;
        found = FindHintObject(nullptr, -1, &waiting) != nullptr || waiting;
    }
    else
    {
        // Put back afterwards, so that a mere question about another game leaves the recorded path
        // answer unchanged.
        const int saved = s_HintGameNumber;
        found = GameHasHintableWork(game);
        s_HintGameNumber = saved;
    }
    if (outermost)
        FreeHintStandIns();
    return found;
}

// Judges a game that need not be running: first by its type, then by its objects in their saved
// states, then by the mini windows and locations it leads to. False also answers an unknown game
// and one that is already under test further up the chain.
bool CFindObject::GameHasHintableWork(int game)
{
    const TGame* desc = FindGameDesc(game);
    if (!desc)
        return false;
    // Types 10 to 554, both included, count as having work without a look at their scene.
    if (desc->game_type >= 10 && desc->game_type <= 554)
        return true;
    // If game 5 leads to 7 and 7 leads back to 5, the second visit to 5 answers false here, and
    // the test of 7 goes on with its other entries.
    if (!m_HintGamesInTest.insert(game).second)
    {
        EngineLog("hint: the games link back to game %d; that link is not followed", game);
        return false;
    }
    // Only games on the chain now being walked are in the set. Once a test ends its number leaves,
    // so another branch may test the same game again.
    struct TGuard
    {
        std::set<int>& set;
        int game;
        ~TGuard() { set.erase(game); }
    } guard{m_HintGamesInTest, game};

    std::vector<TWorldField> fields;
    // A scene that cannot be loaded settles nothing: the sub-games below are still examined.
    if (LoadLocationGameScene(game, &fields))
    {
        const bool hasTiegel = CTiegel::ProfileHasTiegel();
        std::map<std::string, CBaseGui*> hudItems;
        CollectHudItems(hudItems);
        for (const TWorldField& field : fields)
            for (const THOObject& record : field.objects)
            {
                const THidingObjectDesc* objectDesc = g_WorldObjectRegistry.FindDescByName(record.name);
                if (!objectDesc)
                {
                    EngineLog("hint: game %d names the missing object %s", game, record.name.c_str());
                    continue;
                }
                // These objects need not exist as world objects, so the state comes from the
                // record and the profile instead of GetCurrentStateDesc().
                const TStateHidingObjDesc* state = StateAt(objectDesc, RecordStateIndex(game, record));
                if (!state || state->no_hint || record.disable)
                    continue;
                // One object with something to do is enough. The name of an accepted item is not
                // needed, hence the null.
                if (IsHintableState(state) || state->hint || (state->iterate_tiegel && hasTiegel) ||
                    AcceptsHeldItem(state, nullptr) ||
                    (!state->iterate_gui_item.empty() && hudItems.count(state->iterate_gui_item)))
                    return true;
            }
    }
    for (const TSubGameDesc& entry : desc->subgames)
    {
        const TGame* sub = FindGameDesc(entry.game);
        // An entry that names the game itself is passed over here, without the log line that a
        // longer cycle leaves.
        if (!sub || entry.game == game)
            continue;
        // A sub-game that is neither a mini window nor a location is not entered, whatever work it
        // may hold.
        if ((entry.mini_window || sub->Location) && GameHasHintableWork(entry.game))
            return true;
    }
    return false;
}

// Searches level by level: the whole frontier is tested before any game behind it. With frontier
// {3, 8}, where only 8 has work, the answer is 8 even if 3 leads on to a game with work. Within a
// level the lowest number wins, as the set is ordered. The answer is -1 when nothing is found.
int CFindObject::FindLocationWithWork(std::set<int> frontier, std::set<int>& visited)
{
    const int own = GetGameNumber();
    while (!frontier.empty())
    {
        for (const int game : frontier)
            if (game != own && !visited.count(game) && GameHasHintableWork(game))
                return game;
        std::set<int> next;
        for (const int game : frontier)
        {
            // Each game is expanded once. Expanded games stay out of the next frontier, so links
            // in a circle run dry and the loop ends.
            if (!visited.insert(game).second)
                continue;
            std::set<int> reachable;
            CollectReachableLocationSubGames(game, &reachable);
            for (const int n : reachable)
                if (!visited.count(n))
                    next.insert(n);
        }
        frontier = std::move(next);
    }
    return -1;
}

// Finds the object to click on the way to work in another location. Entries leading straight to
// such a location come first; otherwise a wider search picks the location, and the links are
// followed to find which entry of this game leads there. The number of the game found is left in
// s_HintGameNumber for UseHint.
CWorldObject* CFindObject::FindPathToWork(bool* arrowAllowed)
{
    (void)arrowAllowed;
    const int own = GetGameNumber();
    for (const TSubGameDesc& entry : m_SubGames)
    {
        const TGame* target = FindGameDesc(entry.game);
        if (!target || !target->Location || entry.game == own)
            continue;
        CWorldObject* object = g_WorldObjectRegistry.FindObjectByType(entry.clk_object, this);
        // The object and its state are tested first, because GameHasHintableWork may have to load
        // a scene and walk further games.
        if (object && object->currentState == entry.state && GameHasHintableWork(entry.game))
        {
            s_HintGameNumber = entry.game;
            return object;
        }
    }
    std::set<int> frontier;
    CollectReachableLocationSubGames(own, &frontier);
    std::set<int> visited{own};
    const int answer = FindLocationWithWork(frontier, visited);
    // Recorded even when it is -1. It also stays when no entry below can be clicked now and the
    // method answers null.
    s_HintGameNumber = answer;
    if (answer == -1)
        return nullptr;
    // The sub-game graph of the current sub-location.
    std::map<int, std::vector<int>> graph;
    // The graph takes in the links to ordinary sub-games too, not only those to locations, so a
    // way may pass through them.
    if (TSubLocation* sub = CurrentSubLocation())
        for (const TGame& game : sub->Games)
            for (const TSubGameDesc& entry : game.subgames)
                graph[game.n].push_back(entry.game);
    for (const TSubGameDesc& entry : m_SubGames)
    {
        CWorldObject* object = g_WorldObjectRegistry.FindObjectByType(entry.clk_object, this);
        if (!object || object->currentState != entry.state)
            continue;
        // Rebuilt for each entry, with this game already on the path, so that one walk does not
        // influence the next.
        std::vector<int> path{own};
        if (IsGameGraphReachable(entry.game, answer, path, graph))
            return object;
    }
    return nullptr;
}

namespace
{
// The controller's recharge timer starts again.
void StartHintRecharge()
{
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // A recharge time of 30 and a first charge time of 5 give 35; without a profile only the 5
    // count.
    g_HintChargeTimer = (profile ? profile->m_Settings.hint_recharge_time : 0.0f) + g_GameParams.first_hint_charge_time;
}

// The centre of "ButtonHint" on the screen; (-1, -1) without it.
engVector HintButtonCentre()
{
    CBaseGui* menu = GuiGameLink().FindGameGui("right_menu");
    CBaseGui* button = menu ? menu->FindChild("ButtonHint") : nullptr;
    // The lookup by name alone serves when the menu is missing or does not hold the button.
    if (!button)
        button = GuiGameLink().FindGameGui("ButtonHint");
    return button ? ControlCentre(button) : engVector(-1.0f, -1.0f);
}

bool IsXoGame(const TGame* desc)
{
    return desc && (desc->game_type == 43 || desc->game_type == 157);
}
} // namespace

void CFindObject::UseHint()
{
    for (CParticleHint* hint : {m_SceneHint, m_InventoryHint})
        if (hint)
        {
            hint->SetMode(0);
            hint->SetUserFlag(false);
        }
    // Set before the outcome is known. The branches that call for a scene arrow and the one that
    // shows the text set it back to false.
    g_HintSpent = true;
    for (int emitter : m_HintEmitters)
        g_ParticleManager.StopEmitter(emitter, true);
    m_HintedObject = nullptr;
    m_HintValue = nullptr;
    // Needed here although a new search frees them as well, because a complete game returns before
    // searching.
    FreeHintStandIns();
    if (IsComplete())
        return;

    m_HintState = 1;
    m_HintParticlesHidden = false;
    // Holds for the length of this call only: the two early returns below and the normal end each
    // reset it.
    m_HintScanSubgames = true;
    m_LastStateName.clear();
    m_HintFlyAllowed = true;
    m_HintFlag = false;
    bool waiting = false;
    m_HintedObject = FindHintObject(&m_HintValue, -1, &waiting);
    // The answer lies in this game, so no number of another game may remain from an earlier hint.
    if (m_HintedObject)
        s_HintGameNumber = -1;

    CToolbarPanel* toolbar = CToolbarPanel::Find();
    CMultiElement* row = FindInventoryPanel();
    // Shows the inventory instead of the find list and slides it open.
    auto openInventory = [&]() {
        if (!toolbar)
            return;
        CBaseGui* inventory = toolbar->GetPanel(CToolbarPanel::PanelInventory);
        if (inventory && !inventory->IsVisible())
        {
            CBaseGui* list = toolbar->GetPanel(CToolbarPanel::PanelFindList);
            // Remembers that the find list was showing and had to give way to the inventory.
            if (list && list->IsVisible())
                m_ToolbarSwitched = 1;
            toolbar->SetPanelVisible(CToolbarPanel::PanelInventory, true, true);
            toolbar->SetPanelVisible(CToolbarPanel::PanelFindList, false, true);
            if (CCheckBox* button = GetToolbarInventoryButton())
                button->SetChecked(true);
        }
        toolbar->OpenPanel(CToolbarPanel::PanelInventory, false);
    };
    const engVector start = HintButtonCentre();
    // The inventory particle flies to the element; false when it is not on the screen.
    auto aimAtElement = [&](const std::string& name, const engVector* from) {
        if (!row || !m_InventoryHint)
            return false;
        const engVector at = row->LocateElement(name, true);
        // A negative coordinate means that the element has no place on the screen. The particle is
        // then left as it is and the inventory stays as it was.
        if (at.x < 0.0f || at.y < 0.0f)
            return false;
        engVector scenePoint;
        // Brings the element's screen point into scene coordinates, so that the scroll of the
        // camera is taken into account.
        g_SceneCamera.ScreenToScene(scenePoint, at);
        m_InventoryHint->FlyTo(scenePoint, from);
        m_InventoryHint->SetMode(1);
        m_InventoryHint->SetUserFlag(true);
        openInventory();
        return true;
    };

    bool pathCase = false;
    bool arrowAllowed = true;
    if (!m_HintedObject)
    {
        std::string item;
        if (waiting && row)
        {
            // The game waits as an element of the inventory: that element is the answer.
            for (int i = 0; i < row->GetElementCount() && m_LastStateName.empty(); ++i)
            {
                // Only the name is stored, which also ends the loop at the first match. The aiming
                // step further down flies to it.
                const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(row->GetElementName(i));
                if (desc && desc->start_game == GetGameNumber())
                    m_LastStateName = row->GetElementName(i);
            }
        }
        else if (row && FindInventoryItemWithPlayableGame(&item))
        {
            m_LastStateName = item;
            // The item is a whole answer by itself, so the method ends without looking for a path
            // or showing the no-hint text.
            aimAtElement(item, &start);
            s_HintGameNumber = -1;
            m_HintScanSubgames = false;
            FreeHintStandIns();
            return;
        }
        else if (!m_IsSubGame)
        {
            // A pair of items that can be combined comes before any path to another game: the
            // inventory is then merely opened in the branch below.
            if (m_HintValue || !FindCombinableInventoryPair())
            {
                bool inWindow = false;
                if (m_Desc)
                    for (const TGame& game : CurrentSubLocation() ? CurrentSubLocation()->Games : std::vector<TGame>())
                        for (const TSubGameDesc& entry : game.subgames)
                            inWindow = inWindow || (entry.mini_window && entry.game == m_Desc->n);
                // A path is looked for only from the main game, and only when no game of the
                // sub-location lists this one as a mini window. Otherwise m_HintedObject stays
                // null.
                if (this == g_MainGame && !inWindow)
                    m_HintedObject = FindPathToWork(&arrowAllowed);
                // Tells whether the work is one step away. If this game lists 4 and 6, work in 6
                // is shown by an arrow, while work in 9 behind 6 opens the level map when there is
                // one.
                const bool ownEntry = std::any_of(m_SubGames.begin(), m_SubGames.end(),
                                                  [](const TSubGameDesc& entry) { return entry.game == s_HintGameNumber; });
                CXDialog* map = dynamic_cast<CXDialog*>(GuiGameLink().FindGameGui("map_levels_dialog"));
                if (!ownEntry && m_HintedObject && map)
                {
                    CloseHintText(1);
                    MovieGameLink().HideAllNotifications();
                    // The dialog gets the number before the static is reset, and before it opens.
                    map->SetParam("hint_game", std::to_string(s_HintGameNumber).c_str());
                    s_HintGameNumber = -1;
                    map->OpenDialog();
                    m_HintScanSubgames = false;
                    FreeHintStandIns();
                    return;
                }
                pathCase = true;
            }
            else if (toolbar)
            {
                toolbar->OpenPanel(CToolbarPanel::PanelInventory, false);
                toolbar->SetPanelVisible(CToolbarPanel::PanelInventory, true, true);
            }
        }
    }

    if (pathCase)
    {
        if (m_HintedObject)
        {
            const TStateHidingObjDesc* state = m_HintedObject->GetCurrentStateDesc();
            // A scene arrow is used only when the object lies within the visible part of the
            // scrolled scene.
            if (state && IsInsideScrollWindow(m_HintedObject->GetPos()) && arrowAllowed)
            {
                // Makes the aiming step below pass, so the arrow alone shows the hint.
                m_HintParticlesHidden = true;
                g_HintSpent = false;
                m_HintTime = g_GameParams.life_time_hint_arrow;
                AddHintArrow(state->arrow_hint_pos, state->arrow_hint_rot, true, &state->arrow_hint_particle_offset);
            }
            else
            {
                ShowOnlyCursorArrow();
                // Keeps the particles from flying to an object outside the view. m_HintedObject
                // stays set, so the no-hint text does not appear either.
                m_HintFlyAllowed = false;
            }
            StartHintRecharge();
        }
        else if (g_MiniWindowOpen)
        {
            m_HintParticlesHidden = true;
            g_HintSpent = false;
            // Nothing is left to hint while a mini window is open, so the arrow takes the exit
            // position and angle of the game in g_AddlyGame.
            if (g_AddlyGame && g_AddlyGame->m_Desc)
                AddHintArrow(g_AddlyGame->m_Desc->exit_pos, g_AddlyGame->m_Desc->exit_pos_angle, true, nullptr);
            StartHintRecharge();
        }
    }

    // Records whether a particle got a target. The text appears only when none did and there is no
    // hinted object.
    bool aimed = false;
    if (!m_HintParticlesHidden)
    {
        if (m_HintedObject && m_HintFlyAllowed && m_SceneHint)
        {
            m_SceneHint->SetTarget(m_HintedObject, &start);
            m_SceneHint->SetMode(1);
            aimed = true;
        }
        // A partner takes the inventory particle for itself, so an item name in m_LastStateName is
        // not shown beside it.
        if (m_HintValue && m_HintFlyAllowed && m_InventoryHint)
        {
            m_InventoryHint->SetTarget(m_HintValue, &start);
            m_InventoryHint->SetMode(1);
            aimed = true;
        }
        else if (!IsXoGame(m_Desc) || !m_HintedObject)
        {
            if (!m_LastStateName.empty())
                aimed = aimAtElement(m_LastStateName, &start) || aimed;
            else if (m_HintFlag && CTiegel::Instance() && m_InventoryHint)
            {
                engVector at = CTiegel::Instance()->GetButtonCentre();
                // Parameters of the button shift the aim: a centre of (100, 50) with deltas 10 and
                // -5 gives (110, 45).
                if (CBaseGui* button = CTiegel::Instance()->GetButton())
                    at = at + engVector(ParamFloat(button->GetParam("hint_delta_x")), ParamFloat(button->GetParam("hint_delta_y")));
                engVector scenePoint;
                g_SceneCamera.ScreenToScene(scenePoint, at);
                m_InventoryHint->FlyTo(scenePoint, &start);
                m_InventoryHint->SetMode(1);
                aimed = true;
            }
        }
        else
        {
            // Reached by the two types of IsXoGame with a hinted object and no partner. A name the
            // search left wins over the object's own cast element.
            const std::string element = m_LastStateName.empty() ? m_HintedObject->GetInventoryCastObj() : m_LastStateName;
            aimed = aimAtElement(element, &start) || aimed;
        }
        if (!m_HintedObject && !aimed)
        {
            ShowHintText("no_hint_bbt");
            g_HintSpent = false;
            // No particle is under way, so the per-frame update has nothing to wait for.
            m_HintState = 0;
        }
    }
    // The particles have aimed: the objects that stood for HUD controls are no longer needed.
    FreeHintStandIns();
    m_HintScanSubgames = false;
}

// Ends the hint at a left press outside the hint button; otherwise it advances the particles until
// both are done. It acts only in hint state 1, which UseHint sets.
void CFindObject::UpdateHintParticles(float dt)
{
    bool pressed = false;
    {
        EngineRef engine;
        pressed = engine && engine->Input_WasKeyPressed(VK_LBUTTON);
    }
    if (pressed && m_HintState == 1)
    {
        CBaseGui* menu = GuiGameLink().FindGameGui("right_menu");
        CBaseGui* button = menu ? menu->FindChild("ButtonHint") : nullptr;
        float x = 0.0f;
        float y = 0.0f;
        GetDesignMouse(&x, &y);
        // A press on the hint button does not fade the hint here. If the button is not found in
        // the menu, no press does.
        if (button && !button->HitTestRect(x, y))
        {
            FadeOutHints(0.0f);
            RestoreFindListView();
        }
    }
    if (m_HintState != 1)
        return;
    for (CParticleHint* hint : {m_SceneHint, m_InventoryHint})
        if (hint)
            hint->Update(dt);
    // A missing particle counts as finished. With an arrow as the answer both are at mode 0, so
    // the state falls back to 0 at the next update.
    if ((!m_SceneHint || m_SceneHint->GetMode() == 0) && (!m_InventoryHint || m_InventoryHint->GetMode() == 0))
        m_HintState = 0;
}

// Draws nothing while an arrow stands for the hint, and otherwise just the particles whose mode is
// not 0.
void CFindObject::RenderHintParticles()
{
    if (m_HintParticlesHidden)
        return;
    for (CParticleHint* hint : {m_SceneHint, m_InventoryHint})
        if (hint && hint->GetMode() != 0)
            hint->Render();
}
