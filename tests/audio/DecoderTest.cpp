// Decoding from memory: channel counts, rates and lengths survive; damaged files fail
// cleanly. OGG and MP3 fixtures are encoded here with FFmpeg when its encoders exist.
#include "AudioFixtures.h"

#include "platform/AudioDecoder.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <cstring>

namespace decoder_test {

using namespace audiotest;

namespace {

// Channel c carries hz * (c + 1), so stereo channels that were swapped or merged would no longer
// match. The peak of 12000 stays well inside int16_t, so no value wraps.
std::vector<int16_t> Sine(size_t frames, int channels, int rate, double hz)
{
    std::vector<int16_t> v;
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            v.push_back(static_cast<int16_t>(12000.0 * std::sin(2.0 * M_PI * hz * (c + 1) * i / rate)));
    return v;
}

// Encodes a sine into a container with the named encoder; empty when the encoder is missing.
std::string Encode(const char* encoderName, const char* formatName, int channels, int rate, size_t frames)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
    const AVOutputFormat* format = av_guess_format(formatName, nullptr, nullptr);
    // Both lookups come before the first allocation, so a missing encoder or container returns
    // here with nothing to release.
    if (!codec || !format)
        return {};
    AVFormatContext* fc = nullptr;
    if (avformat_alloc_output_context2(&fc, format, nullptr, nullptr) < 0)
        return {};
    AVStream* stream = avformat_new_stream(fc, nullptr);
    AVCodecContext* cc = avcodec_alloc_context3(codec);
    av_channel_layout_default(&cc->ch_layout, channels);
    cc->sample_rate = rate;
    // The encoder's first listed sample format is taken, with planar float when it lists none. The
    // switch in the sample loop has to write that same format.
    cc->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    cc->bit_rate = 96000;
    // FFmpeg marks its own "vorbis" encoder as experimental, and avcodec_open2 refuses such
    // encoders without this setting.
    cc->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    // Containers with this flag want the codec headers once, in the stream parameters. The encoder
    // must know before avcodec_open2, which builds them.
    if (fc->oformat->flags & AVFMT_GLOBALHEADER)
        cc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    std::string result;
    uint8_t* buffer = nullptr;
    // The order matters: the stream parameters are copied from an encoder that is already open,
    // and the memory buffer is opened last, so the block below runs only when there is a buffer to
    // close.
    if (avcodec_open2(cc, codec, nullptr) == 0 && avcodec_parameters_from_context(stream->codecpar, cc) >= 0 &&
        avio_open_dyn_buf(&fc->pb) == 0) {
        // Only a request: avformat_write_header may choose another time base, which is why drain
        // rescales each packet.
        stream->time_base = AVRational{1, rate};
        if (avformat_write_header(fc, nullptr) >= 0) {
            AVFrame* frame = av_frame_alloc();
            AVPacket* packet = av_packet_alloc();
            // A frame_size of 0 means the encoder takes any number of samples per frame, so 1024
            // is used.
            const int perFrame = cc->frame_size > 0 ? cc->frame_size : 1024;
            // One frame may give no packet or several, so packets are taken until the encoder has
            // none ready. It is called after each frame and once more after the flush.
            auto drain = [&] {
                while (avcodec_receive_packet(cc, packet) == 0) {
                    av_packet_rescale_ts(packet, cc->time_base, stream->time_base);
                    packet->stream_index = stream->index;
                    av_interleaved_write_frame(fc, packet);
                }
            };
            // Only whole frames are sent, so the length rounds up: 44100 samples at 1152 per frame
            // become 39 frames, or 44928 samples. The tests compare lengths with a tolerance for
            // this reason.
            for (size_t done = 0; done < frames; done += static_cast<size_t>(perFrame)) {
                frame->nb_samples = perFrame;
                frame->format = cc->sample_fmt;
                av_channel_layout_copy(&frame->ch_layout, &cc->ch_layout);
                frame->sample_rate = rate;
                // The buffer is sized from the sample count, format and channel layout, so those
                // are set first. They are set again in each round because av_frame_unref clears
                // them.
                av_frame_get_buffer(frame, 0);
                for (int i = 0; i < perFrame; ++i)
                    for (int c = 0; c < channels; ++c) {
                        const float s = static_cast<float>(0.4 * std::sin(2.0 * M_PI * 440.0 * (c + 1) * (done + i) / rate));
                        // Planar formats hold one plane per channel, indexed by i alone.
                        // Interleaved ones share plane 0: in stereo, sample 5 of channel 1 lands
                        // at 5 * 2 + 1 = 11.
                        switch (cc->sample_fmt) {
                        case AV_SAMPLE_FMT_FLTP: reinterpret_cast<float*>(frame->data[c])[i] = s; break;
                        case AV_SAMPLE_FMT_FLT: reinterpret_cast<float*>(frame->data[0])[i * channels + c] = s; break;
                        case AV_SAMPLE_FMT_S16P: reinterpret_cast<int16_t*>(frame->data[c])[i] = static_cast<int16_t>(s * 32767); break;
                        case AV_SAMPLE_FMT_S16: reinterpret_cast<int16_t*>(frame->data[0])[i * channels + c] = static_cast<int16_t>(s * 32767); break;
                        case AV_SAMPLE_FMT_S32P: reinterpret_cast<int32_t*>(frame->data[c])[i] = static_cast<int32_t>(s * 2147483000.0f); break;
                        default: break;
                        }
                    }
                // Timestamps count samples, so the second frame of 1152 starts at 1152.
                frame->pts = static_cast<int64_t>(done);
                avcodec_send_frame(cc, frame);
                av_frame_unref(frame);
                drain();
            }
            // A null frame starts the flush. The encoder then hands out the packets it held back,
            // which must be written before the trailer or the end of the sound is lost.
            avcodec_send_frame(cc, nullptr);
            drain();
            av_write_trailer(fc);
            av_frame_free(&frame);
            av_packet_free(&packet);
        }
        // Closing hands the bytes over to this function, which copies them and releases them with
        // av_free. The pointer in fc is cleared because its I/O context is gone.
        const int size = avio_close_dyn_buf(fc->pb, &buffer);
        fc->pb = nullptr;
        if (size > 0)
            result.assign(reinterpret_cast<char*>(buffer), static_cast<size_t>(size));
        av_free(buffer);
    }
    avcodec_free_context(&cc);
    avformat_free_context(fc);
    return result;
}

} // namespace

