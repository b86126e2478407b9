// Scene panning: moves the scene camera's offset while the player holds the mouse at a screen
// edge, holds the left button over an edge mask picture or drags with the right button, or
// while the current game asks for a snap step; then clamps the offset to the scene. It pans
// while the current game uses the board layout, and also while a game runs on a scene (the
// camera's scene size) larger than the design screen; never without a game. It does not set
// the scene size (the game flow does).
#pragma once

#include "engine/engVector.h"

class CSprite;

class CSceneScroller
{
public:
    // Once per frame from the frame callback (and from the controller's update).
    void Update();
    // This frame's step (design pixels) for the design mouse point; sets m_Moved and m_Snapping.
    // The right-button drag also moves the camera's offset by the step at once.
    engVector ComputeStep(float x, float y);

    // Whether the view can move further that way (the match-3 boards show arrows from these).
    bool CanScrollLeft() const;
    bool CanScrollUp() const;
    bool CanScrollRight() const;
    bool CanScrollDown() const;

    // The four edge mask sprites (left, top, right, bottom; not owned, null = never hit).
    void SetEdgeMasks(CSprite* left, CSprite* top, CSprite* right, CSprite* bottom);

    float m_EdgeWidth = 25.0f;
    // Step of one direction, in pixels per 1/60 s of frame time for the plain edge scroll and
    // per frame for the masks and the drag.
    float m_Speed = 10.0f;
    bool m_Moved = false;
    bool m_Snapping = false;
    engVector m_LastMouse;
    float m_DragSpeed = 1000.0f;
    bool m_WasMoving = false;

private:
    // Set when this frame's step came from the plain edge scroll, which the offset takes at once.
    bool m_EdgeStep = false;
    CSprite* m_Masks[4] = {};
};

extern CSceneScroller g_SceneScroller;
// The speed with which the offset follows its target, in hundredths of MovePointToward's unit.
extern float g_ScrollSpeed;
// Cleared while the controller zooms into a sub-game; the panning does nothing while clear.
extern bool g_SceneInputEnabled;
