// The step to the next game, the preloading of the games ahead and the level map's questions.
#include "flow/CGameQueue.h"

#include "flow/IGameLookup.h"
#include "games/CBaseGame.h"
#include "games/hidden/FindObjectScenes.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/THidingObjectDesc.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "data/TSubLocation.h"
#include "data/TWorldField.h"
#include "platform/MessageBox.h"

#include <utility>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Looks a sub-location up by its place in the list, not by its number n: with three entries,
// positions 0 to 2 answer and -1 or 3 give null. The pointer leads into g_CurrentLocation itself,
// so it holds only while that list is unchanged.
const TSubLocation* SubLocationAt(int position)
{
    if (position < 0 || position >= static_cast<int>(g_CurrentLocation.Location.size()))
        return nullptr;
    return &g_CurrentLocation.Location[static_cast<size_t>(position)];
}

// The profile's pending iterations of an object of a game; null when none are stored.
const std::pair<int32_t, int32_t>* StoredIterations(int game, const std::string& object)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return nullptr;
    const auto& byGame = profile->m_SaveLocation.m_IteratedObjects;
    const auto games = byGame.find(game);
    if (games == byGame.end())
        return nullptr;
    const auto entry = games->second.find(object);
    return entry == games->second.end() ? nullptr : &entry->second;
}
} // namespace

// Steps the two current numbers in place, with -1 as the sub-location number outside the order.
// The step from -1 enters the first sub-location and the step past the last one goes back to -1;
// both return true, so the end of the order shows in the number, not in the result.
bool CGameQueue::StepToNextGame()
{
    std::vector<TSubLocation>& list = g_CurrentLocation.Location;
    if (list.empty())
        return false;
    if (g_CurrentSubLocationNumber == -1)
    {
        // The game number is left as it stands; the branches below that go back to -1 set it to 0.
        g_CurrentSubLocationNumber = list.front().n;
        return true;
    }
    // Sub-locations and games are numbered by their place in their lists.
    if (g_CurrentSubLocationNumber < 0 || g_CurrentSubLocationNumber >= static_cast<int>(list.size()))
    {
        g_CurrentGameNumber = 0;
        g_CurrentSubLocationNumber = -1;
        return true;
    }
    TSubLocation& sub = list[static_cast<size_t>(g_CurrentSubLocationNumber)];
    // Sub-games are passed over. With games 0, 1 and 2, where 1 is a sub-game, the step from 0
    // stops at 2; were 2 a sub-game as well, the loop would run out and the sub-location would
    // change.
    while (g_CurrentGameNumber < static_cast<int>(sub.Games.size()) - 1)
    {
        ++g_CurrentGameNumber;
        const TGame* desc = sub.FindGame(g_CurrentGameNumber);
        if (!desc)
        {
            char text[64];
            std::snprintf(text, sizeof(text), "Can't find game with n=%d", g_CurrentGameNumber);
            EngineLog("%s", text);
            PlatformMessageBox(text, "Error", PLATFORM_MB_OK);
            return false;
        }
        if (!desc->sub_game)
            return true;
    }
    g_CurrentGameNumber = 0;
    // The last entry is left out of the search, so leaving it falls through to -1. With
    // sub-locations numbered 0, 1 and 2, the step from 1 gives 2 and the step from 2 gives -1.
    for (size_t i = 0; i + 1 < list.size(); ++i)
    {
        if (list[i].n == g_CurrentSubLocationNumber)
        {
            g_CurrentSubLocationNumber = list[i].n + 1;
            return true;
        }
    }
    g_CurrentSubLocationNumber = -1;
    return true;
}

bool CGameQueue::CanGoToNextGame()
{
    const TSubLocation* sub = g_CurrentSubLocation;
    const TGame* desc = g_CurrentGameDesc;
    if (!sub || !desc || sub->Games.empty())
        return true;
    size_t position = sub->Games.size();
    for (size_t i = 0; i < sub->Games.size(); ++i)
    {
        if (sub->Games[i].n == desc->n)
        {
            position = i;
            break;
        }
    }
    // A game missing from the list, or one with an entry after it (a sub-game counts too), passes
    // at once; the finished sub-locations are asked about for the last entry alone.
    if (position == sub->Games.size() || position + 1 < sub->Games.size())
        return true;
    return CBaseGame::AreAllSubLocationsFinished();
}

const THOScene* CGameQueue::GameObjectLists(const TGame* desc)
{
    if (!desc)
        return nullptr;
    const auto found = m_GameObjectLists.find(desc->n);
    if (found != m_GameObjectLists.end())
        return &found->second;
    THOScene scene;
    // A failed read is not stored, so the next call tries again. The pointers returned stay valid
    // while other games are added, because a std::map does not move its entries; they end when the
    // lists are cleared.
    if (!LoadGameScene(desc, &scene.fields))
        return nullptr;
    return &m_GameObjectLists.emplace(desc->n, std::move(scene)).first->second;
}

