// Image and DDS decoding from memory: header probing, decoding to ARGB, and
// decoding that keeps DXT blocks. Any input must fail cleanly or give an image
// whose pixel buffer matches its size.
#include "platform/DdsReader.h"
#include "platform/ImageCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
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
    return 0;
}
