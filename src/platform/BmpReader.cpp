/*
 * Turns a BMP file held in memory into rows of 32-bit ARGB pixels, top row first. ReadInfo checks
 * the headers and fills a BmpInfo, and the later steps index the file without repeating those
 * checks. BmpReadSize stops there, while BmpDecode goes on to DecodeRle for compressed data or,
 * once RowsFit has confirmed the length, to DecodeRows. Calls share no state, so everything passes
 * through BmpInfo and the output buffer.
 */
#include "platform/BmpReader.h"

#include "platform/ImageCodec.h"
#include "platform/ImageCodec_internal.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6;
// Opaque black, given both to palette entries the file lacks and to indices beyond the palette.
constexpr uint32_t kPaletteMiss = 0xFF000000u;

uint32_t U16(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Meaningful only after ReadInfo has returned true; a failed call can leave it half filled.
struct BmpInfo
{
    int width = 0;
    int height = 0; // rows stored
    bool topDown = false;
    uint32_t bpp = 0;
    uint32_t compression = kBiRgb;
    // A zero mask means the pixel has no such channel.
    uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    std::vector<uint32_t> palette;    // opaque ARGB
    size_t pixelOffset = 0;
};

bool ReadInfo(const uint8_t* p, size_t n, BmpInfo* info, std::string* error)
{
    // 18 bytes cover the 14-byte file header and the size field of the info header, which is read
    // next.
    if (n < 18 || p[0] != 'B' || p[1] != 'M')
        return FailImageRead(error, "BMP header truncated");
    const uint32_t offBits = U32(p + 10);
    const uint32_t hsz = U32(p + 14);
    const bool core = hsz == 12;
    if (!core && hsz != 40 && hsz != 52 && hsz != 56 && hsz != 64 && hsz != 108 && hsz != 124)
        return FailImageRead(error, "BMP info header of unknown size");
    if (n < 14 + size_t(hsz))
        return FailImageRead(error, "BMP header truncated");
    const uint8_t* h = p + 14;
    // 64 bits, so that negating the lowest 32-bit height and multiplying the sides cannot
    // overflow.
    int64_t width = 0, height = 0;
    size_t paletteStart = 14 + hsz;
    size_t entryBytes = 4;
    uint32_t colours = 0;
    if (core) {
        width = U16(h + 4);
        height = U16(h + 6);
        info->bpp = U16(h + 10);
        entryBytes = 3;
        colours = info->bpp <= 8 ? 1u << info->bpp : 0;
    } else {
        width = int32_t(U32(h + 4));
        height = int32_t(U32(h + 8));
        info->bpp = U16(h + 14);
        info->compression = U32(h + 16);
        const uint32_t used = U32(h + 32);
        // In a 64-byte header the values above 2 do not mean bit fields, so they must be refused
        // before the mask branch.
        if (hsz == 64 && info->compression > kBiRle4)
            return FailImageRead(error, "BMP compression not supported");
        if (info->compression == kBiBitfields || info->compression == kBiAlphaBitfields) {
            // The 40-byte header is followed by the masks; longer headers hold them.
            const uint8_t* m = h + 40;
            // A 52-byte header has room for three masks only (40 + 12), so its alpha mask stays
            // zero.
            size_t maskCount = hsz >= 56 ? 4 : 3;
            if (hsz == 40) {
                maskCount = info->compression == kBiAlphaBitfields ? 4 : 3;
                if (n < paletteStart + 4 * maskCount)
                    return FailImageRead(error, "BMP header truncated");
                // The masks push the palette back, and the lower bound for the pixel offset with
                // it.
                paletteStart += 4 * maskCount;
            }
            for (size_t i = 0; i < maskCount; ++i)
                info->masks[i] = U32(m + 4 * i);
        }
        // Zero means a full palette, and larger counts are clipped: at 4 bits, 300 becomes 16.
        if (info->bpp <= 8)
            colours = used == 0 ? 1u << info->bpp : std::min<uint32_t>(used, 1u << info->bpp);
    }
    if (height < 0) {
        info->topDown = true;
        height = -height;
    }
    if (width <= 0 || height <= 0 || width > kImageMaxSide || height > kImageMaxSide ||
        width * height > kImageMaxPixels)
        return FailImageRead(error, "BMP image size out of range");
    info->width = int(width);
    info->height = int(height);

    const uint32_t bpp = info->bpp;
    const uint32_t c = info->compression;
    const bool plain =
        c == kBiRgb && (bpp == 1 || bpp == 2 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32);
    const bool fields = (c == kBiBitfields || c == kBiAlphaBitfields) && (bpp == 16 || bpp == 32) && !core;
    const bool rle = ((c == kBiRle8 && bpp == 8) || (c == kBiRle4 && bpp == 4)) && !core;
    if (!plain && !fields && !rle)
        return FailImageRead(error, "BMP pixel format not supported");
    if (rle && info->topDown)
        return FailImageRead(error, "BMP compressed image stored top-down");
    if (c == kBiRgb && bpp == 16) {
        info->masks[0] = 0x7C00, info->masks[1] = 0x03E0, info->masks[2] = 0x001F, info->masks[3] = 0;
    } else if (c == kBiRgb && bpp == 32) {
        info->masks[0] = 0xFF0000, info->masks[1] = 0xFF00, info->masks[2] = 0xFF, info->masks[3] = 0xFF000000u;
    }

    // Pixels start where the file says, which may leave a gap after the header
    // or the palette; never inside the header.
    if (offBits < paletteStart || offBits >= n)
        return FailImageRead(error, "BMP pixel offset out of range");
    info->pixelOffset = offBits;
    // Palette entries that lie between the header and the pixels; missing ones stay black.
    const size_t stored = std::min<size_t>(colours, (offBits - paletteStart) / entryBytes);
    // Sized by the declared count, not by what is stored: with 256 colours and only 64 bytes
    // before the pixels, 16 four-byte entries are read and 240 stay black.
    info->palette.assign(colours, kPaletteMiss);
    for (size_t i = 0; i < stored; ++i) {
        const uint8_t* e = p + paletteStart + i * entryBytes;
        // Entries are stored blue, green, red; a fourth byte is ignored and alpha forced to
        // opaque.
        info->palette[i] = 0xFF000000u | uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0];
    }
    return true;
}

