/*
 * Starts named sounds through the sound manager only when they are not already playing, and keeps
 * channel numbers with 0 meaning that none is held.
 */
#include "games/framework/MiniGameSounds.h"

#include "games/framework/MiniGameElements.h"
#include "shell/CSoundManager.h"

void PlayNamedSoundUnlessPlaying(const std::string& name)
{
    if (!name.empty() && !g_SoundManager.IsPlaying(name))
        g_SoundManager.Play(name, false);
}

void PlayNamedSoundUnlessPlaying(const std::string& name, uint32_t& channel)
{
    if (name.empty() || g_SoundManager.IsPlaying(name))
        return;
    // A result of 0 or below is stored as 0, which StopHeldSound skips.
    const int32_t played = g_SoundManager.Play(name, false);
    channel = played > 0 ? static_cast<uint32_t>(played) : 0;
}

void StopHeldSound(uint32_t& channel)
{
    if (channel != 0)
        g_SoundManager.Stop(channel);
    // Cleared so that a second call stops nothing.
    channel = 0;
}

void SolveWithSound(bool& solved, const std::string& winSound)
{
    if (solved)
        return;
    solved = true;
    PlayNamedSound(winSound);
}
