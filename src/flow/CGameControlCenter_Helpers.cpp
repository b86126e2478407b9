// Helpers of the game-flow controller: the clicks that switch between a hidden-object game and
// its helper game, the games ahead (CGameQueue) and the music of the running game.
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

// Helper games.

void CGameControlCenter::OnSwitchToHelperClick(uintptr_t, void* listener)
{
    static_cast<CGameControlCenter*>(listener)->MiniWindows().SwitchToHelperGame();
}

void CGameControlCenter::OnSwitchToHiddenClick(uintptr_t, void* listener)
{
    static_cast<CGameControlCenter*>(listener)->MiniWindows().OnSwitchToHiddenGame();
}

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
    else if (!IsMainGameMusicPlaying())
        g_SoundManager.FadeOutCurrentMusic();
}

// The games ahead.





bool CGameControlCenter::HasPendingTasks(int game, int subLocationPosition)
{
    return m_GameQueue.HasPendingTasks(game, subLocationPosition);
}

