// Graphics and texture state of the engine: the device and its objects, present
// parameters, transforms, the open batch, render targets and the texture records.
// Owned by the graphics and texture families (Engine_Impl_Gfx.cpp, Engine_Impl_Texture.cpp);
// the free functions below are what the other families may call.
#pragma once

#include "engine/TEngineTexture.h"
#include "platform/GfxDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Engine_Impl;

// Render target record; the engine keeps them in a list, newest first.
struct TEngineRenderTarget
{
    int32_t width = 0; // the size the device gave the texture
    int32_t height = 0;
    TEngineTexture* texture = nullptr; // replaced at every device reset
    void* depthSurface = nullptr;      // always empty: targets have no depth buffer
    TEngineRenderTarget* next = nullptr;
    GfxPixelFormat format = GfxPixelFormat::A8R8G8B8; // kept across resets
};

// Display formats, in the order of preference of the full-screen mode search.
enum class EngineModeFormat : int { Unknown, R5G6B5, X1R5G5B5, A1R5G5B5, X8R8G8B8, A8R8G8B8 };

// What a display mode asks of the device.
struct EnginePresentParams
{
    int32_t width = 0; // back-buffer size
    int32_t height = 0;
    EngineModeFormat format = EngineModeFormat::Unknown;
    bool windowed = true;
    bool depthBuffer = false; // 16-bit, with the z-buffer state
    bool vsync = false;       // frame-rate state -1
};

struct EngineClipViewport
{
    int32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

// Row-vector 4x4 transform (v' = v * M), as the device takes it.
struct EngineMatrix
{
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

struct EngineGfxState
{
    EngineGfxState();
    ~EngineGfxState();

    EnginePresentParams* present = nullptr; // the parameters in force
    EnginePresentParams windowedParams;
    EnginePresentParams fullScreenParams;
    EngineModeFormat fullScreenFormat = EngineModeFormat::Unknown; // found by graphics start
    EngineClipViewport clip;

    std::unique_ptr<GfxDevice> ownedDevice; // made by graphics start
    GfxDevice* device = nullptr;            // in use (Gfx_SetDevice may replace it)

    TEngineRenderTarget* targets = nullptr;       // list head
    TEngineRenderTarget* currentTarget = nullptr; // null = the screen

    // The transforms on the device, and those saved by Gfx_SwitchToTarget.
    EngineMatrix view, projection, savedView, savedProjection;
    // view times projection, as the device applies them: a quad's points to clip space.
    EngineMatrix toClip;

    // The batch: the vertex array (null when no scene is open), the primitive
    // count, kind and blend mode, and what is bound: the record of the last
    // quad (valid only while `recordBound`) and the device texture.
    GfxVertex* batch = nullptr;
    int batchCount = 0;
    int batchKind = 4;
    uint32_t blendMode = 2;
    TEngineTexture* batchRecord = nullptr;
    bool recordBound = false;
    GfxTexture* batchTexture = nullptr;

    // Every texture record, in the order made; an index for membership and
    // removal that never reads a record, and the records by name.
    std::vector<TEngineTexture*> textures;
    std::unordered_map<TEngineTexture*, size_t> textureIndex;
    std::unordered_map<std::string, TEngineTexture*> texturesByName;
    // Unpacked copies made by locks of compressed textures.
    std::unordered_map<TEngineTexture*, std::vector<uint32_t>> unpacked;
};

// --- graphics (Engine_Impl_Gfx.cpp) ---

// Device reset for the display-mode switch and the frame-rate setter: runs the
// device-lost function, gives every render target a new texture record, takes
// the screen size and display mode in force (m_screenWidth, m_screenHeight,
// m_windowed) and runs the graphics-restored function. Call it outside a scene.
// False when the device objects cannot be made again.
bool Gfx_Restore(Engine_Impl& engine);
// Draws the batch; unless closing it stays open for more primitives.
void Gfx_FlushBatch(Engine_Impl& engine, bool close);
// Sets the device state of each blend bit that changes. Draw the batch first.
void Gfx_SetBlendMode(Engine_Impl& engine, uint32_t mode);
// The stored projection for a target of this size (y down, no half-pixel shift).
void Gfx_SetProjection(Engine_Impl& engine, int width, int height);

// --- textures (Engine_Impl_Texture.cpp) ---

// A new record around a device texture (or none), appended to the list.
TEngineTexture* Texture_Wrap(Engine_Impl& engine, int width, int height, GfxTexture* deviceTexture,
                             const char* fileName, uint32_t flags);
// Loads the pixels of a record without device texture and builds its mask.
bool EnsureTextureLoaded(Engine_Impl& engine, TEngineTexture* texture);
// Frees every record with its device texture (graphics stop).
void Texture_FreeAll(Engine_Impl& engine);
// True when the record is in the engine's list (the pointer is not read).
bool Texture_IsKnown(const Engine_Impl& engine, const TEngineTexture* texture);