void CGameQueue::CacheObjectLists(int game, THOScene lists)
{
    // This must come before the store: done by a later call, it would clear the new lists along
    // with the old ones.
    ForgetOtherSubLocationLists();
    m_GameObjectLists[game] = std::move(lists);
}

void CGameQueue::ForgetOtherSubLocationLists()
{
    if (m_ObjectListsSubLocation == g_CurrentSubLocationNumber)
        return;
    // Game numbers count within a sub-location: what was loaded for another one goes.
    while (!m_PreloadedGames.empty())
        ReleasePreloadedNumber(*m_PreloadedGames.begin());
    // Cleared only after the release loop, because ReleasePreloadedNumber finds the pictures to
    // give back through these lists.
    m_GameObjectLists.clear();
    m_ObjectListsSubLocation = g_CurrentSubLocationNumber;
}

// Collects the wanted numbers, then gives back preloaded games outside that set. It loads no
// pictures; LoadRequestedGames does that from the set left here. When there is no suitable main
// game to look through, it returns with an empty set and leaves the preloaded pictures loaded.
void CGameQueue::UpdatePreloadRequests(TGame* desc)
{
    ForgetOtherSubLocationLists();
    m_PreloadRequests.clear();
    if (desc)
    {
        m_PreloadRequests.insert(desc->n);
        GameObjectLists(desc);
    }
    else
    {
        if (!g_MainGame || !g_CurrentSubLocation || !g_ActiveGameDesc || g_ActiveGameDesc->sub_game)
            return;
        bool listed = false;
        for (const TSubLocation& sub : g_CurrentLocation.Location)
            listed = listed || sub.n == g_CurrentSubLocationNumber;
        if (!listed)
            return;
        for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        {
            if (field.m_OwnerGame != g_MainGame)
                continue;
            for (CWorldObject* object : field.m_Objects)
            {
                const THidingObjectDesc* objectDesc = object ? object->GetDesc() : nullptr;
                if (!objectDesc)
                    continue;
                for (const TSubGameDesc& entry : g_ActiveGameDesc->subgames)
                {
                    if (entry.clk_object != objectDesc->type || entry.game == g_ActiveGameDesc->n)
                        continue;
                    // Window games are wanted ahead of time only when minigames_threaded_load is
                    // set; other sub-games do not depend on it.
                    if (entry.mini_window && !g_GameParams.minigames_threaded_load)
                        continue;
                    if (g_CurrentSubLocation->FindGame(entry.game))
                        m_PreloadRequests.insert(entry.game);
                }
            }
        }
    }
    // The active game's own pictures stay; every other game nobody asks for is given back.
    for (;;)
    {
        // A release erases from the set being walked, so the walk starts afresh after it. With 2,
        // 3 and 5 preloaded, 2 active and 5 wanted, the first pass gives back 3 and the second
        // finds nothing and ends the loop.
        bool released = false;
        for (const int number : m_PreloadedGames)
        {
            if ((g_ActiveGameDesc && number == g_ActiveGameDesc->n) || m_PreloadRequests.count(number))
                continue;
            ReleasePreloadedNumber(number);
            released = true;
            break;
        }
        if (!released)
            break;
    }
}

void CGameQueue::LoadRequestedGames()
{
    ForgetOtherSubLocationLists();
    for (const int number : m_PreloadRequests)
    {
        const auto cached = m_GameObjectLists.find(number);
        const THOScene* lists =
            cached != m_GameObjectLists.end() ? &cached->second : GameObjectLists(m_Games.GameOfNumber(number));
        // A game whose lists cannot be read is not recorded as preloaded, so a later call tries it
        // again while it is wanted.
        if (!lists || m_PreloadedGames.count(number))
            continue;
        for (const TWorldField& field : lists->fields)
        {
            for (const THOObject& record : field.objects)
                LoadObjectSprites(g_WorldObjectRegistry.FindDescByName(record.name));
        }
        m_PreloadedGames.insert(number);
    }
}

void CGameQueue::ReleasePreloadedGame(TGame* desc)
{
    if (desc)
        ReleasePreloadedNumber(desc->n);
}

void CGameQueue::ReleasePreloadedNumber(int number)
{
    // Only the references LoadRequestedGames took are given back, from the lists it used.
    if (!m_PreloadedGames.erase(number))
        return;
    // The number is already erased here, so the loops that empty m_PreloadedGames end even when a
    // game has no cached lists.
    const auto cached = m_GameObjectLists.find(number);
    if (cached == m_GameObjectLists.end())
        return;
    for (const TWorldField& field : cached->second.fields)
    {
        for (const THOObject& record : field.objects)
        {
            THidingObjectDesc* objectDesc = g_WorldObjectRegistry.FindDescByName(record.name);
            if (!objectDesc)
                continue;
            if (g_MainGame)
            {
                if (CWorldObject* live = g_WorldObjectRegistry.FindObjectByType(objectDesc->type, g_MainGame))
                    live->StopSwap();
            }
            ReleaseObjectSprites(objectDesc);
        }
    }
}

