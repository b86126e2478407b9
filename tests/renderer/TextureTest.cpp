/*
 * Runs the engine's texture calls on the fixture's engine and test device, so results are read
 * from texture records, the log and counts of drawn quads instead of a screen. Files are written
 * to the test's folder, opened by path, and get their pixels at the first draw, lock or mask
 * query. The pass counter drives everything about idleness: a draw stamps the texture with it, and
 * the sweep compares that stamp with the pass it is given. The later tests go through locks,
 * copies and direct writes, where a lock has to be closed before the next write.
 */
#include "renderer/NullEngineFixture.h"

#include "platform/ImageCodec.h"

#include <algorithm>

namespace texture_test {

namespace {

// 8 x 4: the left half opaque, the right half clear; pixel (1, 1) clear too.
std::vector<uint32_t> HalfOpaque()
{
    std::vector<uint32_t> p(8 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            p[y * 8 + x] = x < 4 ? 0xFF804020u : 0x00FFFFFFu;
    // The hole at index 9 lies inside the opaque half, so a query that only looked at which half a
    // pixel is in would get (1, 1) wrong.
    p[1 * 8 + 1] = 0x00000000u;
    return p;
}

// Frame() keeps the order the idle tests rely on: count the pass, draw, then sweep with that same
// pass.
class Textures : public NullEngineTest
{
protected:
    // A PNG of the test pixels in the test's folder; its path.
    std::string WritePng(const std::string& name, const std::vector<uint32_t>& pixels = HalfOpaque(), int w = 8,
                         int h = 4)
    {
        // The default size fits only the default pixels; a caller passing its own pixels has to
        // pass their width and height too.
        return folder.Write(name, EncodeImage(TestImageKind::Png, w, h, pixels));
    }

    // One frame that draws the texture once, then the idle sweep.
    void Frame(TEngineTexture* tex)
    {
        // Raised before the draw so that the texture is stamped with the new pass; the sweep below
        // then sees an idle age of 0 for it.
        ++engine->m_passCounter;
        // A failed assertion here leaves only Frame(), not the test that called it.
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        if (tex) {
            const TEngineQuad q = MakeQuad(0, 0, 8, 4, 0xFFFFFFFF, tex);
            engine->Gfx_DrawTexturedQuad(&q);
        }
        engine->Gfx_CloseScene();
        engine->EvictIdleTextures(engine->m_passCounter);
    }
};

TEST_F(Textures, OpenedByNameAreSharedAndCounted)
{
    const std::string path = WritePng("a.png");
    TEngineTexture* a = engine->Texture_Open(path.c_str(), 0, false);
    ASSERT_NE(a, nullptr);
    // Opening the same path again hands back the same record with its count raised, so two opens
    // need two releases.
    TEngineTexture* again = engine->Texture_Open(path.c_str(), 0, false);
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->refCount, 2);
    engine->Texture_Release(a, 0);
    EXPECT_TRUE(Texture_IsKnown(*engine, a));
    engine->Texture_Release(a, 0);
    EXPECT_FALSE(Texture_IsKnown(*engine, a));
    // From here the pointer serves only as a value to look up; reading a field through it would
    // touch freed memory.
    engine->Texture_Release(a, 0); // freed already: not touched
    engine->Texture_Release(nullptr, 0);

    EXPECT_EQ(engine->Texture_Open(nullptr, 0, false), nullptr);
    EXPECT_EQ(engine->Texture_Open("", 0, false), nullptr);
    EXPECT_EQ(engine->Texture_Open(folder.File("missing.png").c_str(), 0, false), nullptr);
    EXPECT_NE(Log().find("Can't create texture " + folder.File("missing.png")), std::string::npos);
    // Both a null texture behind a valid address and a null address give size 1, not 0, so a
    // caller that divides by the size still gets a defined result.
    TEngineTexture* none = nullptr;
    EXPECT_EQ(engine->Texture_Width(&none, true), 1);
    EXPECT_EQ(engine->Texture_Height(nullptr, false), 1);
}

TEST_F(Textures, LoadOnFirstDrawAndReleaseAfter180IdlePasses)
{
    TEngineTexture* tex = engine->Texture_Open(WritePng("a.png").c_str(), 0, false);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->deviceTexture, nullptr) << "registration reads only the header";
    EXPECT_EQ(engine->Texture_Width(&tex, true), 8);
    EXPECT_EQ(engine->Texture_Height(&tex, false), 4);
    // The mask is built from decoded pixels, so it cannot exist while only the header has been
    // read.
    EXPECT_TRUE(tex->mask.empty());

