/*
 * Reads the top image of a DDS file, either block-compressed (DXT1, DXT3, DXT5 or their DXGI
 * equivalents) or as plain 24- and 32-bit RGB. DdsDecode first has DdsReadHeader check the headers
 * and find where the pixels start. Compressed data is then handed over as it is or unpacked by
 * DdsUnpackDxt through libsquish; RGB data is converted pixel by pixel using the channel masks.
 * Each failure returns false, with a reason for a caller that gave an error string.
 */
#include "platform/DdsReader.h"

#include "platform/ImageCodec.h"
#include "platform/ImageCodec_internal.h"

#include <squish.h>

#include <cstdio>
#include <cstring>

namespace {

// Puts the first letter in the lowest byte, which is how ReadU32 sees the four letters in the
// file: FourCC('D','X','T','1') is 0x31545844. The uint8_t casts keep a negative char from
// spreading its sign bits into the other letters.
constexpr uint32_t FourCC(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

constexpr uint32_t kPfAlphaPixels = 0x1;
constexpr uint32_t kPfFourCC = 0x4;
constexpr uint32_t kPfRgb = 0x40;
constexpr uint32_t kCaps2Cubemap = 0x200;
constexpr uint32_t kCaps2Volume = 0x200000;
constexpr uint32_t kDx10Texture3D = 4;      // resourceDimension
constexpr uint32_t kDx10TextureCube = 0x4;  // miscFlag

// DXGI formats read; the sRGB ones decode as their plain counterparts.
constexpr uint32_t kDxgiBc1 = 71, kDxgiBc1Srgb = 72;
constexpr uint32_t kDxgiBc2 = 74, kDxgiBc2Srgb = 75;
constexpr uint32_t kDxgiBc3 = 77, kDxgiBc3Srgb = 78;

// Built from single bytes, so it works at any alignment and on any host byte order.
uint32_t ReadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Shift and width of a channel mask, for scaling its bits to 8.
void MaskShape(uint32_t mask, int* shift, int* bits)
{
    *shift = 0;
    *bits = 0;
    // Without this return a zero mask would keep the first loop running forever.
    if (!mask)
        return;
    // Trailing zeros give the shift, and the run of ones after them the width: 0x00FF0000 gives
    // shift 16 and 8 bits.
    while (!(mask & 1u)) {
        mask >>= 1;
        ++*shift;
    }
    while (mask & 1u) {
        mask >>= 1;
        ++*bits;
    }
}

// The refusal of a FourCC: its four letters when printable, else its value.
std::string FourCCRefusal(uint32_t fourCC)
{
    char text[64];
    bool printable = true;
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, which is the order of the letters in the file.
        const uint8_t c = uint8_t(fourCC >> (8 * i));
        printable = printable && c >= 0x20 && c < 0x7F;
    }
    if (printable)
        std::snprintf(text, sizeof text, "DDS format %c%c%c%c not supported", char(fourCC), char(fourCC >> 8),
                      char(fourCC >> 16), char(fourCC >> 24));
    else
        std::snprintf(text, sizeof text, "DDS format FourCC 0x%08X not supported", unsigned(fourCC));
    return text;
}

// The block format of a FourCC or DXGI format; false when it is none of the three read.
bool BlockFormat(const DdsHeader& h, GfxPixelFormat* f, std::string* error)
{
    // With the extension header the FourCC only says "DX10"; the real format is in dxgiFormat.
    if (h.hasDx10) {
        switch (h.dxgiFormat) {
        case kDxgiBc1:
        case kDxgiBc1Srgb:
            *f = GfxPixelFormat::Dxt1;
            return true;
        case kDxgiBc2:
        case kDxgiBc2Srgb:
            *f = GfxPixelFormat::Dxt3;
            return true;
        case kDxgiBc3:
        case kDxgiBc3Srgb:
            *f = GfxPixelFormat::Dxt5;
            return true;
        default:
            if (error)
                *error = "DDS format DXGI " + std::to_string(h.dxgiFormat) + " not supported";
            return false;
        }
    }
    const uint32_t c = h.pixelFormat.fourCC;
    if (c == FourCC('D', 'X', 'T', '1'))
        *f = GfxPixelFormat::Dxt1;
    else if (c == FourCC('D', 'X', 'T', '3'))
        *f = GfxPixelFormat::Dxt3;
    else if (c == FourCC('D', 'X', 'T', '5'))
        *f = GfxPixelFormat::Dxt5;
    else {
        if (error)
            *error = FourCCRefusal(c);
        return false;
    }
    return true;
}

// Extracts one channel and brings it to 0..255. Wider channels lose their low bits: 1023 of 10
// bits becomes 1023 >> 2 = 255. Narrower ones are scaled with rounding, so that full stays full:
// 16 of 5 bits becomes (16 * 255 + 15) / 31 = 132, and 31 becomes 255. A channel without a mask
// gives 0.
uint32_t Channel(uint32_t value, uint32_t mask, int shift, int bits)
{
    if (!bits)
        return 0;
    const uint32_t v = (value & mask) >> shift;
    if (bits >= 8)
        return v >> (bits - 8);
    const uint32_t max = (1u << bits) - 1;
    return (v * 255 + max / 2) / max;
}

} // namespace

