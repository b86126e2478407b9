// The games ahead of the main game: the step to the next game of the location's game order, the
// object lists of the games the main game leads to with their preloaded object pictures, and the
// level map's questions whether a game still has something to do. It reads the current location,
// numbers, games and profile (scenes/SceneGlobals.h), looks the games up through IGameLookup and
// owns only its cached lists and the record of what it preloaded. Game thread only.
#pragma once

#include "data/THOScene.h"

#include <map>
#include <set>

class IGameLookup;
struct TGame;

class CGameQueue
{
public:
    explicit CGameQueue(IGameLookup& games) : m_Games(games) {}
    CGameQueue(const CGameQueue&) = delete;
    CGameQueue& operator=(const CGameQueue&) = delete;

    // Moves g_CurrentGameNumber (and at the end of a sub-location g_CurrentSubLocationNumber)
    // to the next game that is not a sub-game. A number that names no game logs
    // "Can't find game with n=%d" and ends the step there; false then, and false when the list
    // is empty.
    static bool StepToNextGame();
    // True unless the current game is the last of its sub-location and the running game does
    // not report every sub-location finished.
    static bool CanGoToNextGame();

    // Game numbers count within a sub-location: entering another sub-location gives back what
    // was loaded and forgets the cached lists. With a description only that game is wanted;
    // with null the games behind the main game's click objects. Games nobody wants any more
    // (the active one excepted) are given back.
    void UpdatePreloadRequests(TGame* desc);
    // Loads the pictures of every wanted game not loaded yet (once each).
    void LoadRequestedGames();
    // Gives back the pictures loaded for the game; nothing for null or a game not loaded.
    void ReleasePreloadedGame(TGame* desc);
    // Gives back everything preloaded.
    void ReleaseGameSpriteCache();
    // Before the location's descriptions go: everything preloaded given back and the cached
    // lists forgotten (game and sub-location numbers repeat in the next location).
    void ForgetLocation();

    // The level map's questions (position: the sub-location's place in the list). False for
    // game -1, a position outside the list or no main game.
    // True when the game, or a window game it opens now, still has something to do.
    bool HasPendingTasks(int game, int subLocationPosition);
    // True when the object that opens the game stands in the state that opens it, live in the
    // main game or in another game's stored scene.
    bool IsSubGameOpenable(int game, int subLocationPosition);

    // Takes the object lists of a game of the current sub-location in place of those its scene
    // file would give (a scene read elsewhere).
    void CacheObjectLists(int game, THOScene lists);
    // The games whose pictures are loaded; whether object lists are cached at all.
    const std::set<int>& PreloadedGames() const { return m_PreloadedGames; }
    bool HoldsObjectLists() const { return !m_GameObjectLists.empty(); }

private:
    // The cached object lists of the game's scene, read on first use; null when unreadable.
    const THOScene* GameObjectLists(const TGame* desc);
    void ForgetOtherSubLocationLists();
    void ReleasePreloadedNumber(int game);

    // Per game, the object lists of its scene, gathered on first use.
    std::map<int, THOScene> m_GameObjectLists;
    // The games whose pictures are loaded, and the games wanted now.
    std::set<int> m_PreloadedGames;
    std::set<int> m_PreloadRequests;
    // The sub-location whose game numbers m_GameObjectLists and m_PreloadedGames use.
    int m_ObjectListsSubLocation = -1;

    IGameLookup& m_Games;
};