TEST(Decoder, PcmFilesKeepChannelsRateAndLength)
{
    struct Case
    {
        const char* name;
        int channels;
        int rate;
        // Picks the fixture. WAV is little-endian and AU big-endian, so the same values also check
        // the byte order.
        bool au;
    };
    for (const Case c : {Case{"mono wav", 1, 22050, false}, Case{"stereo wav", 2, 44100, false},
                         Case{"mono au", 1, 11025, true}, Case{"stereo au", 2, 48000, true}}) {
        const auto values = Sine(3000, c.channels, c.rate, 300);
        const std::string file = c.au ? MakeAu(values, c.channels, c.rate) : MakeWav(values, c.channels, c.rate);
        AudioPcm pcm;
        std::string error;
        ASSERT_TRUE(DecodeAudio(file.data(), file.size(), &pcm, &error)) << c.name << ": " << error;
        EXPECT_EQ(pcm.channels, c.channels) << c.name;
        EXPECT_EQ(pcm.rate, c.rate) << c.name;
        ASSERT_EQ(pcm.Frames(), 3000u) << c.name;
        // Frames() counts per channel while samples is interleaved: a stereo case has 3000 frames
        // and 6000 values.
        EXPECT_EQ(pcm.samples, values) << c.name << ": PCM comes back bit for bit";
    }
}

TEST(Decoder, ReadsInPieces)
{
    const auto values = Ramp(5000);
    const std::string wav = MakeWav(values, 1, 8000);
    auto decoder = AudioDecoder::Open(wav.data(), wav.size());
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->FormatName(), "wav");
    // This number comes from the header, before anything is read: 10000 data bytes at 2 bytes per
    // mono frame.
    EXPECT_EQ(decoder->StatedFrames(), 5000);
    std::vector<int16_t> got;
    EXPECT_EQ(decoder->Read(got, 1234), 1234u);
    // Read appends to got, so the pieces add up to the whole file. After 1234 frames 3766 are
    // left, no multiple of 999, so the last piece is a short one.
    while (decoder->Read(got, 999) > 0) {
    }
    EXPECT_EQ(got, values);
    EXPECT_EQ(decoder->Read(got, 10), 0u);
}

