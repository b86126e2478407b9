// The scene camera: the one global mapping between scene coordinates (scenes larger than the
// screen, which scroll) and the design screen. All drawing in scene coordinates goes through it.
#pragma once

#include "engine/engVector.h"

class CSceneCamera
{
public:
    // Called with the screen size when a scrolling scene is created.
    void Init(int viewWidth, int viewHeight);

    // Design screen -> scene: ((x + offset x) / scale, (y - offset y) / scale). Returns `out`.
    engVector& ScreenToScene(engVector& out, const engVector& in) const;
    // Scene -> design screen: (x * scale - offset x, y * scale + offset y). Returns `out`.
    engVector& SceneToScreen(engVector& out, const engVector& in) const;

    // Corners the scene background uses to find the visible part of the scene.
    engVector& GetSceneCorner1(engVector& out) const;
    engVector& GetSceneCorner2(engVector& out) const;
    engVector& GetViewOrigin(engVector& out) const;
    engVector& GetViewSize(engVector& out) const;

    // Per-frame step of the frame callback; nothing to do.
    void Update() {}

    int viewWidth = 0;
    int viewHeight = 0;
    float sceneWidth = 0.0f;
    float sceneHeight = 0.0f;
    float factor1 = 1.0f;
    float factor2 = 0.0f;
    float scale = 1.0f;
    float offsetX = 0.0f; // moved by scene panning
    float offsetY = 0.0f;
};

extern CSceneCamera g_SceneCamera;
