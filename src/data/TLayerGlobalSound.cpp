/*
 * Starts a sound at most once until Stop resets the channel; any nonzero channel, -1 included,
 * blocks another start.
 */
#include "data/TLayerGlobalSound.h"

#include "shell/CSoundManager.h"

void TLayerGlobalSound::PlayOnce()
{
    if (channel != 0)
        return;
    channel = g_SoundManager.Play(key, false);
}

void TLayerGlobalSound::Stop()
{
    if (channel == 0)
        return;
    g_SoundManager.Stop(static_cast<uint32_t>(channel));
    channel = 0;
}
