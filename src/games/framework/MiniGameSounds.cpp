#include "games/framework/MiniGameSounds.h"

#include "shell/CSoundManager.h"

void PlayNamedSoundUnlessPlaying(const std::string& name)
{
    if (!name.empty() && !g_SoundManager.IsPlaying(name))
        g_SoundManager.Play(name, false);
}
