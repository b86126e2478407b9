// What the hidden-object game's own files (CFindObject*.cpp) share.
#pragma once

#include "engine/CSprite.h"
#include "engine/engVector.h"
#include "shell/CSoundManager.h"

#include <string>

// The drop tests of dragged objects and inventory items: the mask tolerance in pixels and
// the alpha above which a pixel counts.
constexpr float kMaskTolerance = 20.0f;
constexpr float kAlphaThreshold = 0.2f;

// The sprite's top-left corner when its hot spot stands at the point.
inline engVector TopLeft(const CSprite* sprite, const engVector& at)
{
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    return engVector(at.x - ax, at.y - ay);
}

// Plays the named sound once unless it is playing already; nothing for an empty name.
inline void PlayUnlessPlaying(const std::string& key)
{
    if (!key.empty() && !g_SoundManager.IsPlaying(key))
        g_SoundManager.Play(key, false);
}

// The current profile's stage of the game in the current sub-location; -1 when none is
// recorded or there is no profile.
int RecordedGameStage(int game);
