#include "platform/ImageCodec.h"

#include "platform/BmpReader.h"
#include "platform/DdsReader.h"
#include "platform/ImageCodec_internal.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>
#include <zlib.h>

// The one place that compiles stb_image, kept private to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_MAX_DIMENSIONS kImageMaxSide
#define STBI_FAILURE_USERMSG
#define STBI_NO_STDIO
// Decoded pictures are large: their buffers come from the huge-page allocator.
#define STBI_MALLOC(bytes) PixelMalloc(bytes)
#define STBI_REALLOC(block, bytes) PixelRealloc(block, bytes)
#define STBI_FREE(block) PixelFree(block)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

bool SizeAllowed(int w, int h)
{
    return w > 0 && h > 0 && w <= kImageMaxSide && h <= kImageMaxSide && int64_t(w) * h <= kImageMaxPixels;
}

// The system's stb_image trusts the symbol counts of a JPEG Huffman table and
// writes past its 256-entry arrays when they add up to more. Such a file is
// corrupt anyway: walk the markers (also those between the scans of a
// progressive file) and refuse it before stb_image sees it.
bool JpegHuffmanTablesFit(const uint8_t* p, size_t n)
{
    // The start marker, after any number of 0xFF fill bytes as stb_image allows.
    if (n < 2 || p[0] != 0xFF)
        return true;
    size_t i = 1;
    while (i < n && p[i] == 0xFF)
        ++i;
    if (i >= n || p[i] != 0xD8)
        return true;
    ++i;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) {
            ++i; // entropy-coded data between markers
            continue;
        }
        const uint8_t m = p[i + 1];
        if (m == 0xFF || m == 0x00 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {
            i += m == 0xFF ? 1 : 2; // fill byte, stuffed zero, restart marker
            continue;
        }
        if (m == 0xD9)
            return true;
        const size_t length = size_t(p[i + 2]) << 8 | p[i + 3];
        if (length < 2)
            return true; // stb_image refuses it itself
        if (m == 0xC4) {
            // Tables as stb_image reads them: one after another while the segment
            // has bytes left, whatever a table's counts say about its own size.
            long left = long(length) - 2;
            size_t t = i + 4;
            while (left > 0) {
                size_t symbols = 0;
                for (size_t k = 1; k <= 16; ++k)
                    symbols += t + k < n ? p[t + k] : 0;
                if (symbols > 256)
                    return false;
                left -= long(17 + symbols);
                t += 17 + symbols;
            }
            if (left != 0)
                return true; // stb_image stops at this segment
        }
        i += 2 + length;
    }
    return true;
}

// stb_image fills every pixel that a TGA header declares, reading zeros once the data ends, so a
// few hundred bytes could ask for the largest picture allowed. True unless the bytes are a TGA
// whose data cannot hold that many pixels: raw pixels take their bytes each, and a run-length
// packet (a count byte and one pixel) gives at most 128 of them.
bool TgaDataCanHold(const uint8_t* p, size_t n, int w, int h)
{
    if (n < 18 || p[1] > 1)
        return true;
    const uint8_t type = p[2];
    const bool rle = type == 9 || type == 10 || type == 11;
    if (!rle && type != 1 && type != 2 && type != 3)
        return true; // no TGA: PNG and JPEG headers never look like one
    const size_t mapLength = size_t(p[5]) | size_t(p[6]) << 8;
    const size_t mapEntryBytes = (size_t(p[7]) + 7) / 8;
    const size_t start = 18 + size_t(p[0]) + (p[1] == 1 ? mapLength * mapEntryBytes : 0);
    const size_t data = n > start ? n - start : 0;
    const size_t pixelBytes = std::max<size_t>(1, (size_t(p[16]) + 7) / 8);
    const uint64_t pixels = uint64_t(w) * uint64_t(h);
    const uint64_t packets = (uint64_t(data) + pixelBytes) / (1 + pixelBytes); // a cut last one counts
    const uint64_t most = rle ? packets * 128 : uint64_t(data) / pixelBytes;
    return pixels <= most;
}

