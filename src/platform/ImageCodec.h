// Image files of the platform layer: PNG (every chunk checksum checked first),
// JPEG and TGA through stb_image, BMP through our own reader (BmpReader.h), DDS
// through our own header reader (DdsReader.h) with DXT1/3/5 blocks unpacked
// by libsquish; size probing without decoding; JPEG writing for screenshots and
// thumbnails. Sizes are checked before any pixels are decoded, so a hostile
// header cannot make a giant allocation. Pixels in memory are A8R8G8B8 values
// (0xAARRGGBB), top row first, no row padding.
#pragma once

#include "platform/GfxDevice.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest side and pixel count an image may have.
constexpr int kImageMaxSide = 16384;
constexpr int64_t kImageMaxPixels = int64_t(8192) * 8192;

enum class ImageFileKind { Unknown, Png, Jpeg, Bmp, Tga, Dds };

// Kind by the file's first bytes (TGA, which has no signature, is never named here).
ImageFileKind ImageSniffKind(const void* data, size_t size);

// Width and height from the header only. False for unknown, truncated or oversized images.
bool ImageProbeSize(const void* data, size_t size, int* width, int* height);
// The same for a file on disk (the path is opened as given; resolve it first).
bool ImageProbeFile(const std::string& path, int* width, int* height);

struct DecodedImage
{
    int width = 0;
    int height = 0;
    GfxPixelFormat format = GfxPixelFormat::A8R8G8B8;
    bool hasAlpha = true;      // false when the file had no alpha channel
    PixelBytes pixels; // level 0: ARGB values, or DXT blocks
};

// Decodes to A8R8G8B8; DXT blocks of a DDS file are unpacked. False with a
// reason in `error` for anything it cannot read (the image stays empty).
bool ImageDecode(const void* data, size_t size, DecodedImage* out, std::string* error = nullptr);
// Like ImageDecode, but a DXT1/3/5 DDS file keeps its blocks (format Dxt*).
bool ImageDecodeKeepFormat(const void* data, size_t size, DecodedImage* out, std::string* error = nullptr);

// Writes ARGB pixels (top row first, `width` values a row) as a baseline JPEG.
bool ImageWriteJpeg(const std::string& path, int width, int height, const uint32_t* argb, int quality = 90);
