// Helpers shared by the files of CMatch3 only: the engine's random numbers and key state.
#pragma once

#include "engine/EngineRef.h"

#include <algorithm>

namespace match3
{
inline int RandomInt(int low, int high)
{
    EngineRef engine;
    return engine && high > low ? std::clamp(engine->Random_NextInt(low, high), low, high) : low;
}

inline float RandomFloat(float low, float high)
{
    EngineRef engine;
    return engine ? engine->Random_NextFloat(low, high) : low;
}

inline bool KeyHeld(int key)
{
    EngineRef engine;
    return engine && engine->Input_IsKeyHeld(key);
}
} // namespace match3
