// The registry field of a game under test: the whole 1024 x 768 design screen.
#pragma once

#include "data/TRECT.h"
#include "scenes/CWorldObjectRegistry.h"

inline TObjectField* AddScreenField(IRunningGame* game)
{
    TRECT rect;
    rect.right = 1024;
    rect.bottom = 768;
    return g_WorldObjectRegistry.AddField(rect, game);
}