uint32_t PaletteColour(const BmpInfo& info, uint32_t index)
{
    return index < info.palette.size() ? info.palette[index] : kPaletteMiss;
}

// One channel of a bit-field pixel: where its mask sits, and how wide it is.
struct ChannelField
{
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Finds the lowest set bit and the unbroken run above it: 0x07E0 gives shift 5 and 6 bits. An
    // empty mask must return early, since the first loop would find no bit to stop at.
    explicit ChannelField(uint32_t m) : mask(m)
    {
        if (!mask)
            return;
        while (!(mask >> shift & 1))
            ++shift;
        while (shift + bits < 32 && (mask >> (shift + bits) & 1))
            ++bits;
    }

    // The value scaled to 8 bits.
    uint32_t Get(uint32_t value) const
    {
        if (!mask)
            return 0;
        // A 32-bit shift of a 32-bit value is undefined, hence the separate case for a full-width
        // mask.
        const uint32_t v = (value & mask) >> shift & (bits >= 32 ? ~0u : (1u << bits) - 1u);
        // Wide channels drop their low bits; narrow ones are stretched so that their maximum
        // becomes 255. With 5 bits, 31 gives 255 and 16 gives 131.
        return bits >= 8 ? v >> (bits - 8) : v * 255 / ((1u << bits) - 1);
    }
};

size_t RowStride(const BmpInfo& info)
{
    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits take 15 bytes and occupy 16.
    return (size_t(info.width) * info.bpp + 31) / 32 * 4;
}

// Whether the file holds every uncompressed row; the last row may lack its padding.
bool RowsFit(size_t n, const BmpInfo& info)
{
    // Three rows of 10 one-bit pixels need 4 * 2 + 2 = 10 bytes. The subtraction below cannot
    // wrap, because ReadInfo accepts only offsets inside the file.
    const size_t rowBytes = (size_t(info.width) * info.bpp + 7) / 8;
    return n - info.pixelOffset >= RowStride(info) * (size_t(info.height) - 1) + rowBytes;
}

// Reads without bounds checks, so RowsFit must have passed first; out must hold width * height
// pixels.
void DecodeRows(const uint8_t* p, const BmpInfo& info, uint32_t* out, bool* hasAlpha)
{
    const size_t w = size_t(info.width), h = size_t(info.height);
    const size_t stride = RowStride(info);
    const bool masked = info.bpp == 16 || info.bpp == 32;
    bool anyAlpha = false;
    const ChannelField r(info.masks[0]), g(info.masks[1]), b(info.masks[2]), a(info.masks[3]);
    for (size_t row = 0; row < h; ++row) {
        const uint8_t* src = p + info.pixelOffset + row * stride;
        // Bottom-up files are flipped here: of three stored rows, row 0 lands in output row 2.
        uint32_t* dst = out + (info.topDown ? row : h - 1 - row) * w;
        for (size_t x = 0; x < w; ++x) {
            if (info.bpp <= 8) {
                const size_t bit = x * info.bpp;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12,
                // so it is byte 1 shifted by 0, the low half.
                const uint32_t index = src[bit / 8] >> (8 - info.bpp - bit % 8) & ((1u << info.bpp) - 1);
                dst[x] = PaletteColour(info, index);
            } else if (info.bpp == 24) {
                const uint8_t* s = src + x * 3;
                dst[x] = 0xFF000000u | uint32_t(s[2]) << 16 | uint32_t(s[1]) << 8 | s[0];
            } else {
                const uint32_t v = info.bpp == 16 ? U16(src + x * 2) : U32(src + x * 4);
                const uint32_t alpha = info.masks[3] ? a.Get(v) : 255;
                // A single non-zero alpha keeps the whole channel as stored.
                anyAlpha |= alpha != 0 && info.masks[3];
                dst[x] = alpha << 24 | r.Get(v) << 16 | g.Get(v) << 8 | b.Get(v);
            }
        }
    }
    *hasAlpha = masked && info.masks[3] && anyAlpha;
    // An alpha channel that is zero everywhere was never filled in: opaque.
    if (masked && info.masks[3] && !anyAlpha)
        for (size_t i = 0; i < w * h; ++i)
            out[i] |= 0xFF000000u;
}