    Frame(tex);
    ASSERT_NE(tex->deviceTexture, nullptr);
    EXPECT_EQ(tex->lastUsedPass, engine->m_passCounter);
    // 32 pixels give 32 / 8 + 1 = 5 entries: one for eight pixels, and one over.
    EXPECT_EQ(tex->mask.size(), 8u * 4u / 8u + 1u);
    EXPECT_EQ(QuadsDrawn(), 1);
    const uint32_t drawnAt = engine->m_passCounter;

    // Drawn every frame, it keeps its pixels.
    for (int i = 0; i < 300; ++i)
        Frame(tex);
    EXPECT_NE(tex->deviceTexture, nullptr);

    // Idle: kept at exactly 180 passes, released after 181; the mask stays.
    const uint32_t last = engine->m_passCounter;
    // The pass is handed in, so the engine's own counter stays at `last`. The limit is strict: an
    // age of 180 keeps the pixels, 181 drops them.
    engine->EvictIdleTextures(last + 180);
    EXPECT_NE(tex->deviceTexture, nullptr);
    engine->EvictIdleTextures(last + 181);
    EXPECT_EQ(tex->deviceTexture, nullptr);
    EXPECT_FALSE(tex->mask.empty());
    // (1, 1) is the clear hole. The answer must not bring the pixels back, which the next check
    // confirms.
    EXPECT_FALSE(engine->Texture_IsPixelOpaque(tex, 1, 1, false, 0)) << "answered by the kept mask";
    EXPECT_EQ(tex->deviceTexture, nullptr);
    // Shows that the device's texture itself is gone, not just the pointer to it.
    EXPECT_EQ(device.LiveTextures(), 0);

    // The next draw loads it again.
    engine->m_passCounter = last + 181;
    device.ClearDraws();
    // Draws at pass last + 182 and sweeps at that pass; the texture survives because the draw
    // renewed its stamp first.
    Frame(tex);
    EXPECT_NE(tex->deviceTexture, nullptr);
    EXPECT_EQ(QuadsDrawn(), 1);
    EXPECT_GT(engine->m_passCounter, drawnAt);

