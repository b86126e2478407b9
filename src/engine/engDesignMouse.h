// The mouse in design-screen coordinates for the layers above the engine. The program installs
// the mapping of its screen layout (window pixels to design units) at start-up; until then the
// engine's mouse is taken as is, and (0, 0) while no engine exists.
#pragma once

#include "engine/engVector.h"

using DesignMouseSource = void (*)(float* x, float* y);

// Null goes back to the engine's mouse as is.
void SetDesignMouseSource(DesignMouseSource source);
// Nothing for a null x or y.
void GetDesignMouse(float* x, float* y);
engVector GetDesignMousePos();
