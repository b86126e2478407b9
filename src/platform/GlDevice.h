// The OpenGL backend of the graphics device: a 3.3 compatibility-profile context
// on the platform's SDL window, one streaming vertex buffer, quads drawn as
// GL_QUADS, textures as GL textures with a pixel copy in memory, render targets
// as framebuffer objects. It owns the context; the window stays the window
// module's. Everything here runs on the thread that created it.
#pragma once

#include "platform/GfxDevice.h"

#include <chrono>
#include <memory>
#include <string>
#include <unordered_set>

struct SDL_Window;
class GlYuvConverter;

class GlDevice final : public GfxDevice
{
public:
    // Sets the GL attributes that the window must be created with (after the
    // video subsystem started, before the window is made): 3.3 compatibility,
    // double buffered, 8-bit RGBA, a 16-bit depth buffer only when asked.
    static void PrepareWindowAttributes(bool depthBuffer);

    // Makes the context on an SDL window created with SDL_WINDOW_OPENGL. Null on
    // failure, with the reason in `error`.
    static std::unique_ptr<GlDevice> Create(SDL_Window* window, const GfxDeviceParams& params, std::string* error);

    ~GlDevice() override;

    const char* DriverName() const override { return m_Renderer.c_str(); }
    const char* DriverDescription() const override { return m_Version.c_str(); }
    // The four numbers of the GL version text ("4.5 (Compatibility Profile) Mesa 22.3.6" gives 4.5.0.0).
    void DriverVersion(int out[4]) const;
    int BackBufferWidth() const override { return m_Width; }
    int BackBufferHeight() const override { return m_Height; }
    // With vsync on a driver whose swap does not wait, sleeps to the display's rate.
    void Present() override;
    // Vsync on measures once per context whether the swap waits for the display.
    void SetVSync(bool on) override;
    // True once vsync was on and the swap was seen not to wait: Present sleeps instead.
    bool PacesBySleep() const { return m_PaceBySleep; }
    void ResizeBackBuffer(int width, int height) override;
    bool HasDepthBuffer() const override { return m_HasDepth; }

    void Draw(GfxPrimitive kind, int count) override;
    void SetBlendMode(uint32_t mode) override;
    void SetTexture(GfxTexture* texture) override;
    void SetTextureFilter(bool linear) override { m_Linear = linear; }
    void SetDepthTest(bool on) override;
    void SetViewport(const GfxRect& rect) override;
    void SetTransforms(const float view[16], const float projection[16]) override;
    void Clear(uint32_t argb, bool depth) override;
    bool SetRenderTarget(GfxTexture* target) override;

    GfxTexture* CreateTexture(int width, int height, GfxPixelFormat format, GfxTextureUsage usage,
                              const void* pixels, int levels = 1) override;
    void DestroyTexture(GfxTexture* texture) override;
    void* LockTexture(GfxTexture* texture, const GfxRect* rect, bool readOnly, int* pitch) override;
    void UnlockTexture(GfxTexture* texture) override;
    bool UpdateTexture(GfxTexture* source, GfxTexture* destination) override;
    bool WriteTexture(GfxTexture* texture, const GfxRect& rect, const uint32_t* pixels, int pitch,
                      bool opaque = false) override;
    // Converts on the device (GlYuvConverter) while VideoOnDevice holds, else answers false; the
    // texture's pixel copy, if any, is dropped, so that a lock reads the converted pixels back.
    bool WriteTextureYuv(GfxTexture* texture, const GfxYuvFrame& frame) override;
    // Whether video frames are converted on the device: on, but for a software rasteriser
    // (Mesa's llvmpipe and softpipe, the old swrast), where the shading pass of a 1024x768 frame
    // takes its threads 7 to 10 ms of processor time, some thirty times the scaler's vector code
    // (a plain fill of that size alone takes half a millisecond). Tests and benchmarks switch it.
    bool VideoOnDevice() const { return m_VideoOnDevice; }
    void SetVideoOnDevice(bool on) { m_VideoOnDevice = on; }
    // The GL_RENDERER text names a software rasteriser.
    static bool IsSoftwareRenderer(const std::string& renderer);
    bool ReadPixels(GfxTexture* target, const GfxRect& rect, std::vector<uint32_t>& out) override;

private:
    GlDevice() = default;
    bool Init(SDL_Window* window, const GfxDeviceParams& params, std::string* error);
    void Upload(GfxTexture* texture, const GfxRect& rect);
    // Fills a new plain texture with zeros (transparent black).
    void ClearTexture(GfxTexture* texture);
    // Gives a texture its pixel copy, read back from the driver, when it has none; false
    // when it cannot have one.
    bool HoldPixels(GfxTexture* texture);
    void ApplyViewport();
    void ReadDrawableSize();
    // A screen rectangle in back-buffer pixels as GL window coordinates of the drawable.
    void ScreenToDrawable(const GfxRect& r, int* x, int* y, int* w, int* h) const;
    void ApplyDepthState();
    // Linear sampling, or points: also where the draw's texels lie on its pixels one for one.
    void ApplyFilter(GfxTexture* texture, bool linear);
    // Every quad of the batch's `vertices` lies upright on whole pixels of the drawable with the
    // bound texture's texels on them one for one (mirrored or not): there points sample the
    // same colours as linear sampling, and the software rasteriser samples points several
    // times faster.
    bool TexelsOnPixels(int vertices) const;
    // The bound texture's wrap after the blend's repeat bit.
    void ApplyRepeat(GfxTexture* texture);
    // The display's refresh rate in Hz; 60 when the mode does not tell.
    int RefreshRate() const;
    // Times a few swaps: false when they return much faster than the refresh period.
    bool MeasurePresentWaits();
    void SleepToRefresh();

    // The draw programs by what they do (the bits below), each with the transform it was
    // last given; made when first needed.
    static constexpr unsigned kProgramTextured = 1, kProgramColourAdd = 2, kProgramAlphaTest = 4, kProgramPlain = 8;
    struct TProgram
    {
        uint32_t name = 0;
        int matrix = -1;
        uint64_t matrixVersion = ~0ull;
        bool failed = false; // it did not compile: its draws are dropped
    };
    // Makes the program current; null when it cannot be made.
    const TProgram* UseProgram(unsigned key);
    TProgram m_Programs[16];
    uint32_t m_ProgramInUse = 0;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::string m_Renderer, m_Version;
    int m_Width = 0, m_Height = 0;
    int m_DrawWidth = 0, m_DrawHeight = 0; // the window's drawable, which a full screen may make larger
    bool m_HasDepth = false;
    bool m_CanClearTextures = false; // glClearTexImage
    uint32_t m_Vao = 0, m_Vbo = 0;
    uint32_t m_Blend = ~0u;
    bool m_Blending = true; // GL_BLEND, on unless a draw needs none
    bool m_Linear = true;
    bool m_DepthTest = false;
    GfxTexture* m_Texture = nullptr;
    GfxTexture* m_Target = nullptr;
    GfxRect m_Viewport;
    float m_Matrix[16] = {};
    uint64_t m_MatrixVersion = 0;
    std::unordered_set<GfxTexture*> m_Textures;
    std::unique_ptr<GlYuvConverter> m_Yuv; // made at the first video frame
    bool m_VideoOnDevice = true;
    bool m_PresentWaitKnown = false;
    bool m_PresentWaits = false;
    bool m_PaceBySleep = false;
    std::chrono::steady_clock::duration m_RefreshPeriod{};
    std::chrono::steady_clock::time_point m_NextPresent{};
};