bool DdsHasMagic(const void* data, size_t size)
{
    return data && size >= 4 && std::memcmp(data, "DDS ", 4) == 0;
}

bool DdsReadHeader(const void* data, size_t size, DdsHeader* h, std::string* error)
{
    if (!DdsHasMagic(data, size))
        return FailImageRead(error, "not a DDS file");
    // Guards all the fixed-offset reads below.
    if (size < kDdsHeaderBytes)
        return FailImageRead(error, "DDS header truncated");
    // Starts past the magic, so the offsets below count from the header's own size field. The
    // fields are filled in before they are checked, so the header means something only when the
    // function returns true.
    const uint8_t* p = static_cast<const uint8_t*>(data) + 4;
    h->size = ReadU32(p + 0);
    h->flags = ReadU32(p + 4);
    h->height = ReadU32(p + 8);
    h->width = ReadU32(p + 12);
    h->pitchOrLinearSize = ReadU32(p + 16);
    h->depth = ReadU32(p + 20);
    h->mipMapCount = ReadU32(p + 24);
    // 11 reserved values at 28..71
    const uint8_t* pf = p + 72;
    h->pixelFormat.size = ReadU32(pf + 0);
    h->pixelFormat.flags = ReadU32(pf + 4);
    h->pixelFormat.fourCC = ReadU32(pf + 8);
    h->pixelFormat.rgbBitCount = ReadU32(pf + 12);
    h->pixelFormat.redMask = ReadU32(pf + 16);
    h->pixelFormat.greenMask = ReadU32(pf + 20);
    h->pixelFormat.blueMask = ReadU32(pf + 24);
    h->pixelFormat.alphaMask = ReadU32(pf + 28);
    h->caps = ReadU32(p + 104);
    h->caps2 = ReadU32(p + 108);
    if (h->size != 124 || h->pixelFormat.size != 32)
        return FailImageRead(error, "DDS header has wrong sizes");
    // Zero sides must be refused here because DdsDecode divides by the row size. The side limit
    // also lets it convert both sides to int, and the product is formed in 64 bits so that it
    // can't wrap before the comparison.
    if (h->width == 0 || h->height == 0 || h->width > uint32_t(kImageMaxSide) || h->height > uint32_t(kImageMaxSide) ||
        int64_t(h->width) * h->height > kImageMaxPixels)
        return FailImageRead(error, "DDS image size out of range");
    if (h->caps2 & (kCaps2Cubemap | kCaps2Volume))
        return FailImageRead(error, "DDS cube maps and volumes are not supported");
    h->hasDx10 = (h->pixelFormat.flags & kPfFourCC) && h->pixelFormat.fourCC == FourCC('D', 'X', '1', '0');
    h->dataOffset = kDdsHeaderBytes;
    if (h->hasDx10) {
        // The subtraction can't wrap, as the size was found to be at least kDdsHeaderBytes above.
        if (size - kDdsHeaderBytes < kDdsDx10HeaderBytes)
            return FailImageRead(error, "DDS DX10 header truncated");
        const uint8_t* x = static_cast<const uint8_t*>(data) + kDdsHeaderBytes;
        h->dxgiFormat = ReadU32(x + 0);
        h->resourceDimension = ReadU32(x + 4);
        h->miscFlag = ReadU32(x + 8);
        h->arraySize = ReadU32(x + 12);
        h->miscFlags2 = ReadU32(x + 16);
        // The pixels follow the extension header. On success dataOffset is never greater than
        // size, which DdsDecode relies on when it subtracts the two.
        h->dataOffset += kDdsDx10HeaderBytes;
        // Arrays give their first element; volumes and cubes have no plain level 0.
        if (h->resourceDimension == kDx10Texture3D || (h->miscFlag & kDx10TextureCube))
            return FailImageRead(error, "DDS cube maps and volumes are not supported");
    }
    return true;
}