// The stream probe looks at the start only; files well past it still come back whole.
TEST(Decoder, FilesLongerThanTheProbeDecodeWhole)
{
    const auto values = Sine(2 * 44100, 2, 44100, 440); // 350 KB of PCM
    const std::string wav = MakeWav(values, 2, 44100);
    AudioPcm pcm;
    std::string error;
    ASSERT_TRUE(DecodeAudio(wav.data(), wav.size(), &pcm, &error)) << error;
    EXPECT_EQ(pcm.samples, values);

    // The WAV half has already run here, so a missing encoder skips only the MP3 half.
    const std::string mp3 = Encode("libmp3lame", "mp3", 2, 44100, 10 * 44100);
    if (mp3.empty())
        GTEST_SKIP() << "no MP3 encoder";
    // Makes sure the fixture is long enough to mean something: 10 seconds at 96000 bits per second
    // are about 120000 bytes.
    ASSERT_GT(mp3.size(), 64u * 1024u);
    ASSERT_TRUE(DecodeAudio(mp3.data(), mp3.size(), &pcm, &error)) << error;
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.rate, 44100);
    EXPECT_NEAR(static_cast<double>(pcm.Frames()), 10.0 * 44100.0, 4000.0);
}

TEST(Decoder, CompressedFormatsKeepMonoAsMono)
{
    struct Case
    {
        const char* encoder;
        const char* format;
        const char* demuxer;
    };
    int tried = 0;
    // Both Vorbis encoders are tried. One that refuses a channel count fails in avcodec_open2, so
    // Encode returns an empty string and that pair is passed over like a missing encoder.
    for (const Case c : {Case{"libvorbis", "ogg", "ogg"}, Case{"vorbis", "ogg", "ogg"}, Case{"libmp3lame", "mp3", "mp3"}}) {
        for (int channels : {1, 2}) {
            const std::string file = Encode(c.encoder, c.format, channels, 44100, 44100);
            if (file.empty())
                continue;
            ++tried;
            AudioPcm pcm;
            std::string error;
            ASSERT_TRUE(DecodeAudio(file.data(), file.size(), &pcm, &error)) << c.encoder << ": " << error;
            // Opened a second time because DecodeAudio returns only the samples, not which demuxer
            // was chosen.
            auto decoder = AudioDecoder::Open(file.data(), file.size());
            ASSERT_TRUE(decoder);
            EXPECT_EQ(decoder->FormatName(), c.demuxer);
            EXPECT_EQ(pcm.channels, channels) << c.encoder;
            EXPECT_EQ(pcm.rate, 44100) << c.encoder;
            // Encoders add priming and padding; the length stays close to one second.
            EXPECT_NEAR(static_cast<double>(pcm.Frames()), 44100.0, 4000.0) << c.encoder;
            int16_t peak = 0;
            for (int16_t s : pcm.samples)
                peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
            // The sine was encoded at 0.4 of full scale, about 13100. The bar of 8000 leaves room
            // for coding loss but catches silence or a wrong scale.
            EXPECT_GT(peak, 8000) << c.encoder;
        }
    }
    if (tried == 0)
        GTEST_SKIP() << "no OGG or MP3 encoder in this FFmpeg";
}