void CGameQueue::ReleaseGameSpriteCache()
{
    while (!m_PreloadedGames.empty())
        ReleasePreloadedNumber(*m_PreloadedGames.begin());
    // The requests go too, or the next LoadRequestedGames would load the same games again. The
    // object lists stay cached.
    m_PreloadRequests.clear();
}

void CGameQueue::ForgetLocation()
{
    // The pictures go first, while the lists that name them still exist.
    ReleaseGameSpriteCache();
    m_GameObjectLists.clear();
    m_ObjectListsSubLocation = -1;
}

// Asks the main game's live objects first, then the stored scenes of the other games in that
// sub-location. A click object of the main game in the wrong state does not settle the answer, as
// another game may lead to the same sub-game.
bool CGameQueue::IsSubGameOpenable(int game, int subLocationPosition)
{
    const TSubLocation* sub = SubLocationAt(subLocationPosition);
    if (game == -1 || !sub || !g_MainGame || !g_MainGame->m_Desc)
        return false;
    const TGame* main = g_MainGame->m_Desc;
    for (const TSubGameDesc& entry : main->subgames)
    {
        if (entry.game != game)
            continue;
        const CWorldObject* object = g_WorldObjectRegistry.FindObjectByType(entry.clk_object, g_MainGame);
        if (object && object->currentState == entry.state)
            return true;
    }
    for (const TGame& other : sub->Games)
    {
        if (&other == main)
            continue;
        for (const TSubGameDesc& entry : other.subgames)
        {
            if (entry.game != game)
                continue;
            std::vector<TWorldField> scene;
            if (!LoadLocationGameScene(other.n, &scene))
                continue;
            for (const TWorldField& field : scene)
            {
                for (const THOObject& record : field.objects)
                {
                    if (record.name != entry.clk_object)
                        continue;
                    const THidingObjectDesc* objectDesc = g_WorldObjectRegistry.FindDescByName(record.name);
                    if (!objectDesc || objectDesc->states.empty())
                        continue;
                    // The object lies in the other game's scene: its iterations are kept under
                    // that game's number and the object's name.
                    int state = record.current_state;
                    if (const auto* iterations = StoredIterations(other.n, record.name))
                        state = m_Games.IteratedState(record.current_state, *iterations);
                    if (state == entry.state)
                        return true;
                }
            }
        }
    }
    return false;
}

// Judges the main game by its live objects and another game by its stored scene. In both cases the
// window games that can be opened from it count as its work, while sub-games that are not windows
// do not.
bool CGameQueue::HasPendingTasks(int game, int subLocationPosition)
{
    const TSubLocation* sub = SubLocationAt(subLocationPosition);
    if (game == -1 || !sub || !g_MainGame || !g_MainGame->m_Desc)
        return false;
    const TGame* main = g_MainGame->m_Desc;
    if (game == main->n)
    {
        if (m_Games.FieldHasPendingObject(g_MainGame))
            return true;
        std::vector<int> openGames;
        for (const TGame* window : main->runtimeWindowDescs)
        {
            // An open window is judged live, and its number is kept so that the loop below does
            // not judge it again by its stored scene. With window 4 open and window 6 closed, 4 is
            // asked live and 6 through its scene, if it can be opened now.
            openGames.push_back(window->n);
            if (m_Games.FieldHasPendingObject(static_cast<CBaseGame*>(window->runtimeGame)))
                return true;
        }
        for (const TSubGameDesc& entry : main->subgames)
        {
            if (!entry.mini_window || std::find(openGames.begin(), openGames.end(), entry.game) != openGames.end())
                continue;
            if (!IsSubGameOpenable(entry.game, subLocationPosition))
                continue;
            THOScene scene;
            if (LoadLocationGameScene(entry.game, &scene.fields) && m_Games.ListsHavePendingObject(scene, entry.game))
                return true;
        }
        return false;
    }
    THOScene scene;
    // A scene that cannot be loaded counts as nothing to do, and its window games are then not
    // asked either.
    if (!LoadLocationGameScene(game, &scene.fields))
        return false;
    if (m_Games.ListsHavePendingObject(scene, game))
        return true;
    const TGame* desc = sub->FindGame(game);
    if (!desc)
        return false;
    for (const TSubGameDesc& entry : desc->subgames)
    {
        if (!entry.mini_window || !IsSubGameOpenable(entry.game, subLocationPosition))
            continue;
        THOScene subScene;
        if (LoadLocationGameScene(entry.game, &subScene.fields) && m_Games.ListsHavePendingObject(subScene, entry.game))
            return true;
    }
    return false;
}