bool IsPng(const uint8_t* p, size_t n)
{
    return n >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0;
}

uint32_t BigEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// stb_image checks no chunk checksums: compare each chunk's CRC (over its type
// and data) up to IEND, or only the first chunk (IHDR) when `headerOnly`. A
// chunk cut by the end of the data is left to stb_image, which refuses it.
bool PngChecksumsMatch(const uint8_t* p, size_t n, bool headerOnly, std::string* error)
{
    size_t i = 8;
    while (i + 12 <= n) {
        const uint32_t length = BigEndian32(p + i);
        if (length > n - i - 12)
            return true;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), p + i + 4, uInt(length) + 4);
        if (crc != BigEndian32(p + i + 8 + length)) {
            std::string name;
            for (size_t k = 4; k < 8; ++k) {
                const char c = char(p[i + k]);
                name += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? c : '?';
            }
            return FailImageRead(error, "PNG chunk " + name + " has a bad checksum");
        }
        if (headerOnly || std::memcmp(p + i + 4, "IEND", 4) == 0)
            return true;
        i += 12 + size_t(length);
    }
    return true;
}

// stb_image copies an IDAT chunk into its data buffer before it has one, so an empty IDAT ahead
// of the first with data hands the C library a null destination. It does so once the chunk's
// length and type are read, whether its checksum follows or the data ends first: the scan reads
// every chunk head that the data holds whole, a cut chunk last. Empty IDAT chunks carry nothing:
// when there are any, `copy` gets the PNG without them (a cut one without what is left of it)
// and the answer is true.
bool PngWithoutEmptyData(const uint8_t* p, size_t n, std::vector<uint8_t>* copy)
{
    std::vector<std::pair<size_t, size_t>> empty; // offset and length of each empty IDAT chunk
    size_t i = 8;
    while (i + 8 <= n) {
        const uint32_t length = BigEndian32(p + i);
        if (length == 0 && std::memcmp(p + i + 4, "IDAT", 4) == 0)
            empty.emplace_back(i, std::min<size_t>(12, n - i));
        if (n - i < 12 || length > n - i - 12 || std::memcmp(p + i + 4, "IEND", 4) == 0)
            break;
        i += 12 + size_t(length);
    }
    if (empty.empty())
        return false;
    copy->clear();
    copy->reserve(n);
    size_t from = 0;
    for (const auto& [at, bytes] : empty) {
        copy->insert(copy->end(), p + from, p + at);
        from = at + bytes;
    }
    copy->insert(copy->end(), p + from, p + n);
    return true;
}

