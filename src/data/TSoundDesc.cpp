/*
 * Plays one described sound as a loop or as delayed single shots, and binds its settings to XML.
 * Start begins the loop or draws a random delay; Update counts that delay down and plays the shot.
 * Both stop methods go through StopChannel, which resets the channel to 0, meaning none.
 */
#include "data/TSoundDesc.h"

#include "shell/CSoundManager.h"
#include "data/XmlBinding.h"
#include "engine/EngineRef.h"
#include "shell/TextRoutines.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSoundDesc>& binding)
{
    binding.Element("name", &TSoundDesc::name);
    binding.Element("loop", &TSoundDesc::loop);
    binding.Element("period", &TSoundDesc::period);
    binding.Element("period_min", &TSoundDesc::period_min);
    binding.Element("period_max", &TSoundDesc::period_max);
    binding.Element("release_with_fade", &TSoundDesc::release_with_fade);
    binding.Element("catch_sound", &TSoundDesc::catch_sound);
}

namespace
{
void StopChannel(int* channel, int mode, bool releaseWithFade)
{
    if (*channel == 0)
        return;
    if (mode == 2 && releaseWithFade)
        mode = 1;
    const uint32_t handle = static_cast<uint32_t>(*channel);
    if (mode == 0)
    {
        g_SoundManager.SetChannelVolume(handle, 0, 0);
        g_SoundManager.Stop(handle);
    }
    else if (mode == 1)
    {
        g_SoundManager.StopWithFade(handle);
    }
    *channel = 0;
}
} // namespace

void TSoundDesc::Start()
{
    started = true;
    if (loop)
    {
        // A second Start while a loop channel is held does not play the loop twice.
        if (loopChannel == 0)
            loopChannel = g_SoundManager.Play(name, true);
        return;
    }
    shotTimer = RandomFloatBetween(period_min, period_max);
    armed = true;
}

void TSoundDesc::Update(float seconds)
{
    if (loop)
        return;
    shotTimer -= seconds;
    if (shotTimer <= 0.0f && !name.empty() && armed)
    {
        shotChannel = g_SoundManager.Play(name, false);
        // The overshoot is dropped: a timer of 0.1 after a step of 0.3 does not shorten the next
        // delay by 0.2.
        shotTimer = RandomFloatBetween(period_min, period_max);
        // Once disarmed, the sound stays silent until Start arms it again.
        if (!period)
            armed = false;
    }
}

void TSoundDesc::StopLoop(int mode)
{
    if (loopChannel == 0)
        return;
    StopChannel(&loopChannel, mode, release_with_fade);
    shotTimer = 0.0f;
}

void TSoundDesc::StopShot(int mode) { StopChannel(&shotChannel, mode, release_with_fade); }

bool TSoundDesc::IsShotPlaying() const
{
    if (shotChannel == 0)
        return false;
    const uint32_t handle = static_cast<uint32_t>(shotChannel);
    // A paused channel still counts, so a pause is not taken for the end of the shot.
    return g_SoundManager.IsChannelPlaying(handle) || g_SoundManager.IsChannelPaused(handle);
}
