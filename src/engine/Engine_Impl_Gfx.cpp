// Graphics family of the engine: device, batching, render targets, screenshots.
#include "engine/Engine_Impl.h"
#include "engine/EngineGfxState.h"
#include "engine/engQuadCut.h"
#include "platform/SaturateCast.h"

#include "platform/GfxDevice.h"
#include "platform/ImageCodec.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

// Collects lines, triangles and quads in the device's vertex array and draws them in batches, and
// manages the device, render targets, view and screenshots around that. A scene opens the array,
// and a non-null batch marks it as open. Shapes are added while kind, texture and blend mode stay
// the same; a change or a full array flushes first. Code that changes device state must flush
// before it, or queued shapes are drawn under the new state. All of it shares one EngineGfxState.
// Vertices are copied as raw memory between the two types, hence this layout check.
static_assert(sizeof(TEngineVertex) == sizeof(GfxVertex) && offsetof(TEngineVertex, col) == offsetof(GfxVertex, colour) &&
                  offsetof(TEngineVertex, tx) == offsetof(GfxVertex, tx),
              "the engine's vertex is the device's vertex");

namespace {

// Limits are in primitives, as batchCount is, not in vertices. With 1333 triangles, 3999 of the
// 4000 vertices are used.
constexpr int kMaxLines = GfxDevice::kVertexCapacity / 2;     // 2000
constexpr int kMaxTriangles = GfxDevice::kVertexCapacity / 3; // 1333
constexpr int kMaxQuads = GfxDevice::kVertexCapacity / 4;     // 1000

// Vectors are rows here, so the product applies a first and then b; swapping the arguments changes
// the result.
EngineMatrix Multiply(const EngineMatrix& a, const EngineMatrix& b)
{
    EngineMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k)
                s += a.m[i * 4 + k] * b.m[k * 4 + j];
            r.m[i * 4 + j] = s;
        }
    return r;
}

