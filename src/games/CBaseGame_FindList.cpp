// CBaseGame: the find list: the "finds" parameter, the choice of the types asked for within the
// "find_count" budget, the lines of the "list_game" box and the counts of what is done.
#include "games/CBaseGame.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CBaseListBox.h"
#include "gui/CListBoxBaseElement.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveLocation.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/ShellHelpers.h"
#include "shell/TextRoutines.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <set>

// Turns the "finds" text, or the objects in the scene when playing freely, into the entries the
// player has to find and the lines that show them. ParseFindList fills the starred and plain
// entries, BuildFindList narrows them to the budget in m_FindCount, and RefreshFindList draws the
// result into the list box through AddListLine. Progress lives in m_FoundCounts, keyed by object
// type, and each rebuild subtracts it from the budget. The entries in m_FindList carry live object
// counts, with 0 marking a name that was not available. g_LastFoundType tells AddListLine which
// exhausted line gets the particle instead of the done mark.
std::string g_LastFoundType;

namespace
{
// Valid state indices run from 0 to this value minus 1. The int result lets AddListLine subtract 1
// without unsigned wrap when there are no states.
int StateCount(const THidingObjectDesc* desc)
{
    return static_cast<int>(desc->states.size());
}

// The entry of that name among the parsed "finds" items has a count of 0 or less.
bool IsZeroCountItem(const CBaseGame& game, const std::string& name)
{
    for (const auto* list : {&game.m_StarredFinds, &game.m_PlainFinds})
    {
        for (const TFindEntry& entry : *list)
        {
            if (entry.name == name && entry.count <= 0)
                return true;
        }
    }
    return false;
}

// Tells RefreshFindList which found types belong to this game's list, so that finds of other types
// do not use up the budget.
bool IsParsedName(const CBaseGame& game, const std::string& name)
{
    for (const auto* list : {&game.m_StarredFinds, &game.m_PlainFinds})
    {
        for (const TFindEntry& entry : *list)
        {
            if (entry.name == name)
                return true;
        }
    }
    return false;
}

// The caller must pass a size of at least 1. With random_list off the result is 0, so trimming
// loops drop entries from the front and keep the last ones.
int PickIndex(size_t size)
{
    return g_GameParams.random_list ? RandomIntBetween(0, static_cast<int>(size) - 1) : 0;
}
} // namespace

void CBaseGame::ParseFindList(std::string finds)
{
    // The entries are rebuilt from scratch, so a second call does not add to the previous ones.
    m_StarredFinds.clear();
    m_PlainFinds.clear();
    // The text is read in normal play, and also in free play when the parameter asks for the same
    // treatment. Otherwise the text is ignored and the scene itself supplies the entries.
    if (!g_SavingDisabled || g_GameParams.free_play_hiddens_like_normals)
    {
        std::vector<std::string> items;
        SplitString(items, finds, "|");
        for (const std::string& item : items)
        {
            // An item needs a '#' between name and count. Items without one, including empty
            // pieces between two '|' signs, are skipped without a log line.
            const size_t hash = item.find('#');
            if (item.empty() || hash == std::string::npos)
                continue;
            // The optional group sits between the first comma and the '#'. For "coin,metal#3*" the
            // name is "coin", the group is "metal" and the count text is "3*". A comma after the
            // '#' does not start a group.
            const size_t comma = item.find(',');
            const bool grouped = comma != std::string::npos && comma < hash;
            TFindEntry entry;
            entry.name = item.substr(0, grouped ? comma : hash);
            const std::string group = grouped ? item.substr(comma + 1, hash - comma - 1) : std::string();
            const std::string countText = item.substr(hash + 1);
            const TEngParsedInt parsed = engParseInteger(countText, 10, INT32_MIN, INT32_MAX);
            // A count without digits or out of int range is logged, but the item is still kept
            // with the value the parser returned.
            if (!parsed.digits || parsed.overflowed)
                EngineLog("CBaseGame::ParseFindList game_n=%d item \"%s\": bad count, read as %d", GetGameNumber(),
                          item.c_str(), static_cast<int>(parsed.value));
            entry.count = static_cast<int>(parsed.value);
            if (item.back() == '*')
                m_StarredFinds.push_back(entry);
            else
                m_PlainFinds.push_back(entry);
            m_FindGroups.emplace_back(entry.name, group);
        }
    }
    else
    {
        // Free play: every countable object type of the scene.
        std::map<std::string, int> counts;
        // Decor and objects with a positive groupLink are left out, so a type made up of just
        // those gets no entry.
        for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        {
            for (CWorldObject* object : field.m_Objects)
            {
                THidingObjectDesc* desc = object ? object->GetDesc() : nullptr;
                if (!desc || desc->decor || object->groupLink > 0)
                    continue;
                ++counts[desc->type];
            }
        }
        // The map hands the types over in name order with no duplicates, which makes the trimming
        // below repeatable when random_list is off.
        for (const auto& [type, count] : counts)
            m_PlainFinds.push_back(TFindEntry{type, count});
        const int most = g_GameParams.free_game_max_count_objs < 0 ? 0 : g_GameParams.free_game_max_count_objs;
        // With four types a, b, c, d, a limit of 2 and random_list off, a and b are erased and c
        // and d remain. A negative limit counts as 0 and empties the list.
        while (static_cast<int>(m_PlainFinds.size()) > most)
            m_PlainFinds.erase(m_PlainFinds.begin() + PickIndex(m_PlainFinds.size()));
        // The limit on types was applied above, so the budget is set high enough to stay out of
        // the way in BuildFindList.
        m_FindCount = 10000;
        for (const TFindEntry& entry : m_PlainFinds)
            m_FindGroups.emplace_back(entry.name, std::string());
    }
    BuildFindList();
}

