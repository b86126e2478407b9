// CBaseGame: the lookups over the game's sub-game links and the small queries the controller,
// the toolbar and the hidden-object game ask of a game.
#include "games/CBaseGame.h"

#include "games/IGameFlowLink.h"
#include "games/hidden/CFindObject.h"

#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/SceneGlobals.h"
#include "scenes/TObjectField.h"
#include "scenes/WorldObjectNames.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TLocation.h"
#include "data/TSaveLocation.h"
#include "data/TSaveSubLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubLocation.h"
#include "engine/EngineRef.h"

#include <set>

namespace
{
// Passes of AutoPlayObjects before it gives up on objects that keep changing.
constexpr int kMaxAutoPlayPasses = 64;

// The result is a reference into the object's description, or to one static empty string when
// there is no object or description, so callers can hold it without a copy.
const std::string& TypeOf(CWorldObject* object)
{
    static const std::string none;
    THidingObjectDesc* desc = object ? object->GetDesc() : nullptr;
    return desc ? desc->type : none;
}
} // namespace

// Matches by window category alone, whatever the object's type or state, and the first entry that
// fits wins. The block handed back points into m_SubGames, so it holds only while that list is
// unchanged; without a match it is left untouched.
int CBaseGame::FindSubGameByCategory(CWorldObject* object, TSubGameBlock** block)
{
    if (g_SavingDisabled || !object)
        return -1;
    for (TSubGameDesc& entry : m_SubGames)
    {
        if (entry.sub_game_block.category_mutex == object->windowCategory)
        {
            if (block)
                *block = &entry.sub_game_block;
            return entry.game;
        }
    }
    return -1;
}

// Needs both the object's type and its current state to match an entry, so the same object can
// lead to different games as its state changes. It also updates the object's linked flag, so it is
// more than a query.
int CBaseGame::FindSubGameForObject(CWorldObject* object, TSubGameBlock** block, TSubGameDesc** desc)
{
    if (!object)
        return -1;
    const std::string& type = TypeOf(object);
    // Notes whether the game this one returns to lists the object in the same state; that matters
    // only when no own entry matches.
    bool inReturnGame = false;
    if (m_Desc && m_Desc->return_to_game_n != -1 && g_CurrentSubLocation)
    {
        if (const TGame* back = g_CurrentSubLocation->FindGame(m_Desc->return_to_game_n))
        {
            for (const TSubGameDesc& entry : back->subgames)
            {
                if (entry.clk_object == type && entry.state == object->currentState)
                    inReturnGame = true;
            }
        }
    }
    for (TSubGameDesc& entry : m_SubGames)
    {
        if (entry.clk_object != type || entry.state != object->currentState)
            continue;
        object->linked = true;
        if (block)
            *block = &entry.sub_game_block;
        if (desc)
            *desc = &entry;
        // An entry with game -1 means the sub-location's current game in the save: if the save
        // stands at game 3, the result is 3. Without a save the result stays -1 although block,
        // desc and linked are already set, so -1 alone does not prove that no entry matched.
        int game = entry.game;
        if (game == -1)
        {
            if (TSaveLocation* save = CurrentSaveLocation())
                game = save->GetCurrentGame(g_CurrentSubLocationNumber);
        }
        return game;
    }
    // The flag is cleared only for an object the return game links; for others it keeps its
    // earlier value.
    if (inReturnGame)
        object->linked = false;
    return -1;
}

// Searches this game's own entries first, then those of each game in the current location, so an
// own entry wins over an equal one elsewhere. Only entries marked inventory_link with the given
// state count.
int CBaseGame::FindSubGameForItem(const std::string& name, TSubGameBlock** block, TSubGameDesc** desc, int state)
{
    if (name.empty())
        return -1;
    // Fills the out parameters only once all three conditions hold, so a failed search leaves them
    // as the caller set them.
    auto matches = [&](TSubGameDesc& entry) {
        if (entry.clk_object != name || !entry.inventory_link || entry.state != state)
            return false;
        if (block)
            *block = &entry.sub_game_block;
        if (desc)
            *desc = &entry;
        return true;
    };
    for (TSubGameDesc& entry : m_SubGames)
    {
        if (matches(entry))
            return entry.game;
    }
    for (TSubLocation& sub : g_CurrentLocation.Location)
    {
        for (TGame& game : sub.Games)
        {
            for (TSubGameDesc& entry : game.subgames)
            {
                if (matches(entry))
                    return entry.game;
            }
        }
    }
    return -1;
}

// Unlike FindSubGameForObject this ignores the state: the first entry of the object's type
// decides, even if its sublocation is -1.
int CBaseGame::FindSubLocationLink(CWorldObject* object)
{
    if (g_SavingDisabled || !object)
        return -1;
    const std::string& type = TypeOf(object);
    for (const TSubGameDesc& entry : m_SubGames)
    {
        if (entry.clk_object == type)
            return entry.sublocation;
    }
    return -1;
}

bool CBaseGame::LocationHoldsSubLocation(int number)
{
    for (const TSubLocation& sub : g_CurrentLocation.Location)
        if (sub.n == number)
            return true;
    return false;
}

bool CBaseGame::LeadsToOpenSubLocation(CWorldObject* object)
{
    const int link = FindSubLocationLink(object);
    if (link == -1 || !LocationHoldsSubLocation(link))
        return false;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const TSaveSubLocation* record = profile ? profile->m_SaveLocation.FindSubLocation(link) : nullptr;
    // A sub-location without a save record counts as not finished, so a place never visited can
    // still be open.
    return GameFlowLink().IsSubLocationEnabled(link) && !(record && record->Finished());
}

