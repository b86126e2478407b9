// Sound decoding from memory: WAV, OGG, MP3 and the other demuxers FFmpeg takes, and
// tracker modules, each loaded and briefly mixed. Output is bounded so that any input
// finishes quickly.
#include "platform/AudioDecoder.h"
#include "platform/AudioMixer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AudioMixer mixer(44100);
    std::vector<float> out(2048 * 2);

    if (auto decoder = AudioDecoder::Open(data, size)) {
        AudioPcm pcm;
        pcm.rate = decoder->Rate();
        pcm.channels = decoder->Channels();
        while (pcm.Frames() < 200000 && decoder->Read(pcm.samples, 8192) > 0) {
        }
        const uint32_t sample = mixer.CreateSample(std::move(pcm), 2, 0);
        const uint32_t channel = mixer.GetSampleChannel(sample, false);
        mixer.SetAttributes(channel, 96000, 100, 30);
        mixer.SetFlags(channel, kAudioFlagLoop);
        mixer.Play(channel, true);
        mixer.Render(out.data(), 2048);
        mixer.SetPosition(channel, mixer.GetLength(channel) / 2);
        mixer.Render(out.data(), 2048);
    }

    const uint32_t music = mixer.LoadMusic(data, size, kAudioFlagLoop);
    if (music) {
        mixer.Play(music, true);
        mixer.Render(out.data(), 2048);
        mixer.SetMusicOrderPosition(music, 1, 3);
        mixer.SetMusicChannelVolume(music, 0, 50);
        mixer.SetMusicInstrumentVolume(music, 0, 0);
        mixer.Render(out.data(), 2048);
        mixer.GetMusicOrderPosition(music);
        mixer.FreeMusic(music);
    }
    return 0;
}