// Rebuilds m_FindList from the parsed entries and the finds made so far. Without a list box the
// list stays empty. Starred entries go first and are exempt from the first trimming; the later
// steps that walk the candidates and lower the counts apply to them as well.
void CBaseGame::BuildFindList()
{
    m_ListLines = 0;
    m_FindList.clear();
    if (m_ListBox)
    {
        m_ListBox->Clear();
        std::set<std::string> missingStarred;
        std::set<std::string> missingPlain;
        std::vector<TFindEntry> starred;
        for (const TFindEntry& entry : m_StarredFinds)
        {
            // Despite its name the call adds nothing: it reports whether some object of the type
            // is within the player's range.
            if (AddFindListEntry(entry))
                starred.push_back(entry);
            else
                missingStarred.insert(entry.name);
        }
        std::vector<TFindEntry> candidates;
        for (const TFindEntry& entry : m_PlainFinds)
        {
            // With remove_findobject_list off the range test is skipped, each plain entry becomes
            // a candidate and missingPlain stays empty.
            if (!g_GameParams.remove_findobject_list || AddFindListEntry(entry))
                candidates.push_back(entry);
            else
                missingPlain.insert(entry.name);
        }
        const int budget = m_FindCount < 0 ? 0 : m_FindCount;
        // Compares the number of types with the budget, not the number of objects. The object
        // counts are cut further down, once they are known.
        while (static_cast<int>(candidates.size()) > budget)
            candidates.erase(candidates.begin() + PickIndex(candidates.size()));
        // Brings a random candidate to the front. With random_list off the index is 0 and the
        // order does not change.
        if (candidates.size() >= 2)
            std::swap(candidates[0], candidates[static_cast<size_t>(PickIndex(candidates.size()))]);
        // Inserting at the front reverses the starred entries: A, B in the text come out as B, A,
        // followed by the plain ones.
        for (const TFindEntry& entry : starred)
            candidates.insert(candidates.begin(), entry);

        int skipped = 0;
        long long foundTotal = 0;
        for (const auto& [type, count] : m_FoundCounts)
            foundTotal += count;
        int walked = 0;
        for (const TFindEntry& candidate : candidates)
        {
            // Finds already made shrink the number of candidates taken. With a budget of 5 and 2
            // found, the bound is 3. A zero-count item raises both walked and skipped, so it does
            // not use up a place, while a candidate without a description does.
            const long long bound = static_cast<long long>(skipped) + budget - foundTotal;
            if (bound >= 0 && walked >= bound)
                break;
            ++walked;
            if (IsZeroCountItem(*this, candidate.name))
            {
                ++skipped;
                continue;
            }
            if (g_WorldObjectRegistry.FindDescByType(candidate.name))
                m_FindList.push_back(candidate);
        }
        // Here it is the number of found types that is compared with the budget, not the number of
        // objects found. The names of missing entries are still appended afterwards.
        if (static_cast<int>(m_FoundCounts.size()) >= budget)
            m_FindList.clear();
        for (TFindEntry& entry : m_FindList)
        {
            // The count from the text is replaced by the number of objects of that type which this
            // game has now.
            if (THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByType(entry.name))
                CountObjectsFor(desc, &entry.count, this);
        }
        auto total = [this] {
            long long sum = 0;
            for (const TFindEntry& entry : m_FindList)
                sum += entry.count;
            return sum;
        };
        // Takes one object at a time from the last entry that still has a positive count. With a
        // budget of 4 and counts 3, 2, 2, the last entry drops to 1 and is erased, then the middle
        // one drops to 1, leaving 3, 1.
        while (total() > budget)
        {
            bool changed = false;
            for (size_t i = m_FindList.size(); i-- > 0;)
            {
                if (m_FindList[i].count <= 0)
                    continue;
                if (m_FindList[i].count > 1)
                    --m_FindList[i].count;
                else
                    m_FindList.erase(m_FindList.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
            if (!changed)
                break;
        }
        // Unavailable names go in with a count of 0, which GetDoneCount and IsPendingFind read as
        // nothing left to find. They come after the trimming, so they cannot be cut, and the sets
        // keep a repeated name from appearing twice.
        for (const std::string& name : missingPlain)
            m_FindList.push_back(TFindEntry{name, 0});
        for (const std::string& name : missingStarred)
            m_FindList.push_back(TFindEntry{name, 0});
    }
    RefreshFindList();
}

// Rebuilds the lines from m_FindList without changing it, so it can be called again whenever the
// found counts change.
void CBaseGame::RefreshFindList()
{
    if (!m_ListBox)
        return;
    m_ListLines = 0;
    m_FoundSum = 0;
    m_ListBox->Clear();
    // A value of -1 stands for a limit not yet set; one set earlier is kept.
    if (m_ListBox->maxVisible == -1)
        m_ListBox->maxVisible = GetDefaultListLines();
    long long foundSum = 0;
    for (const auto& [type, count] : m_FoundCounts)
    {
        if (IsParsedName(*this, type))
            foundSum += count;
    }
    m_FoundSum = static_cast<int>(std::clamp<long long>(foundSum, INT_MIN, INT_MAX));
    // The whole budget has been found, so the box stays empty.
    if (m_FoundSum >= m_FindCount)
        return;
    for (const TFindEntry& entry : m_FindList)
    {
        // m_ListLines grows inside AddListLine, so the test runs again before each entry. With
        // m_FindCount 5 and m_FoundSum 2, it stops once three objects are listed.
        if (m_ListLines >= static_cast<long long>(m_FindCount) - m_FoundSum)
        {
            SortFindListLines();
            return;
        }
        if (THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByType(entry.name))
            AddListLine(desc, m_ListBox, entry.count);
    }
    SortFindListLines();
    // Cleared after the lines are built, because AddListLine compares each exhausted type with it.
    g_LastFoundType.clear();
}

// Adds one line for the type. Objects still present give a line with their number; a type with
// none left gives a dimmed line with -1, which is either marked done or given the accept particle.
// RefreshFindList must have set m_FoundSum and m_ListLines beforehand, as the room left is derived
// from them.
void CBaseGame::AddListLine(THidingObjectDesc* desc, CBaseListBox* box, int count)
{
    if (!desc || !box)
        return;
    int present = 0;
    CountObjectsFor(desc, &present, this);
    std::wstring text = g_LocalizationTable.GetText(desc->name_desc.c_str());
    CEngineFont* font = nullptr;
    if (!desc->alternative_font.empty() && g_MainResources)
        font = g_MainResources->ObtainFont(desc->alternative_font.c_str());
    if (present > 0)
    {
        // An entry with count 0 gives 0 here even if objects are present; its line is then
        // inactive and half transparent.
        int shown = std::min(count, present);
        if (shown >= 1)
        {
            // With m_FindCount 5, m_FoundSum 2 and m_ListLines 2 the room is 1, so an entry of 3
            // is shown as 1 and gets no suffix.
            const long long room = static_cast<long long>(m_FindCount) - m_FoundSum - m_ListLines;
            if (shown > room)
                shown = static_cast<int>(room);
            // This total counts objects, not rows: a line with "(3)" adds 3.
            m_ListLines += shown;
            if (shown > 1)
            {
                // The count as the player reads it: "Gold coin (3)".
                wchar_t suffix[32];
                std::swprintf(suffix, 32, L" (%d)", shown);
                text += suffix;
            }
        }
        if (!desc->alternative_font.empty())
        {
            // An object standing in its last state is listed in the plain font.
            CWorldObject* object = g_WorldObjectRegistry.FindObjectByType(desc->type, this);
            std::vector<CWorldObject*> objects;
            if (object)
                objects.push_back(object);
            else
                g_WorldObjectRegistry.CollectObjectsByType(desc->type, objects);
            // An empty collection must not count as being in the last state, or the alternative
            // font would be dropped for no object at all.
            bool allLast = !objects.empty();
            for (CWorldObject* each : objects)
            {
                if (each->currentState < StateCount(desc) - 1)
                    allLast = false;
            }
            if (allLast)
                font = nullptr;
        }
        CListBoxBaseElement* line = box->AddItemNamed(text, shown, font, nullptr, desc, shown);
        if (!line)
            return;
        line->style = "list_line";
        line->active = shown > 0;
        line->alpha = line->active ? 255.0f : 128.0f;
        return;
    }
    CListBoxBaseElement* line = box->AddItemNamed(text, -1, font, nullptr, desc, -1);
    if (!line)
        return;
    line->style = "list_line";
    line->alpha = 128.0f;
    line->active = false;
    // The type found last is not marked done here, so that its line can play the accept particle
    // first.
    if (desc->type != g_LastFoundType)
    {
        line->done = true;
    }
    else if (!g_GameParams.list_particle_accept.empty())
    {
        line->StartParticle(g_GameParams.list_particle_accept.c_str());
    }
}

// For the vertical toolbar, moves active lines ahead of inactive ones and keeps the order within
// both groups. Line indices change, so an index taken before the call may point to another line
// afterwards.
void CBaseGame::SortFindListLines()
{
    if (!m_ListBox || !g_GameParams.vertical_toolbar)
        return;
    std::stable_partition(m_ListBox->elements.begin(), m_ListBox->elements.end(),
                          [](const std::unique_ptr<CListBoxBaseElement>& line) { return line && line->active; });
}

bool CBaseGame::AddFindListEntry(const TFindEntry& entry)
{
    std::vector<CWorldObject*> objects;
    if (!g_WorldObjectRegistry.CollectObjectsByType(entry.name, objects))
        return false;
    for (CWorldObject* object : objects)
    {
        if (IsObjectInPlayerRange(object))
            return true;
    }
    return false;
}

// Writes the number of this type's objects belonging to the game, and 0 when the description is
// null or nothing is collected, so the caller's old value does not survive. The count pointer may
// be null if just the yes or no answer is wanted.
bool CBaseGame::CountObjectsFor(THidingObjectDesc* desc, int* count, CBaseGame* game)
{
    std::vector<CWorldObject*> objects;
    const bool any = desc && g_WorldObjectRegistry.CollectObjectsByType(desc->type, objects, game);
    if (count)
        *count = any ? static_cast<int>(objects.size()) : 0;
    return any && !objects.empty();
}

int CBaseGame::GetFoundCount(THidingObjectDesc* desc)
{
    if (!desc)
        return 0;
    // A lookup with find adds no entry for an unknown type. An added zero would raise
    // m_FoundCounts.size(), which BuildFindList compares with the budget.
    const auto it = m_FoundCounts.find(desc->type);
    return it == m_FoundCounts.end() ? 0 : it->second;
}

// Adds the listed entries with nothing left to the plain entries whose found number equals the
// number asked for. With "coin" asked for 3 times, 2 found adds nothing and 3 found adds one.
int CBaseGame::GetDoneCount()
{
    int done = 0;
    for (const TFindEntry& entry : m_FindList)
    {
        if (entry.count == 0)
            ++done;
    }
    for (const auto& [type, found] : m_FoundCounts)
    {
        for (const TFindEntry& entry : m_PlainFinds)
        {
            if (entry.name == type && entry.count == found)
                ++done;
        }
    }
    return done;
}

// Applies the two tests of GetDoneCount to a single name: true means its listed count is 0 or its
// plain entry has been found in full.
bool CBaseGame::IsPendingFind(const std::string& name)
{
    for (const TFindEntry& entry : m_FindList)
    {
        if (entry.name == name)
        {
            if (entry.count == 0)
                return true;
            // The first entry of that name decides; the found counts can still make the answer
            // true.
            break;
        }
    }
    const auto found = m_FoundCounts.find(name);
    if (found == m_FoundCounts.end())
        return false;
    for (const TFindEntry& entry : m_PlainFinds)
    {
        if (entry.name == name && entry.count == found->second)
            return true;
    }
    return false;
}

bool CBaseGame::IsInListBox(THidingObjectDesc* desc)
{
    if (!desc || !m_ListBox)
        return false;
    const int type = m_Desc ? m_Desc->game_type : 0;
    // Game types 3 and 4 accept the first 100 lines; for other types the limit equals the item
    // count and excludes nothing.
    const int lines = type == 3 || type == 4 ? 100 : m_ListBox->GetItemCount();
    const int count = m_ListBox->GetItemCount();
    for (int i = 0; i < count; ++i)
    {
        CListBoxBaseElement* line = m_ListBox->GetItem(i);
        if (!line || !line->description || line->description->type != desc->type)
            continue;
        // With the vertical toolbar, a line beyond the first column does not count, except in
        // variant 4. If maxInColumn is 6, index 5 passes and index 6 is refused.
        if (g_GameParams.vertical_toolbar && m_ListVariant != 4 && i + 1 > m_ListBox->maxInColumn)
            return false;
        if (i < lines)
            return true;
    }
    return false;
}

// Removes entries that have no objects left once their line has finished showing it. A line that
// is not done and still has an animation keeps its entry for a later call.
void CBaseGame::DropUnavailableEntries()
{
    bool removed = false;
    for (size_t i = 0; i < m_FindList.size();)
    {
        THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByType(m_FindList[i].name);
        int count = 0;
        bool drop = false;
        if (!CountObjectsFor(desc, &count, this) && m_ListBox)
        {
            for (int line = 0; line < m_ListBox->GetItemCount(); ++line)
            {
                CListBoxBaseElement* element = m_ListBox->GetItem(line);
                if (element && element->description && desc && element->description->type == desc->type &&
                    element->value == -1 && (element->done || element->animation == -1))
                {
                    drop = true;
                    break;
                }
            }
        }
        if (drop)
        {
            m_FindList.erase(m_FindList.begin() + static_cast<long>(i));
            removed = true;
        }
        else
        {
            // The index moves on only when nothing was erased, since erasing brings the next entry
            // to the same index.
            ++i;
        }
    }
    // The refresh waits until the loop ends, because it rebuilds the lines that the loop searches.
    if (removed)
        RefreshFindList();
}

// Asks for the deletion of this game's objects whose type is listed, then empties the list. Fields
// owned by other games are left alone.
void CBaseGame::RemoveListedObjects()
{
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
        {
            THidingObjectDesc* desc = object ? object->GetDesc() : nullptr;
            if (!desc)
                continue;
            for (const TFindEntry& entry : m_FindList)
            {
                if (entry.name == desc->type)
                {
                    g_WorldObjectRegistry.DeleteObjectLater(object);
                    // Stops at the first match, so a name listed twice does not request the same
                    // deletion twice.
                    break;
                }
            }
        }
    }
    m_FindList.clear();
}

// Pushes the game's own layout values onto the list box, one for each parameter that is not empty.
// RestoreListLayout must undo them, otherwise they stay in force after this game.
void CBaseGame::ApplyListLayout()
{
    if (!m_ListBox)
        return;
    const std::string x = GetGameParam("list_game_pos_x");
    const std::string y = GetGameParam("list_game_pos_y");
    const std::string column = GetGameParam("list_game_max_in_column");
    const std::string width = GetGameParam("list_game_width_step");
    const std::string height = GetGameParam("list_game_height_step");
    if (!x.empty())
        m_ListBox->PushTextX(engParseFloat(x).value);
    if (!y.empty())
        m_ListBox->PushTextY(engParseFloat(y).value);
    if (!column.empty())
        m_ListBox->PushMaxInColumn(GetGameParamInt("list_game_max_in_column"));
    if (!width.empty())
        m_ListBox->PushWidthStep(engParseFloat(width).value);
    if (!height.empty())
        m_ListBox->PushHeightStep(engParseFloat(height).value);
}

// Pops under the same conditions that ApplyListLayout used to push. The parameters must therefore
// be the same at both calls, or pushes and pops no longer match.
void CBaseGame::RestoreListLayout()
{
    if (!m_ListBox)
        return;
    if (!GetGameParam("list_game_pos_x").empty())
        m_ListBox->PopTextX();
    if (!GetGameParam("list_game_pos_y").empty())
        m_ListBox->PopTextY();
    if (!GetGameParam("list_game_max_in_column").empty())
        m_ListBox->PopMaxInColumn();
    if (!GetGameParam("list_game_width_step").empty())
        m_ListBox->PopWidthStep();
    if (!GetGameParam("list_game_height_step").empty())
        m_ListBox->PopHeightStep();
}
