// The DDS container: the 128-byte header read field by field (little-endian),
// level 0 of DXT1, DXT3, DXT5 and of uncompressed 32-bit and 24-bit RGB files.
// Files with the DX10 extension header are read when they hold BC1, BC2 or BC3
// blocks (sRGB taken as plain). Other layouts (volume, cube maps, palettes) are refused.
#pragma once

#include "platform/GfxDevice.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DdsPixelFormat
{
    uint32_t size = 0, flags = 0, fourCC = 0, rgbBitCount = 0;
    uint32_t redMask = 0, greenMask = 0, blueMask = 0, alphaMask = 0;
};

struct DdsHeader
{
    uint32_t size = 0, flags = 0, height = 0, width = 0, pitchOrLinearSize = 0, depth = 0, mipMapCount = 0;
    DdsPixelFormat pixelFormat;
    uint32_t caps = 0, caps2 = 0;
    // The DX10 extension header, when the FourCC is "DX10".
    bool hasDx10 = false;
    uint32_t dxgiFormat = 0, resourceDimension = 0, miscFlag = 0, arraySize = 0, miscFlags2 = 0;
    size_t dataOffset = 0; // where level 0 starts in the file
};

constexpr size_t kDdsHeaderBytes = 128;     // "DDS " and the 124-byte header
constexpr size_t kDdsDx10HeaderBytes = 20;  // the extension header after it

// True when the data starts with "DDS ".
bool DdsHasMagic(const void* data, size_t size);
// Reads the header (and the DX10 one after it); false with a reason for anything
// but a plain 2-D texture.
bool DdsReadHeader(const void* data, size_t size, DdsHeader* header, std::string* error);

// Level 0 of a DDS file. With keepCompressed, DXT files give their blocks and
// a Dxt* format; otherwise everything is unpacked to A8R8G8B8 values.
bool DdsDecode(const void* data, size_t size, bool keepCompressed, int* width, int* height,
               GfxPixelFormat* format, bool* hasAlpha, PixelBytes* pixels, std::string* error);

// Unpacks DXT blocks of a width x height level into A8R8G8B8 values.
void DdsUnpackDxt(const uint8_t* blocks, int width, int height, GfxPixelFormat format, uint32_t* argb);
