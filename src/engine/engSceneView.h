// engSceneView: the mapping between scene coordinates (scenes larger than the screen, which
// scroll) and the design screen that the engine's scene drawing follows. The scene camera
// above the engine derives from it and the program installs that camera; until something is
// installed the engine draws through a view of its own (scale 1, no offset).
#pragma once

#include "engine/engVector.h"

struct engSceneView
{
    // Design screen -> scene: ((x + offset x) / scale, (y - offset y) / scale). Returns `out`.
    engVector& ScreenToScene(engVector& out, const engVector& in) const;
    // Scene -> design screen: (x * scale - offset x, y * scale + offset y). Returns `out`.
    engVector& SceneToScreen(engVector& out, const engVector& in) const;

    int viewWidth = 0; // design screen size, in pixels
    int viewHeight = 0;
    float scale = 1.0f;
    float offsetX = 0.0f; // moved by scene panning
    float offsetY = 0.0f;
};

// The installed view, or the engine's own one while none is; never null.
engSceneView& CurrentSceneView();
// The view stays the caller's and must outlive its use; null goes back to the engine's own.
void SetSceneView(engSceneView* view);