    // Textures made from memory are never released when idle.
    TEngineTexture* blank = engine->Texture_MakeBlank(4, 4, 1, 1);
    // The file texture is dropped by this same sweep, which proves that the sweep ran and passed
    // over the blank one.
    engine->EvictIdleTextures(engine->m_passCounter + 100000);
    EXPECT_NE(blank->deviceTexture, nullptr);
    EXPECT_EQ(tex->deviceTexture, nullptr);
}

TEST_F(Textures, UnreadableImagesGiveEmptyTexturesThatDrawNothing)
{
    const std::string png = EncodeImage(TestImageKind::Png, 8, 4, HalfOpaque());
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes still give the size
    // but no complete pixel data.
    const std::string cut = folder.Write("cut.png", png.substr(0, 40)); // header intact, pixels cut
    const std::string dds = MakeDxtDds(8, 4, HalfOpaque(), "DXT5");
    // The DDS header takes 128 bytes and 8 x 4 pixels of DXT5 take two 16-byte blocks, so this
    // leaves 12 of the 32 pixel bytes.
    const std::string cutDds = folder.Write("cut.dds", dds.substr(0, 140));
    const std::string gone = WritePng("gone.png");

    for (const std::string& path : {cut, cutDds, gone}) {
        SCOPED_TRACE(path);
        TEngineTexture* tex = engine->Texture_Open(path.c_str(), 0, false);
        ASSERT_NE(tex, nullptr);
        // Removed only after opening: a file missing at that point would give null instead of a
        // registered texture whose later load fails.
        if (path == gone)
            std::filesystem::remove(gone);
        device.ClearDraws();
        Frame(tex);
        // The second frame is what would produce a second log line if the failed load were tried
        // and reported again.
        Frame(tex);
        EXPECT_EQ(tex->deviceTexture, nullptr);
        EXPECT_EQ(QuadsDrawn(), 0);
        EXPECT_FALSE(engine->Texture_IsPixelOpaque(tex, 0, 0, false, 0));
        // With rectOnly set the size from the header is enough, so the answer is true even though
        // no pixels could be loaded.
        EXPECT_TRUE(engine->Texture_IsPixelOpaque(tex, 0, 0, true, 0));
        EXPECT_EQ(engine->Texture_LockPixels(tex, true, 0, 0, 0, 0), nullptr);
    }
    const std::string log = Log();
    // One line per broken file, not one per frame.
    for (const std::string& path : {cut, cutDds}) {
        const std::string line = "Can't create texture " + path;
        const size_t first = log.find(line);
        EXPECT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
        // The decoder's reason follows the file name.
        EXPECT_EQ(log.compare(first + line.size(), 2, ": "), 0) << log;
    }

    // A quad without texture is a plain rectangle, still drawn.
    device.ClearDraws();
    // An empty scene adds no quad, so the one counted below comes from the untextured draw.
    Frame(nullptr);
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    const TEngineQuad q = MakeQuad(0, 0, 8, 4, 0xFF00FF00);
    engine->Gfx_DrawTexturedQuad(&q);
    engine->Gfx_CloseScene();
    EXPECT_EQ(QuadsDrawn(), 1);
}

TEST_F(Textures, MemoryImagesThatFailAreLoggedBySizeNotByTheirBytes)
{
    const std::string junk = "SECRET-PIXELS-NOT-TEXT";
    // A size above zero makes the first argument image bytes; with size 0, as in the other tests,
    // it is a path.
    EXPECT_EQ(engine->Texture_Open(junk.data(), uint32_t(junk.size()), false), nullptr);
    const std::string log = Log();
    EXPECT_NE(log.find("Can't create texture from an image in memory (22 bytes)"), std::string::npos) << log;
    EXPECT_EQ(log.find("SECRET"), std::string::npos) << log;

    const std::string png = EncodeImage(TestImageKind::Png, 8, 4, HalfOpaque());
    TEngineTexture* mem = engine->Texture_Open(png.data(), uint32_t(png.size()), true);
    ASSERT_NE(mem, nullptr);
    // Unlike a file, an image given as bytes is loaded at once, without waiting for a draw.
    EXPECT_NE(mem->deviceTexture, nullptr);
    EXPECT_TRUE(mem->fileName.empty());
    EXPECT_EQ(mem->flags, 0u);
    EXPECT_TRUE(mem->mipmap);

    TEngineImageInfo info;
    TEngineTexture* named = engine->Texture_FromMemoryNamed(png.data(), uint32_t(png.size()), &info, "logo");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(info.width, 8u);
    EXPECT_EQ(info.height, 4u);
    EXPECT_EQ(info.format, 21u);
    // The name is looked up before the bytes matter: a known name returns its texture and adds a
    // reference even with null data and size 0.
    EXPECT_EQ(engine->Texture_FromMemoryNamed(nullptr, 0, nullptr, "logo"), named);
    EXPECT_EQ(named->refCount, 2);
    const std::string logBefore = Log();
    // A named image that fails is reported by the null result alone, so the caller has to check
    // it.
    EXPECT_EQ(engine->Texture_FromMemoryNamed(junk.data(), uint32_t(junk.size()), nullptr, "junk"), nullptr);
    EXPECT_EQ(Log(), logBefore) << "no message for named memory images";

    EXPECT_EQ(engine->Texture_MakeBlank(4, 4, 0, 2), nullptr);
    EXPECT_NE(Log().find("Can't create static texture "), std::string::npos);
}

TEST_F(Textures, PixelOpacityFromTheMaskAndFromPixels)
{
    TEngineTexture* tex = engine->Texture_Open(WritePng("a.png").c_str(), 0, false);
    ASSERT_NE(tex, nullptr);
    const struct
    {
        // With rectOnly the clear pixels (1, 1) and (7, 3) count as hits, since only the bounds
        // matter. The far edges are exclusive: x = 8 and y = 4 already miss, as do negative
        // coordinates.
        int x, y;
        bool rectOnly, opaque;
    } cases[] = {
        {0, 0, false, true},  {3, 3, false, true},  {1, 1, false, false}, {4, 0, false, false},
        {7, 3, false, false}, {8, 0, false, false}, {0, 4, false, false}, {-1, 0, false, false},
        {7, 3, true, true},   {1, 1, true, true},   {8, 0, true, false},  {0, -1, true, false},
    };
    // The first test loads the texture (and builds the mask) on demand.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.rectOnly ? " rect" : ""));
        EXPECT_EQ(engine->Texture_IsPixelOpaque(tex, c.x, c.y, c.rectOnly, 0), c.opaque);
    }
    EXPECT_FALSE(tex->mask.empty());
    EXPECT_FALSE(engine->Texture_IsPixelOpaque(nullptr, 0, 0, true, 0));

