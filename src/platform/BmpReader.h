// BMP files read by our own code: the file header, the info header (the
// 12-byte OS/2 core header and the 40- to 124-byte Windows ones) and the
// palette field by field (little-endian), every size checked against the file
// length; the pixels from where the header's pixel offset points. Uncompressed
// 1/2/4/8/16/24/32-bit, bit-field 16/32-bit, RLE8 and RLE4 pixels decode to
// A8R8G8B8 values (0xAARRGGBB), top row first. A palette index past the stored
// palette gives opaque black.
#pragma once

#include "platform/PixelAllocator.h"

#include <cstddef>
#include <cstdint>
#include <string>

// True when the data starts with "BM".
bool BmpHasMagic(const void* data, size_t size);

// Width and height from the headers alone; false with a reason when the
// headers are damaged, of a kind not read, or give a size out of range.
bool BmpReadSize(const void* data, size_t size, int* width, int* height, std::string* error);

// Decodes the whole file; false with a reason (and no pixels) otherwise.
bool BmpDecode(const void* data, size_t size, int* width, int* height, bool* hasAlpha, PixelBytes* pixels,
               std::string* error);
