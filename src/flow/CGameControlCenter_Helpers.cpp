// Helpers of the game-flow controller: switching between a hidden-object game and its helper
// game, preloading the object pictures of the games the scene leads to, the level map's
// question whether a game still has something to do, and the music of the running game.
#include "flow/CGameControlCenter.h"

#include "games/CBaseGame.h"
#include "games/hidden/FindObjectScenes.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CBaseGui.h"
#include "data/THidingObjectDesc.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "data/TSubLocation.h"
#include "data/TWorldField.h"
#include "shell/CSoundManager.h"
#include "engine/engParse.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr int kHelperPuzzleType = 64;
constexpr int kHelperMatch3Type = 65;
constexpr int kOwnInventoryTypeA = 43;
constexpr int kOwnInventoryTypeB = 157;

const char* const kHelperButton = "ButtonSwitchToHelperGame";
const char* const kHelperMatch3Button = "ButtonSwitchToHelperMatch3";
const char* const kHiddenButton = "ButtonSwitchToHiddenGame";

void SetControlVisible(const char* name, bool visible)
{
    if (CBaseGui* control = CGameControlCenter::FindGameGui(name))
        control->SetVisible(visible);
}

// The switch buttons belong to games that may have a helper.
bool HelperSwitchApplies()
{
    if (!g_RightMenu || !g_MainGame || !g_MainGame->m_Desc)
        return false;
    const int type = g_MainGame->m_Desc->game_type;
    return g_MainGame->HasFindList() || type == kOwnInventoryTypeA || type == kOwnInventoryTypeB;
}

} // namespace

// Helper games.

void CGameControlCenter::SwitchToHelperGame()
{
    if (!g_MainGame || !g_MainGame->m_Desc || g_MainGame->m_Desc->helper_game_number.empty())
        return;
    const int helper = engParseInt<int>(g_MainGame->m_Desc->helper_game_number.c_str());
    std::vector<TSubGameDesc>& entries = g_MainGame->m_Desc->subgames;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].game != helper)
            continue;
        if (PlayAddlyGame(helper, &entries[i], true) && g_RightMenu)
        {
            SetControlVisible(kHelperButton, false);
            SetControlVisible(kHelperMatch3Button, false);
            SetControlVisible(kHiddenButton, true);
            return;
        }
    }
}

void CGameControlCenter::OnSwitchToHiddenGame()
{
    SetControlVisible(kHiddenButton, false);
    const TGame* helper = nullptr;
    if (HelperSwitchApplies())
        helper = FindGame(engParseInt<int>(g_MainGame->m_Desc->helper_game_number.c_str()));
    if (helper)
    {
        if (helper->game_type == kHelperPuzzleType)
            SetControlVisible(kHelperButton, true);
        else if (helper->game_type == kHelperMatch3Type)
            SetControlVisible(kHelperMatch3Button, true);
        m_WindowCloseRequested = true;
        if (m_WindowScaleEffect == 1)
            m_WindowScalePhase = 2;
        return;
    }
    m_WindowCloseRequested = true;
}

void CGameControlCenter::OnSwitchToHelperClick(uintptr_t, void* listener)
{
    static_cast<CGameControlCenter*>(listener)->SwitchToHelperGame();
}

void CGameControlCenter::OnSwitchToHiddenClick(uintptr_t, void* listener)
{
    static_cast<CGameControlCenter*>(listener)->OnSwitchToHiddenGame();
}

// Preloading.

// Pending tasks for the level map.

// Music of the running game.

bool SelectGameMusic(std::string& track, float& pause)
{
    return ChooseNextMusicTrack(&track, &pause);
}

void PlayGameMusic()
{
    std::string track = g_SoundManager.GetChannelSoundName(g_SoundManager.GetMusicChannel());
    float pause = 0.0f;
    if (SelectGameMusic(track, pause))
        g_SoundManager.PlayMusic(track, pause, false, false);
    else
        g_SoundManager.FadeOutCurrentMusic();
}

// The games ahead.

void CGameControlCenter::UpdatePreloadRequests(TGame* desc)
{
    m_GameQueue.UpdatePreloadRequests(desc);
}

void CGameControlCenter::LoadRequestedGames()
{
    m_GameQueue.LoadRequestedGames();
}

void CGameControlCenter::ReleasePreloadedGame(TGame* desc)
{
    m_GameQueue.ReleasePreloadedGame(desc);
}

void CGameControlCenter::ReleaseGameSpriteCache()
{
    m_GameQueue.ReleaseGameSpriteCache();
}

bool CGameControlCenter::HasPendingTasks(int game, int subLocationPosition)
{
    return CGameQueue::HasPendingTasks(game, subLocationPosition);
}

bool CGameControlCenter::IsSubGameOpenable(int game, int subLocationPosition)
{
    return CGameQueue::IsSubGameOpenable(game, subLocationPosition);
}
