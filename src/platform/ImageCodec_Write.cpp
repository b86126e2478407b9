// JPEG output of the image module.
#include "platform/ImageCodec.h"

// The one place that compiles stb_image_write, kept private to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

bool ImageWriteJpeg(const std::string& path, int width, int height, const uint32_t* argb, int quality)
{
    // JPEG stores each side in sixteen bits, so 65535 is the largest width or height that can be
    // written.
    if (!argb || width <= 0 || height <= 0 || width > 65535 || height > 65535 || path.empty())
        return false;
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i) {
        // Alpha is dropped: 0xFF102030 becomes the hexadecimal bytes 10, 20, 30, in the red,
        // green, blue order that three-component output needs.
        rgb[i * 3 + 0] = uint8_t(argb[i] >> 16);
        rgb[i * 3 + 1] = uint8_t(argb[i] >> 8);
        rgb[i * 3 + 2] = uint8_t(argb[i]);
    }
    // The writer answers zero on failure.
    return stbi_write_jpg(path.c_str(), width, height, 3, rgb.data(), quality) != 0;
}
