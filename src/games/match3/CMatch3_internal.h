// Helpers shared by the files of CMatch3 only: the engine's random numbers and key state, and
// the board's lists of running animations.
#pragma once

#include "media/CAnimationManager.h"

#include "engine/EngineRef.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// Advances the animations of a list of (place, animation) pairs and drops those that finished.
template <typename Place>
void AdvanceAnimations(std::vector<std::pair<Place, int>>& animations, float dt)
{
    for (auto it = animations.begin(); it != animations.end();) {
        g_AnimationManager.Update(it->second, dt);
        if (g_AnimationManager.IsFinished(it->second)) {
            g_AnimationManager.Destroy(&it->second, false);
            it = animations.erase(it);
        } else {
            ++it;
        }
    }
}
} // namespace match3
