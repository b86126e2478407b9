/*
 * Keeps the device state in memory and turns each draw into a record instead of pixels. The state
 * setters change what the next Draw copies into its record, so they must be called before it.
 * Clear, by contrast, really writes to the current target, or to the screen when there is none,
 * and ReadPixels copies from the surface it is given. Textures are counted from CreateTexture to
 * DestroyTexture, which also unbinds them.
 */
#include "platform/NullGfxDevice.h"

#include <algorithm>
#include <cstring>

// Negative sizes count as zero for the allocation.
NullGfxDevice::NullGfxDevice(int width, int height, bool depthBuffer)
    : m_Width(width), m_Height(height), m_Depth(depthBuffer), m_Viewport{0, 0, width, height},
      m_Screen(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0))
{
}

NullGfxDevice::~NullGfxDevice() = default;

void NullGfxDevice::ResizeBackBuffer(int width, int height)
{
    m_Width = width;
    m_Height = height;
    // The old picture is not kept: every pixel becomes zero.
    m_Screen.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    m_Viewport = {0, 0, width, height};
}

void NullGfxDevice::Draw(GfxPrimitive kind, int count)
{
    if (count <= 0)
        return;
    // The numeric value of kind is the number of vertices in one primitive. The copy stops at the
    // vertex buffer's capacity, while the record's count keeps the number asked for.
    const int n = std::min(count * static_cast<int>(kind), kVertexCapacity);
    GfxDrawRecord r;
    r.kind = kind;
    r.count = count;
    r.texture = m_Texture;
    r.target = m_Target;
    r.blendMode = m_Blend;
    r.viewport = m_Viewport;
    r.vertices.assign(m_Vertices.begin(), m_Vertices.begin() + n);
    m_Draws.push_back(std::move(r));
    ++m_Stats.drawCalls;
    m_Stats.primitives += static_cast<uint64_t>(count);
}

void NullGfxDevice::SetTexture(GfxTexture* texture)
{
    // Setting the texture already bound does not count as a bind.
    if (texture != m_Texture)
        ++m_Stats.textureBinds;
    m_Texture = texture;
}

void NullGfxDevice::SetTransforms(const float view[16], const float projection[16])
{
    std::memcpy(m_View, view, sizeof m_View);
    std::memcpy(m_Projection, projection, sizeof m_Projection);
}

void NullGfxDevice::Clear(uint32_t argb, bool)
{
    ++m_Stats.clears;
    uint32_t* pixels = m_Screen.data();
    int w = m_Width, h = m_Height;
    if (m_Target) {
        pixels = reinterpret_cast<uint32_t*>(m_Target->memory.data());
        w = m_Target->width;
        h = m_Target->height;
    }
    // Clears are limited to the part of the viewport inside the surface: x = -10 with w = 50 on an
    // 800 wide screen clears columns 0 to 39.
    const int x0 = std::clamp(m_Viewport.x, 0, w), y0 = std::clamp(m_Viewport.y, 0, h);
    const int x1 = std::clamp(m_Viewport.x + m_Viewport.w, 0, w), y1 = std::clamp(m_Viewport.y + m_Viewport.h, 0, h);
    if (x1 <= x0 || y1 <= y0)
        return;
    // One row filled, the others copied from it: the sweep clears thousands of frames.
    uint32_t* first = pixels + static_cast<size_t>(y0) * w + x0;
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * sizeof(uint32_t);
    const uint8_t byte = static_cast<uint8_t>(argb);
    // memset can only repeat one byte, so it serves colours whose four bytes are equal: 0xFFFFFFFF
    // qualifies, 0xFF000000 does not.
    if (argb == byte * 0x01010101u)
        std::memset(first, byte, rowBytes);
    else
        std::fill(first, first + (x1 - x0), argb);
    for (int y = y0 + 1; y < y1; ++y)
        std::memcpy(pixels + static_cast<size_t>(y) * w + x0, first, rowBytes);
}

bool NullGfxDevice::SetRenderTarget(GfxTexture* target)
{
    // A refused texture leaves the previous target and viewport in place.
    if (target && target->usage != GfxTextureUsage::RenderTarget)
        return false;
    m_Target = target;
    // A new target starts with a viewport over all of it.
    m_Viewport = target ? GfxRect{0, 0, target->width, target->height} : GfxRect{0, 0, m_Width, m_Height};
    return true;
}

GfxTexture* NullGfxDevice::CreateTexture(int width, int height, GfxPixelFormat format, GfxTextureUsage usage,
                                         const void* pixels, int levels)
{
    // Clear and ReadPixels treat target memory as 32-bit values, so targets are limited to the two
    // formats of that size.
    if (usage == GfxTextureUsage::RenderTarget &&
        (format != GfxPixelFormat::A8R8G8B8 && format != GfxPixelFormat::X8R8G8B8))
        return nullptr;
    GfxTexture* t = NewTexture(width, height, format, usage, pixels, levels);
    if (t)
        ++m_LiveTextures;
    return t;
}

void NullGfxDevice::DestroyTexture(GfxTexture* texture)
{
    if (!texture)
        return;
    // Bindings to the texture are dropped before it is deleted, so later draws and clears do not
    // use a dead pointer. Losing the target this way leaves the viewport as it was.
    if (texture == m_Texture)
        m_Texture = nullptr;
    if (texture == m_Target)
        m_Target = nullptr;
    --m_LiveTextures;
    delete texture;
}

void* NullGfxDevice::LockTexture(GfxTexture* texture, const GfxRect* rect, bool readOnly, int* pitch)
{
    return LockMemory(texture, rect, readOnly, pitch);
}

void NullGfxDevice::UnlockTexture(GfxTexture* texture)
{
    if (texture)
        texture->locked = false;
}

bool NullGfxDevice::UpdateTexture(GfxTexture* source, GfxTexture* destination)
{
    if (!source || !destination || source->width != destination->width || source->height != destination->height ||
        source->format != destination->format)
        return false;
    // The whole memory is replaced, which is why size and format must match first.
    destination->memory = source->memory;
    return true;
}

bool NullGfxDevice::ReadPixels(GfxTexture* target, const GfxRect& rect, std::vector<uint32_t>& out)
{
    const uint32_t* pixels = m_Screen.data();
    int w = m_Width, h = m_Height;
    if (target) {
        if (target->format != GfxPixelFormat::A8R8G8B8 && target->format != GfxPixelFormat::X8R8G8B8)
            return false;
        pixels = reinterpret_cast<const uint32_t*>(target->memory.data());
        w = target->width;
        h = target->height;
    }
    // The rectangle must lie wholly inside; it is not clipped. With w = 800 and rect.w = 100, the
    // largest x accepted is 700. Subtracting avoids the overflow that rect.x + rect.w could have.
    // A refusal leaves out untouched.
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x > w - rect.w || rect.y > h - rect.h)
        return false;
    out.resize(static_cast<size_t>(rect.w) * rect.h);
    for (int y = 0; y < rect.h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * rect.w], pixels + static_cast<size_t>(rect.y + y) * w + rect.x,
                    static_cast<size_t>(rect.w) * 4);
    return true;
}
