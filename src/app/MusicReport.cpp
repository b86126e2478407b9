/*
 * Builds a one-line answer about the background music from the sound manager's current channel.
 */
#include "app/MusicReport.h"

#include "shell/CSoundManager.h"

std::string AnswerMusic()
{
    // Channel 0 means no music, so the manager is not asked about it and the answer reads
    // "channel=0 playing=0 paused=0 track=-".
    const uint32_t channel = g_SoundManager.GetMusicChannel();
    const bool playing = channel != 0 && g_SoundManager.IsChannelPlaying(channel);
    const bool paused = channel != 0 && g_SoundManager.IsChannelPaused(channel);
    const std::string track = channel != 0 ? g_SoundManager.GetChannelSoundName(channel) : std::string();
    return "channel=" + std::to_string(channel) + " playing=" + (playing ? "1" : "0") + " paused=" + (paused ? "1" : "0") +
           " track=" + (track.empty() ? "-" : track);
}
