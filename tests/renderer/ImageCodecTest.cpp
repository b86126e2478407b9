/*
 * Image files are built in memory, decoded and compared with the pixels they were made from, then
 * damaged in chosen places to check that decoding refuses them. The encoders and DDS helpers of
 * the fixture supply the valid files, and the small TGA helpers here write headers and packets by
 * hand. Parameterized tests cover the ordinary formats and the DXT blocks. The other tests patch
 * bytes at fixed offsets, so they depend on the layout the encoders write. Full decoding, decoding
 * that keeps the blocks and probing for the size are checked separately, as each has its own entry
 * point.
 */
#include "renderer/RendererFixture.h"
#include "support/TestPaths.h"

#include "platform/DdsReader.h"
#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <zlib.h>

namespace image_codec_test {

namespace {

// 16 x 16: top half opaque red, bottom half half-transparent blue, one clear pixel.
std::vector<uint32_t> TestPixels()
{
    std::vector<uint32_t> p(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            p[y * 16 + x] = y < 8 ? 0xFFFF0000u : 0x800000FFu;
    // The clear pixel sits in the top left corner, so it shares a 4 x 4 block with opaque red and
    // also shows whether the first row came out on top.
    p[0] = 0x00000000u;
    return p;
}

// The tolerance holds for each channel on its own, not for their sum. Callers that mask off alpha
// on both sides, or shift it down to the low byte, leave the unused channels at zero, where they
// match.
bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > tolerance)
            return false;
    return true;
}

// A TGA header: true colour (2) or its run-length form (10), 32 bits, top row first.
std::string TgaHeader(int type, int w, int h)
{
    // The zeros left in place mean no ID text and no colour map, so the pixel data starts right at
    // byte 18.
    std::string t(18, '\0');
    t[2] = char(type);
    // Sizes are 16 bits, low byte first: 8192 is 0x2000, stored as 0x00 then 0x20.
    t[12] = char(w & 255);
    t[13] = char(w >> 8);
    t[14] = char(h & 255);
    t[15] = char(h >> 8);
    t[16] = 32;
    // The low four bits give 8 alpha bits, and 0x20 puts the first row at the top.
    t[17] = 0x28;
    return t;
}

// Run-length packets of 128 pixels each, B, G, R, A.
std::string TgaRuns(int packets, const char* bgra)
{
    std::string data;
    // The top bit of 0xFF marks a run and the low seven bits hold its length less one, 127 + 1 =
    // 128. A packet is thus five bytes. The explicit length of 4 lets a colour contain a zero
    // byte.
    for (int i = 0; i < packets; ++i)
        data += '\xFF' + std::string(bgra, 4);
    return data;
}

// Valid only for A8R8G8B8 images with rows packed without padding. Nothing is checked here, so
// callers must first know that decoding worked and that x and y are inside the image.
uint32_t At(const DecodedImage& img, int x, int y)
{
    return reinterpret_cast<const uint32_t*>(img.pixels.data())[y * img.width + x];
}

struct FormatCase
{
    const char* name;
    TestImageKind kind;
    bool alpha;    // the format keeps alpha
    int tolerance; // per channel (JPEG is lossy)
};

class ImageFormats : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(ImageFormats, DecodeToArgbTopRowFirstAndProbeTheSize)
{
    const FormatCase& c = GetParam();
    const std::string file = EncodeImage(c.kind, 16, 16, TestPixels());
    ASSERT_FALSE(file.empty());

    int w = 0, h = 0;
    ASSERT_TRUE(ImageProbeSize(file.data(), file.size(), &w, &h));
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);

