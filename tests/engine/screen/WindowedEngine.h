// The settings every engine window test starts from: a window of the given size and title,
// no splash, no sound, and frames that keep running while the window is inactive.
#pragma once

#include "engine/Engine.h"

inline void SetUpWindowedEngine(Engine* engine, const char* title, int width, int height)
{
    engine->System_SetFlag(ENGINE_WINDOWED, true);
    engine->System_SetFlag(ENGINE_SHOW_SPLASH, false);
    engine->System_SetFlag(ENGINE_USE_SOUND, false);
    engine->System_SetFlag(ENGINE_RUN_INACTIVE, true);
    engine->System_SetNumber(ENGINE_SCREEN_WIDTH, width);
    engine->System_SetNumber(ENGINE_SCREEN_HEIGHT, height);
    engine->System_SetText(ENGINE_TITLE, title);
}
