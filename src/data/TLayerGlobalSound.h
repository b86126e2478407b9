// TLayerGlobalSound: the sound of a movie layer played through the sound manager,
// once per start, with the channel it got.
#pragma once

#include <cstdint>
#include <string>

struct TLayerGlobalSound
{
    std::string key;
    int32_t channel = 0; // 0: none; -1 while sounds were suppressed

    // Plays the key once unless a channel is still held.
    void PlayOnce();
    // Stops the held channel and forgets it.
    void Stop();
};
