// Image and DDS decoding from memory: header probing, decoding to ARGB, and
// decoding that keeps DXT blocks; a PNG input also once more with its chunk
// checksums repaired. Any input must fail cleanly or give an image
// whose pixel buffer matches its size.
#include "platform/DdsReader.h"
#include "platform/ImageCodec.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace {

uint32_t BigEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A PNG with every whole chunk's checksum made to match, so that mutated files
// get past the checksum check into the decoder.
std::vector<uint8_t> WithPngChecksumsFixed(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> png(data, data + size);
    size_t i = 8;
    while (i + 12 <= size) {
        const uint32_t length = BigEndian32(&png[i]);
        if (length > size - i - 12)
            break;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), &png[i + 4], uInt(length) + 4);
        for (int k = 0; k < 4; ++k)
            png[i + 8 + length + k] = uint8_t(crc >> (24 - 8 * k));
        i += 12 + size_t(length);
    }
    return png;
}

void Check(const uint8_t* data, size_t size)
{
    int w = 0, h = 0;
    const bool probed = ImageProbeSize(data, size, &w, &h);
    if (probed && (w <= 0 || h <= 0 || w > kImageMaxSide || h > kImageMaxSide))
        std::abort();

    DecodedImage img;
    if (ImageDecode(data, size, &img)) {
        if (img.format != GfxPixelFormat::A8R8G8B8 || img.pixels.size() != size_t(img.width) * img.height * 4)
            std::abort();
    }
    DecodedImage kept;
    if (ImageDecodeKeepFormat(data, size, &kept)) {
        if (kept.pixels.size() != GfxTextureBytes(kept.width, kept.height, kept.format))
            std::abort();
        // Unpacking kept blocks must stay inside them.
        if (kept.format == GfxPixelFormat::Dxt1 || kept.format == GfxPixelFormat::Dxt3 ||
            kept.format == GfxPixelFormat::Dxt5) {
            if (int64_t(kept.width) * kept.height <= 1 << 20) {
                std::vector<uint32_t> argb(size_t(kept.width) * kept.height);
                DdsUnpackDxt(kept.pixels.data(), kept.width, kept.height, kept.format, argb.data());
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Check(data, size);
    if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) {
        const std::vector<uint8_t> fixed = WithPngChecksumsFixed(data, size);
        Check(fixed.data(), fixed.size());
    }
    return 0;
}
