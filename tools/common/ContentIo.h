// Output helpers shared by the demo-content generators: folders, PNG and WAV files,
// little-endian fields. Header-only, because every tool folder is its own program.
// Every writer reports failure by false and a line on stderr; tools then exit non-zero.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb_image_write.h>

namespace content {

// The output root given on the command line ("." when none); generated paths are relative to it.
inline std::filesystem::path OutputRoot(int argc, char** argv)
{
    return argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(".");
}

inline bool EnsureParent(const std::filesystem::path& file)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "cannot create folder %s: %s\n", file.parent_path().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

inline bool WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    if (!EnsureParent(file))
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

inline bool WriteText(const std::filesystem::path& file, const std::string& text)
{
    return WriteBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

inline void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

inline void PutI32(std::vector<std::uint8_t>& out, std::int32_t v)
{
    PutU32(out, static_cast<std::uint32_t>(v));
}

inline void PutF32(std::vector<std::uint8_t>& out, float v)
{
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(out, bits);
}

inline void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

// RGBA8 pixels, rows top to bottom. Highest zlib level: the tree must stay small.
inline bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba)
{
    if (!EnsureParent(file))
        return false;
    stbi_write_png_compression_level = 9;
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

// RGBA8 pixels (alpha dropped) as a baseline JPEG: a painted picture decodes several
// times faster than from PNG.
inline bool WriteJpeg(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
                      int quality)
{
    if (!EnsureParent(file))
        return false;
    if (!stbi_write_jpg(file.c_str(), width, height, 4, rgba.data(), quality)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

// Scales the samples so that the loudest one reaches `peak`.
inline void Normalise(std::vector<float>& s, float peak)
{
    float m = 1e-6f;
    for (float v : s)
        m = m > std::fabs(v) ? m : std::fabs(v);
    for (float& v : s)
        v *= peak / m;
}

// Mono 16-bit PCM; samples in -1..1 are clamped.
inline bool WriteWav(const std::filesystem::path& file, int rate, const std::vector<float>& samples)
{
    std::vector<std::uint8_t> out;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);                                    // PCM
    PutU16(out, 1);                                    // mono
    PutU32(out, static_cast<std::uint32_t>(rate));
    PutU32(out, static_cast<std::uint32_t>(rate * 2)); // bytes per second
    PutU16(out, 2);                                    // block align
    PutU16(out, 16);                                   // bits per sample
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        float c = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(c * 32767.0f)));
    }
    return WriteBytes(file, out);
}

// Deterministic generator, so that a rerun rewrites identical files.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    std::uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

private:
    std::uint32_t state_;
};

} // namespace content
