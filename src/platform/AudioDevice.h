// The audio output at the edge of the mixer: one SDL2 playback device (stereo float at
// the mixer's rate) whose thread pulls blocks from AudioMixer::Render, or the null
// device, which has no thread and renders into memory when asked (tests, benchmarks).
// The device never owns the mixer; the mixer must outlive it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class AudioMixer;

class AudioDevice
{
public:
    virtual ~AudioDevice() = default;
    // Starts or pauses pulling blocks (the null device only records it).
    virtual void SetRunning(bool running) = 0;
    // The device's own description ("Null audio device" for the null one).
    virtual std::string Description() const = 0;
    // Null device only: renders frames of stereo float into out (appended).
    virtual bool RenderInto(std::vector<float>& out, size_t frames) { (void)out; (void)frames; return false; }
};

// Opens the default output at rate for the mixer; null (reason in *error) when no
// device opens. With null devices selected it always gives a null device.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioMixer& mixer, int rate, std::string* error);
// A null device over the mixer.
std::unique_ptr<AudioDevice> MakeNullAudioDevice(AudioMixer& mixer);
// Process-wide choice, for tests: every later OpenAudioDevice gives a null device.
void UseNullAudioDevices(bool on);
