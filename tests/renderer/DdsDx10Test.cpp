// DDS files with the DX10 extension header: BC1-BC3 blocks read as their DXT
// counterparts, other formats refused by name.
#include "renderer/RendererFixture.h"

#include "platform/DdsReader.h"
#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace dds_dx10_test {

namespace {

// Sixteen is a multiple of the 4-pixel block side, so the image is 16 whole blocks, and sixteen
// steps of 17 run through a byte exactly: 15 * 17 = 255.
constexpr int kSide = 16;

// Red rises left to right, green steps from one row of blocks to the next, alpha
// falls top to bottom: within each 4 x 4 block the colours lie on a line, which
// the blocks can hold closely.
std::vector<uint32_t> Gradient(bool opaque)
{
    std::vector<uint32_t> p(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const uint32_t a = opaque ? 255u : uint32_t(255 - y * 17);
            // The integer division comes before the multiplication, so green stays constant over
            // four rows. At x = 5, y = 6 alpha is 255 - 102 = 0x99, red 85 = 0x55 and green 1 * 60
            // = 0x3C, which gives 0x99553C60.
            p[y * kSide + x] = a << 24 | uint32_t(x * 17) << 16 | uint32_t(y / 4 * 60) << 8 | 0x60u;
        }
    return p;
}

// Both shifts are inclusive and move in bytes: 0 to 16 compares blue, green and red, while 24 to
// 24 compares alpha alone. The channels become int before the subtraction, because an unsigned
// difference would wrap.
int MaxChannelDifference(uint32_t a, uint32_t b, int firstShift, int lastShift)
{
    int worst = 0;
    for (int shift = firstShift; shift <= lastShift; shift += 8)
        worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return worst;
}

// "DDS ", the header with FourCC "DX10", then the 20-byte extension header.
std::string Dx10Header(int w, int h, uint32_t dxgiFormat, uint32_t dimension = 3, uint32_t miscFlag = 0)
{
    std::string s = DdsHeaderBytes(w, h, "DX10");
    std::string x(kDdsDx10HeaderBytes, '\0');
    PutU32(x, 0, dxgiFormat);
    PutU32(x, 4, dimension);
    PutU32(x, 8, miscFlag);
    // The last four of the 20 bytes stay zero from the fill above.
    PutU32(x, 12, 1); // arraySize
    return s + x;
}

struct Dx10Case
{
    uint32_t dxgi;
    int squishFlags;
    // What ImageDecodeKeepFormat must report; ImageDecode gives A8R8G8B8 in each case.
    GfxPixelFormat format;
    int alphaTolerance; // BC1 keeps 1-bit alpha, so its source is opaque
};

class Dx10Formats : public ::testing::TestWithParam<Dx10Case>
{
};

TEST_P(Dx10Formats, DecodeLikeTheSourceAndKeepTheirBlocks)
{
    const Dx10Case& c = GetParam();
    const std::vector<uint32_t> source = Gradient(c.format == GfxPixelFormat::Dxt1);
    const std::vector<uint8_t> rgba = ToRgba(source);
    // The buffer must have its full size before CompressImage writes into it: 16 blocks take 128
    // bytes as DXT1 and 256 as DXT3 or DXT5.
    std::string blocks(size_t(squish::GetStorageRequirements(kSide, kSide, c.squishFlags)), '\0');
    squish::CompressImage(rgba.data(), kSide, kSide, &blocks[0], c.squishFlags);
    const std::string file = Dx10Header(kSide, kSide, c.dxgi) + blocks;

    int w = 0, h = 0;
    ASSERT_TRUE(ImageProbeSize(file.data(), file.size(), &w, &h));
    EXPECT_EQ(w, kSide);
    EXPECT_EQ(h, kSide);

    DecodedImage img;
    std::string error;
    ASSERT_TRUE(ImageDecode(file.data(), file.size(), &img, &error)) << error;
    ASSERT_EQ(img.width, kSide);
    ASSERT_EQ(img.height, kSide);
    EXPECT_EQ(img.format, GfxPixelFormat::A8R8G8B8);
    // Asserted rather than expected, since the loop below reads one 32-bit value for each source
    // pixel.
    ASSERT_EQ(img.pixels.size(), source.size() * 4);
    // libsquish's own decompression of the blocks, as RGBA bytes.
    std::vector<uint8_t> expected(source.size() * 4);
    squish::DecompressImage(expected.data(), kSide, kSide, blocks.data(), c.squishFlags);
    const auto* argb = reinterpret_cast<const uint32_t*>(img.pixels.data());
    int worstColour = 0, worstAlpha = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        const uint8_t* e = &expected[i * 4];
        // libsquish gives R, G, B, A bytes, so they are put together as ARGB to match the
        // decoder's 32-bit pixels.
        const uint32_t want = uint32_t(e[3]) << 24 | uint32_t(e[0]) << 16 | uint32_t(e[1]) << 8 | e[2];
        // The match with libsquish is exact. The tolerances further down only measure what
        // compression lost against the source.
        ASSERT_EQ(argb[i], want) << "pixel " << i;
        worstColour = std::max(worstColour, MaxChannelDifference(argb[i], source[i], 0, 16));
        worstAlpha = std::max(worstAlpha, MaxChannelDifference(argb[i], source[i], 24, 24));
    }
    EXPECT_LE(worstColour, 12);
    EXPECT_LE(worstAlpha, c.alphaTolerance);

