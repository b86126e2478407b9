#include "games/framework/MiniGameSounds.h"

#include "shell/CSoundManager.h"

void PlayNamedSound(const std::string& name)
{
    if (!name.empty())
        g_SoundManager.Play(name, false);
}

void PlayNamedSoundUnlessPlaying(const std::string& name)
{
    if (!name.empty() && !g_SoundManager.IsPlaying(name))
        g_SoundManager.Play(name, false);
}
