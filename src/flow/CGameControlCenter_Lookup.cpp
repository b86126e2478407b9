/*
 * Answers questions about the loaded location and the player's progress in it: which description
 * belongs to a number, what stage a game has reached and whether objects are still pending.
 * Descriptions come from g_CurrentLocation and progress from the current profile's record of the
 * current sub-location, so g_CurrentSubLocationNumber must be right before a call that depends on
 * it. A failed search gives null, false or -1. Returned pointers lead into the shared location
 * data and must not outlive a change to it. Two methods also write to the record, advancing a
 * game's stage and storing a tutorial step.
 */
#include "flow/CGameControlCenter.h"
#include "flow/CGameControlCenter_internal.h"

#include "games/CBaseGame.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/TObjectField.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/THidingObjectDesc.h"
#include "data/TLocation.h"
#include "data/TSaveLocation.h"
#include "engine/EngineRef.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace
{
// The profile's record of the current sub-location (its raw number); null without either.
TSaveSubLocation* CurrentRecord()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber) : nullptr;
}
} // namespace

// Matches the sub-location's own number n, not its place in the list; FindSubGameDesc below takes
// the place instead, so the two must not be mixed up.
TSubLocation* CGameControlCenter::FindSubLocation(int number)
{
    for (TSubLocation& sub : g_CurrentLocation.Location)
    {
        if (sub.n == number)
            return &sub;
    }
    return nullptr;
}

TPlayerBlockDesc* CGameControlCenter::FindPlayerBlock(int player)
{
    for (TPlayerBlockDesc& block : g_CurrentLocation.Players_Desc_Blocks)
    {
        if (block.player_index == player)
            return &block;
    }
    return nullptr;
}

// The first match in list order wins. Both outputs are written on success alone, so on false the
// caller's values are as before.
bool CGameControlCenter::FindSceneEditorGame(int& subLocation, int& game)
{
    for (const TSubLocation& sub : g_CurrentLocation.Location)
        for (const TGame& entry : sub.Games)
            if (entry.game_type == kSceneEditorGameType)
            {
                subLocation = sub.n;
                game = entry.n;
                return true;
            }
    return false;
}

// Searches the current sub-location, so a game of another one gives null even though it is in the
// same location.
TGame* CGameControlCenter::FindGame(int game)
{
    TSubLocation* sub = FindSubLocation(g_CurrentSubLocationNumber);
    return sub ? sub->FindGame(game) : nullptr;
}

std::vector<TSubGameDesc>* CGameControlCenter::FindSubGames(int game)
{
    TGame* desc = FindGame(game);
    return desc ? &desc->subgames : nullptr;
}

TSubGameDesc* CGameControlCenter::FindSubGameDesc(int game, int subLocationPosition)
{
    // Refusing -1 keeps it from matching an entry whose game field holds -1. The range test must
    // precede the index below.
    if (game == -1 || subLocationPosition < 0 ||
        subLocationPosition >= static_cast<int>(g_CurrentLocation.Location.size()))
        return nullptr;
    for (TGame& desc : g_CurrentLocation.Location[static_cast<size_t>(subLocationPosition)].Games)
    {
        for (TSubGameDesc& entry : desc.subgames)
        {
            if (entry.game == game)
                return &entry;
        }
    }
    return nullptr;
}

int CGameControlCenter::GetGameState(int game)
{
    // With saving disabled, every game counts as being at stage 1, whatever the record says.
    if (g_SavingDisabled)
        return 1;
    // The free-play test takes sub-location -1 as 0; the stored stage is looked up raw.
    const int lookup = g_CurrentSubLocationNumber == -1 ? 0 : g_CurrentSubLocationNumber;
    if (const TSubLocation* sub = FindSubLocation(lookup))
    {
        const TGame* desc = sub->FindGame(game);
        if (desc && desc->free_play_game)
            return 1;
    }
    TSaveSubLocation* record = CurrentRecord();
    if (!record)
        return -1;
    // Uses find, not operator[], so asking about a game does not create a stage for it. -1 means
    // that no stage is stored.
    const auto it = record->m_GameStages.find(game);
    return it == record->m_GameStages.end() ? -1 : it->second;
}

