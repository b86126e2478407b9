// The graphics device of the platform layer: the stand-in for the 2-D part of a
// Direct3D 9 device that the engine draws through. It owns device textures,
// render targets, the one vertex array of a batch and the draw, blend, clip and
// transform state. Batching, texture records and loading belong to the engine;
// the device only draws what it is handed. Two backends: GlDevice (OpenGL 3.3)
// and NullGfxDevice (records draws, for tests without a display).
#pragma once

#include "platform/PixelAllocator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One vertex as the engine lays it out: position, ARGB colour (alpha in the
// top byte), texture coordinates. 24 bytes, no padding.
struct GfxVertex
{
    float x, y, z;
    uint32_t colour;
    float tx, ty;
};
static_assert(sizeof(GfxVertex) == 24, "the vertex layout is shared with the engine");

// Primitive kinds carry the engine's numbers (vertices per primitive).
enum class GfxPrimitive : int { Lines = 2, Triangles = 3, Quads = 4 };

enum class GfxPixelFormat : int { A8R8G8B8, X8R8G8B8, Dxt1, Dxt3, Dxt5 };

// Static and dynamic textures keep a pixel copy in memory (like a managed pool), except
// that the OpenGL device leaves A8R8G8B8 and X8R8G8B8 pixels to the driver until a lock
// reads them back (the copy stays from then on, until a video frame is converted into the
// texture on the device); render targets are drawn into and read back on lock.
enum class GfxTextureUsage : int { Static, Dynamic, RenderTarget };

// Blend bits of the engine's quads.
enum : uint32_t {
    kGfxBlendColourAdd = 1,  // texture colour plus vertex colour, else multiplied
    kGfxBlendAlpha = 2,      // destination times (1 - source alpha), else additive
    kGfxBlendDepthWrite = 4, // depth writes on
    kGfxBlendRepeat = 8,     // texture coordinates beyond 0..1 repeat the texture, else its edge stretches
};

struct GfxRect
{
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const GfxRect&) const = default;
};

// A device texture. Its fields are read by the engine; only the device writes them.
struct GfxTexture
{
    int width = 0, height = 0;
    GfxPixelFormat format = GfxPixelFormat::A8R8G8B8;
    GfxTextureUsage usage = GfxTextureUsage::Static;
    int levels = 1;
    // Level 0 in memory: rows of width x 4 bytes (ARGB) or the DXT blocks; empty while
    // only the driver holds the pixels (see GfxTextureUsage).
    PixelBytes memory;
    bool locked = false;
    bool lockReadOnly = false;
    GfxRect lockRect;
    // Backend handles.
    uint32_t glName = 0;
    uint32_t glFramebuffer = 0;
    int glFilter = -1; // filter last set on the GL object (-1 none yet)
    int glRepeat = 0;  // 1 while the GL object repeats, 0 while it clamps to its edge
    // The rows from the top whose every pixel has alpha 255, as far as the backend saw its
    // uploads (0 when unknown).
    int opaqueRows = 0;
    // Every pixel has alpha 255 (false when unknown): the rows known so are all of them.
    bool Opaque() const { return height > 0 && opaqueRows >= height; }
};

// Where the alpha of a frame given to WriteTextureYuv comes from.
enum class GfxYuvAlpha : int {
    None,         // every alpha 255
    Plane,        // planes[3], of full size
    CompanionBlue // the blue of the companion frame of luma planes[3] and blue difference planes[4]
};

// One 8-bit 4:2:0 video frame for WriteTextureYuv: luma of width x height (both even), the blue-
// and red-difference planes of half that, then the alpha's planes. Rows of pitches[i] bytes.
struct GfxYuvFrame
{
    int width = 0, height = 0;
    const uint8_t* planes[5] = {};
    int pitches[5] = {};
    GfxYuvAlpha alpha = GfxYuvAlpha::None;
};

// Counters every backend keeps, so that tests can count draw calls.
struct GfxDeviceStats
{
    uint64_t drawCalls = 0;
    uint64_t primitives = 0;
    uint64_t textureBinds = 0;
    uint64_t clears = 0;
    uint64_t presents = 0;
    uint64_t videoFrames = 0; // frames converted on the device (WriteTextureYuv)
};

// Bytes of level 0 for a format, or 0 for a size that is not positive.
size_t GfxTextureBytes(int width, int height, GfxPixelFormat format);
// Bytes of one row of level 0 (one row of 4x4 blocks for DXT).
int GfxTexturePitch(int width, GfxPixelFormat format);

class GfxDevice
{
public:
    static constexpr int kVertexCapacity = 4000;

    virtual ~GfxDevice() = default;

    // A name for the log ("OpenGL ..." or "null").
    virtual const char* DriverName() const = 0;
    virtual const char* DriverDescription() const = 0;

    // The size of the screen's back buffer in pixels.
    virtual int BackBufferWidth() const = 0;
    virtual int BackBufferHeight() const = 0;
    // Presents the back buffer (swaps). With vsync the call waits for the display, or
    // sleeps to its refresh rate where the driver's swap does not wait.
    virtual void Present() = 0;
    virtual void SetVSync(bool on) = 0;
    // Resizes the back buffer after a display-mode switch.
    virtual void ResizeBackBuffer(int width, int height) = 0;
    // True when the screen has a depth buffer.
    virtual bool HasDepthBuffer() const = 0;

    // The batch's vertex array: kVertexCapacity vertices the caller fills from the start.
    GfxVertex* VertexArray() { return m_Vertices.data(); }
    // Draws `count` primitives of `kind` from the start of the vertex array with
    // the current state. Count 0 draws nothing.
    virtual void Draw(GfxPrimitive kind, int count) = 0;

