// A graphics device that draws nothing and records what it was asked to draw:
// the backend for tests and tools without a display. Textures and render
// targets live in memory; clears fill the screen or target memory so that a
// read-back sees them. Vertices of each draw are kept for inspection.
#pragma once

#include "platform/GfxDevice.h"

#include <vector>

// A copy of the device state at one Draw call, so later state changes do not alter it. Texture and
// target are plain pointers that the record does not own; DestroyTexture does not clear them here,
// so they may be followed only while the texture lives.
struct GfxDrawRecord
{
    GfxPrimitive kind = GfxPrimitive::Quads;
    // Primitives asked for, not vertices.
    int count = 0;
    GfxTexture* texture = nullptr;
    // Null means the draw went to the screen.
    GfxTexture* target = nullptr;
    uint32_t blendMode = 0;
    GfxRect viewport;
    std::vector<GfxVertex> vertices;
};

// State setters mostly just store their value, and the accessors below give it back for checking.
// Draw adds to the record list, which grows until ClearDraws is called.
class NullGfxDevice final : public GfxDevice
{
public:
    NullGfxDevice(int width = 800, int height = 600, bool depthBuffer = false);
    ~NullGfxDevice() override;

    const char* DriverName() const override { return "null"; }
    const char* DriverDescription() const override { return "null graphics device"; }
    int BackBufferWidth() const override { return m_Width; }
    int BackBufferHeight() const override { return m_Height; }
    // Nothing is shown or swapped; the screen memory keeps its content for a later ReadPixels.
    void Present() override { ++m_Stats.presents; }
    void SetVSync(bool on) override { m_VSync = on; }
    void ResizeBackBuffer(int width, int height) override;
    bool HasDepthBuffer() const override { return m_Depth; }

    void Draw(GfxPrimitive kind, int count) override;
    void SetBlendMode(uint32_t mode) override { m_Blend = mode; }
    void SetTexture(GfxTexture* texture) override;
    // Filter, depth test and vertical sync do not go into the draw records; they can only be read
    // as the current value.
    void SetTextureFilter(bool linear) override { m_Linear = linear; }
    void SetDepthTest(bool on) override { m_DepthTest = on; }
    void SetViewport(const GfxRect& rect) override { m_Viewport = rect; }
    void SetTransforms(const float view[16], const float projection[16]) override;
    void Clear(uint32_t argb, bool depth) override;
    bool SetRenderTarget(GfxTexture* target) override;

    GfxTexture* CreateTexture(int width, int height, GfxPixelFormat format, GfxTextureUsage usage,
                              const void* pixels, int levels = 1) override;
    void DestroyTexture(GfxTexture* texture) override;
    void* LockTexture(GfxTexture* texture, const GfxRect* rect, bool readOnly, int* pitch) override;
    void UnlockTexture(GfxTexture* texture) override;
    bool UpdateTexture(GfxTexture* source, GfxTexture* destination) override;
    bool ReadPixels(GfxTexture* target, const GfxRect& rect, std::vector<uint32_t>& out) override;

    // What was recorded.
    const std::vector<GfxDrawRecord>& Draws() const { return m_Draws; }
    // Empties the records only; the counters in m_Stats run on.
    void ClearDraws() { m_Draws.clear(); }
    bool VSync() const { return m_VSync; }
    bool LinearFilter() const { return m_Linear; }
    bool DepthTest() const { return m_DepthTest; }
    uint32_t BlendMode() const { return m_Blend; }
    GfxTexture* Texture() const { return m_Texture; }
    GfxTexture* RenderTarget() const { return m_Target; }
    const GfxRect& Viewport() const { return m_Viewport; }
    const float* View() const { return m_View; }
    const float* Projection() const { return m_Projection; }
    int LiveTextures() const { return m_LiveTextures; }

private:
    int m_Width, m_Height;
    bool m_Depth;
    bool m_VSync = false;
    bool m_Linear = true;
    bool m_DepthTest = false;
    uint32_t m_Blend = kGfxBlendAlpha;
    // Bound texture and target are not owned; DestroyTexture resets them to null when their
    // texture goes.
    GfxTexture* m_Texture = nullptr;
    GfxTexture* m_Target = nullptr;
    // Replaced by a full-surface rectangle on each accepted SetRenderTarget and on
    // ResizeBackBuffer, so a custom viewport must be set after those calls.
    GfxRect m_Viewport;
    float m_View[16] = {};
    float m_Projection[16] = {};
    // Back buffer of m_Width times m_Height values, rows without padding; only clears and resizing
    // write to it.
    std::vector<uint32_t> m_Screen;
    std::vector<GfxDrawRecord> m_Draws;
    // Textures created and not yet destroyed; a failed creation is not counted, so zero at the end
    // of a test means each one was given back.
    int m_LiveTextures = 0;
};
