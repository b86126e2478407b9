// The engine's texture record: one per texture, reference counted, shared by
// file name. A texture handle everywhere in the game is a pointer to it. The
// graphics and texture families own every field; other code passes the
// pointer to engine operations and never looks inside.
#pragma once

#include "platform/GfxDevice.h"

#include <cstdint>
#include <string>
#include <vector>

// Flag bit 0: registered by file name, loaded on demand, released when idle.
constexpr uint32_t ENGINE_TEXTURE_FROM_FILE = 1;

// Passes a file texture may go undrawn before its pixels are given back.
constexpr uint32_t ENGINE_TEXTURE_IDLE_PASSES = 180;

struct TEngineTexture
{
    int32_t refCount = 1;
    GfxTexture* deviceTexture = nullptr; // null while the pixels are not loaded
    int32_t imageWidth = 0;              // the picture's size as the file or the caller gives it
    int32_t imageHeight = 0;
    int32_t textureWidth = 0; // equal to the image size when made
    int32_t textureHeight = 0;
    uint32_t flags = 0;
    std::string fileName; // empty for textures not made from a named file
    // One bit per pixel, set where alpha is not 0; pixel n = x + y * imageWidth
    // sits in byte n / 8 at bit 7 - n % 8. Empty until the first load; kept after.
    std::vector<uint8_t> mask;
    bool mipmap = false;
    uint32_t lastUsedPass = 0; // pass counter when last bound for quads
    // The file could not be read or decoded: not tried again, drawn as nothing.
    bool loadFailed = false;
};
