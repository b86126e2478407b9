// The cursor wake: the mouse path of the last moves, kept as a short list of segments,
// and the emitters near it that the wake pushes along. Its state is one global record
// built with the global objects; the wake forgets the path when the window regains focus.
#pragma once

#include "engine/engVector.h"

#include <list>
#include <vector>

struct TCursorWakeState
{
    std::vector<int> emitters;   // particle handles pushed by the wake
    std::list<engVector> path;   // recorded mouse points, oldest first
    float lastX = 9999.0f;
    float lastY = 9999.0f;
};

class CCursorWake
{
public:
    // Subscribes to the focus-gained game event (not scene-scoped).
    static void Start();
    static void Render();
};

// Records the mouse path (moves over 30 pixels, at most 20 segments) and pushes the
// particles of the wake's emitters that lie near it.
void UpdateCursorWake(float dt);

extern TCursorWakeState g_CursorWakeState;
