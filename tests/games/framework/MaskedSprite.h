// A sprite over a texture loaded from an image file, so that the engine builds its opacity
// mask (the overlap test reads only masks): a square of `size` pixels, transparent but for the
// rectangle given, its anchor in the middle. The file is an uncompressed TGA in the folder.
// Needs the engine.
#pragma once

#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/Engine_Impl.h"

#include "support/ScratchFolder.h"

#include <cstdint>
#include <memory>
#include <string>

namespace framework_fixture {

class MaskedSprite
{
public:
    MaskedSprite(ScratchFolder& folder, const std::string& name, int size, int left, int top, int right, int bottom)
    {
        std::string tga(18, '\0');
        tga[2] = 2; // uncompressed true colour
        tga[12] = static_cast<char>(size & 0xFF);
        tga[13] = static_cast<char>(size >> 8);
        tga[14] = static_cast<char>(size & 0xFF);
        tga[15] = static_cast<char>(size >> 8);
        tga[16] = 32;
        tga[17] = 0x28; // eight alpha bits, rows from the top
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                const bool opaque = x >= left && x < right && y >= top && y < bottom;
                const char value = opaque ? static_cast<char>(0xFF) : 0;
                tga += std::string(3, value);
                tga += value;
            }
        const std::string path = folder.Write(name + ".tga", tga);
        texture = engine ? engine->Texture_Open(path.c_str(), 0, false) : nullptr;
        sprite = std::make_unique<CSprite>(texture, 0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size));
        sprite->SetAnchor(static_cast<float>(size) / 2.0f, static_cast<float>(size) / 2.0f);
    }
    ~MaskedSprite()
    {
        sprite.reset();
        if (texture && engine)
            engine->Texture_Release(texture, 0);
    }
    MaskedSprite(const MaskedSprite&) = delete;
    MaskedSprite& operator=(const MaskedSprite&) = delete;

    CSprite* get() const { return sprite.get(); }

    EngineRef engine;
    TEngineTexture* texture = nullptr;
    std::unique_ptr<CSprite> sprite;
};

} // namespace framework_fixture
