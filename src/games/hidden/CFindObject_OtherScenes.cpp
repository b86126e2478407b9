// CFindObject: scene descriptions of the other games of the current sub-location and the
// sub-games of a game that lead to Location containers and can be entered now.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"

#include "games/hidden/FindObjectScenes.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/AllXmlRecords.h"
#include "data/TGame.h"
#include "data/THOScene.h"
#include "data/TSubGameDesc.h"
#include "data/TSubLocation.h"
#include "data/XmlDocuments.h"
#include "engine/EngineRef.h"

#include <map>
#include <memory>
#include <string>

namespace
{
constexpr int kWordGameType = 3000;

// Path -> fields of every scene file parsed in this run.
std::map<std::string, std::vector<TWorldField>>& SceneCache()
{
    // Allocated once and never deleted, so the cache stays usable while other static objects are
    // destroyed at exit.
    static auto* cache = new std::map<std::string, std::vector<TWorldField>>();
    return *cache;
}

// 1 a "Scene" read into out, 2 another known root ("TWordsDesc"), 0 nothing usable.
int ReadSceneFile(const std::string& path, std::vector<TWorldField>* out)
{
    auto& cache = SceneCache();
    // A hit hands out a copy, which the caller may change or move from. Only scenes are stored;
    // word files and failures are read again on each request.
    if (const auto it = cache.find(path); it != cache.end())
    {
        *out = it->second;
        return 1;
    }
    TiXmlDocument doc;
    if (path.empty() || !LoadXmlDocument(path.c_str(), &doc) || !doc.RootElement())
        return 0;
    const std::string root = doc.RootElement()->Value();
    if (root == "TWordsDesc")
        return 2;
    THOScene scene;
    if (root != "Scene" || !LoadValueFromElement(doc.RootElement(), &scene))
    {
        EngineLog("CFindObject: %s holds no scene", path.c_str());
        return 0;
    }
    // The cache takes its copy before the fields are moved out; the other way round it would keep
    // an emptied list.
    cache[path] = scene.fields;
    *out = std::move(scene.fields);
    return 1;
}

// Returns a pointer into g_CurrentLocation, so it is good only while that location's list stays
// unchanged.
TSubLocation* CurrentSubLocationRecord()
{
    for (TSubLocation& sub : g_CurrentLocation.Location)
        if (sub.n == g_CurrentSubLocationNumber)
            return &sub;
    return nullptr;
}
} // namespace

// Gives -1 when the profile, the sub-location or the game has no record. A test for "0 or less"
// thus covers both a game never recorded and one at stage 0.
int RecordedGameStage(int game)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return -1;
    const auto& subs = profile->m_SaveLocation.m_SubLocations;
    const auto sub = subs.find(g_CurrentSubLocationNumber);
    if (sub == subs.end())
        return -1;
    const auto stage = sub->second.m_GameStages.find(game);
    return stage == sub->second.m_GameStages.end() ? -1 : stage->second;
}

// After this, each scene file is parsed anew on its next request.
void ClearGameSceneCache()
{
    SceneCache().clear();
}

// Normally reads the game's own path. It turns to path_top when that file holds words instead of a
// scene, or for a word game not yet started: stage -1 or 0 gives path_top, stage 1 the scene in
// path. An unreadable path fails at once, without trying path_top.
bool LoadGameScene(const TGame* game, std::vector<TWorldField>* out)
{
    if (!game || !out)
        return false;
    std::vector<TWorldField> fields;
    const int kind = ReadSceneFile(game->path, &fields);
    if (kind == 0)
        return false;
    const bool unstartedWordGame = game->game_type == kWordGameType && RecordedGameStage(game->n) <= 0;
    if (kind == 1 && !unstartedWordGame)
    {
        *out = std::move(fields);
        return true;
    }
    if (game->path_top.empty() || ReadSceneFile(game->path_top, &fields) != 1)
        return false;
    *out = std::move(fields);
    return true;
}

// False means only that a matching game's scene could not be loaded. Without a sub-location or a
// matching game the result is true and out is unchanged, so callers should pass an empty list.
bool LoadLocationGameScene(int n, std::vector<TWorldField>* out)
{
    TSubLocation* sub = CurrentSubLocationRecord();
    if (!sub || !out)
        return true;
    for (const TGame& game : sub->Games)
    {
        if (game.n != n)
            continue;
        THOScene saved;
        // A saved scene takes precedence over the scene file, which is read only when there is
        // none.
        if (LoadSavedGameScene(&game, &saved))
        {
            *out = std::move(saved.fields);
            continue;
        }
        if (!LoadGameScene(&game, out))
            return false;
    }
    return true;
}

// Adds to out without clearing it. A sub-game counts when it is no mini window, its clickable
// object is in exactly the state the entry asks for, and its target has a Location.
void CFindObject::CollectReachableLocationSubGames(int n, std::set<int>* out)
{
    TSubLocation* sub = CurrentSubLocationRecord();
    const TGame* game = sub ? sub->FindGame(n) : nullptr;
    std::vector<TWorldField> fields;
    if (!out || !game || game->subgames.empty() || !LoadLocationGameScene(n, &fields))
        return;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    for (const TSubGameDesc& entry : game->subgames)
    {
        if (entry.mini_window)
            continue;
        for (const TWorldField& field : fields)
            for (const THOObject& record : field.objects)
            {
                if (record.name != entry.clk_object)
                    continue;
                int state = 0;
                // For the game now running, the state comes from the first live object, or stays 0
                // if there is none. For other games it is worked out from the scene record and the
                // profile.
                if (m_Desc && n == m_Desc->n)
                {
                    std::vector<CWorldObject*> live;
                    if (g_WorldObjectRegistry.CollectObjectsByType(entry.clk_object, live, this) && !live.empty())
                        state = live.front()->currentState;
                }
                else
                {
                    state = record.current_state;
                    if (profile)
                    {
                        const auto& iterated = profile->m_SaveLocation.m_IteratedObjects;
                        // A second number of 1 or more replaces the scene's state as the base;
                        // otherwise the scene's state is kept. With scene state 1, the pair 2 and
                        // 0 gives 3, while the pair 1 and 4 gives 5.
                        if (const auto g = iterated.find(n); g != iterated.end())
                            if (const auto r = g->second.find(record.name); r != g->second.end())
                                state = r->second.second >= 1 ? r->second.second + r->second.first : r->second.first + record.current_state;
                    }
                }
                const TGame* target = sub->FindGame(entry.game);
                if (state == entry.state && target && target->Location)
                    out->insert(entry.game);
            }
    }
}
