// Audio state of the engine: the mixer and its output device while sound is loaded
// and the streams opened from files with the file buffers they keep. Owned by the
// sound family (Engine_Impl_Sound.cpp); tests read the mixer to render offline.
#pragma once

#include <cstdint>
#include <forward_list>
#include <memory>
#include <vector>

class AudioMixer;
class AudioDevice;

struct EngineSoundState
{
    EngineSoundState();
    ~EngineSoundState();

    // A stream opened from a file and the buffer it plays from (newest first).
    struct FileStream
    {
        uint32_t stream = 0;
        void* buffer = nullptr;
    };

    std::unique_ptr<AudioMixer> mixer;   // null while sound is not loaded
    std::unique_ptr<AudioDevice> device; // null without an output device
    std::forward_list<FileStream> fileStreams;
    // Stepped frames on a null device: what they render (thrown away) and the part of a
    // frame of audio that the milliseconds stepped so far have not reached yet.
    std::vector<float> steppedBlock;
    uint64_t steppedRemainder = 0;
};