EngineMatrix Translation(float x, float y, float z)
{
    // The helpers below set only the elements that differ, so they count on a default EngineMatrix
    // being the identity. The shift sits in the last row, as row vectors need.
    EngineMatrix r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

EngineMatrix Scaling(float x, float y, float z)
{
    EngineMatrix r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

EngineMatrix RotationZ(float angle)
{
    EngineMatrix r;
    const float c = std::cos(angle), s = std::sin(angle);
    // A positive angle turns the x axis towards the y axis: (1, 0) becomes (cos, sin).
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

// Left-handed orthographic projection over a box, depth 0 to 1.
EngineMatrix OrthoOffCenter(float l, float r, float b, float t, float zn, float zf)
{
    EngineMatrix m;
    // Maps l to -1 and r to 1, b to -1 and t to 1. For l = 0 and r = 800, x = 400 gives 400 * 2 /
    // 800 - 1 = 0. Opposite sides must differ, or the divisions have a zero divisor.
    m.m[0] = 2.0f / (r - l);
    m.m[5] = 2.0f / (t - b);
    m.m[10] = 1.0f / (zf - zn);
    m.m[12] = (l + r) / (l - r);
    m.m[13] = (t + b) / (b - t);
    m.m[14] = zn / (zn - zf);
    return m;
}

const char* FormatName(EngineModeFormat f)
{
    switch (f) {
    case EngineModeFormat::R5G6B5: return "R5G6B5";
    case EngineModeFormat::X1R5G5B5: return "X1R5G5B5";
    case EngineModeFormat::A1R5G5B5: return "A1R5G5B5";
    case EngineModeFormat::X8R8G8B8: return "X8R8G8B8";
    case EngineModeFormat::A8R8G8B8: return "A8R8G8B8";
    default: return "UNKNOWN";
    }
}

bool Is32Bit(EngineModeFormat f)
{
    return f == EngineModeFormat::X8R8G8B8 || f == EngineModeFormat::A8R8G8B8;
}

// Has to follow every change of view or projection that is to take effect: it renews toClip, by
// which quads are cut, and hands both matrices to the device, so that cutting and drawing agree.
void SetTransforms(EngineGfxState& g)
{
    g.toClip = Multiply(g.view, g.projection);
    if (g.device)
        g.device->SetTransforms(g.view.m, g.projection.m);
}

// Wide text of a path (UTF-32 on this system) as UTF-8.
std::string WideToUtf8(const wchar_t* text)
{
    std::string out;
    for (; text && *text; ++text) {
        uint32_t c = static_cast<uint32_t>(*text);
        // Surrogates and values past the Unicode range have no UTF-8 form and become the
        // replacement character. A null text gives an empty string.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The lead byte carries the top bits and each following byte six more: U+00E9 becomes
            // C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Makes (again) the texture of every render target that has none.
void MakeTargetTextures(Engine_Impl& e)
{
    EngineGfxState& g = *e.m_gfxState;
    // Needs a device; CreateDeviceObjects checks for one first. A target whose texture fails stays
    // in the list without one, so the next reset tries again, and Gfx_BeginScene refuses it until
    // then.
    for (TEngineRenderTarget* rt = g.targets; rt; rt = rt->next) {
        if (rt->texture)
            continue;
        GfxTexture* t = g.device->CreateTexture(rt->width, rt->height, rt->format, GfxTextureUsage::RenderTarget, nullptr);
        if (!t) {
            e.PostError("Can't create render target texture");
            continue;
        }
        rt->texture = Texture_Wrap(e, t->width, t->height, t, nullptr, 0);
    }
}

// The device objects of a start or a reset: render-target textures, fixed
// states, the batch, the transforms and the clip viewport.
bool CreateDeviceObjects(Engine_Impl& e)
{
    EngineGfxState& g = *e.m_gfxState;
    if (!g.device)
        return false;
    MakeTargetTextures(e);
    g.device->SetRenderTarget(nullptr);
    g.currentTarget = nullptr;
    g.device->SetTexture(nullptr);
    g.device->SetTextureFilter(e.m_textureFilter);
    g.device->SetDepthTest(e.m_zBuffer);
    // The fields set below must mirror these device calls. Later code skips a device call when the
    // recorded blend mode or texture already matches, so a record that disagreed with the device
    // would leave the wrong state in use.
    g.device->SetBlendMode(BLEND_DEFAULT);
    g.batch = nullptr;
    g.batchCount = 0;
    g.batchKind = ENGINE_PRIM_QUADS;
    g.blendMode = BLEND_DEFAULT;
    g.batchTexture = nullptr;
    g.batchRecord = nullptr;
    // Makes the first quad look at its texture afresh, even an untextured one.
    g.recordBound = false;
    SetTransforms(g);
    g.clip = EngineClipViewport{};
    g.clip.width = g.device->BackBufferWidth();
    g.clip.height = g.device->BackBufferHeight();
    return true;
}

// Binds a device texture for the batch (the batch was drawn before).
void BindDeviceTexture(EngineGfxState& g, GfxTexture* texture)
{
    // The record and the device change together, because callers compare against batchTexture to
    // decide whether to bind at all.
    g.batchTexture = texture;
    g.device->SetTexture(texture);
}

} // namespace

// --- state ---

EngineGfxState::EngineGfxState()
{
    // Sizes and matrices for 800 by 600 hold until StartGraphics puts in the real ones. The
    // projection is the one Gfx_SetProjection would give for that size.
    present = &windowedParams;
    windowedParams.width = fullScreenParams.width = 800;
    windowedParams.height = fullScreenParams.height = 600;
    fullScreenParams.windowed = false;
    projection = Multiply(Multiply(Scaling(1, -1, 1), Translation(0, 600, 0)), OrthoOffCenter(0, 800, 0, 600, 0, 1));
    toClip = Multiply(view, projection);
    clip.width = 800;
    clip.height = 600;
}

EngineGfxState::~EngineGfxState()
{
    // A device owned by this object is still alive here, since members are destroyed only after
    // the destructor's body, so device textures can go back to it.
    for (TEngineTexture* t : textures) {
        if (device && t->deviceTexture)
            device->DestroyTexture(t->deviceTexture);
        delete t;
    }
    for (TEngineRenderTarget* rt = targets; rt;) {
        TEngineRenderTarget* next = rt->next;
        delete rt;
        rt = next;
    }
}

// --- internal operations ---

void Gfx_SetProjection(Engine_Impl& e, int width, int height)
{
    // y grows downwards. The half-pixel shift of Direct3D 9 has no place here:
    // GL samples pixel centres where 2-D art expects them.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Flips y, moves it back into range, then projects. For height 600, y = 0 becomes 600 and
    // lands on the top edge, and y = 600 becomes 0 and lands on the bottom. This only stores the
    // matrix; SetTransforms makes it effective.
    e.m_gfxState->projection =
        Multiply(Multiply(Scaling(1, -1, 1), Translation(0, h, 0)), OrthoOffCenter(0, w, 0, h, 0, 1));
}

// With close false the scene stays open and filling restarts at the front of the array. With close
// true the batch pointer is cleared, which ends the scene for all drawing methods.
void Gfx_FlushBatch(Engine_Impl& e, bool close)
{
    EngineGfxState& g = *e.m_gfxState;
    if (g.batch && g.batchCount > 0 && g.device)
        g.device->Draw(static_cast<GfxPrimitive>(g.batchKind), g.batchCount);
    // The count goes to zero even when nothing could be drawn, so the same shapes are not drawn
    // twice.
    g.batchCount = 0;
    if (close)
        g.batch = nullptr;
}

static_assert(BLEND_TEXWRAP == kGfxBlendRepeat, "the engine's blend bits are the device's");

// Doesn't flush, so the caller must have done so before the mode changes.
void Gfx_SetBlendMode(Engine_Impl& e, uint32_t mode)
{
    EngineGfxState& g = *e.m_gfxState;
    if (g.device && mode != g.blendMode)
        g.device->SetBlendMode(mode & (BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE | BLEND_TEXWRAP));
    // The mode is kept whole, with bits the device isn't given. Draw calls compare it with the
    // shape's own blend value, and a masked copy would differ each time and break up every batch.
    g.blendMode = mode;
}

// Brings the device to the current screen settings and rebuilds what depends on it. An open scene
// is ended, and the render targets come back with new textures, so their old pixels are gone; the
// restore callback runs last, when they can be drawn into again. Its result is the result of the
// whole.
bool Gfx_Restore(Engine_Impl& e)
{
    EngineGfxState& g = *e.m_gfxState;
    if (e.m_deviceLostFunc)
        e.m_deviceLostFunc();
    if (!g.device)
        return false;
    Gfx_FlushBatch(e, true);
    for (TEngineRenderTarget* rt = g.targets; rt; rt = rt->next) {
        if (rt->texture) {
            e.Texture_Release(rt->texture, 0);
            // The null is what makes MakeTargetTextures create a new texture for this target.
            rt->texture = nullptr;
        }
    }
    // Both sets get the size, so whichever one is chosen next is up to date.
    g.windowedParams.width = g.fullScreenParams.width = e.m_screenWidth;
    g.windowedParams.height = g.fullScreenParams.height = e.m_screenHeight;
    g.present = e.m_windowed ? &g.windowedParams : &g.fullScreenParams;
    e.m_backBufferWidth = e.m_screenWidth;
    e.m_backBufferHeight = e.m_screenHeight;
    const EnginePresentParams& p = *g.present;
    g.device->ResizeBackBuffer(p.width, p.height);
    g.device->SetVSync(p.vsync);
    // Projection and view are set first, because CreateDeviceObjects sends them to the device.
    Gfx_SetProjection(e, p.width, p.height);
    g.view = EngineMatrix{};
    if (!CreateDeviceObjects(e))
        return false;
    return e.m_gfxRestoreFunc ? e.m_gfxRestoreFunc() : true;
}

// --- start and stop ---

bool Engine_Impl::StartGraphics()
{
    EngineGfxState& g = *m_gfxState;

    GfxDisplayMode desktop;
    const bool haveDesktop = GfxDesktopMode(&desktop);
    EngineModeFormat desktopFormat = EngineModeFormat::Unknown;
    if (haveDesktop)
        desktopFormat = desktop.bitsPerPixel == 16 ? EngineModeFormat::R5G6B5 : EngineModeFormat::X8R8G8B8;
    // A windowed start ends here. A full-screen one goes on, but the format stays Unknown and the
    // full-screen check below turns it down.
    if (!haveDesktop || desktopFormat == EngineModeFormat::Unknown) {
        PostError("Can't determine desktop video mode");
        if (m_windowed)
            return false;
    }

    m_backBufferWidth = m_screenWidth;
    m_backBufferHeight = m_screenHeight;
    const bool vsync = m_frameRate == ENGINE_FPS_VSYNC;
    g.windowedParams = EnginePresentParams{m_screenWidth, m_screenHeight, desktopFormat, true, m_zBuffer, vsync};

    // Full screen shows the desktop at its own size, so a back buffer fits when
    // it is no larger; the format is the desktop's.
    g.fullScreenFormat = EngineModeFormat::Unknown;
    if (GfxFullScreenFits(m_screenWidth, m_screenHeight))
        g.fullScreenFormat = desktopFormat;
    // A windowed start only reports this and continues, since it can run without a full-screen
    // mode.
    if (g.fullScreenFormat == EngineModeFormat::Unknown) {
        PostError("Can't find appropriate full screen video mode");
        if (!m_windowed)
            return false;
    }
    g.fullScreenParams = EnginePresentParams{m_screenWidth, m_screenHeight, desktopFormat, false, m_zBuffer, vsync};
    g.present = m_windowed ? &g.windowedParams : &g.fullScreenParams;
    // An unknown format counts as 32 bits.
    m_screenBpp = Is32Bit(g.present->format) || g.present->format == EngineModeFormat::Unknown ? 32 : 16;

    if (!GfxDeviceAvailable()) {
        PostError("Can't create D3D interface");
        PlatformMessageBox("Don't create Direct3D", "", PLATFORM_MB_OK | PLATFORM_MB_ICONERROR);
        return false;
    }
    GfxDeviceParams params;
    params.width = g.present->width;
    params.height = g.present->height;
    params.depthBuffer = g.present->depthBuffer;
    params.vsync = g.present->vsync;
    std::string reason;
    g.ownedDevice = GfxCreateDevice(params, &reason);
    if (!g.ownedDevice) {
        PostError("Can't create D3D device");
        if (!reason.empty())
            System_WriteLog("%s", reason.c_str());
        return false;
    }
    // ownedDevice holds the device's lifetime; g.device is the plain pointer the rest of the code
    // uses and tests.
    g.device = g.ownedDevice.get();

    int version[4] = {0, 0, 0, 0};
    // Parts that can't be read stay 0, and the fourth always does: a description starting "4.6.0"
    // is logged as 4.6.0.0.
    std::sscanf(g.device->DriverDescription(), "%d.%d.%d", &version[0], &version[1], &version[2]);
    System_WriteLog("D3D Driver: %s", g.device->DriverName());
    System_WriteLog("Description: %s", g.device->DriverDescription());
    System_WriteLog("Version: %d.%d.%d.%d", version[0], version[1], version[2], version[3]);
    System_WriteLog("Hardware Vertex-processing device selected");
    System_WriteLog("Mode: %d x %d x %s\n", m_screenWidth, m_screenHeight, FormatName(g.fullScreenFormat));

    // Records made before the device stay known: their pixels load on first use
    // like any other's, and they are released when idle.
    g.batch = nullptr;
    Gfx_SetProjection(*this, m_screenWidth, m_screenHeight);
    g.view = EngineMatrix{};
    if (!CreateDeviceObjects(*this))
        return false;
    Gfx_Clear(0);
    return true;
}

void Engine_Impl::StopGraphics()
{
    EngineGfxState& g = *m_gfxState;
    // Textures go first, while g.device is still set; the device itself goes last.
    Texture_FreeAll(*this);
    for (TEngineRenderTarget* rt = g.targets; rt;) {
        TEngineRenderTarget* next = rt->next;
        delete rt;
        rt = next;
    }
    g.targets = nullptr;
    g.currentTarget = nullptr;
    // With batch and device null, later drawing and scene calls return early instead of using
    // freed objects.
    g.batch = nullptr;
    g.batchCount = 0;
    g.batchTexture = nullptr;
    g.batchRecord = nullptr;
    g.recordBound = false;
    g.device = nullptr;
    g.ownedDevice.reset();
}

bool Engine_Impl::HasDevice()
{
    return m_gfxState->device != nullptr;
}

bool Engine_Impl::IsBatchOpen()
{
    return m_gfxState->batch != nullptr;
}

void Engine_Impl::ApplyTextureFilter()
{
    // Shapes already queued are drawn with the old filter; the scene stays open.
    Gfx_FlushBatch(*this, false);
    if (m_gfxState->device)
        m_gfxState->device->SetTextureFilter(m_textureFilter);
}

void Engine_Impl::ApplyFrameRate(int oldRate, int newRate)
{
    EngineGfxState& g = *m_gfxState;
    // Only a change between a negative and a non-negative rate needs the device: going from 30 to
    // 60 returns here. Anything past this point runs a full Gfx_Restore, which ends an open scene
    // and calls both callbacks.
    if (!g.device || (oldRate < 0) == (newRate < 0))
        return;
    g.windowedParams.vsync = g.fullScreenParams.vsync = newRate == ENGINE_FPS_VSYNC;
    Gfx_Restore(*this);
}

// --- scenes ---

bool Engine_Impl::Gfx_BeginScene(TEngineRenderTarget* target)
{
    EngineGfxState& g = *m_gfxState;
    if (!g.device)
        return false;
    // Scenes don't nest; to draw into a target in the middle of a scene there is
    // Gfx_SwitchToTarget.
    if (g.batch) {
        PostError("Gfx_BeginScene: Scene is already being rendered");
        return false;
    }
    // For the same target as last time, the projection and view stay as they were, so a view set
    // earlier carries over into the next scene. Only a change of target resets them.
    if (target != g.currentTarget) {
        GfxTexture* surface = nullptr;
        if (target) {
            // A target can be without a texture when making it failed after a reset; the scene is
            // then refused, before any state has changed.
            surface = target->texture ? target->texture->deviceTexture : nullptr;
            if (!surface) {
                PostError("Gfx_BeginScene: Can't set render target");
                return false;
            }
        }
        if (!g.device->SetRenderTarget(surface)) {
            PostError("Gfx_BeginScene: Can't set render target");
            return false;
        }
        if (target) {
            Gfx_SetProjection(*this, target->width, target->height);
        } else {
            g.device->SetDepthTest(m_zBuffer);
            Gfx_SetProjection(*this, g.present->width, g.present->height);
        }
        g.view = EngineMatrix{};
        SetTransforms(g);
        // Recorded only once the device has accepted the target, so a failed switch is tried again
        // next time.
        g.currentTarget = target;
    }
    g.batch = g.device->VertexArray();
    g.batchCount = 0;
    // A texture bound in an earlier scene may have been released since: the
    // first quad binds (and stamps) its texture again.
    g.recordBound = false;
    return true;
}

void Engine_Impl::Gfx_CloseScene()
{
    EngineGfxState& g = *m_gfxState;
    // Read before the flush, which clears the batch pointer. A close without an open scene
    // presents nothing, and neither does a scene drawn into a render target.
    const bool wasOpen = g.batch != nullptr;
    Gfx_FlushBatch(*this, true);
    if (wasOpen && g.device && !g.currentTarget)
        g.device->Present();
}

// Redirects drawing in the middle of a scene without closing the batch. There is one saved
// projection and view, so a switch while a target is already set is refused; it would overwrite
// what Gfx_SwitchToScreen has to put back.
bool Engine_Impl::Gfx_SwitchToTarget(TEngineRenderTarget* target)
{
    EngineGfxState& g = *m_gfxState;
    if (!g.device || !target || g.currentTarget || !target->texture || !target->texture->deviceTexture)
        return false;
    // What is queued belongs to the screen and must be drawn before the device changes its target.
    Gfx_FlushBatch(*this, false);
    if (!g.device->SetRenderTarget(target->texture->deviceTexture))
        return false;
    g.savedProjection = g.projection;
    g.savedView = g.view;
    Gfx_SetProjection(*this, target->width, target->height);
    g.view = EngineMatrix{};
    SetTransforms(g);
    g.currentTarget = target;
    return true;
}

int32_t Engine_Impl::Gfx_SwitchToScreen()
{
    EngineGfxState& g = *m_gfxState;
    if (!g.device)
        return ENGINE_RESULT_INVALIDCALL;
    Gfx_FlushBatch(*this, false);
    if (!g.device->SetRenderTarget(nullptr))
        return ENGINE_RESULT_INVALIDCALL;
    // Puts back what Gfx_SwitchToTarget saved, so the two calls belong in pairs.
    g.projection = g.savedProjection;
    g.view = g.savedView;
    SetTransforms(g);
    g.currentTarget = nullptr;
    return ENGINE_RESULT_OK;
}

void Engine_Impl::Gfx_Clear(uint32_t color)
{
    EngineGfxState& g = *m_gfxState;
    if (!g.device)
        return;
    // What was queued before the clear is drawn before it.
    Gfx_FlushBatch(*this, false);
    // Depth is cleared only for the screen, and only when the z-buffer is on.
    g.device->Clear(color, !g.currentTarget && m_zBuffer);
}

// --- primitives ---

void Engine_Impl::Gfx_DrawLine(float x1, float y1, float x2, float y2, uint32_t color, float z)
{
    EngineGfxState& g = *m_gfxState;
    if (!g.batch)
        return;
    // Lines have no texture and use the default blend mode, so a run of lines shares one batch
    // until something else is drawn or 2000 are queued.
    if (g.batchKind != ENGINE_PRIM_LINES || g.batchCount >= kMaxLines || g.batchTexture || g.blendMode != BLEND_DEFAULT) {
        Gfx_FlushBatch(*this, false);
        g.batchKind = ENGINE_PRIM_LINES;
        Gfx_SetBlendMode(*this, BLEND_DEFAULT);
        if (g.batchTexture)
            BindDeviceTexture(g, nullptr);
        g.batchRecord = nullptr;
        // A null record marked as bound means "no texture": an untextured quad that follows needs
        // no new binding.
        g.recordBound = true;
    }
    GfxVertex* v = g.batch + g.batchCount * 2;
    v[0] = GfxVertex{x1, y1, z, color, 0.0f, 0.0f};
    v[1] = GfxVertex{x2, y2, z, color, 0.0f, 0.0f};
    ++g.batchCount;
}

void Engine_Impl::Gfx_DrawTriangle(const TEngineTriangle* triangle)
{
    EngineGfxState& g = *m_gfxState;
    if (!g.batch || !triangle)
        return;
    // A triangle names a device texture directly, where a quad names a texture record, so nothing
    // is loaded or stamped as used here.
    GfxTexture* texture = static_cast<GfxTexture*>(triangle->tex);
    if (g.batchKind != ENGINE_PRIM_TRIPLES || g.batchCount >= kMaxTriangles || texture != g.batchTexture ||
        triangle->blend != g.blendMode) {
        Gfx_FlushBatch(*this, false);
        g.batchKind = ENGINE_PRIM_TRIPLES;
        Gfx_SetBlendMode(*this, triangle->blend);
        if (texture != g.batchTexture)
            BindDeviceTexture(g, texture);
        // No record stands behind this texture, so the next quad must compare and stamp its own.
        g.recordBound = false;
    }
    std::memcpy(g.batch + g.batchCount * 3, triangle->v, sizeof triangle->v);
    ++g.batchCount;
}

void Engine_Impl::Gfx_DrawTexturedQuad(const TEngineQuad* quad)
{
    EngineGfxState& g = *m_gfxState;
    if (!g.batch || !quad)
        return;
    // A quad whose corners all have alpha 0 changes no pixel in any blend mode (the texture's
    // alpha is multiplied by the corners', and alpha 0 neither blends nor passes the alpha
    // test): it is left out, and the batch goes on unbroken. Its texture still counts as used.
    if (quad->v[0].col < 0x01000000u && quad->v[1].col < 0x01000000u && quad->v[2].col < 0x01000000u &&
        quad->v[3].col < 0x01000000u) {
        // The stamp is needed here because the return skips the binding code that would otherwise
        // set it.
        if (quad->tex)
            quad->tex->lastUsedPass = m_passCounter;
        return;
    }
    // The record alone isn't enough: after a new scene, a triangle or an opened batch, batchRecord
    // may still equal the quad's texture while another one is bound.
    const bool sameTexture = g.recordBound && quad->tex == g.batchRecord;
    if (g.batchKind != ENGINE_PRIM_QUADS || g.batchCount >= kMaxQuads || !sameTexture || quad->blend != g.blendMode) {
        Gfx_FlushBatch(*this, false);
        g.batchKind = ENGINE_PRIM_QUADS;
        Gfx_SetBlendMode(*this, quad->blend);
        if (!sameTexture) {
            TEngineTexture* record = quad->tex;
            GfxTexture* texture = nullptr;
            if (record) {
                // Pixels are loaded on first use. The queued batch was flushed above, so nothing
                // still waiting depends on the old binding.
                if (!record->deviceTexture)
                    EnsureTextureLoaded(*this, record);
                record->lastUsedPass = m_passCounter;
                texture = record->deviceTexture;
            }
            // Compared at device level as well, which saves a bind when the record is new but the
            // device texture is already set.
            if (texture != g.batchTexture)
                BindDeviceTexture(g, texture);
            g.batchRecord = record;
            g.recordBound = true;
        }
    }
    // A texture whose pixels could not be had draws nothing, rather than a
    // plain rectangle in the vertex colour.
    if (quad->tex && !quad->tex->deviceTexture)
        return;
    // The quad is copied first and cut in the array, so the caller's quad stays unchanged. The cut
    // relies on toClip matching the current view and projection.
    GfxVertex* v = g.batch + g.batchCount * 4;
    std::memcpy(v, quad->v, sizeof quad->v);
    // Cut to the target where it reaches past it (engQuadCut.h).
    CutQuadToTarget(reinterpret_cast<TEngineVertex*>(v), g.toClip.m);
    ++g.batchCount;
}

// Hands the caller the vertex array to fill directly. Nothing of it is drawn until
// Gfx_SetBatchCount says how many primitives were written, since the flush leaves the count at 0.
TEngineVertex* Engine_Impl::Gfx_OpenBatch(int primitiveKind, const EngineDeviceTexture* texture, uint32_t blend,
                                          int* maxCount)
{
    EngineGfxState& g = *m_gfxState;
    if (!g.batch)
        return nullptr;
    if (primitiveKind != ENGINE_PRIM_LINES && primitiveKind != ENGINE_PRIM_TRIPLES && primitiveKind != ENGINE_PRIM_QUADS)
        return nullptr;
    Gfx_FlushBatch(*this, false);
    g.batchKind = primitiveKind;
    Gfx_SetBlendMode(*this, blend);
    // The argument points to a device texture handle; a null pointer means no texture.
    GfxTexture* t = texture ? static_cast<GfxTexture*>(*texture) : nullptr;
    if (t != g.batchTexture)
        BindDeviceTexture(g, t);
    g.recordBound = false;
    if (maxCount)
        *maxCount = GfxDevice::kVertexCapacity / primitiveKind;
    return reinterpret_cast<TEngineVertex*>(g.batch);
}

void Engine_Impl::Gfx_SetBatchCount(int count)
{
    EngineGfxState& g = *m_gfxState;
    if (!g.batch)
        return;
    // Keeps the draw within the array: a negative count becomes 0 and one that is too large is cut
    // to what fits the open kind.
    g.batchCount = std::clamp(count, 0, GfxDevice::kVertexCapacity / g.batchKind);
}

// --- clip, view, projection ---

void Engine_Impl::Gfx_SetClipRect(int x, int y, int width, int height)
{
    EngineGfxState& g = *m_gfxState;
    int areaW = m_screenWidth, areaH = m_screenHeight;
    // The limits are those of the surface being drawn into: the target's texture if there is one,
    // otherwise the screen.
    if (g.currentTarget && g.currentTarget->texture && g.currentTarget->texture->deviceTexture) {
        areaW = g.currentTarget->texture->deviceTexture->width;
        areaH = g.currentTarget->texture->deviceTexture->height;
    }
    if (x >= areaW || y >= areaH)
        return;
    // A width of 0 asks for the whole area, whatever the other values are, provided x and y passed
    // the test above.
    if (width == 0) {
        x = 0;
        y = 0;
        width = areaW;
        height = areaH;
    } else {
        // The part left of the area is taken off the width: x = -10 with width 100 becomes x = 0
        // with width 90.
        if (x < 0) {
            width += x;
            x = 0;
        }
        if (y < 0) {
            height += y;
            y = 0;
        }
        width = std::min(width, areaW - x);
        height = std::min(height, areaH - y);
    }
    // A rectangle wholly off the area leaves nothing to draw into; keep the clip as it is.
    if (width <= 0 || height <= 0)
        return;
    // An unchanged clip returns before the flush, so setting it again doesn't break up the batch.
    if (x == g.clip.x && y == g.clip.y && width == g.clip.width && height == g.clip.height)
        return;
    Gfx_FlushBatch(*this, false);
    g.clip = EngineClipViewport{x, y, width, height, 0.0f, 1.0f};
    if (g.device)
        g.device->SetViewport(GfxRect{x, y, width, height});
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The projection covers just the clip rectangle, because the viewport stretches it over that
    // same rectangle; drawing keeps its coordinates and isn't shifted or scaled. For x = 100 and
    // width 200, 100 maps to the left edge and 300 to the right.
    g.projection = Multiply(Scaling(1, -1, 1), OrthoOffCenter(fx, fx + static_cast<float>(width),
                                                              -(fy + static_cast<float>(height)), -fy, 0, 1));
    SetTransforms(g);
}

void Engine_Impl::Gfx_SetViewTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale)
{
    EngineGfxState& g = *m_gfxState;
    EngineMatrix view;
    // A vscale of 0 stands for "no transform" and leaves the identity view.
    if (vscale != 0.0f) {
        // Moves the point (x, y) to the origin, scales and turns about it, then moves back with
        // the offset added. About (400, 300) with scale 2 and no rotation or offset, (410, 300)
        // goes to (10, 0), (20, 0) and then (420, 300).
        view = Multiply(Multiply(Multiply(Translation(-x, -y, 0), Scaling(hscale, vscale, 1)), RotationZ(-rotation)),
                        Translation(x + dx, y + dy, 0));
    }
    Gfx_FlushBatch(*this, false);
    g.view = view;
    SetTransforms(g);
}

void Engine_Impl::Gfx_ResetProjection()
{
    // Stores the screen projection only; the device and toClip get it with the next SetTransforms,
    // such as the one in Gfx_SetViewTransform.
    Gfx_SetProjection(*this, m_screenWidth, m_screenHeight);
}

// --- render targets ---

TEngineRenderTarget* Engine_Impl::RenderTarget_Make(int width, int height, bool, bool useModeFormat)
{
    EngineGfxState& g = *m_gfxState;
    GfxTexture* t = nullptr;
    // Alpha is dropped only when the caller asks for the mode's format and that format has none;
    // in other cases the target keeps an alpha channel.
    const GfxPixelFormat format =
        useModeFormat && g.present->format != EngineModeFormat::A8R8G8B8 ? GfxPixelFormat::X8R8G8B8 : GfxPixelFormat::A8R8G8B8;
    if (g.device && width > 0 && height > 0)
        t = g.device->CreateTexture(width, height, format, GfxTextureUsage::RenderTarget, nullptr);
    if (!t) {
        PostError("Can't create render target texture");
        return nullptr;
    }
    auto* rt = new TEngineRenderTarget;
    // The size is taken from the texture that was made, not from the request, so projection and
    // clipping follow the real surface.
    rt->width = t->width;
    rt->height = t->height;
    rt->format = format;
    rt->texture = Texture_Wrap(*this, t->width, t->height, t, nullptr, 0);
    // Being in this list is what lets Gfx_Restore remake the target and StopGraphics delete it.
    rt->next = g.targets;
    g.targets = rt;
    return rt;
}

void Engine_Impl::RenderTarget_Destroy(TEngineRenderTarget* target)
{
    EngineGfxState& g = *m_gfxState;
    // Walks the links themselves rather than the nodes, so the first target is unlinked like any
    // other. A null or unlisted target changes nothing.
    TEngineRenderTarget** link = &g.targets;
    while (*link && *link != target)
        link = &(*link)->next;
    if (!target || !*link)
        return;
    *link = target->next;
    // Keeps the state from pointing at a target that is about to be deleted.
    if (g.currentTarget == target)
        g.currentTarget = nullptr;
    Texture_Release(target->texture, 0);
    delete target;
}

TEngineTexture* Engine_Impl::RenderTarget_Texture(TEngineRenderTarget* target)
{
    return target ? target->texture : nullptr;
}

// --- device objects ---

void Engine_Impl::Gfx_SetDevice(EngineDeviceHandle device)
{
    // Only the working pointer changes; ownedDevice still owns the device made by StartGraphics.
    m_gfxState->device = static_cast<GfxDevice*>(device);
}

EngineDeviceHandle Engine_Impl::Gfx_GetDevice()
{
    return m_gfxState->device;
}

EngineDeviceHandle Engine_Impl::Gfx_GetDirect3D()
{
    // One object serves as both, so this is the same handle as Gfx_GetDevice returns.
    return m_gfxState->device;
}

// --- screenshots ---

void Engine_Impl::System_SaveScreenshot(const char* fileName)
{
    EngineGfxState& g = *m_gfxState;
    std::string path;
    if (fileName) {
        path = fileName;
    } else {
        int count = 0;
        // The loop runs until null, which also closes the search. It uses the engine's single
        // search, so a listing the caller had under way is lost.
        for (const char* f = Resource_ListFiles("shot???.jpg"); f; f = Resource_ListFiles(nullptr))
            ++count;
        // Numbering goes on from the count, past any file that exists already, so
        // that a gap in the numbers never makes a new shot replace an old one.
        char name[32];
        std::error_code ec;
        // With shot000 and shot002 on disk the count is 2; shot002 exists, so the new file is
        // shot003.
        for (int n = count;; ++n) {
            std::snprintf(name, sizeof name, "shot%03d.jpg", n);
            path = Resource_BuildPath(name);
            if (!std::filesystem::exists(path, ec) || n >= 100000)
                break;
        }
    }
    if (!g.device)
        return;
    const int bbW = g.device->BackBufferWidth(), bbH = g.device->BackBufferHeight();
    if (bbW <= 0 || bbH <= 0 || m_designHeight <= 0)
        return;
    // A centred band of the design aspect.
    const float bandW = static_cast<float>(m_designWidth) * static_cast<float>(bbH) / static_cast<float>(m_designHeight);
    int width = SaturateCast<int>(bandW);
    int left = SaturateCast<int>((static_cast<float>(bbW) - bandW) / 2.0f);
    // On a back buffer narrower than the design aspect the band would start left of the edge; it
    // is cut there, then limited on the right.
    if (left < 0) {
        width += left;
        left = 0;
    }
    width = std::min(width, bbW - left);
    std::vector<uint32_t> pixels;
    if (width <= 0 || !g.device->ReadPixels(nullptr, GfxRect{left, 0, width, bbH}, pixels))
        return;
    ImageWriteJpeg(path, width, bbH, pixels.data());
}

void Engine_Impl::System_SaveThumbnail(const wchar_t* path)
{
    EngineGfxState& g = *m_gfxState;
    if (!g.device || !path)
        return;
    // A null source stands for the back buffer; while a render target is current, the picture is
    // taken from its texture instead.
    GfxTexture* source = nullptr;
    int w = g.device->BackBufferWidth(), h = g.device->BackBufferHeight();
    if (g.currentTarget && g.currentTarget->texture && g.currentTarget->texture->deviceTexture) {
        source = g.currentTarget->texture->deviceTexture;
        w = source->width;
        h = source->height;
    }
    if (w <= 0 || h <= 0 || m_designWidth <= 0 || m_designHeight <= 0)
        return;
    // Crop to the design aspect, centred.
    int cropW, cropH;
    if (w >= h) {
        // 64-bit products can't overflow for int sizes, and the minimum keeps the crop inside the
        // source. A 1920 by 1080 source with a design of 800 by 600 gives 1440 by 1080.
        cropW = static_cast<int>(std::min<int64_t>(int64_t(m_designWidth) * h / m_designHeight, w));
        cropH = h;
    } else {
        cropW = w;
        cropH = static_cast<int>(std::min<int64_t>(int64_t(w) * m_designHeight / m_designWidth, h));
    }
    if (cropW <= 0 || cropH <= 0)
        return;
    const int left = (w - cropW) / 2, top = (h - cropH) / 2;
    // Draws queued so far belong in the picture.
    Gfx_FlushBatch(*this, false);
    std::vector<uint32_t> crop;
    if (!g.device->ReadPixels(source, GfxRect{left, top, cropW, cropH}, crop))
        return;
    const std::string file = WideToUtf8(path);
    const int halfW = cropW / 2, halfH = cropH / 2;
    // A side of one pixel halves to 0, so such a crop is written at full size.
    if (halfW <= 0 || halfH <= 0) {
        ImageWriteJpeg(file, cropW, cropH, crop.data());
        return;
    }
    // Half size without filtering: every second pixel of every second row.
    std::vector<uint32_t> half(static_cast<size_t>(halfW) * halfH);
    // The crop's rows are cropW apart, so row y of the result starts at 2 * y * cropW. With an odd
    // size the last row or column is left out, and no read passes the end.
    for (int y = 0; y < halfH; ++y)
        for (int x = 0; x < halfW; ++x)
            half[static_cast<size_t>(y) * halfW + x] = crop[static_cast<size_t>(y) * 2 * cropW + x * 2];
    ImageWriteJpeg(file, halfW, halfH, half.data());
}
