#include "platform/ImageCodec.h"

#include "platform/DdsReader.h"

#include <climits>
#include <cstdio>
#include <cstring>

// The one place that compiles stb_image, kept private to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_MAX_DIMENSIONS kImageMaxSide
#define STBI_FAILURE_USERMSG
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

bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

bool Decode(const void* data, size_t size, bool keepCompressed, DecodedImage* out, std::string* error)
{
    *out = DecodedImage{};
    if (!data || size == 0)
        return Fail(error, "no image data");
    if (DdsHasMagic(data, size)) {
        DecodedImage img;
        if (!DdsDecode(data, size, keepCompressed, &img.width, &img.height, &img.format, &img.hasAlpha, &img.pixels,
                       error))
            return false;
        *out = std::move(img);
        return true;
    }
    if (size > size_t(INT_MAX))
        return Fail(error, "image data too large");
    const auto* bytes = static_cast<const stbi_uc*>(data);
    const int len = int(size);
    int w = 0, h = 0, channels = 0;
    // The header decides whether the pixels are worth decoding at all.
    if (!stbi_info_from_memory(bytes, len, &w, &h, &channels))
        return Fail(error, std::string("unreadable image header: ") + stbi_failure_reason());
    if (!SizeAllowed(w, h))
        return Fail(error, "image size out of range");
    stbi_uc* rgba = stbi_load_from_memory(bytes, len, &w, &h, &channels, 4);
    if (!rgba)
        return Fail(error, std::string("image not decodable: ") + stbi_failure_reason());
    if (!SizeAllowed(w, h)) {
        stbi_image_free(rgba);
        return Fail(error, "image size out of range");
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
    } else {
        if (size > size_t(INT_MAX) ||
            !stbi_info_from_memory(static_cast<const stbi_uc*>(data), int(size), &w, &h, &channels))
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
    uint8_t head[kDdsHeaderBytes];
    const size_t got = std::fread(head, 1, sizeof head, f);
    bool ok = false;
    int w = 0, h = 0, channels = 0;
    if (DdsHasMagic(head, got)) {
        DdsHeader header;
        ok = DdsReadHeader(head, got, &header, nullptr);
        w = int(header.width);
        h = int(header.height);
    } else {
        std::fseek(f, 0, SEEK_SET);
        ok = stbi_info_from_file(f, &w, &h, &channels) != 0;
    }
    std::fclose(f);
    if (!ok || !SizeAllowed(w, h))
        return false;
    *width = w;
    *height = h;
    return true;
}

bool ImageDecode(const void* data, size_t size, DecodedImage* out, std::string* error)
{
    return Decode(data, size, false, out, error);
}

bool ImageDecodeKeepFormat(const void* data, size_t size, DecodedImage* out, std::string* error)
{
    return Decode(data, size, true, out, error);
}
