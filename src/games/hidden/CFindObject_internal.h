// What the hidden-object game's own files (CFindObject*.cpp) share.
#pragma once

#include "engine/CSprite.h"
#include "engine/engVector.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "shell/CSoundManager.h"

#include <string>
#include <vector>

class CBaseGame;
class CWorldObject;

// The drop tests of dragged objects and inventory items: the mask tolerance in pixels and
// the alpha above which a pixel counts.
constexpr float kMaskTolerance = 20.0f;
constexpr float kAlphaThreshold = 0.2f;

// The sequence of automatic targets (AutoPlayGame, WaitTime, WaitTimeWithHint).
constexpr int kTargetKindAutoPlayGame = 7;
constexpr int kTargetKindWaitTime = 13;
constexpr int kTargetKindWaitTimeWithHint = 14;

// The control of that name on the play screen; null when none.
inline CBaseGui* FindGameControl(const char* name)
{
    return g_GuiManager.FindControl(GUI_SCREEN_PLAY, name);
}

// The objects of the game's fields whose description type is `type`.
std::vector<CWorldObject*> ObjectsOfType(CBaseGame* game, const std::string& type);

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
