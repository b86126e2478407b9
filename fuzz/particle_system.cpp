// Fuzz target: a particle-system description file read through the engine's load hook, then
// fired, advanced, moved and drawn.
#include "engine/CSpriteParticleSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Load receives only a name and a size pointer, so the input reaches it through these globals;
// whatever name is asked for gets the same bytes.
const uint8_t* g_data = nullptr;
size_t g_size = 0;

void* Load(const char*, uint32_t* size)
{
    // The extra byte holds a terminating zero that the reported size leaves out.
    char* buffer = new char[g_size + 1];
    if (g_size)
        std::memcpy(buffer, g_data, g_size);
    buffer[g_size] = 0;
    if (size)
        *size = static_cast<uint32_t>(g_size);
    return buffer;
}

void Free(void* buffer)
{
    delete[] static_cast<char*>(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built on the first input only; the hooks stay installed, so later runs just swap the
    // globals.
    static Engine* engine = [] {
        Engine* e = AcquireEngine(ENGINE_VERSION);
        e->System_SetLoadHook(ENGINE_LOAD_HOOK, &Load);
        e->System_SetFreeHook(ENGINE_FREE_HOOK, &Free);
        return e;
    }();
    g_data = data;
    g_size = size;
    // Reseeding on each run keeps one input's random draws repeatable.
    engine->Random_SetSeed(1);
    CSprite sprite(nullptr, 0, 0, 8, 8);
    CSpriteParticleSystem ps("fuzz/system.psi", &sprite);
    ps.trackBoundingBox = true;
    ps.FireAt(100, 100);
    for (int i = 0; i < 8; ++i) {
        // Seven steps of 0.05 and one jump of 5.0 advance 5.35 in total.
        ps.Advance(i == 3 ? 5.0f : 0.05f);
        ps.SetPosition(100.0f + static_cast<float>(i) * 30.0f, 100.0f, (i & 1) != 0);
        ps.Draw(i == 5 ? 128 : -1);
    }
    engRect box;
    ps.GetBoundingBox(box);
    CSpriteParticleSystem copy(ps);
    copy.Stop(true);
    return 0;
}