bool Decode(const void* data, size_t size, bool keepCompressed, DecodedImage* out, std::string* error)
{
    *out = DecodedImage{};
    if (!data || size == 0)
        return FailImageRead(error, "no image data");
    if (DdsHasMagic(data, size)) {
        DecodedImage img;
        if (!DdsDecode(data, size, keepCompressed, &img.width, &img.height, &img.format, &img.hasAlpha, &img.pixels,
                       error))
            return false;
        *out = std::move(img);
        return true;
    }
    if (BmpHasMagic(data, size)) {
        DecodedImage img;
        if (!BmpDecode(data, size, &img.width, &img.height, &img.hasAlpha, &img.pixels, error))
            return false;
        *out = std::move(img);
        return true;
    }
    if (size > size_t(INT_MAX))
        return FailImageRead(error, "image data too large");
    const auto* bytes = static_cast<const stbi_uc*>(data);
    if (IsPng(bytes, size) && !PngChecksumsMatch(bytes, size, false, error))
        return false;
    std::vector<uint8_t> withoutEmpty;
    if (IsPng(bytes, size) && PngWithoutEmptyData(bytes, size, &withoutEmpty)) {
        bytes = withoutEmpty.data();
        size = withoutEmpty.size();
    }
    const int len = int(size);
    if (!JpegHuffmanTablesFit(bytes, size))
        return FailImageRead(error, "corrupt JPEG Huffman table");
    int w = 0, h = 0, channels = 0;
    // The header decides whether the pixels are worth decoding at all.
    if (!stbi_info_from_memory(bytes, len, &w, &h, &channels))
        return FailImageRead(error, std::string("unreadable image header: ") + stbi_failure_reason());
    if (!SizeAllowed(w, h))
        return FailImageRead(error, "image size out of range");
    if (!TgaDataCanHold(bytes, size, w, h))
        return FailImageRead(error, "TGA data too short for its " + std::to_string(w) + "x" + std::to_string(h) + " pixels");
    stbi_uc* rgba = stbi_load_from_memory(bytes, len, &w, &h, &channels, 4);
    if (!rgba)
        return FailImageRead(error, std::string("image not decodable: ") + stbi_failure_reason());
    if (!SizeAllowed(w, h)) {
        stbi_image_free(rgba);
        return FailImageRead(error, "image size out of range");
    }
    out->width = w;
    out->height = h;
    out->format = GfxPixelFormat::A8R8G8B8;
    out->hasAlpha = channels == 2 || channels == 4;
    const size_t n = size_t(w) * h;
    out->pixels.resize(n * 4);
    auto* argb = reinterpret_cast<uint32_t*>(out->pixels.data());
    for (size_t i = 0; i < n; ++i) {
        const stbi_uc* p = rgba + i * 4;
        argb[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    stbi_image_free(rgba);
    return true;
}

} // namespace

ImageFileKind ImageSniffKind(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    if (!p)
        return ImageFileKind::Unknown;
    if (size >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0)
        return ImageFileKind::Png;
    if (size >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF)
        return ImageFileKind::Jpeg;
    if (size >= 2 && p[0] == 'B' && p[1] == 'M')
        return ImageFileKind::Bmp;
    if (DdsHasMagic(data, size))
        return ImageFileKind::Dds;
    return ImageFileKind::Unknown;
}

bool ImageProbeSize(const void* data, size_t size, int* width, int* height)
{
    if (!data || size == 0)
        return false;
    int w = 0, h = 0, channels = 0;
    if (DdsHasMagic(data, size)) {
        DdsHeader header;
        if (!DdsReadHeader(data, size, &header, nullptr))
            return false;
        w = int(header.width);
        h = int(header.height);
    } else if (BmpHasMagic(data, size)) {
        if (!BmpReadSize(data, size, &w, &h, nullptr))
            return false;
    } else {
        const auto* bytes = static_cast<const stbi_uc*>(data);
        if (size > size_t(INT_MAX) || !JpegHuffmanTablesFit(bytes, size) ||
            (IsPng(bytes, size) && !PngChecksumsMatch(bytes, size, true, nullptr)) ||
            !stbi_info_from_memory(bytes, int(size), &w, &h, &channels))
            return false;
    }
    if (!SizeAllowed(w, h))
        return false;
    *width = w;
    *height = h;
    return true;
}

bool ImageProbeFile(const std::string& path, int* width, int* height)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    // Headers sit at the start; a JPEG may carry up to 64 KB of metadata before
    // its frame header, rarely more. Read a little, and more only when needed.
    bool ok = false;
    std::vector<uint8_t> head;
    for (size_t limit : {size_t(64) << 10, size_t(4) << 20}) {
        const size_t had = head.size();
        head.resize(limit);
        const size_t got = std::fread(head.data() + had, 1, limit - had, f);
        head.resize(had + got);
        ok = ImageProbeSize(head.data(), head.size(), width, height);
        if (ok || head.size() < limit)
            break;
    }
    std::fclose(f);
    return ok;
}

bool ImageDecode(const void* data, size_t size, DecodedImage* out, std::string* error)
{
    return Decode(data, size, false, out, error);
}

bool ImageDecodeKeepFormat(const void* data, size_t size, DecodedImage* out, std::string* error)
{
    return Decode(data, size, true, out, error);
}
