// Helpers shared by the files of CGameMatch3FromHidden only: animation instances and random numbers.
#pragma once

#include "engine/EngineRef.h"
#include "media/CAnimationManager.h"

#include <algorithm>

namespace match3_helper
{
inline void DestroyAnim(int* id)
{
    if (*id != -1)
        g_AnimationManager.Destroy(id, false);
    *id = -1;
}

inline void RestartAndPlay(int id)
{
    if (id == -1)
        return;
    g_AnimationManager.Restart(id);
    g_AnimationManager.Play(id, false, true, false);
}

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
} // namespace match3_helper