    // Sets the blend bits (kGfxBlend...).
    virtual void SetBlendMode(uint32_t mode) = 0;
    // Binds a texture for the next draws; null draws the vertex colour alone.
    virtual void SetTexture(GfxTexture* texture) = 0;
    virtual void SetTextureFilter(bool linear) = 0;
    // Depth test on the screen (only with a depth buffer).
    virtual void SetDepthTest(bool on) = 0;
    // Viewport and scissor, in pixels from the top-left of the current target.
    virtual void SetViewport(const GfxRect& rect) = 0;
    // Row-vector 4x4 matrices (v' = v * view * projection), as the engine builds them.
    virtual void SetTransforms(const float view[16], const float projection[16]) = 0;
    // Clears the viewport of the current target to an ARGB colour; depth to 1.
    virtual void Clear(uint32_t argb, bool depth) = 0;
    // Draws into a render-target texture from now on, or into the screen for null.
    virtual bool SetRenderTarget(GfxTexture* target) = 0;

    // A texture of one level (or a full chain when levels is 0), optionally filled
    // from `pixels` (level 0 in the format's memory layout); without them a static or
    // dynamic texture starts all zero (transparent black). Null on failure.
    virtual GfxTexture* CreateTexture(int width, int height, GfxPixelFormat format, GfxTextureUsage usage,
                                      const void* pixels, int levels = 1) = 0;
    virtual void DestroyTexture(GfxTexture* texture) = 0;
    // Locks level 0: a pointer to the rectangle's first pixel (the whole level for
    // a null rectangle, and always for DXT) and the row pitch in bytes. Null when
    // already locked or the rectangle is outside. Render targets are read back first.
    virtual void* LockTexture(GfxTexture* texture, const GfxRect* rect, bool readOnly, int* pitch) = 0;
    // Unlocks; a lock that was not read-only sends the pixels to the device.
    virtual void UnlockTexture(GfxTexture* texture) = 0;
    // Copies level 0 of one texture into another of the same size and format.
    virtual bool UpdateTexture(GfxTexture* source, GfxTexture* destination) = 0;
    // Writes ARGB pixels (`pitch` values a row) into a rectangle of level 0 of an
    // A8R8G8B8 or X8R8G8B8 texture that is not locked, without locking it. False for
    // another format or a rectangle outside. `opaque`: the caller knows every pixel's alpha
    // to be 255, so that the backend need not look at them.
    virtual bool WriteTexture(GfxTexture* texture, const GfxRect& rect, const uint32_t* pixels, int pitch,
                              bool opaque = false);

    // Converts a video frame on the device into the whole of an A8R8G8B8 or X8R8G8B8 texture of
    // its size that is not locked, to the pixels the platform's video stream gives on the CPU
    // (limited range BT.601, each pixel of its own luma and its 2x2 block's chroma, the values
    // rounded as the scaler's plain path rounds them). False when the backend cannot (the caller
    // converts on the CPU then), for another texture, or for planes that are missing.
    virtual bool WriteTextureYuv(GfxTexture* texture, const GfxYuvFrame& frame);

    // Reads a rectangle of the screen's back buffer (target null) or a render
    // target as ARGB values, top row first. False when the rectangle is outside.
    virtual bool ReadPixels(GfxTexture* target, const GfxRect& rect, std::vector<uint32_t>& out) = 0;

    const GfxDeviceStats& Stats() const { return m_Stats; }
    void ResetStats() { m_Stats = {}; }

protected:
    GfxDevice() : m_Vertices(kVertexCapacity) {}

    // Shared part of a lock on the texture's memory copy (checks, pointer, pitch).
    static void* LockMemory(GfxTexture* texture, const GfxRect* rect, bool readOnly, int* pitch);
    // Whether WriteTexture may write this rectangle of this texture.
    static bool WritableRect(const GfxTexture* texture, const GfxRect& rect, const uint32_t* pixels, int pitch);
    // Whether WriteTextureYuv may write this frame into this texture (sizes, format, planes).
    static bool YuvWritable(const GfxTexture* texture, const GfxYuvFrame& frame);
    // Copies the rows of a WriteTexture into the memory copy, when there is one.
    static void WriteMemory(GfxTexture* texture, const GfxRect& rect, const uint32_t* pixels, int pitch);
    // A texture with its memory copy sized (and filled when pixels are given), or null;
    // without the copy when `withMemory` is false.
    static GfxTexture* NewTexture(int width, int height, GfxPixelFormat format, GfxTextureUsage usage,
                                  const void* pixels, int levels, bool withMemory = true);

    std::vector<GfxVertex> m_Vertices;
    GfxDeviceStats m_Stats;
};

struct GfxDeviceParams
{
    int width = 800;  // back-buffer size
    int height = 600;
    bool depthBuffer = false;
    bool vsync = false;
};

// True when a device can be made: the null window backend is in use, or the
// SDL window exists.
bool GfxDeviceAvailable();

// The device for the engine's window: OpenGL on the SDL window, or the null
// device while the platform's null window backend is in use. Null with the
// reason in `error` when no window exists or no GL 3.3 context can be made.
std::unique_ptr<GfxDevice> GfxCreateDevice(const GfxDeviceParams& params, std::string* error);

struct GfxDisplayMode
{
    int width = 0, height = 0;
    int bitsPerPixel = 0; // 16 or 32
};

// The desktop's mode; false when it cannot be read.
bool GfxDesktopMode(GfxDisplayMode* mode);
// True when the full screen can show a back buffer of this size: full screen is
// the desktop at its own size, so any size up to the desktop's fits.
bool GfxFullScreenFits(int width, int height);
