/*
 * Holds what the graphics backends share: level 0 size arithmetic, texture records with their
 * memory copy, and the checks and row copies for locks and writes. LockMemory marks a texture as
 * locked, and from then on further locks and direct writes are refused until the mark is cleared.
 * The functions at the end choose the backend and answer desktop-mode questions, asking first
 * whether the null window backend is in use.
 */
#include "platform/GfxDevice.h"

#include <cstring>

size_t GfxTextureBytes(int width, int height, GfxPixelFormat format)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Widened before multiplying, so that the product is not computed in int.
    const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    switch (format) {
    case GfxPixelFormat::Dxt1:
        // Partial blocks count as whole ones: 5x5 pixels need 2x2 blocks, 32 bytes in DXT1 and 64
        // in DXT3 or DXT5.
        return ((w + 3) / 4) * ((h + 3) / 4) * 8;
    case GfxPixelFormat::Dxt3:
    case GfxPixelFormat::Dxt5:
        return ((w + 3) / 4) * ((h + 3) / 4) * 16;
    default:
        return w * h * 4;
    }
}

int GfxTexturePitch(int width, GfxPixelFormat format)
{
    if (width <= 0)
        return 0;
    // For a width of 10, DXT5 gives 3 blocks or 48 bytes, and the 32-bit formats give 40 bytes.
    switch (format) {
    case GfxPixelFormat::Dxt1:
        return ((width + 3) / 4) * 8;
    case GfxPixelFormat::Dxt3:
    case GfxPixelFormat::Dxt5:
        return ((width + 3) / 4) * 16;
    default:
        return width * 4;
    }
}

void* GfxDevice::LockMemory(GfxTexture* texture, const GfxRect* rect, bool readOnly, int* pitch)
{
    if (!texture || texture->locked || texture->memory.empty())
        return nullptr;
    GfxRect r{0, 0, texture->width, texture->height};
    const bool compressed = texture->format == GfxPixelFormat::Dxt1 || texture->format == GfxPixelFormat::Dxt3 ||
                            texture->format == GfxPixelFormat::Dxt5;
    if (rect && !compressed) {
        // Subtracting avoids overflow in x + w. With a width of 100 and w of 30, x may reach 70; a
        // w above the width makes the limit negative, which no accepted x meets.
        if (rect->x < 0 || rect->y < 0 || rect->w <= 0 || rect->h <= 0 || rect->x > texture->width - rect->w ||
            rect->y > texture->height - rect->h)
            return nullptr;
        r = *rect;
    }
    const int rowBytes = GfxTexturePitch(texture->width, texture->format);
    texture->locked = true;
    texture->lockReadOnly = readOnly;
    texture->lockRect = r;
    if (pitch)
        *pitch = rowBytes;
    if (compressed)
        return texture->memory.data();
    // At width 256, a rectangle starting at (10, 2) begins at byte 2 * 1024 + 10 * 4 = 2088.
    return texture->memory.data() + static_cast<size_t>(r.y) * rowBytes + static_cast<size_t>(r.x) * 4;
}

bool GfxDevice::WritableRect(const GfxTexture* t, const GfxRect& r, const uint32_t* pixels, int pitch)
{
    // This pitch counts pixels, whereas the one LockMemory returns counts bytes.
    if (!t || t->locked || !pixels || pitch < r.w || t->usage == GfxTextureUsage::RenderTarget)
        return false;
    if (t->format != GfxPixelFormat::A8R8G8B8 && t->format != GfxPixelFormat::X8R8G8B8)
        return false;
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x <= t->width - r.w && r.y <= t->height - r.h;
}

void GfxDevice::WriteMemory(GfxTexture* t, const GfxRect& r, const uint32_t* pixels, int pitch)
{
    if (t->memory.empty())
        return;
    // Copied row by row because source and texture may have different pitches. The rectangle is
    // not checked here, so callers must have passed WritableRect first.
    for (int row = 0; row < r.h; ++row)
        std::memcpy(t->memory.data() + (static_cast<size_t>(r.y + row) * t->width + r.x) * 4,
                    pixels + static_cast<size_t>(row) * pitch, static_cast<size_t>(r.w) * 4);
}