TEST(Decoder, DamagedFilesFailOrDecodeWhatIsThere)
{
    const auto values = Sine(4000, 2, 44100, 440);
    const std::string wav = MakeWav(values, 2, 44100);
    // Cut inside the data: what is there decodes, nothing more.
    AudioPcm pcm;
    // 44 header bytes, 1000 stereo frames of 4 bytes, and 2 bytes more. Those last two are half a
    // frame and must not count as one.
    const std::string cut = wav.substr(0, 44 + 1000 * 4 + 2);
    ASSERT_TRUE(DecodeAudio(cut.data(), cut.size(), &pcm));
    EXPECT_EQ(pcm.Frames(), 1000u);

    std::string error;
    // In turn: no bytes at all, a WAV that ends just before its format fields, zeros only, and the
    // start of an ID3 tag with no audio behind it.
    for (const std::string& bad : {std::string(), wav.substr(0, 20), std::string(64, '\0'), std::string("ID3\x04") + std::string(50, '\xff')}) {
        EXPECT_FALSE(DecodeAudio(bad.data(), bad.size(), &pcm, &error)) << bad.size();
        EXPECT_FALSE(error.empty());
    }
    // A WAV that claims an impossible rate.
    std::string badRate = wav;
    // Bytes 24 to 27 hold the sample rate in the header MakeWav writes.
    badRate[24] = badRate[25] = badRate[26] = badRate[27] = 0;
    EXPECT_FALSE(DecodeAudio(badRate.data(), badRate.size(), &pcm));
}

// Whole-file decodes (streams, samples) stop at the cap with one log line each; a file
// of exactly the cap is no overflow.
TEST(Decoder, EveryWholeDecodeStopsAtTheCapAndSaysSo)
{
    // Lives for the whole test. Its constructor empties the recorded lines, so the counts below
    // start at zero, and its destructor resets the cap and the log sink.
    SmallDecodeCap cap(1000);
    const std::string longWav = MakeWav(Ramp(3000), 1, 44100);
    const std::string exactWav = MakeWav(Ramp(1000), 1, 44100);
    const char* const line = "stopped at 1000 frames";

    AudioPcm pcm;
    ASSERT_TRUE(DecodeAudio(longWav.data(), longWav.size(), &pcm));
    EXPECT_EQ(pcm.Frames(), 1000u);
    EXPECT_EQ(pcm.samples, Ramp(1000)) << "the start is kept";
    EXPECT_EQ(SmallDecodeCap::Count(line), 1);

    AudioMixer mixer(44100);
    const uint32_t sample = mixer.LoadSample(longWav.data(), longWav.size(), 1, 0);
    ASSERT_NE(sample, 0u);
    // GetLength answers in bytes: 1000 frames of one 16-bit channel make 2000.
    EXPECT_EQ(mixer.GetLength(mixer.GetSampleChannel(sample, false)), 2000) << "1000 mono frames";
    const uint32_t stream = mixer.CreateStream(longWav.data(), longWav.size(), 0);
    ASSERT_NE(stream, 0u);
    EXPECT_EQ(mixer.GetLength(stream), 2000);
    // One line each from DecodeAudio, LoadSample and CreateStream.
    EXPECT_EQ(SmallDecodeCap::Count(line), 3);

    ASSERT_TRUE(DecodeAudio(exactWav.data(), exactWav.size(), &pcm));
    EXPECT_EQ(pcm.Frames(), 1000u);
    EXPECT_EQ(SmallDecodeCap::Count(line), 3);
}

// A header that claims far more data than the file holds decodes what is there.
TEST(Decoder, LengthClaimedByTheHeaderIsNotTrusted)
{
    // Offsets 4 and 40 are the RIFF size and the data size. Both become 0x7ff0f0f0, a claim of
    // about a billion mono frames, still positive as a signed 32-bit number.
    std::string wav = MakeWav(Ramp(3000), 1, 44100);
    for (size_t at : {size_t{4}, size_t{40}})
        for (int i = 0; i < 4; ++i)
            wav[at + static_cast<size_t>(i)] = i == 3 ? '\x7f' : '\xf0';
    auto decoder = AudioDecoder::Open(wav.data(), wav.size());
    ASSERT_TRUE(decoder);
    std::vector<int16_t> out;
    EXPECT_EQ(decoder->ReadAll(out), 3000u);
    EXPECT_EQ(out, Ramp(3000));
    // The limit leaves room for normal vector growth over 3000 values, yet lies far below the
    // claimed count.
    EXPECT_LT(out.capacity(), 1000000u) << "no room reserved for the claimed length";
}

} // namespace decoder_test
