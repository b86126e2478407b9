// The engine: one CSprite per sprite, drawn through the engine's quad batch.
#include "EngineBench.h"

#include "engine/CSprite.h"
#include "engine/Engine.h"

#include <epoxy/gl.h>

#include <memory>

using namespace spritebench;

// Uploads the shared pixels into one engine texture, cuts it into four CSprite quarters, and gives
// Run a callback that draws one frame. A false return from the callback, when the message pump or
// the scene start fails, makes Run stop with status 1 and print no figure. The glFinish before the
// frame returns keeps the GPU's work inside the measured time.
int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    Engine* engine = StartBenchEngine("sprites: engine");
    if (!engine)
        return 1;
    TEngineTexture* texture = engine->Texture_MakeBlank(kTexture, kTexture, 0, 1);
    const std::vector<uint32_t> pixels = TexturePixels();
    uint32_t* p = engine->Texture_LockPixels(texture, false, 0, 0, 0, 0);
    std::copy(pixels.begin(), pixels.end(), p);
    engine->Texture_UnlockPixels(texture);

    std::vector<std::unique_ptr<CSprite>> cells;
    for (int c = 0; c < 4; ++c)
        cells.push_back(std::make_unique<CSprite>(texture, float((c % 2) * kSprite), float((c / 2) * kSprite),
                                                  float(kSprite), float(kSprite)));

    const int status = Run(options, [&](const std::vector<Sprite>& sprites) {
        if (!engine->System_PumpMessage())
            return false;
        if (!engine->Gfx_BeginScene(nullptr))
            return false;
        engine->Gfx_Clear(0xFF203040);
        for (const Sprite& s : sprites) {
            // Sprites of the same cell share one CSprite, so the tint has to be set again before
            // each draw.
            CSprite& sprite = *cells[size_t(s.cell)];
            sprite.SetVertexColor(s.colour);
            sprite.Draw(s.x, s.y);
        }
        engine->Gfx_CloseScene();
        glFinish();
        return true;
    });
    cells.clear();
    engine->Texture_Release(texture, 0);
    engine->System_DropReference();
    return status;
}
