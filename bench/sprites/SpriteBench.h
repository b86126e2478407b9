// What every drawer of the sprite benchmark shares: the scene (N moving, tinted,
// alpha-blended 32 x 32 sprites cut from one 64 x 64 texture in a 1024 x 768
// window), its motion, the texture's pixels and the frame timing. Each drawer
// is its own program: `bench_sprites_<drawer> N [frames]` prints "ms=<mean>".
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace spritebench {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kSprite = 32;
constexpr int kTexture = 64;
constexpr int kWarmUpFrames = 10;

struct Sprite
{
    float x, y, vx, vy;
    uint32_t colour; // ARGB tint, alpha below 255
    int cell;        // which 32 x 32 quarter of the texture
};

struct Options
{
    int count = 1000;
    int frames = 60;
};

inline Options ParseOptions(int argc, char** argv)
{
    Options o;
    if (argc > 1)
        o.count = std::max(1, std::atoi(argv[1]));
    if (argc > 2)
        o.frames = std::max(1, std::atoi(argv[2]));
    return o;
}

// The same sprites in every drawer: a fixed generator, no clock.
inline std::vector<Sprite> MakeSprites(int n)
{
    std::vector<Sprite> s(static_cast<size_t>(n));
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / float(1u << 24);
    };
    for (Sprite& p : s) {
        p.x = next() * (kWidth - kSprite);
        p.y = next() * (kHeight - kSprite);
        p.vx = (next() - 0.5f) * 240.0f;
        p.vy = (next() - 0.5f) * 240.0f;
        const uint32_t r = 128 + uint32_t(next() * 127), g = 128 + uint32_t(next() * 127), b = 128 + uint32_t(next() * 127);
        p.colour = 0xC0000000u | r << 16 | g << 8 | b;
        p.cell = int(next() * 4) & 3;
    }
    return s;
}

// One step of 1/60 s with bounces off the window's edges.
inline void Move(std::vector<Sprite>& sprites)
{
    const float dt = 1.0f / 60.0f;
    for (Sprite& p : sprites) {
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        if (p.x < 0 || p.x > kWidth - kSprite)
            p.vx = -p.vx;
        if (p.y < 0 || p.y > kHeight - kSprite)
            p.vy = -p.vy;
    }
}

// 64 x 64 ARGB: four soft discs of different greys, transparent around them.
inline std::vector<uint32_t> TexturePixels()
{
    std::vector<uint32_t> px(kTexture * kTexture);
    for (int y = 0; y < kTexture; ++y)
        for (int x = 0; x < kTexture; ++x) {
            const int cell = (y / kSprite) * 2 + x / kSprite;
            const float dx = (x % kSprite) + 0.5f - kSprite / 2.0f, dy = (y % kSprite) + 0.5f - kSprite / 2.0f;
            const float d = std::sqrt(dx * dx + dy * dy) / (kSprite / 2.0f);
            const float a = d >= 1.0f ? 0.0f : 1.0f - d * d;
            const uint32_t grey = 160 + 30 * uint32_t(cell);
            px[size_t(y) * kTexture + x] = uint32_t(a * 255.0f) << 24 | grey << 16 | grey << 8 | grey;
        }
    return px;
}

// Times the frames after the warm-up; prints the mean in milliseconds.
template <typename DrawFrame>
int Run(const Options& o, DrawFrame&& drawFrame)
{
    std::vector<Sprite> sprites = MakeSprites(o.count);
    double total = 0.0;
    for (int i = 0; i < kWarmUpFrames + o.frames; ++i) {
        Move(sprites);
        const auto start = std::chrono::steady_clock::now();
        if (!drawFrame(sprites))
            return 1;
        const auto end = std::chrono::steady_clock::now();
        if (i >= kWarmUpFrames)
            total += std::chrono::duration<double, std::milli>(end - start).count();
    }
    std::printf("ms=%.3f\n", total / o.frames);
    return 0;
}

} // namespace spritebench