    ASSERT_TRUE(ImageDecodeKeepFormat(file.data(), file.size(), &img));
    EXPECT_EQ(img.format, c.format);
    // Byte for byte the blocks that went in, so unpacking and compressing again would not pass.
    EXPECT_EQ(std::string(img.pixels.begin(), img.pixels.end()), blocks);
}

// Two DXGI numbers lead to each block format: 71 and 72 to Dxt1, 74 and 75 to Dxt3, 77 and 78 to
// Dxt5. The number also forms the test name, such as Dxgi71, so it must not repeat within the
// list.
INSTANTIATE_TEST_SUITE_P(Bc, Dx10Formats,
                         ::testing::Values(Dx10Case{71, squish::kDxt1, GfxPixelFormat::Dxt1, 0},
                                           Dx10Case{72, squish::kDxt1, GfxPixelFormat::Dxt1, 0},
                                           Dx10Case{74, squish::kDxt3, GfxPixelFormat::Dxt3, 8},
                                           Dx10Case{75, squish::kDxt3, GfxPixelFormat::Dxt3, 8},
                                           Dx10Case{77, squish::kDxt5, GfxPixelFormat::Dxt5, 4},
                                           Dx10Case{78, squish::kDxt5, GfxPixelFormat::Dxt5, 4}),
                         [](const auto& info) { return "Dxgi" + std::to_string(info.param.dxgi); });

TEST(DdsDx10, RefusalsNameTheReason)
{
    // An 8 x 8 image is four blocks of 16 bytes, 64 in all.
    const std::string bc3Blocks(size_t(squish::GetStorageRequirements(8, 8, squish::kDxt5)), '\0');
    const std::string bc3 = Dx10Header(8, 8, 77) + bc3Blocks;
    // The error texts are compared whole, so rewording one in the reader means changing it here.
    // Both cut cases stop one byte short of what is needed, which pins the exact limit. The
    // numeric FourCC holds zero bytes, which works because DdsHeaderBytes copies four bytes and
    // does not look for a terminator.
    const struct
    {
        const char* name;
        std::string data;
        const char* error;
    } cases[] = {
        {"BC7", Dx10Header(8, 8, 98) + bc3Blocks, "DDS format DXGI 98 not supported"},
        {"R8G8B8A8", Dx10Header(2, 2, 28) + std::string(16, '\0'), "DDS format DXGI 28 not supported"},
        {"extension header cut", bc3.substr(0, kDdsHeaderBytes + kDdsDx10HeaderBytes - 1), "DDS DX10 header truncated"},
        {"blocks cut", bc3.substr(0, bc3.size() - 1), "DDS pixel data truncated"},
        {"cube", Dx10Header(8, 8, 77, 3, 0x4) + bc3Blocks, "DDS cube maps and volumes are not supported"},
        {"volume", Dx10Header(8, 8, 77, 4) + bc3Blocks, "DDS cube maps and volumes are not supported"},
        {"unknown FourCC", DdsHeaderBytes(4, 4, "ATI2") + std::string(16, '\0'), "DDS format ATI2 not supported"},
        {"numeric FourCC", DdsHeaderBytes(4, 4, "\x71\0\0\0") + std::string(128, '\0'),
         "DDS format FourCC 0x00000071 not supported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage img;
        std::string error;
        EXPECT_FALSE(ImageDecode(c.data.data(), c.data.size(), &img, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(ImageDecodeKeepFormat(c.data.data(), c.data.size(), &img));
    }
    // The BC3 file itself is fine.
    DecodedImage img;
    // This shows that the cut, cube and volume cases fail for their one change and not for the
    // file they start from.
    std::string error;
    EXPECT_TRUE(ImageDecode(bc3.data(), bc3.size(), &img, &error)) << error;
}

} // namespace

} // namespace dds_dx10_test
