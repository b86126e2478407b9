// Sound decoding from memory: WAV, OGG, MP3 and the other demuxers FFmpeg takes, and
// tracker modules, each loaded and briefly mixed; the input's first bytes also serve as
// the seconds and frequency a caller might pass. The decode cap is lowered so that any
// input finishes quickly.
#include "platform/AudioDecoder.h"
#include "platform/AudioMixer.h"
#include "platform/PlatformLog.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void DropLine(const char*) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetAudioDecodeFrameCapForTests(200000);
    PlatformSetLogSink(&DropLine);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AudioMixer mixer(44100);
    std::vector<float> out(2048 * 2);
    double seconds = 0.0;
    int32_t frequency = 96000;
    if (size >= sizeof seconds + sizeof frequency) {
        std::memcpy(&seconds, data, sizeof seconds);
        std::memcpy(&frequency, data + sizeof seconds, sizeof frequency);
    }

    if (auto decoder = AudioDecoder::Open(data, size)) {
        AudioPcm pcm;
        pcm.rate = decoder->Rate();
        pcm.channels = decoder->Channels();
        decoder->ReadAll(pcm.samples);
        const uint32_t sample = mixer.CreateSample(std::move(pcm), 2, 0);
        const uint32_t channel = mixer.GetSampleChannel(sample, false);
        mixer.SetAttributes(channel, frequency, 100, 30);
        mixer.SetFlags(channel, kAudioFlagLoop);
        mixer.Play(channel, true);
        mixer.Render(out.data(), 2048);
        mixer.SetPosition(channel, mixer.GetLength(channel) / 2);
        mixer.Render(out.data(), 2048);
        mixer.SetPosition(channel, mixer.SecondsToBytes(channel, seconds));
        mixer.Render(out.data(), 512);
    }
    mixer.FreeSample(mixer.LoadSample(data, size, 1, 0));

    const uint32_t music = mixer.LoadMusic(data, size, kAudioFlagLoop);
    if (music) {
        mixer.Play(music, true);
        mixer.Render(out.data(), 2048);
        mixer.SetMusicOrderPosition(music, 1, 3);
        mixer.SetMusicChannelVolume(music, 0, 50);
        mixer.SetMusicInstrumentVolume(music, 0, 0);
        mixer.SetAttributes(music, frequency, 100, 0);
        mixer.Render(out.data(), 2048);
        mixer.SetPosition(music, mixer.SecondsToBytes(music, seconds));
        mixer.GetMusicOrderPosition(music);
        mixer.GetPosition(music);
        mixer.GetLength(music);
        mixer.FreeMusic(music);
    }
    return 0;
}
