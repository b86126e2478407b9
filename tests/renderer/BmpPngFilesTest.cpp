// BMP files laid out as common tools write them (gaps before the pixels, OS/2
// headers, RLE) and PNG files whose chunk checksums do not match.
#include "renderer/RendererFixture.h"

#include "platform/BmpReader.h"
#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

namespace bmp_png_files_test {

namespace {

// Appends the low 16 bits, low byte first, as BMP fields are stored. Higher bits are dropped.
void Put16(std::string& s, uint32_t v)
{
    s += char(v & 255);
    s += char(v >> 8 & 255);
}

void Put32(std::string& s, uint32_t v)
{
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// A BMP written byte by byte: `header` is 12 (OS/2 core) or 40 and more
// (Windows); `extra` follows the header (masks), then the palette (3-byte
// entries for core headers), `gap` unused bytes, and the pixel bytes.
struct BmpLayout
{
    uint32_t header = 40;
    int width = 0;
    // A negative height means the rows are stored top down.
    int height = 0;
    uint32_t bpp = 8;
    // The BMP format's numbers: 0 plain, 1 RLE8, 2 RLE4, 3 bit fields with colour masks.
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    std::vector<uint32_t> palette; // 0x00RRGGBB
    std::string extra;
    size_t gap = 0;
    std::string pixels;
};

std::string WriteBmp(const BmpLayout& b)
{
    // Everything between the 14-byte file header and the pixels is built first, because the file
    // header has to state its length.
    std::string info;
    Put32(info, b.header);
    if (b.header == 12) {
        Put16(info, uint32_t(b.width));
        Put16(info, uint32_t(b.height));
        Put16(info, 1);
        Put16(info, b.bpp);
    } else {
        Put32(info, uint32_t(b.width));
        Put32(info, uint32_t(b.height));
        Put16(info, 1);
        Put16(info, b.bpp);
        Put32(info, b.compression);
        Put32(info, uint32_t(b.pixels.size()));
        Put32(info, 2835);
        Put32(info, 2835);
        Put32(info, b.coloursUsed);
        Put32(info, 0);
        // The fields above take 40 bytes. A longer header is filled up with zeros, and WriteCase
        // puts the masks in afterwards where they are needed.
        info.resize(b.header, '\0');
    }
    info += b.extra;
    for (uint32_t c : b.palette) {
        // Palette entries are stored blue, green, red; Windows headers add a fourth byte, core
        // headers do not.
        info += char(c & 255);
        info += char(c >> 8 & 255);
        info += char(c >> 16 & 255);
        if (b.header != 12)
            info += '\0';
    }
    // The filler is not zero, so a reader that takes the pixels from right behind the palette gets
    // visibly wrong colours.
    info += std::string(b.gap, '\x5A');
    std::string file = "BM";
    Put32(file, uint32_t(14 + info.size() + b.pixels.size()));
    Put32(file, 0);
    // The pixel offset counts the gap: with a 40-byte header and a gap of 20 it is 14 + 60 = 74.
    Put32(file, uint32_t(14 + info.size()));
    return file + info + b.pixels;
}

std::vector<uint32_t> Grey256()
{
    // Despite the name these are 256 different colours, with red rising, green falling and blue in
    // steps of 7. Entry 1 is 0x01FE07, so a wrong index or swapped channels show up.
    std::vector<uint32_t> p(256);
    for (uint32_t i = 0; i < 256; ++i)
        p[i] = i << 16 | (255 - i) << 8 | (i * 7 & 255);
    return p;
}

uint32_t Opaque(uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

std::vector<uint32_t> Pixels(const DecodedImage& img)
{
    const auto* p = reinterpret_cast<const uint32_t*>(img.pixels.data());
    return std::vector<uint32_t>(p, p + img.pixels.size() / 4);
}

struct BmpCase
{
    const char* name;
    BmpLayout layout;
    std::vector<uint32_t> expected; // ARGB, top row first
    bool alpha = false;
};

std::vector<BmpCase> BmpCases()
{
    std::vector<BmpCase> cases;
    const std::vector<uint32_t> grey = Grey256();
    const auto g = [&](uint32_t i) { return Opaque(grey[i]); };

    {
        // 24-bit, 2 x 2, bottom row first, rows padded to 8 bytes; 20 bytes between header and pixels.
        BmpCase c{"gap after the header", {}, {}};
        c.layout.bpp = 24;
        c.layout.width = 2;
        c.layout.height = 2;
        c.layout.gap = 20;
        c.layout.pixels = std::string("\x01\x02\x03\x04\x05\x06\0\0\x11\x12\x13\x14\x15\x16\0\0", 16);
        // The bytes 11 12 13 are blue, green, red and give 0xFF131211. The row stored second is
        // the top one, so it comes first.
        c.expected = {0xFF131211u, 0xFF161514u, 0xFF030201u, 0xFF060504u};
        cases.push_back(c);
    }
    {
        BmpCase c{"gap after the palette", {}, {}};
        c.layout.width = 4;
        c.layout.height = 1;
        c.layout.palette = grey;
        // An odd gap puts the pixels at offset 14 + 40 + 1024 + 37 = 1115, which is not a multiple
        // of 4.
        c.layout.gap = 37;
        c.layout.pixels = std::string("\x00\x80\xFE\xFF", 4);
        c.expected = {g(0), g(128), g(254), g(255)};
        cases.push_back(c);
    }
    {
        // The last four entries of a 256-colour OS/2 palette are used too.
        BmpCase c{"os2 core header with 256 colours", {}, {}};
        c.layout.header = 12;
        c.layout.width = 6;
        c.layout.height = 2;
        c.layout.palette = grey;
        c.layout.pixels = std::string("\xFC\xFD\xFE\xFF\0\0\0\0\x01\x02\x03\xFB\x80\x7F\0\0", 16);
        c.expected = {g(1), g(2), g(3), g(251), g(128), g(127), g(252), g(253), g(254), g(255), g(0), g(0)};
        cases.push_back(c);
    }
    {
        // Two colours stored, index 3 points past them: opaque black.
        BmpCase c{"index past a short palette", {}, {}};
        c.layout.width = 3;
        c.layout.height = 1;
        c.layout.bpp = 4;
        c.layout.coloursUsed = 2;
        c.layout.palette = {0x102030, 0x405060};
        // Two pixels per byte, high half first: 01 30 reads as 0, 1, 3, and the last half byte is
        // padding.
        c.layout.pixels = std::string("\x01\x30\0\0", 4);
        c.expected = {0xFF102030u, 0xFF405060u, 0xFF000000u};
        cases.push_back(c);
    }
    {
        BmpCase c{"one bit, top down", {}, {}};
        c.layout.width = 10;
        c.layout.height = -2;
        c.layout.bpp = 1;
        c.layout.palette = {0x000000, 0xFFFFFF};
        // Ten pixels take two bytes, padded to four. A0 40 is 1010 0000 01, highest bit first,
        // which gives white at pixels 0, 2 and 9.
        c.layout.pixels = std::string("\xA0\x40\0\0\x00\xC0\0\0", 8);
        const uint32_t k = 0xFF000000u, w = 0xFFFFFFFFu;
        c.expected = {w, k, w, k, k, k, k, k, k, w, k, k, k, k, k, k, k, k, w, w};
        cases.push_back(c);
    }
    {
        // An alpha byte of zero everywhere means the writer never filled it in.
        BmpCase c{"32-bit without alpha", {}, {}};
        c.layout.bpp = 32;
        c.layout.width = 2;
        c.layout.height = 1;
        c.layout.pixels = std::string("\x01\x02\x03\x00\x04\x05\x06\x00", 8);
        c.expected = {0xFF030201u, 0xFF060504u};
        cases.push_back(c);
    }
    {
        BmpCase c{"32-bit bit fields with alpha in a v4 header", {}, {}, true};
        c.layout.header = 108;
        c.layout.bpp = 32;
        c.layout.compression = 3;
        c.layout.width = 2;
        c.layout.height = 1;
        c.layout.pixels = std::string("\x01\x02\x03\x80\x04\x05\x06\xFF", 8);
        c.expected = {0x80030201u, 0xFF060504u};
        cases.push_back(c);
    }
    {
        // 16-bit 5-6-5 with the masks after a 40-byte header.
        BmpCase c{"16-bit bit fields", {}, {}};
        c.layout.bpp = 16;
        c.layout.compression = 3;
        c.layout.width = 2;
        c.layout.height = 1;
        Put32(c.layout.extra, 0xF800);
        Put32(c.layout.extra, 0x07E0);
        Put32(c.layout.extra, 0x001F);
        // Low byte first: 00 F8 is 0xF800, full red, and E0 07 is 0x07E0, full green. Full values
        // of 5 or 6 bits have to widen to 255, not to 248 or 252.
        c.layout.pixels = std::string("\x00\xF8\xE0\x07", 4);
        c.expected = {0xFFFF0000u, 0xFF00FF00u};
        cases.push_back(c);
    }
    {
        // Bottom row: run of 3 x index 1, literal 2 3 9 (9 past the row is dropped); end of line.
        // Top row: skip 2, run 1 x 4; end.
        BmpCase c{"rle8", {}, {}};
        c.layout.compression = 1;
        c.layout.width = 5;
        c.layout.height = 2;
        c.layout.palette = grey;
        c.layout.gap = 3;
        // The literal of three bytes is followed by a zero, since literals are padded to an even
        // length. Pixels that the skip passes over, and those after the last run, are expected to
        // have palette entry 0.
        c.layout.pixels = std::string("\x03\x01\x00\x03\x02\x03\x09\x00\x00\x00\x00\x02\x02\x00\x01\x04\x00\x01", 18);
        c.expected = {g(0), g(0), g(4), g(0), g(0), g(1), g(1), g(1), g(2), g(3)};
        cases.push_back(c);
    }
    {
        // Bottom row: run of 5 alternating 1 and 2, run of one 3; top row: literal 4 5 6, rest unset.
        BmpCase c{"rle4", {}, {}};
        c.layout.compression = 2;
        c.layout.bpp = 4;
        c.layout.width = 6;
        c.layout.height = 2;
        c.layout.palette = std::vector<uint32_t>(grey.begin(), grey.begin() + 16);
        // A run repeats its two half bytes in turn: 05 12 gives 1 2 1 2 1. The literal 45 60 holds
        // three pixels in two bytes and so needs no padding.
        c.layout.pixels = std::string("\x05\x12\x01\x30\x00\x00\x00\x03\x45\x60\x00\x01", 12);
        c.expected = {g(4), g(5), g(6), g(0), g(0), g(0), g(1), g(2), g(1), g(2), g(1), g(3)};
        cases.push_back(c);
    }
    return cases;
}

// Headers of 56 bytes and more hold the R, G, B, A masks at their offset 40.
std::string WriteCase(const BmpCase& c)
{
    std::string file = WriteBmp(c.layout);
    // Cases with a 40-byte header carry their masks in `extra` instead and must not be overwritten
    // here.
    if (c.layout.header >= 56 && c.layout.compression == 3) {
        const uint32_t masks[4] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000u};
        // PutU32 overwrites bytes in place at an offset, unlike Put32, which appends. The masks
        // begin at 14 + 40 = 54.
        for (int i = 0; i < 4; ++i)
            PutU32(file, 14 + 40 + 4 * i, masks[i]);
    }
    return file;
}

TEST(BmpFiles, DecodeToTheWrittenPixels)
{
    for (const BmpCase& c : BmpCases()) {
        SCOPED_TRACE(c.name);
        const std::string file = WriteCase(c);
        const int height = c.layout.height < 0 ? -c.layout.height : c.layout.height;
        int w = 0, h = 0;
        // The size probe must agree with the full decode, and it reports a top-down image with a
        // positive height.
        ASSERT_TRUE(ImageProbeSize(file.data(), file.size(), &w, &h));
        EXPECT_EQ(w, c.layout.width);
        EXPECT_EQ(h, height);
        DecodedImage img;
        std::string error;
        ASSERT_TRUE(ImageDecode(file.data(), file.size(), &img, &error)) << error;
        ASSERT_EQ(img.width, c.layout.width);
        ASSERT_EQ(img.height, height);
        EXPECT_EQ(img.hasAlpha, c.alpha);
        EXPECT_EQ(Pixels(img), c.expected);
    }
}

TEST(BmpFiles, DamagedHeadersAreRefused)
{
    BmpLayout base;
    base.bpp = 24;
    base.width = 2;
    base.height = 2;
    base.pixels = std::string(16, '\x40');
    const std::string good = WriteBmp(base);

    // Each copy damages one field of a sound 70-byte file. The offsets are 10 for the pixel
    // offset, 14 for the header size, 18 for the width, 22 for the height and 28 for the bits per
    // pixel.
    std::string offsetPastEnd = good;
    PutU32(offsetPastEnd, 10, 5000);
    // Offset 30 lies inside the file but before byte 54, where the header ends.
    std::string offsetInHeader = good;
    PutU32(offsetInHeader, 10, 30);
    std::string unknownHeader = good;
    PutU32(unknownHeader, 14, 44);
    std::string zeroWidth = good;
    PutU32(zeroWidth, 18, 0);
    std::string tooTall = good;
    PutU32(tooTall, 22, uint32_t(kImageMaxSide + 1));
    // This height has no positive counterpart in 32 bits, so it has to be refused before the sign
    // is turned.
    std::string mostNegative = good;
    PutU32(mostNegative, 22, 0x80000000u);
    std::string oddDepth = good;
    oddDepth[28] = 7;
    BmpLayout rle;
    rle.compression = 1;
    rle.width = 2;
    // Run-length data is defined for bottom-up images only, so a negative height makes an
    // otherwise valid header wrong.
    rle.height = -2;
    rle.palette = Grey256();
    rle.pixels = std::string("\x00\x01", 2);

    const struct
    {
        const char* name;
        std::string data;
        bool headerFine; // a size probe still succeeds
    } cases[] = {
        {"signature only", "BM", false},
        {"info header cut", good.substr(0, 30), false},
        {"last row cut", good.substr(0, good.size() - 3), true},
        {"pixel offset past the end", offsetPastEnd, false},
        {"pixel offset inside the header", offsetInHeader, false},
        {"unknown header size", unknownHeader, false},
        {"zero width", zeroWidth, false},
        {"too tall", tooTall, false},
        {"most negative height", mostNegative, false},
        {"seven bits a pixel", oddDepth, false},
        {"rle stored top down", WriteBmp(rle), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage img;
        std::string error;
        EXPECT_FALSE(ImageDecode(c.data.data(), c.data.size(), &img, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(img.pixels.empty());
        int w = 0, h = 0;
        EXPECT_EQ(ImageProbeSize(c.data.data(), c.data.size(), &w, &h), c.headerFine);
    }
}

// Offset of the chunk `type` in a PNG file (its length field), or npos.
size_t FindChunk(const std::string& png, const char* type)
{
    // The type name follows the chunk's 4-byte length, so the chunk starts 4 bytes earlier.
    const size_t at = png.find(type);
    return at == std::string::npos ? at : at - 4;
}

size_t ChunkCrcOffset(const std::string& png, size_t chunk)
{
    const auto* p = reinterpret_cast<const uint8_t*>(png.data()) + chunk;
    // PNG lengths are stored high byte first. The checksum follows the 4 length bytes, the 4 type
    // bytes and the data; for IEND, which has no data, that is 8 bytes in.
    const size_t length = size_t(p[0]) << 24 | size_t(p[1]) << 16 | size_t(p[2]) << 8 | p[3];
    return chunk + 8 + length;
}

TEST(PngFiles, BadChunkChecksumsAreRefused)
{
    std::vector<uint32_t> source(8 * 4);
    // Each pixel gets its own colour. The largest, 31 * 0x081020 = 0xF9F3E0, still fits in 24 bits
    // and leaves the alpha alone.
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = 0xFF000000u | uint32_t(i * 0x081020);
    const std::string png = EncodeImage(TestImageKind::Png, 8, 4, source);
    DecodedImage img;
    std::string error;
    // The untouched file has to decode first, or the refusals below would prove nothing.
    ASSERT_TRUE(ImageDecode(png.data(), png.size(), &img, &error)) << error;
    EXPECT_EQ(Pixels(img), source);

    for (const char* chunk : {"IHDR", "IDAT", "IEND"}) {
        SCOPED_TRACE(chunk);
        std::string bad = png;
        const size_t at = FindChunk(bad, chunk);
        ASSERT_NE(at, std::string::npos);
        // Flips one bit of the stored checksum and leaves the data as it was.
        bad[ChunkCrcOffset(bad, at) + 2] ^= 0x10;
        error.clear();
        EXPECT_FALSE(ImageDecode(bad.data(), bad.size(), &img, &error));
        EXPECT_EQ(error, std::string("PNG chunk ") + chunk + " has a bad checksum");
        // The image still held pixels from the good decode above; a failed decode has to empty it.
        EXPECT_TRUE(img.pixels.empty());
        // A probe reads only the header chunk.
        int w = 0, h = 0;
        EXPECT_EQ(ImageProbeSize(bad.data(), bad.size(), &w, &h), std::string(chunk) != "IHDR");
    }

    // A flipped data byte with its checksum left alone is caught the same way.
    std::string flipped = png;
    // Past the length and the type, 10 bytes in is the third byte of the compressed data.
    flipped[FindChunk(flipped, "IDAT") + 10] ^= 0x01;
    EXPECT_FALSE(ImageDecode(flipped.data(), flipped.size(), &img, &error));
    EXPECT_EQ(error, "PNG chunk IDAT has a bad checksum");
}

} // namespace

} // namespace bmp_png_files_test
