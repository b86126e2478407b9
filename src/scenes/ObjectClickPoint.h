// Where a click on the screen reaches a world object: the point of its box, nearest the box's
// middle, that its hit test takes and that the scene view shows inside the design screen.
// The test hook answers with it and the game solvers of the tests click there.
#pragma once

#include "engine/engVector.h"

class CWorldObject;

// The object's box in scene coordinates: its sprite's region from the anchor, or a 64-pixel
// square about its position.
void GetObjectSceneBox(CWorldObject* object, engVector* origin, engVector* size);

// True with *screen (design pixels) set when some point of the box is shown, at least margin
// pixels inside the screen's edges, and hit; false with *screen the middle's screen point
// otherwise.
bool FindObjectClickPoint(CWorldObject* object, float screenWidth, float screenHeight, engVector* screen,
                          float margin = 0.0f);
