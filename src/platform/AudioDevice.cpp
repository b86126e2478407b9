/*
 * Carries the mixer's output either to SDL's default playback device or, once null devices are
 * selected, to a device that renders on request into a vector. OpenAudioDevice initialises SDL's
 * audio subsystem and then opens the device paused; after SetRunning(true), SDL's thread calls
 * Callback, which renders straight into SDL's buffer. Both devices keep a plain reference to the
 * mixer, so it has to outlive them.
 */
#include "platform/AudioDevice.h"

#include "platform/AudioMixer.h"

#include <SDL.h>

#include <atomic>

namespace {

std::atomic<bool> g_useNullDevices{false};

class NullAudioDevice final : public AudioDevice
{
public:
    explicit NullAudioDevice(AudioMixer& mixer) : m_mixer(mixer) {}
    void SetRunning(bool running) override { m_running = running; }
    std::string Description() const override { return "Null audio device"; }
    // Renders on the caller's thread whether or not SetRunning was called; two floats per frame go
    // after what out already holds.
    bool RenderInto(std::vector<float>& out, size_t frames) override
    {
        const size_t at = out.size();
        out.resize(at + frames * 2);
        m_mixer.Render(out.data() + at, frames);
        return true;
    }

private:
    AudioMixer& m_mixer;
    bool m_running = false;
};

class SdlAudioDevice final : public AudioDevice
{
public:
    explicit SdlAudioDevice(AudioMixer& mixer) : m_mixer(mixer) {}
    // Undoes the SDL_InitSubSystem that OpenAudioDevice made before constructing this object, also
    // when Open failed and m_id is still 0.
    ~SdlAudioDevice() override
    {
        if (m_id != 0)
            SDL_CloseAudioDevice(m_id); // waits for a running callback to return
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Opened paused, so the callback never runs before the object is whole.
    bool Open(int rate, std::string* error)
    {
        SDL_AudioSpec want{};
        want.freq = rate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioDevice::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Allowing no changes (the last 0) makes SDL convert for the hardware, so Callback can
        // rely on stereo float at the wanted rate.
        m_id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (m_id == 0) {
            if (error)
                *error = SDL_GetError();
            return false;
        }
        const char* driver = SDL_GetCurrentAudioDriver();
        m_name = driver ? driver : "SDL audio";
        return true;
    }
    void SetRunning(bool running) override { SDL_PauseAudioDevice(m_id, running ? 0 : 1); }
    std::string Description() const override { return m_name; }

private:
    static void Callback(void* user, Uint8* stream, int len)
    {
        auto* self = static_cast<SdlAudioDevice*>(user);
        // len is in bytes: 8192 bytes are 1024 frames of two 4-byte floats.
        self->m_mixer.Render(reinterpret_cast<float*>(stream), static_cast<size_t>(len) / (2 * sizeof(float)));
    }

    AudioMixer& m_mixer;
    SDL_AudioDeviceID m_id = 0;
    std::string m_name;
};

} // namespace

std::unique_ptr<AudioDevice> MakeNullAudioDevice(AudioMixer& mixer)
{
    return std::make_unique<NullAudioDevice>(mixer);
}

void UseNullAudioDevices(bool on) { g_useNullDevices = on; }

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioMixer& mixer, int rate, std::string* error)
{
    if (g_useNullDevices)
        return MakeNullAudioDevice(mixer);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    auto device = std::make_unique<SdlAudioDevice>(mixer); // quits the subsystem again when dropped
    if (!device->Open(rate, error))
        return nullptr;
    return device;
}
