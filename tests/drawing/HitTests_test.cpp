// Pixel hit tests, the alpha overlap test and the pixel toolbox.
#include "DrawingFixture.h"

#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/TSpriteAlphaMask.h"
#include "engine/engHitTests.h"

#include <cmath>
#include <random>

namespace hit_tests_test {

using HitTest = DrawingTest;

TEST_F(HitTest, AlphaOverlapOfOpaqueSquares)
{
    TEngineTexture* a = engine.MakeTexture(10, 10, 0xFF000000u);
    TEngineTexture* b = engine.MakeTexture(10, 10, 0xFF000000u);
    CSprite sa(a, 0, 0, 10, 10);
    CSprite sb(b, 0, 0, 10, 10);
    struct Case { float ax, ay, bx, by; bool hit; } cases[] = {
        {0, 0, 9, 0, true}, {0, 0, 10, 0, false}, {100, 50, 91, 45, true}, {5, 5, 5, 14.5f, true},
        {0, 0, 0, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpritesOverlapByAlpha(&sa, c.ax, c.ay, &sb, c.bx, c.by, 0, 0.5f), c.hit) << c.bx << "," << c.by;
    EXPECT_FALSE(SpritesOverlapByAlpha(&sa, 0, 0, &sb, 5, 5, 0, 1.0f)); // alpha / 255 never exceeds 1
    EXPECT_FALSE(SpritesOverlapByAlpha(nullptr, 0, 0, &sb, 5, 5, 0, 0.5f));
    CSprite bare(nullptr, 0, 0, 10, 10);
    EXPECT_FALSE(SpritesOverlapByAlpha(&sa, 0, 0, &bare, 5, 5, 0, 0.5f));
}

TEST_F(HitTest, AlphaOverlapLocksWholeTexturesAndOnceForOne)
{
    TEngineTexture* a = engine.MakeTexture(10, 8, 0);
    FakeTexture* fa = RecordingEngine::Fake(a);
    fa->pixels[9 + 7 * 10] = 0xFF000000u; // only the last pixel is opaque
    CSprite s(a, 0, 0, 10, 8);
    // The last pixel of A over the last pixel of the same texture moved by (0, 0) hits; the scan
    // reads every pixel, so the lock must cover the whole texture.
    EXPECT_TRUE(SpritesOverlapByAlpha(&s, 0, 0, &s, 0, 0, 0, 0.5f));
    EXPECT_EQ(fa->locks, 1);
    EXPECT_EQ(fa->unlocks, 1);
    ASSERT_EQ(fa->lockRects.size(), 1u);
    EXPECT_EQ(fa->lockRects[0], (std::vector<int>{0, 0, 10, 8}));
    EXPECT_FALSE(SpritesOverlapByAlpha(&s, 0, 0, &s, 1, 0, 0, 0.5f));
    EXPECT_EQ(fa->locks, 2);
    EXPECT_EQ(fa->unlocks, 2);
}

TEST_F(HitTest, AlphaOverlapReadsOnlyTheSpritesRegions)
{
    // An atlas of two 10 x 10 cells side by side: the left one opaque, the right one clear.
    TEngineTexture* atlas = engine.MakeTexture(20, 10, 0);
    FakeTexture* f = RecordingEngine::Fake(atlas);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            f->pixels[static_cast<std::size_t>(x + y * 20)] = 0xFF000000u;
    CSprite opaque(atlas, 0, 0, 10, 10);
    CSprite clear(atlas, 10, 0, 10, 10);
    TEngineTexture* t = engine.MakeTexture(10, 10, 0xFF000000u);
    CSprite square(t, 0, 0, 10, 10);
    struct Case { const CSprite* a; float ax; const CSprite* b; float bx; bool hit; } cases[] = {
        {&clear, 0, &square, 0, false},   // the clear cell over the square: the opaque neighbour is no part of it
        {&square, 0, &clear, 0, false},
        {&opaque, 0, &square, 9, true},
        {&opaque, 0, &square, 10, false}, // the square right of the cell, over the clear neighbour
        {&opaque, 0, &clear, 0, false},   // two cells of one atlas at one place
        {&opaque, 0, &opaque, 5, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpritesOverlapByAlpha(c.a, c.ax, 0, c.b, c.bx, 0, 0, 0.5f), c.hit) << (c.a == &clear) << "," << c.bx;
}

TEST_F(HitTest, AlphaOverlapIgnoresTransparentPixels)
{
    TEngineTexture* a = engine.MakeTexture(4, 4, 0x40FFFFFFu); // alpha 0.25
    TEngineTexture* b = engine.MakeTexture(4, 4, 0xFFFFFFFFu);
    CSprite sa(a, 0, 0, 4, 4);
    CSprite sb(b, 0, 0, 4, 4);
    EXPECT_FALSE(SpritesOverlapByAlpha(&sa, 0, 0, &sb, 1, 1, 0, 0.5f));
    EXPECT_TRUE(SpritesOverlapByAlpha(&sa, 0, 0, &sb, 1, 1, 0, 0.2f));
}

// A mask read once answers as the sprites' own test, for every place: the same cells of an
// atlas (one cell reaching past the texture's edge, one before it), fractional and negative
// offsets, pictures with holes and soft edges; and its test locks no texture.
TEST_F(HitTest, AlphaMasksAnswerAsTheirSprites)
{
    TEngineTexture* atlas = engine.MakeTexture(40, 24, 0);
    FakeTexture* f = RecordingEngine::Fake(atlas);
    std::mt19937 random(7);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            // A disc in the left cell, a ring in the middle one, noise on the right.
            const float dx = static_cast<float>(x % 16) - 7.5f, dy = static_cast<float>(y % 16) - 7.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            uint32_t alpha = 0;
            if (x < 16)
                alpha = r < 6.0f ? 255 : r < 7.0f ? 40 : 0;
            else if (x < 32)
                alpha = r > 4.0f && r < 7.0f ? 200 : 0;
            else
                alpha = random() % 3 == 0 ? 255 : 0;
            f->pixels[static_cast<size_t>(x + y * 40)] = alpha << 24;
        }
    const CSprite sprites[] = {CSprite(atlas, 0, 0, 16, 16), CSprite(atlas, 16, 0, 16, 16), CSprite(atlas, 30, 10, 16, 16),
                               CSprite(atlas, -4, 2, 12, 12)};
    const float thresholds[] = {0.1f, 0.5f};
    std::uniform_real_distribution<float> offset(-18.0f, 18.0f);
    int hits = 0, misses = 0;
    for (float threshold : thresholds) {
        std::vector<TSpriteAlphaMask> masks;
        for (const CSprite& s : sprites)
            masks.emplace_back(&s, threshold);
        for (int n = 0; n < 4000; ++n) {
            const size_t i = random() % std::size(sprites), j = random() % std::size(sprites);
            const float ax = 100.0f + offset(random), ay = 50.0f + offset(random);
            // Whole pixels and halves too, where truncation meets the edges.
            const float bx = n % 3 == 0 ? std::round(ax + offset(random)) : n % 3 == 1 ? std::round(2.0f * (ax + offset(random))) / 2.0f
                                                                               : ax + offset(random);
            const float by = ay + offset(random);
            const bool expected = SpritesOverlapByAlpha(&sprites[i], ax, ay, &sprites[j], bx, by, 0, threshold);
            (expected ? hits : misses)++;
            const int before = f->locks;
            ASSERT_EQ(SpritesOverlapByAlpha(masks[i], ax, ay, masks[j], bx, by), expected)
                << i << " at " << ax << "," << ay << " over " << j << " at " << bx << "," << by << ", threshold " << threshold;
            ASSERT_EQ(f->locks, before);
        }
    }
    EXPECT_GT(hits, 500);
    EXPECT_GT(misses, 500);
    // Nothing to read: empty, never overlapping.
    CSprite bare(nullptr, 0, 0, 10, 10);
    const TSpriteAlphaMask none(&bare, 0.5f), null(nullptr, 0.5f), disc(&sprites[0], 0.5f);
    EXPECT_TRUE(none.Empty());
    EXPECT_TRUE(null.Empty());
    EXPECT_FALSE(SpritesOverlapByAlpha(none, 0, 0, disc, 0, 0));
    EXPECT_TRUE(SpritesOverlapByAlpha(disc, 0, 0, disc, 0, 0));
}

TEST_F(HitTest, NullSpritesAreNeverHit)
{
    EXPECT_FALSE(IsSpritePixelOpaque(nullptr, {1, 1}));
    CSprite bare(nullptr, 0, 0, 4, 4);
    EXPECT_FALSE(IsSpritePixelOpaque(&bare, {1, 1}, 0, 0, true));
    EXPECT_FALSE(SpritesOverlapByMask(nullptr, 0, 0, &bare, 0, 0));
}

TEST_F(HitTest, ColourEncoding)
{
    EXPECT_EQ(ColorFromFloats(1.0f, 0.5f, 0.0f, 1.0f), 0xFFFF8000u);
    EXPECT_EQ(ColorFromFloats(2.0f, -1.0f, 0.2f, 0.0f), 0x00FF0033u);
    EXPECT_EQ(ColorFromFloats(NAN, 0, 0, 1), 0xFF000000u);
}

TEST_F(HitTest, BrightenPixel)
{
    struct Case { uint32_t pixel; float amount; uint32_t after; } cases[] = {
        {0x00808080u, 1.0f, 0x00808080u}, // alpha 0: untouched
        {0x12345678u, 1.0f, 0x12FFFFFFu},
        {0xFF808080u, -1.0f, 0xFF000000u},
        {0xFF000000u, 0.5f, 0xFF808080u},
    };
    for (const Case& c : cases) {
        uint32_t p = c.pixel;
        BrightenPixel(&p, c.amount);
        EXPECT_EQ(p, c.after) << std::hex << c.pixel;
    }
    BrightenPixel(nullptr, 1.0f);
}

TEST_F(HitTest, ColourKeyClearsExactMatchesWhateverTheirAlpha)
{
    TEngineTexture* t = engine.MakeTexture(4, 1, 0);
    FakeTexture* f = RecordingEngine::Fake(t);
    f->pixels = {0xFFFF00FFu, 0x00FF00FFu, 0xFFFF01FFu, 0xFFFE00FFu};
    MakeColorKeyTransparent(&t, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(f->pixels, (std::vector<uint32_t>{0, 0, 0xFFFF01FFu, 0xFFFE00FFu}));
    EXPECT_EQ(f->unlocks, 1);
    TEngineTexture* none = nullptr;
    MakeColorKeyTransparent(&none, 1, 1, 1);
    MakeColorKeyTransparent(nullptr, 1, 1, 1);
}

TEST_F(HitTest, TextureFromMemoryWithoutData)
{
    EXPECT_EQ(LoadTextureFromMemory(nullptr, 10, nullptr, "x"), nullptr);
}

TEST_F(HitTest, HitMaskBits)
{
    // 10 x 2 pixels: bit 9 (last of the first row) and bit 10 (first of the second) set.
    const uint8_t mask[3] = {0x00, 0x06, 0x00};
    struct Case { float x, y; bool set; } cases[] = {
        {9.5f, 0, true}, {10, 0, false}, {0, 1, true}, {0.9f, 1.9f, true}, {1, 1, false},
        {-0.1f, 0, false}, {0, 2, false}, {8, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHitMaskPixelSet(mask, 10, 2, 3, {c.x, c.y}), c.set) << c.x << "," << c.y;
    EXPECT_FALSE(IsHitMaskPixelSet(nullptr, 10, 2, 3, {1, 1}));
    EXPECT_FALSE(IsHitMaskPixelSet(mask, 10, 2, 1, {0, 1})); // byte beyond the buffer
    EXPECT_FALSE(IsHitMaskPixelSet(mask, 10, 2, 3, {NAN, 0}));
}

TEST_F(HitTest, StateHitMask)
{
    const uint8_t mask[2] = {0x01, 0x80};
    TStateHidingObjDesc state;
    EXPECT_FALSE(IsStateMaskPixelSet(&state, {0, 0})); // no mask
    state.hitMask = mask;
    state.hitMaskWidth = 4;
    state.hitMaskHeight = 4;
    state.hitMaskBytes = 2;
    EXPECT_TRUE(IsStateMaskPixelSet(&state, {0, 0}));
    EXPECT_TRUE(IsStateMaskPixelSet(&state, {3.5f, 3.9f}));
    EXPECT_FALSE(IsStateMaskPixelSet(&state, {4, 0}));
    state.hitMaskBytes = 1;
    EXPECT_FALSE(IsStateMaskPixelSet(&state, {3, 3}));
    EXPECT_FALSE(IsStateMaskPixelSet(nullptr, {0, 0}));
}

} // namespace hit_tests_test