// RLE8 and RLE4: runs, literal runs, end-of-line, end-of-image and skips.
// Pixels never written (skipped, or after an early end) take palette index 0.
void DecodeRle(const uint8_t* p, size_t n, const BmpInfo& info, uint32_t* out)
{
    const size_t w = size_t(info.width), h = size_t(info.height);
    const bool four = info.compression == kBiRle4;
    std::vector<uint8_t> index(w * h, 0);
    size_t x = 0, y = 0; // y counts stored rows, bottom first
    auto put = [&](uint32_t v) {
        // Pixels beyond the right edge are dropped while x still advances, so an overlong run
        // never spills into the next row.
        if (x < w && y < h)
            index[y * w + x] = uint8_t(v);
        ++x;
    };
    size_t i = info.pixelOffset;
    // Data that ends early is not an error; the rows decoded so far are kept.
    while (i + 1 < n && y < h) {
        const uint32_t count = p[i], value = p[i + 1];
        i += 2;
        if (count > 0) {
            // A 4-bit run alternates the two halves of its byte: count 5 with 0x12 gives 1, 2, 1,
            // 2, 1.
            for (uint32_t k = 0; k < count; ++k)
                put(four ? (k % 2 ? value & 15 : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (i + 1 >= n)
                break;
            x += p[i];
            y += p[i + 1];
            i += 2;
        } else {
            const size_t bytes = four ? (value + 1) / 2 : value;
            // i never exceeds n here, so comparing with the remainder cannot wrap.
            if (bytes > n - i)
                break;
            for (uint32_t k = 0; k < value; ++k)
                put(four ? (k % 2 ? p[i + k / 2] & 15 : p[i + k / 2] >> 4) : p[i + k]);
            // Literal runs are padded to an even length: five 4-bit pixels use 3 bytes and skip 4.
            // The padding may carry i one past n, which the loop condition handles.
            i += (bytes + 1) & ~size_t(1);
        }
    }
    // The flip is unconditional because ReadInfo refuses top-down compressed images.
    for (size_t row = 0; row < h; ++row)
        for (size_t col = 0; col < w; ++col)
            out[(h - 1 - row) * w + col] = PaletteColour(info, index[row * w + col]);
}

} // namespace

bool BmpHasMagic(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    return p && size >= 2 && p[0] == 'B' && p[1] == 'M';
}

// Looks at headers and palette only, so it can succeed on a file whose pixel data BmpDecode
// rejects. The sizes are written only on success.
bool BmpReadSize(const void* data, size_t size, int* width, int* height, std::string* error)
{
    BmpInfo info;
    if (!data || !ReadInfo(static_cast<const uint8_t*>(data), size, &info, error))
        return false;
    *width = info.width;
    *height = info.height;
    return true;
}

bool BmpDecode(const void* data, size_t size, int* width, int* height, bool* hasAlpha, PixelBytes* pixels,
               std::string* error)
{
    const auto* p = static_cast<const uint8_t*>(data);
    BmpInfo info;
    if (!p || !ReadInfo(p, size, &info, error))
        return false;
    // The length of compressed data does not follow from the image size, so DecodeRle checks
    // bounds as it reads.
    const bool rle = info.compression == kBiRle8 || info.compression == kBiRle4;
    if (!rle && !RowsFit(size, info))
        return FailImageRead(error, "BMP pixel data truncated");
    PixelBytes argb(size_t(info.width) * info.height * 4);
    auto* out = reinterpret_cast<uint32_t*>(argb.data());
    // Stays false for compressed images, whose palette colours are all opaque.
    bool alpha = false;
    if (rle)
        DecodeRle(p, size, info, out);
    else
        DecodeRows(p, info, out, &alpha);
    *width = info.width;
    *height = info.height;
    *hasAlpha = alpha;
    *pixels = std::move(argb);
    return true;
}