    DecodedImage img;
    std::string error;
    ASSERT_TRUE(ImageDecode(file.data(), file.size(), &img, &error)) << error;
    ASSERT_EQ(img.width, 16);
    ASSERT_EQ(img.height, 16);
    EXPECT_EQ(img.format, GfxPixelFormat::A8R8G8B8);
    ASSERT_EQ(img.pixels.size(), 16u * 16u * 4u);
    // Rows 3 and 12 lie well inside their halves, away from the edge between rows 7 and 8 where
    // JPEG may blend the colours. An upside-down image would swap red and blue here.
    const uint32_t top = At(img, 8, 3), bottom = At(img, 8, 12);
    EXPECT_TRUE(Near(top & 0xFFFFFF, 0xFF0000, c.tolerance)) << std::hex << top;
    EXPECT_TRUE(Near(bottom & 0xFFFFFF, 0x0000FF, c.tolerance)) << std::hex << bottom;
    if (c.alpha) {
        EXPECT_EQ(top >> 24, 0xFFu);
        EXPECT_EQ(bottom >> 24, 0x80u);
        EXPECT_EQ(At(img, 0, 0) >> 24, 0u);
    } else {
        // Only the opaque half is checked for a format without alpha.
        EXPECT_EQ(top >> 24, 0xFFu);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ImageFormats,
                         ::testing::Values(FormatCase{"png", TestImageKind::Png, true, 0},
                                           FormatCase{"tga", TestImageKind::Tga, true, 0},
                                           FormatCase{"bmp", TestImageKind::Bmp, false, 0},
                                           FormatCase{"jpeg", TestImageKind::Jpeg, false, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DxtCase
{
    const char* fourCC;
    GfxPixelFormat format;
    // Bytes for one 4 x 4 block.
    size_t blockBytes;
};

class DdsFormats : public ::testing::TestWithParam<DxtCase>
{
};

TEST_P(DdsFormats, KeepBlocksOrUnpack)
{
    const DxtCase& c = GetParam();
    // DXT1 has one bit of alpha: keep the test pixels opaque or clear for it.
    std::vector<uint32_t> pixels = TestPixels();
    // The blue half turns from 0x800000FF into 0xFF0000FF. The clear pixel has alpha 0, does not
    // match the test and stays clear.
    if (c.format == GfxPixelFormat::Dxt1)
        for (uint32_t& p : pixels)
            if (p >> 24 == 0x80)
                p |= 0xFF000000u;
    const std::string file = MakeDxtDds(16, 16, pixels, c.fourCC);

    int w = 0, h = 0;
    ASSERT_TRUE(ImageProbeSize(file.data(), file.size(), &w, &h));
    EXPECT_EQ(w, 16);

    DecodedImage kept;
    ASSERT_TRUE(ImageDecodeKeepFormat(file.data(), file.size(), &kept));
    EXPECT_EQ(kept.format, c.format);
    // 16 x 16 pixels make 16 blocks, so 128 bytes for DXT1 and 256 for the other two.
    EXPECT_EQ(kept.pixels.size(), 16u * c.blockBytes);

    DecodedImage img;
    ASSERT_TRUE(ImageDecode(file.data(), file.size(), &img));
    EXPECT_EQ(img.format, GfxPixelFormat::A8R8G8B8);
    EXPECT_TRUE(Near(At(img, 8, 3), 0xFFFF0000u, 8)) << std::hex << At(img, 8, 3);
    // Alpha is masked off because it differs by format here: opaque for DXT1, half for DXT3 and
    // DXT5.
    EXPECT_TRUE(Near(At(img, 8, 12) & 0xFFFFFF, 0x0000FF, 8)) << std::hex << At(img, 8, 12);
    EXPECT_EQ(At(img, 0, 0) >> 24, 0u);
    if (c.format != GfxPixelFormat::Dxt1) {
        // DXT3 stores alpha in 4 bits, in steps of 17, so 128 falls between 119 and 136. The
        // tolerance is one such step.
        EXPECT_TRUE(Near(At(img, 8, 12) >> 24, 0x80, 17));
    }
}

INSTANTIATE_TEST_SUITE_P(Dxt, DdsFormats,
                         ::testing::Values(DxtCase{"DXT1", GfxPixelFormat::Dxt1, 8},
                                           DxtCase{"DXT3", GfxPixelFormat::Dxt3, 16},
                                           DxtCase{"DXT5", GfxPixelFormat::Dxt5, 16}),
                         [](const auto& info) { return std::string(info.param.fourCC); });

TEST(DdsReader, UncompressedFilesWithAndWithoutAlpha)
{
    // 2 x 1, 32 bits with alpha: B, G, R, A in memory.
    std::string withAlpha = DdsHeaderBytes(2, 1, nullptr, 32, 0xFF000000u);
    // The length is given so that the literal is taken as exactly two pixels of four bytes. Read
    // as a little-endian number, 10 20 30 40 becomes 0x40302010.
    withAlpha += std::string("\x10\x20\x30\x40\x01\x02\x03\xFF", 8);
    DecodedImage img;
    ASSERT_TRUE(ImageDecode(withAlpha.data(), withAlpha.size(), &img));
    EXPECT_EQ(At(img, 0, 0), 0x40302010u);
    EXPECT_EQ(At(img, 1, 0), 0xFF030201u);

    // 24 bits without alpha read as opaque.
    std::string rgb = DdsHeaderBytes(1, 1, nullptr, 24) + std::string("\x10\x20\x30", 3);
    // The image from the first file is reused, so this also checks that a new decode replaces the
    // old size and pixels.
    ASSERT_TRUE(ImageDecode(rgb.data(), rgb.size(), &img));
    EXPECT_EQ(At(img, 0, 0), 0xFF302010u);
}

TEST(ImageCodec, ProbingReadsOnlyTheHeader)
{
    // A PNG cut right after its header chunk: the size is known, the pixels are not.
    const std::string png = EncodeImage(TestImageKind::Png, 16, 16, TestPixels());
    // 8 signature bytes and the 25-byte IHDR chunk: length 4, type 4, data 13, checksum 4.
    const std::string head = png.substr(0, 33);
    int w = 0, h = 0;
    EXPECT_TRUE(ImageProbeSize(head.data(), head.size(), &w, &h));
    EXPECT_EQ(w, 16);
    DecodedImage img;
    EXPECT_FALSE(ImageDecode(head.data(), head.size(), &img));
    EXPECT_TRUE(img.pixels.empty());

    ScratchFolder folder;
    const std::string path = folder.Write("head.png", head);
    // Cleared so that the sizes from the probe in memory cannot pass for the result of the file
    // probe.
    w = h = 0;
    EXPECT_TRUE(ImageProbeFile(path, &w, &h));
    EXPECT_EQ(h, 16);
    // Width and height differ, so swapping them would show.
    const std::string dds = folder.Write("a.dds", MakeDxtDds(8, 4, std::vector<uint32_t>(32, 0xFF00FF00u), "DXT5"));
    EXPECT_TRUE(ImageProbeFile(dds, &w, &h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    EXPECT_FALSE(ImageProbeFile(folder.File("missing.png"), &w, &h));
}

// Every damaged file fails cleanly: false, nothing decoded, no sanitizer report.
TEST(ImageCodec, DamagedFilesFailCleanly)
{
    const std::string png = EncodeImage(TestImageKind::Png, 16, 16, TestPixels());
    const std::string jpeg = EncodeImage(TestImageKind::Jpeg, 16, 16, TestPixels());
    const std::string bmp = EncodeImage(TestImageKind::Bmp, 16, 16, TestPixels());
    const std::string dds = MakeDxtDds(16, 16, TestPixels(), "DXT5");
    std::string badSizes = dds;
    // Offset 4 holds the header's own size, which DdsHeaderBytes writes as 124.
    PutU32(badSizes, 4, 100);
    std::string huge = dds;
    // Height is at 12 and width at 16; the blocks behind them are still those of a 16 x 16 image.
    PutU32(huge, 12, 100000);
    PutU32(huge, 16, 100000);
    // Each side is far shorter than in the case above, but together they make 268,435,456 pixels.
    std::string squareHuge = DdsHeaderBytes(16384, 16384, "DXT1");
    std::string unknownFourCC = DdsHeaderBytes(4, 4, "ATI2") + std::string(16, '\0');
    std::string cube = dds;
    PutU32(cube, 112, 0x200);
    std::string zeroWide = dds;
    PutU32(zeroWide, 16, 0);
    std::string hugePng = png;
    // IHDR width (big-endian at 16) set to 20000: refused before decoding.
    hugePng[16] = 0;
    hugePng[17] = 0;
    hugePng[18] = char(0x4E);
    hugePng[19] = char(0x20);
    // With its header checksum made to match, so that the size is what is refused.
    const uLong ihdrCrc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(hugePng.data() + 12), 17);
    for (int i = 0; i < 4; ++i)
        hugePng[29 + i] = char(uint8_t(ihdrCrc >> (24 - 8 * i)));
    // A Huffman table claiming more than 256 symbols (the system's stb_image
    // would write past its tables).
    std::string bigHuffman = jpeg;
    // After the two marker bytes come two of length and one for the table's class and number, so
    // the 16 symbol counts start at +5. Setting each to 0x11 claims 16 * 17 = 272 symbols. Were
    // the marker not found, the file would stay a good JPEG and the case below would fail.
    const size_t dht = bigHuffman.find("\xFF\xC4");
    for (size_t k = 0; k < 16 && dht != std::string::npos; ++k)
        bigHuffman[dht + 5 + k] = char(0x11);
    std::string corruptPng = png;
    // The signature, the header chunk and the 12-byte IEND chunk at the end stay whole, so the
    // damage lies between them. The pattern is i * 7 cut to a byte: 280 becomes 24 at offset 40.
    for (size_t i = 40; i < corruptPng.size() - 12; ++i)
        corruptPng[i] = char(i * 7);

    // The short cases are counted against the size in their header. A 4 x 4 image of 32 bits needs
    // 64 bytes and gets 63. A 256 x 2 TGA needs 512 pixels and three packets hold 384. The 8192 x
    // 8192 one is 18 header bytes plus four packets of five.
    const struct
    {
        const char* name;
        std::string data;
    } cases[] = {
        {"empty", std::string()},
        {"text", "hello, not an image"},
        {"png cut in the pixels", png.substr(0, png.size() / 2)},
        {"png with corrupt data", corruptPng},
        {"png wider than allowed", hugePng},
        {"jpeg cut", jpeg.substr(0, jpeg.size() / 3)},
        {"jpeg huffman table too large", bigHuffman},
        {"bmp cut", bmp.substr(0, 40)},
        {"dds magic only", "DDS "},
        {"dds header cut", dds.substr(0, 100)},
        {"dds blocks cut", dds.substr(0, dds.size() - 1)},
        {"dds wrong header size", badSizes},
        {"dds too large", huge},
        {"dds too many pixels", squareHuge},
        {"dds unknown compression", unknownFourCC},
        {"dds cube map", cube},
        {"dds zero width", zeroWide},
        {"dds rgb cut", DdsHeaderBytes(4, 4, nullptr, 32) + std::string(63, '\x7f')},
        // TGA data shorter than its pixels: refused before stb_image fills them from nothing.
        {"tga raw pixels cut", TgaHeader(2, 16, 16) + std::string(16 * 16 * 4 - 1, '\x40')},
        {"tga run-length packets too few", TgaHeader(10, 256, 2) + TgaRuns(3, "\x01\x02\x03\xFF")},
        {"tga of 8192x8192 in 38 bytes", TgaHeader(10, 8192, 8192) + TgaRuns(4, "\x01\x02\x03\xFF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new image for each case, so that empty pixels tell about this decode and not an
        // earlier one.
        DecodedImage img;
        std::string error;
        EXPECT_FALSE(ImageDecode(c.data.data(), c.data.size(), &img, &error));
        // Some message must be given, but its text is left open here.
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(img.pixels.empty());
        EXPECT_FALSE(ImageDecodeKeepFormat(c.data.data(), c.data.size(), &img));
    }
    int w = 0, h = 0;
    // Probing keeps to the size limits too, though it needs no pixels.
    EXPECT_FALSE(ImageProbeSize(hugePng.data(), hugePng.size(), &w, &h));
    EXPECT_FALSE(ImageProbeSize(huge.data(), huge.size(), &w, &h));
    EXPECT_FALSE(ImageProbeSize(nullptr, 10, &w, &h));
    // The size in this JPEG is still an ordinary 16 x 16; the probe must refuse it for its table.
    EXPECT_FALSE(ImageProbeSize(bigHuffman.data(), bigHuffman.size(), &w, &h));
}

TEST(ImageCodec, ARunLengthTgaDecodesAsManyPixelsAsItsPacketsHold)
{
    const std::string tga = TgaHeader(10, 256, 2) + TgaRuns(4, "\x30\x20\x10\xFF");
    DecodedImage img;
    std::string error;
    ASSERT_TRUE(ImageDecode(tga.data(), tga.size(), &img, &error)) << error;
    EXPECT_EQ(img.width, 256);
    EXPECT_EQ(img.height, 2);
    // Pixel (255, 1) is number 511, the last of the fourth packet, since 4 * 128 = 256 * 2. Bytes
    // 30 20 10 FF are blue, green, red, alpha, hence 0xFF102030.
    EXPECT_EQ(At(img, 255, 1), 0xFF102030u);
}

// Inputs the fuzzer found; each once made stb_image write past its tables.
TEST(ImageCodec, FuzzFindingsFailCleanly)
{
    for (const char* name :
         {"jpeg-huffman-overflow-1.jpg", "jpeg-huffman-overflow-2.jpg", "jpeg-huffman-overflow-3.jpg"}) {
        SCOPED_TRACE(name);
        const std::string data = ReadText(TestSourceDir() + "/tests/renderer/data/" + name);
        // ReadText gives an empty string for a file it cannot open, and an empty input is refused
        // as well, so without this check a lost data file would go unnoticed.
        ASSERT_FALSE(data.empty());
        DecodedImage img;
        EXPECT_FALSE(ImageDecode(data.data(), data.size(), &img));
        int w = 0, h = 0;
        // The result is left open: the call only has to return without a bad memory access, which
        // a sanitizer build would report.
        ImageProbeSize(data.data(), data.size(), &w, &h);
    }
}

// An IDAT chunk may be empty; ahead of the first one with data it once reached stb_image, which
// copied it to a buffer not made yet (a null pointer given to memcpy).
TEST(ImageCodec, AnEmptyDataChunkBeforeThePixelsChangesNothing)
{
    const std::string png = EncodeImage(TestImageKind::Png, 16, 16, TestPixels());
    // Signature 8, then length, type and checksum 12, then the 13 data bytes of IHDR. The next
    // chunk starts at 33 and its type at 37.
    const size_t afterHeader = 8 + 12 + 13;
    ASSERT_EQ(png.compare(afterHeader + 4, 4, "IDAT"), 0) << "the encoder puts the pixels right after the header";
    // The literal starts with zero bytes, so its length must be given or the string would come out
    // empty.
    std::string empty("\0\0\0\0IDAT", 8);
    // With no data in the chunk, the checksum covers just the four type bytes.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>("IDAT"), 4);
    for (int i = 0; i < 4; ++i)
        empty += char(uint8_t(crc >> (24 - 8 * i)));
    const std::string withEmpty = png.substr(0, afterHeader) + empty + png.substr(afterHeader);
    DecodedImage plain, img;
    std::string error;
    ASSERT_TRUE(ImageDecode(png.data(), png.size(), &plain, &error)) << error;
    ASSERT_TRUE(ImageDecode(withEmpty.data(), withEmpty.size(), &img, &error)) << error;
    EXPECT_EQ(img.width, 16);
    // Compared with the decode of the untouched file, so every pixel must agree.
    EXPECT_EQ(img.pixels, plain.pixels);
}

// An empty IDAT chunk reaches stb_image's copy as soon as its length and type are read, whether
// its checksum follows or the file ends first; cut short ahead of any pixels, it once handed memcpy
// a null destination. Each shape fails cleanly.
TEST(ImageCodec, AnEmptyDataChunkCutShortFailsCleanly)
{
    const std::string png = EncodeImage(TestImageKind::Png, 16, 16, TestPixels());
    const size_t afterHeader = 8 + 12 + 13;
    ASSERT_EQ(png.compare(afterHeader + 4, 4, "IDAT"), 0);
    // The search finds the chunk's type; its length field starts four bytes earlier, and cutting
    // there keeps the pixel chunks whole.
    const size_t end = png.rfind("IEND") - 4;
    const std::string emptyHead("\0\0\0\0IDAT", 8);
    std::vector<std::pair<std::string, std::string>> cases;
    // From none to three checksum bytes, so the chunk is never complete. Each count is tried ahead
    // of the pixels and behind them, eight cases before the kept input.
    for (size_t kept = 0; kept < 4; ++kept) {
        const std::string tail = emptyHead + std::string("\x35\xaf\x06\x1e", kept);
        cases.emplace_back("after the header, " + std::to_string(kept) + " checksum bytes", png.substr(0, afterHeader) + tail);
        // The pixel data is complete here, yet the file must still be refused because it ends
        // inside a chunk.
        cases.emplace_back("after the pixels, " + std::to_string(kept) + " checksum bytes", png.substr(0, end) + tail);
    }
    cases.emplace_back("kept fuzz input", ReadText(TestSourceDir() + "/fuzz/regressions/image_decode/empty-data-chunk-cut-short.png"));
    for (const auto& [what, data] : cases) {
        SCOPED_TRACE(what);
        // Guards the case read from disk, where a missing file would otherwise look like a proper
        // refusal.
        ASSERT_FALSE(data.empty());
        DecodedImage img;
        std::string error;
        EXPECT_FALSE(ImageDecode(data.data(), data.size(), &img, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(img.pixels.empty());
        EXPECT_FALSE(ImageDecodeKeepFormat(data.data(), data.size(), &img));
    }
}

TEST(ImageCodec, JpegWritingRoundTrips)
{
    ScratchFolder folder;
    const std::string path = folder.File("out.jpg");
    std::vector<uint32_t> pixels(32 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            pixels[y * 32 + x] = x < 16 ? 0xFF00C000u : 0xFF2020E0u;
    ASSERT_TRUE(ImageWriteJpeg(path, 32, 16, pixels.data()));
    const std::string file = ReadText(path);
    EXPECT_EQ(ImageSniffKind(file.data(), file.size()), ImageFileKind::Jpeg);
    DecodedImage img;
    ASSERT_TRUE(ImageDecode(file.data(), file.size(), &img));
    EXPECT_EQ(img.width, 32);
    EXPECT_EQ(img.height, 16);
    EXPECT_TRUE(Near(At(img, 4, 8), 0xFF00C000u, 16)) << std::hex << At(img, 4, 8);
    EXPECT_TRUE(Near(At(img, 28, 8), 0xFF2020E0u, 16)) << std::hex << At(img, 28, 8);

    // Missing folders are not created; the write reports failure.
    EXPECT_FALSE(ImageWriteJpeg(folder.File("no/such/folder/x.jpg"), 2, 2, pixels.data()));
    // A zero width is refused even though the path and the pixels are good.
    EXPECT_FALSE(ImageWriteJpeg(path, 0, 2, pixels.data()));
}

} // namespace

} // namespace image_codec_test
