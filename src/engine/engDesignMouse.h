// The mouse in design-screen coordinates for the layers above the engine. The program installs
// the mapping of its screen layout (window pixels to design units, and back for a move) at
// start-up; until then the engine's mouse is taken and moved as is, and (0, 0) while no engine
// exists.
#pragma once

#include "engine/engVector.h"

using DesignMouseSource = void (*)(float* x, float* y);

// Null goes back to the engine's mouse as is. The mover puts the system pointer at a design
// point (its arguments are design units on the way in).
void SetDesignMouseSource(DesignMouseSource source, DesignMouseSource mover = nullptr);
// Nothing for a null x or y.
void GetDesignMouse(float* x, float* y);
engVector GetDesignMousePos();
// The system pointer to the design point, the inverse of GetDesignMouse.
void MoveDesignMouse(float x, float y);
// The left button is down now (the engine's Input_IsKeyHeld), and it went down in this frame
// (Input_WasKeyPressed); false while no engine exists. They take no reference on the engine:
// the mini-games' frames ask them every frame.
bool IsLeftMouseButtonHeld();
bool WasLeftMouseButtonPressed();
