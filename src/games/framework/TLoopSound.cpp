/*
 * Keeps at most one looping channel, stopping the old one before another starts, since its number
 * would otherwise be lost.
 */
#include "games/framework/TLoopSound.h"

#include "shell/CSoundManager.h"

bool TLoopSound::Start(const std::string& name)
{
    Stop();
    if (name.empty())
        return false;
    const int32_t channel = g_SoundManager.Play(name, true);
    // Results of 0 and below all become 0, the mark for none.
    m_Channel = channel > 0 ? static_cast<uint32_t>(channel) : 0;
    return IsHeld();
}

bool TLoopSound::StartUnlessHeld(const std::string& name)
{
    return IsHeld() || Start(name);
}

void TLoopSound::Stop()
{
    if (m_Channel != 0)
        g_SoundManager.Stop(m_Channel);
    m_Channel = 0;
}