void CGameControlCenter::AdvanceGameStage(int game)
{
    TSaveSubLocation* record = CurrentRecord();
    if (!record)
        return;
    // Raises a stage that is already stored; a game without one is not started here. The toolbar
    // is then set up again for the open mini window, because the new stage can change what
    // IsShowingMiniGameView answers.
    const auto it = record->m_GameStages.find(game);
    if (it == record->m_GameStages.end())
        return;
    ++it->second;
    if (CToolbarPanel* toolbar = CToolbarPanel::Find())
        toolbar->SetupForGame(g_AddlyGame);
}

bool CGameControlCenter::IsShowingMiniGameView(CBaseGame* game)
{
    if (!game)
        return false;
    // Stage 0 with a path_top and stage 2 with a path_inside are the views outside the mini-game.
    // A game with both paths therefore gives false, true, false at stages 0, 1 and 2. With neither
    // path, CanSkip decides.
    const TGame* desc = game->m_Desc;
    const bool hasInside = desc && !desc->path_inside.empty();
    const bool hasTop = desc && !desc->path_top.empty();
    const int stage = GetGameState(game->GetGameNumber());
    if (stage == 0 && hasTop)
        return false;
    if (stage == 2 && hasInside)
        return false;
    if (hasInside || hasTop)
        return true;
    return game->CanSkip();
}

void CGameControlCenter::SetTutorialStep(int step, int game)
{
    // The tutorial manager passes the game number of its script.
    TSaveSubLocation* record = CurrentRecord();
    if (record)
        record->m_TutorialSteps[game] = step;
}

bool CGameControlCenter::IsSubGameClickObject(CWorldObject* object)
{
    if (!object || !object->desc)
        return false;
    const std::vector<TSubGameDesc>* entries = FindSubGames(g_CurrentGameNumber);
    if (!entries)
        return false;
    // Type and state must match within the same entry: the right object in another state does not
    // count.
    for (const TSubGameDesc& entry : *entries)
    {
        if (entry.clk_object == object->desc->type && entry.state == object->currentState)
            return true;
    }
    return false;
}

bool CGameControlCenter::IsStatePending(const THidingObjectDesc& desc, int state)
{
    // Negative states are refused before the cast, which would turn -1 into a huge index and so
    // pick the last state. With three states, state 5 is read as index 2.
    if (desc.states.empty() || state < 0)
        return false;
    // A state past the end is the last one, as an object's current state is.
    const size_t index = std::min(static_cast<size_t>(state), desc.states.size() - 1);
    return !desc.states[index].mode.empty();
}

bool CGameControlCenter::HasPendingObjectInGameField(CBaseGame* game)
{
    if (!game)
        return false;
    const TObjectField* field = g_WorldObjectRegistry.GetGameField(game);
    if (!field)
        return false;
    // Judges the live objects by their current state; HasPendingObjectInLists does the same from
    // the scene lists and the save.
    for (CWorldObject* object : field->m_Objects)
    {
        if (object && object->desc && IsStatePending(*object->desc, object->currentState))
            return true;
    }
    return false;
}

int CGameControlCenter::EffectiveIteratedState(int listedState, const std::pair<int32_t, int32_t>& iterations)
{
    const int64_t addSteps = iterations.first;
    const int64_t setCount = iterations.second;
    // A positive set count replaces the listed state, and the steps are added in both cases.
    // Listed state 2 with {3, 0} gives 5, and with {3, 4} gives 7.
    const int64_t state = setCount > 0 ? addSteps + setCount : listedState + addSteps;
    // Counts from a save are outside input: keep the sum within int.
    return static_cast<int>(std::clamp<int64_t>(state, INT32_MIN, INT32_MAX));
}

bool CGameControlCenter::HasPendingObjectInLists(const THOScene& lists, int game)
{
    // Stays null without a profile or saved iterations for this game; the listed states then apply
    // unchanged.
    const std::map<std::string, std::pair<int32_t, int32_t>>* iterated = nullptr;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        const auto& all = profile->m_SaveLocation.m_IteratedObjects;
        const auto it = all.find(game);
        if (it != all.end())
            iterated = &it->second;
    }
    for (const TWorldField& field : lists.fields)
    {
        for (const THOObject& entry : field.objects)
        {
            // Entries name their object by text. A name without a description is skipped and
            // cannot make the game pending.
            const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(entry.name);
            if (!desc)
                continue;
            int state = entry.current_state;
            if (iterated)
            {
                const auto it = iterated->find(entry.name);
                if (it != iterated->end())
                    state = EffectiveIteratedState(entry.current_state, it->second);
            }
            if (IsStatePending(*desc, state))
                return true;
        }
    }
    return false;
}


