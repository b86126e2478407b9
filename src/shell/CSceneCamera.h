// The scene camera: the one global mapping between scene coordinates (scenes larger than the
// screen, which scroll) and the design screen, with the size of the scene. The program installs
// it as the engine's scene view (SetSceneView), so all drawing in scene coordinates follows it.
#pragma once

#include "engine/engSceneView.h"

class CSceneCamera : public engSceneView
{
public:
    // Called with the screen size when a scrolling scene is created.
    void Init(int viewWidth, int viewHeight);

    // Corners the scene background uses to find the visible part of the scene.
    engVector& GetSceneCorner1(engVector& out) const;
    engVector& GetSceneCorner2(engVector& out) const;
    engVector& GetViewOrigin(engVector& out) const;
    engVector& GetViewSize(engVector& out) const;

    // Per-frame step of the frame callback; nothing to do.
    void Update() {}

    // The pan limits of the scene being played (design pixels; 0 = no limits known) and the
    // offset back at the scene's top-left corner. Called when a game's background is set.
    void SetSceneSize(float width, float height);
    // Puts the offset into [0, scene width - W] x [-(scene height - H), 0] for the design
    // size W x H; a scene narrower (or lower) than the screen pins the offset at that
    // negative difference. Nothing while the scene size is unknown (0).
    void ClampOffset(float designWidth, float designHeight);

    float sceneWidth = 0.0f;
    float sceneHeight = 0.0f;
    float factor1 = 1.0f;
    float factor2 = 0.0f;
};

extern CSceneCamera g_SceneCamera;
