#include "flow/CGameControlCenter.h"

#include "games/CBaseGame.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TLocation.h"
#include "shell/CResourceManager.h"
#include "engine/CSceneDrawQueue.h"

#include <vector>

void CGameControlCenter::ClearSceneBackground()
{
    // Nothing may keep drawing sprites of a game or resource manager that goes away.
    const std::vector<CSprite*> none;
    g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &none);
    g_SceneDrawQueue.background.overlaySprite = nullptr;
}

bool CGameControlCenter::OpenLocation(const std::string& name)
{
    // The descriptions of a running game live in the location record being replaced.
    if (g_MainGame)
        StoreRunningGame(false);
    ClearSceneBackground();
    DestroyGames();
    g_CurrentSubLocation = nullptr;
    delete m_LocationResources;
    m_LocationResources = nullptr;
    if (!LoadLocation(3, name, "-1", 0, &g_CurrentLocation))
        return false;
    m_LocationResources = new CResourceManager(g_CurrentLocation.Resources.empty() ? nullptr : g_CurrentLocation.Resources.c_str());
    return true;
}

void CGameControlCenter::StoreRunningGame(bool returnState)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || !g_CurrentSubLocation || !g_CurrentGameDesc)
        return;
    if (g_MainGame)
    {
        g_CurrentGameDesc->game_time = static_cast<int>(g_MainGame->m_ElapsedTime);
        if (TPlayerBlockDesc* block = FindPlayerBlock(g_CurrentPlayer))
            block->game_time = static_cast<int>(g_MainGame->GetSecondsLeft());
    }
    g_CurrentGameDesc->runtimeGame = g_MainGame;
    profile->StoreGameState(&g_CurrentLocation, g_CurrentSubLocation, g_CurrentGameDesc, returnState);
}

void CGameControlCenter::DestroyGames()
{
    // The objects finish their actions while their game still exists.
    g_WorldObjectRegistry.ReleaseAllFields();
    if (g_ActiveGameDesc)
        g_ActiveGameDesc->runtimeGame = nullptr;
    delete g_MainGame;
    g_MainGame = nullptr;
    g_AddlyGame = nullptr;
    g_ActiveGameDesc = nullptr;
    g_CurrentGameDesc = nullptr;
    m_MovieObject = nullptr;
}
