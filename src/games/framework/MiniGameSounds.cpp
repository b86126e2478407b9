#include "games/framework/MiniGameSounds.h"

#include "games/framework/MiniGameElements.h"
#include "shell/CSoundManager.h"

void PlayNamedSoundUnlessPlaying(const std::string& name)
{
    if (!name.empty() && !g_SoundManager.IsPlaying(name))
        g_SoundManager.Play(name, false);
}

void SolveWithSound(bool& solved, const std::string& winSound)
{
    if (solved)
        return;
    solved = true;
    PlayNamedSound(winSound);
}