    // A texture without mask is answered from its pixels.
    TEngineTexture* blank = engine->Texture_MakeBlank(2, 2, 0, 1);
    uint32_t* p = engine->Texture_LockPixels(blank, false, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    // Index 3 is pixel (1, 1), as 1 * 2 + 1 = 3. Alpha 1 out of 255 already counts as opaque; only
    // the untouched pixels with alpha 0 are clear.
    p[3] = 0x01000000u;
    engine->Texture_UnlockPixels(blank);
    EXPECT_TRUE(engine->Texture_IsPixelOpaque(blank, 1, 1, false, 0));
    EXPECT_FALSE(engine->Texture_IsPixelOpaque(blank, 0, 1, false, 0));
}

TEST_F(Textures, MasksOverlapOnlyWhereBothAreOpaque)
{
    TEngineTexture* a = engine->Texture_Open(WritePng("a.png").c_str(), 0, false);
    TEngineTexture* b = engine->Texture_Open(WritePng("b.png").c_str(), 0, false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const struct
    {
        // Position of b with a at (0, 0). At (-5, -2) the shared area is x 0 to 2, y 0 to 1, which
        // is columns 5 to 7 of b, all clear; at (2, 1) both textures are opaque at a's pixel (2,
        // 1).
        int bx, by;
        bool rectOnly, overlap;
    } cases[] = {
        {4, 0, false, false},  // b's opaque half over a's clear half only
        {4, 0, true, true},    // the rectangles do meet
        {2, 1, false, true},   // opaque over opaque
        {8, 0, true, false},   // touching edges do not overlap
        {0, -4, true, false},  // above
        {-5, -2, false, false} // b's clear half over a's opaque corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << "," << c.by);
        EXPECT_EQ(engine->Texture_MasksOverlap(a, 0, 0, b, c.bx, c.by, c.rectOnly), c.overlap);
    }
    EXPECT_FALSE(engine->Texture_MasksOverlap(a, 0, 0, nullptr, 0, 0, true));
}

TEST_F(Textures, LockingADxtTextureGivesUnpackedCopies)
{
    std::vector<uint32_t> pixels(8 * 8);
    // The colours change at x = 4, on a border of the 4 x 4 DXT blocks. Each block holds one pure
    // colour, so unpacking gives exact values to compare.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels[y * 8 + x] = x < 4 ? 0xFFFF0000u : 0xFF0000FFu;
    const std::string path = folder.Write("a.dds", MakeDxtDds(8, 8, pixels, "DXT5"));
    TEngineTexture* tex = engine->Texture_Open(path.c_str(), 0, false);
    ASSERT_NE(tex, nullptr);

    // Four zeros ask for the whole level.
    const uint32_t* all = engine->Texture_LockPixels(tex, true, 0, 0, 0, 0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(tex->deviceTexture->format, GfxPixelFormat::Dxt5) << "the file's own format is kept";
    EXPECT_EQ(all[0], 0xFFFF0000u);
    EXPECT_EQ(all[7], 0xFF0000FFu);
    // The unpacked copy belongs to the engine and lasts until the unlock, so the pointer must not
    // be used after it.
    EXPECT_EQ(engine->Gfx().unpacked.size(), 1u);
    engine->Texture_UnlockPixels(tex);
    EXPECT_TRUE(engine->Gfx().unpacked.empty());

    // A sub-rectangle comes tightly packed.
    const uint32_t* part = engine->Texture_LockPixels(tex, true, 3, 2, 2, 3);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part[0], 0xFFFF0000u);
    EXPECT_EQ(part[1], 0xFF0000FFu);
    EXPECT_EQ(part[5], 0xFF0000FFu);
    engine->Texture_UnlockPixels(tex);
    // 6 + 4 = 10 goes past 8, and the request is refused and logged, not trimmed to fit.
    EXPECT_EQ(engine->Texture_LockPixels(tex, true, 6, 6, 4, 4), nullptr) << "outside the level";
    EXPECT_NE(Log().find("Can't lock texture"), std::string::npos);
    EXPECT_TRUE(engine->Texture_IsPixelOpaque(tex, 7, 7, false, 0));
}

TEST_F(Textures, CopyFromBitmapAndFillFromPixels)
{
    TEngineTexture* tex = engine->Texture_MakeBlank(2, 2, 1, 1);
    ASSERT_NE(tex, nullptr);
    // Header of 40 bytes (size, width, height first), then 2 x 2 pixels, bottom row first.
    std::string bmp(40, '\0');
    PutU32(bmp, 0, 40);
    PutU32(bmp, 4, 2);
    PutU32(bmp, 8, 2);
    // Three bytes a pixel, blue first, in rows of 6 bytes with no padding to a multiple of four.
    bmp += std::string("\x01\x02\x03" "\x04\x05\x06" "\x07\x08\x09" "\x0a\x0b\x0c", 12);
    // One alpha for every three bytes, in the bitmap's stored order. The top-left pixel therefore
    // takes its alpha from alpha[6], 0x30, and its colour from stored bytes 07 08 09, giving
    // 0x30090807.
    const uint8_t alpha[12] = {0x10, 0, 0, 0x20, 0, 0, 0x30, 0, 0, 0x40, 0, 0};
    EXPECT_EQ(engine->Texture_CopyFromBitmap(bmp.data(), tex, true, alpha), ENGINE_RESULT_OK);
    const uint32_t* p = engine->Texture_LockPixels(tex, true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 0x30090807u); // top row is the second row stored
    EXPECT_EQ(p[3], 0x20060504u);
    engine->Texture_UnlockPixels(tex);
    EXPECT_EQ(engine->Texture_CopyFromBitmap(bmp.data(), nullptr, true, nullptr), ENGINE_RESULT_FAIL);

    // Pixels with the alpha taken from another texture's red channel.
    TEngineTexture* mask = engine->Texture_MakeBlank(2, 2, 0, 1);
    uint32_t* m = engine->Texture_LockPixels(mask, false, 0, 0, 0, 0);
    // Only the red byte is used as alpha: 0x7F here turns source bytes 1, 2, 3 into 0x7F030201.
    // The mask's own alpha of 0xFF has no effect.
    m[0] = 0xFF7F0000u;
    m[1] = 0xFF000000u;
    m[2] = 0xFFFF0000u;
    m[3] = 0xFF010000u;
    engine->Texture_UnlockPixels(mask);
    const uint8_t src[16] = {1, 2, 3, 9, 4, 5, 6, 9, 7, 8, 9, 9, 10, 11, 12, 9};
    ASSERT_TRUE(engine->Texture_FillFromPixels(2, 2, src, &tex, &mask));
    p = engine->Texture_LockPixels(tex, true, 0, 0, 0, 0);
    EXPECT_EQ(p[0], 0x7F030201u);
    EXPECT_EQ(p[1], 0x00060504u);
    EXPECT_EQ(p[3], 0x010C0B0Au);
    engine->Texture_UnlockPixels(tex);
    // Without a mask the fourth source byte is the alpha, so the same pixel now reads 0x09030201.
    ASSERT_TRUE(engine->Texture_FillFromPixels(2, 2, src, &tex, nullptr));
    p = engine->Texture_LockPixels(tex, true, 0, 0, 0, 0);
    EXPECT_EQ(p[0], 0x09030201u);
    engine->Texture_UnlockPixels(tex);
    EXPECT_FALSE(engine->Texture_FillFromPixels(2, 2, nullptr, &tex, nullptr));

    TEngineTexture* copy = engine->Texture_MakeBlank(2, 2, 0, 1);
    EXPECT_EQ(engine->Texture_UploadToDevice(tex, copy), ENGINE_RESULT_OK);
    EXPECT_EQ(engine->Texture_LockPixels(copy, true, 0, 0, 0, 0)[0], 0x09030201u);
    engine->Texture_UnlockPixels(copy);
    EXPECT_EQ(engine->Texture_UploadToDevice(tex, nullptr), ENGINE_RESULT_INVALIDCALL);
}

// Rectangles written without a lock: their rows come from the pitch, the rest stays as it
// was, and whatever the texture cannot take is refused with nothing written.
TEST_F(Textures, WrittenRectanglesLandWhereAskedAndBadOnesAreRefused)
{
    TEngineTexture* tex = engine->Texture_MakeBlank(4, 3, 0, 1);
    ASSERT_NE(tex, nullptr);
    // 2 x 2 from a source 3 values wide.
    const uint32_t src[6] = {0xFF000001u, 0xFF000002u, 0xDEADBEEFu, 0xFF000003u, 0xFF000004u, 0xDEADBEEFu};
    // The pitch counts pixels, not bytes. With 3, the second row starts at src[3] and the
    // 0xDEADBEEF fillers are skipped; a pitch of 2 would write a filler at (1, 2).
    ASSERT_TRUE(engine->Texture_WriteRect(tex, 1, 1, 2, 2, src, 3));
    const uint32_t expected[12] = {0, 0, 0, 0, 0, 0xFF000001u, 0xFF000002u, 0, 0, 0xFF000003u, 0xFF000004u, 0};
    const uint32_t* p = engine->Texture_LockPixels(tex, true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(p, p + 12), std::vector<uint32_t>(expected, expected + 12));
    // This rectangle would fit, so the refusal is due to the open lock alone.
    EXPECT_FALSE(engine->Texture_WriteRect(tex, 0, 0, 1, 1, src, 1)) << "locked";
    engine->Texture_UnlockPixels(tex);

    struct Case
    {
        const char* what;
        int x, y, w, h, pitch;
        const uint32_t* pixels;
    };
    // Each entry breaks one rule on the 4 x 3 texture: 3 + 2 passes the width of 4, 2 + 2 passes
    // the height of 3, and a pitch of 1 cannot hold rows of 2.
    const Case refused[] = {
        {"past the right edge", 3, 0, 2, 1, 2, src}, {"past the bottom", 0, 2, 1, 2, 1, src},
        {"left of the texture", -1, 0, 1, 1, 1, src}, {"empty", 0, 0, 0, 1, 1, src},
        {"pitch below the width", 0, 0, 2, 1, 1, src}, {"no pixels", 0, 0, 1, 1, 1, nullptr},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(engine->Texture_WriteRect(tex, c.x, c.y, c.w, c.h, c.pixels, c.pitch)) << c.what;
    EXPECT_FALSE(engine->Texture_WriteRect(nullptr, 0, 0, 1, 1, src, 1));
    // Compared as a whole, so a refused call that had written even part of its rectangle would
    // show.
    p = engine->Texture_LockPixels(tex, true, 0, 0, 0, 0);
    EXPECT_EQ(std::vector<uint32_t>(p, p + 12), std::vector<uint32_t>(expected, expected + 12)) << "nothing written";
    engine->Texture_UnlockPixels(tex);

    // A source larger than the texture gives its top-left corner.
    TEngineTexture* small = engine->Texture_MakeBlank(2, 1, 1, 1);
    // Rows of the source are 3 values apart, yet only src[0] and src[1] fit in the 2 x 1 texture;
    // the third column and the second row are dropped and the call still succeeds.
    ASSERT_TRUE(engine->Texture_FillFromPixels(3, 2, src, &small, nullptr));
    p = engine->Texture_LockPixels(small, true, 0, 0, 0, 0);
    EXPECT_EQ(p[0], 0xFF000001u);
    EXPECT_EQ(p[1], 0xFF000002u);
    engine->Texture_UnlockPixels(small);
}

} // namespace

} // namespace texture_test
