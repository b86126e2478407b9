// The engine as the benchmarks that draw through it start it: a window of the benchmark's
// size, no sound, no splash, linear filtering, frames unlimited.
#pragma once

#include "SpriteBench.h"

#include "engine/Engine.h"

#include <cstdio>

namespace spritebench {

// The started engine; null, with the reason on stderr, when it does not start.
inline Engine* StartBenchEngine(const char* title)
{
    Engine* engine = AcquireEngine(ENGINE_VERSION);
    engine->System_SetFlag(ENGINE_WINDOWED, true);
    engine->System_SetFlag(ENGINE_USE_SOUND, false);
    engine->System_SetFlag(ENGINE_SHOW_SPLASH, false);
    engine->System_SetFlag(ENGINE_TEXTURE_FILTER, true);
    engine->System_SetNumber(ENGINE_SCREEN_WIDTH, kWidth);
    engine->System_SetNumber(ENGINE_SCREEN_HEIGHT, kHeight);
    engine->System_SetNumber(ENGINE_FRAME_RATE, ENGINE_FPS_UNLIMITED);
    engine->System_SetText(ENGINE_TITLE, title);
    if (!engine->System_Initiate()) {
        std::fprintf(stderr, "engine: %s\n", engine->System_GetErrorText().c_str());
        return nullptr;
    }
    return engine;
}

} // namespace spritebench