// Unpacks one image into width * height values, which argb must have room for; blocks must hold
// the complete compressed image, since no length is passed to check against. A format other than
// Dxt1 or Dxt3 is taken as Dxt5.
void DdsUnpackDxt(const uint8_t* blocks, int width, int height, GfxPixelFormat format, uint32_t* argb)
{
    const int flags = format == GfxPixelFormat::Dxt1 ? squish::kDxt1 : format == GfxPixelFormat::Dxt3 ? squish::kDxt3 : squish::kDxt5;
    // libsquish writes bytes R, G, B, A; turn them into ARGB values in place.
    auto* bytes = reinterpret_cast<uint8_t*>(argb);
    squish::DecompressImage(bytes, width, height, blocks, flags);
    const size_t n = size_t(width) * height;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* b = bytes + i * 4;
        // All four bytes of the pixel are read before its value is stored over them, so one buffer
        // is enough. Bytes 10 20 30 FF (hex) become 0xFF102030.
        argb[i] = uint32_t(b[3]) << 24 | uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2];
    }
}

// Writes the output arguments only after the checks have passed, so a refused file leaves the
// caller's values as they were. keepCompressed returns DXT blocks untouched; for an RGB file it
// only decides whether an image without alpha is labelled X8R8G8B8 or A8R8G8B8, the pixel values
// being the same.
bool DdsDecode(const void* data, size_t size, bool keepCompressed, int* width, int* height, GfxPixelFormat* format,
               bool* hasAlpha, PixelBytes* pixels, std::string* error)
{
    DdsHeader h;
    if (!DdsReadHeader(data, size, &h, error))
        return false;
    const uint8_t* body = static_cast<const uint8_t*>(data) + h.dataOffset;
    const size_t bodySize = size - h.dataOffset;
    const int w = int(h.width), ht = int(h.height);
    const DdsPixelFormat& pf = h.pixelFormat;

    if (pf.flags & kPfFourCC) {
        GfxPixelFormat f;
        if (!BlockFormat(h, &f, error))
            return false;
        const size_t need = GfxTextureBytes(w, ht, f);
        // Data past the needed bytes, such as smaller mip levels, is accepted and ignored.
        if (bodySize < need)
            return FailImageRead(error, "DDS pixel data truncated");
        *width = w;
        *height = ht;
        *hasAlpha = true; // DXT1 may carry 1-bit alpha
        if (keepCompressed) {
            *format = f;
            pixels->assign(body, body + need);
        } else {
            *format = GfxPixelFormat::A8R8G8B8;
            // The buffer gets its full size first, because the unpacker writes through a bare
            // pointer.
            pixels->assign(size_t(w) * ht * 4, 0);
            DdsUnpackDxt(body, w, ht, f, reinterpret_cast<uint32_t*>(pixels->data()));
        }
        return true;
    }

    if (!(pf.flags & kPfRgb) || (pf.rgbBitCount != 32 && pf.rgbBitCount != 24))
        return FailImageRead(error, "DDS pixel format not supported");
    const size_t bpp = pf.rgbBitCount / 8;
    // Rows of uncompressed files are tightly packed, except that writers pad to bytes.
    const size_t rowBytes = size_t(w) * bpp;
    // Counts the complete rows present instead of multiplying up the needed size. For a 10 by 10
    // image of 24 bits a row is 30 bytes: 299 bytes hold 9 rows and are refused, 300 are enough.
    if (bodySize / rowBytes < size_t(ht))
        return FailImageRead(error, "DDS pixel data truncated");
    // Needs both the flag and a mask. Otherwise the pixels come out opaque, whatever the spare
    // bits of a 32-bit pixel contain.
    const bool alpha = (pf.flags & kPfAlphaPixels) && pf.alphaMask;
    int rs, rb, gs, gb, bs, bb, as, ab;
    MaskShape(pf.redMask, &rs, &rb);
    MaskShape(pf.greenMask, &gs, &gb);
    MaskShape(pf.blueMask, &bs, &bb);
    MaskShape(alpha ? pf.alphaMask : 0, &as, &ab);
    pixels->assign(size_t(w) * ht * 4, 0);
    auto* out = reinterpret_cast<uint32_t*>(pixels->data());
    for (int y = 0; y < ht; ++y) {
        const uint8_t* row = body + size_t(y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = row + size_t(x) * bpp;
            // Three-byte pixels are put together by hand: a 4-byte read at the last pixel could
            // run past the end of the data.
            const uint32_t v = bpp == 4 ? ReadU32(s) : (uint32_t(s[0]) | uint32_t(s[1]) << 8 | uint32_t(s[2]) << 16);
            // Opaque has to be set here, since Channel would give 0 for the empty mask.
            const uint32_t a = alpha ? Channel(v, pf.alphaMask, as, ab) : 255;
            out[size_t(y) * w + x] = a << 24 | Channel(v, pf.redMask, rs, rb) << 16 |
                                     Channel(v, pf.greenMask, gs, gb) << 8 | Channel(v, pf.blueMask, bs, bb);
        }
    }
    *width = w;
    *height = ht;
    *format = (keepCompressed && !alpha) ? GfxPixelFormat::X8R8G8B8 : GfxPixelFormat::A8R8G8B8;
    *hasAlpha = alpha;
    return true;
}