bool GfxDevice::WriteTexture(GfxTexture* texture, const GfxRect& rect, const uint32_t* pixels, int pitch, bool)
{
    // This base version updates the memory copy alone, so it fails for a texture without one.
    if (!WritableRect(texture, rect, pixels, pitch) || texture->memory.empty())
        return false;
    WriteMemory(texture, rect, pixels, pitch);
    return true;
}

bool GfxDevice::WriteTextureYuv(GfxTexture*, const GfxYuvFrame&)
{
    return false;
}

bool GfxDevice::YuvWritable(const GfxTexture* t, const GfxYuvFrame& f)
{
    if (!t || t->locked || t->usage == GfxTextureUsage::RenderTarget || t->width != f.width || t->height != f.height)
        return false;
    // Both sides must be even because each chroma sample covers a 2x2 block.
    if ((t->format != GfxPixelFormat::A8R8G8B8 && t->format != GfxPixelFormat::X8R8G8B8) || f.width % 2 || f.height % 2)
        return false;
    const int planes = f.alpha == GfxYuvAlpha::None ? 3 : f.alpha == GfxYuvAlpha::Plane ? 4 : 5;
    for (int i = 0; i < planes; ++i) {
        // Planes 1, 2 and 4 carry colour differences at half width. A 640-wide frame with
        // companion alpha needs pitches of at least 640, 320, 320, 640 and 320.
        const bool half = i == 1 || i == 2 || i == 4;
        if (!f.planes[i] || f.pitches[i] < (half ? f.width / 2 : f.width))
            return false;
    }
    return true;
}

GfxTexture* GfxDevice::NewTexture(int width, int height, GfxPixelFormat format, GfxTextureUsage usage,
                                  const void* pixels, int levels, bool withMemory)
{
    // 16384 is the largest side a GL 3.3 implementation must not be asked beyond.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return nullptr;
    auto* t = new GfxTexture;
    t->width = width;
    t->height = height;
    t->format = format;
    t->usage = usage;
    t->levels = levels;
    // The pixels are ignored on this path, so the calling backend has to upload them itself.
    if (!withMemory)
        return t;
    const size_t bytes = GfxTextureBytes(width, height, format);
    if (pixels) {
        // The source must hold all of level 0, since exactly that many bytes are read.
        const auto* p = static_cast<const uint8_t*>(pixels);
        t->memory.assign(p, p + bytes);
    } else {
        t->memory.assign(bytes, 0);
    }
    return t;
}

// --- the device of the engine's window ---

#include "platform/GlDevice.h"
#include "platform/NullGfxDevice.h"
#include "platform/PlatformWindow.h"
#include "platform/PlatformWindow_internal.h"

bool GfxDeviceAvailable()
{
    return PlatformNullBackendInUse() || PlatformMainSdlWindow() != nullptr;
}

std::unique_ptr<GfxDevice> GfxCreateDevice(const GfxDeviceParams& params, std::string* error)
{
    if (PlatformNullBackendInUse())
        return std::make_unique<NullGfxDevice>(params.width, params.height, params.depthBuffer);
    SDL_Window* window = PlatformMainSdlWindow();
    if (!window) {
        if (error)
            *error = "no window to draw into";
        return nullptr;
    }
    return GlDevice::Create(window, params, error);
}

bool GfxDesktopMode(GfxDisplayMode* mode)
{
    // SDL can report a display mode only once its video part is initialised; before that, the
    // platform's desktop size is used and 32 bits are assumed.
    if (PlatformNullBackendInUse() || !SDL_WasInit(SDL_INIT_VIDEO)) {
        PlatformGetDesktopSize(mode->width, mode->height);
        mode->bitsPerPixel = 32;
        return mode->width > 0 && mode->height > 0;
    }
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) != 0 || dm.w <= 0 || dm.h <= 0)
        return false;
    mode->width = dm.w;
    mode->height = dm.h;
    // Reduced to the two depths callers expect: 15-bit modes count as 16, 24-bit ones as 32.
    mode->bitsPerPixel = SDL_BITSPERPIXEL(dm.format) <= 16 ? 16 : 32;
    return true;
}

bool GfxFullScreenFits(int width, int height)
{
    GfxDisplayMode desktop;
    // When the desktop's size is unknown, no size is said to fit.
    if (!GfxDesktopMode(&desktop))
        return false;
    return width > 0 && height > 0 && width <= desktop.width && height <= desktop.height;
}