bool CBaseGame::HasFindList() const
{
    return DescHasFindList(m_Desc);
}

bool DescHasFindList(const TGame* desc)
{
    // A description with Location set has no find list, whatever its game type.
    if (!desc || desc->Location)
        return false;
    switch (desc->game_type)
    {
    case 0:
    case 3:
    case 4:
    case 6:
    case 8:
    case 43:
    case 157:
    case 2000:
        return true;
    default:
        // Types outside the list have a find list only when the description is marked as a
        // sub-game.
        return desc->sub_game;
    }
}

bool IsObjectInPlayerRange(CWorldObject* object)
{
    THidingObjectDesc* desc = object ? object->GetDesc() : nullptr;
    if (!desc)
        return false;
    TSaveLocation* save = CurrentSaveLocation();
    // Without a profile the player's emotion is the record's default.
    const int emotion = save ? save->GetInventory(g_CurrentPlayer).Emotion() : TInventoryRecord().m_ValueD;
    // Both ends are inclusive: with a range of 2 to 5, emotions 2 and 5 pass and 6 does not.
    return desc->min_emotion <= emotion && emotion <= desc->max_emotion;
}

// Plays auto-play clicks and ends waits pass after pass until a pass changes nothing, since one
// object's step can make another ready. Without a game the steps still run, but for one pass only.
void AutoPlayObjects(std::map<int, TObjectField>& fields, CBaseGame* game)
{
    // An auto-play object that its step did not move (its last state) is not played again.
    std::set<CWorldObject*> unmoved;
    for (int pass = 0; pass < kMaxAutoPlayPasses; ++pass)
    {
        bool changed = false;
        for (auto& [id, field] : fields)
        {
            bool restart = true;
            while (restart)
            {
                restart = false;
                // A copy: an action may add or remove objects of the field.
                const std::vector<CWorldObject*> objects = field.m_Objects;
                for (CWorldObject* object : objects)
                {
                    if (!object || unmoved.count(object))
                        continue;
                    const int mode = object->GetCurrentMode();
                    TStateHidingObjDesc* state = object->GetCurrentStateDesc();
                    if (mode == ACTION_CLICK && state && state->auto_play)
                    {
                        // Read before the action and the step, while the object is still on the
                        // state being played. A filled mode_param3 makes the loop start over with
                        // a fresh copy of the field's objects.
                        const bool again = !state->mode_param3.empty();
                        if (game)
                            game->ActionForObjects(object);
                        object->IterateState(-1);
                        // The last state stays the current one however often it is left.
                        if (object->GetCurrentStateDesc() == state)
                        {
                            unmoved.insert(object);
                            continue;
                        }
                        changed = true;
                        if (again)
                        {
                            restart = true;
                            break;
                        }
                    }
                    else if ((mode == ACTION_WAIT_TIME || mode == ACTION_WAIT_TIME_WITH_HINT) &&
                             object->waitTimer != -1.0f)
                    {
                        // The value -1 also marks the wait as handled, so the test above does not
                        // count it as a change again on the next pass.
                        object->waitTimer = -1.0f;
                        changed = true;
                    }
                }
            }
        }
        if (!changed || !game)
            return;
        // A short update lets the game react to the changes before the next pass looks at the
        // objects.
        game->Update(0.01f);
        if (auto* scene = dynamic_cast<CFindObject*>(game))
            scene->TestIterateObjects();
    }
    EngineLog("AutoPlayObjects: objects still change after %d passes; stopped", kMaxAutoPlayPasses);
}

// True when each sub-location numbered below 1000 is flagged in the save and the current player
// stands at its last game.
bool CBaseGame::AreAllSubLocationsDone()
{
    TSaveLocation* save = CurrentSaveLocation();
    if (!save)
        return false;
    int counted = 0;
    for (const auto& [number, record] : save->m_SubLocations)
    {
        if (number < 1000)
            ++counted;
    }
    // Fewer records than sub-locations means one has no record yet. With three sub-locations and
    // records 1, 2 and 1001, only two count and the answer is false.
    if (counted < static_cast<int>(g_CurrentLocation.Location.size()))
        return false;
    for (auto& [number, record] : save->m_SubLocations)
    {
        if (number >= 1000)
            continue;
        if (!record.m_LocFlagA && !record.m_LocFlagB)
            return false;
        const TSubLocation* sub = nullptr;
        for (const TSubLocation& each : g_CurrentLocation.Location)
        {
            if (each.n == number)
                sub = &each;
        }
        if (!sub || sub->Games.empty())
            return false;
        const auto current = record.m_CurrentGame.find(save->m_CurrentPlayer);
        // With games 1, 4 and 7 in the sub-location, only a current game of 7 passes; no entry for
        // the player fails too.
        if (current == record.m_CurrentGame.end() || current->second != sub->Games.back().n)
            return false;
    }
    return true;
}

CXDialog* FindOpenSubSubLocationDialog()
{
    // The dialog must be the only modal one; with a second dialog open the answer is null.
    if (g_ModalDialogs.size() != 1)
        return nullptr;
    CXDialog* dialog = g_ModalDialogs.front();
    return dialog && dialog->name == "subsublocation_dlg" ? dialog : nullptr;
}
