// TObjectMove: one object carried to a target position under a game (the game owns it once
// added with CBaseGame::AddMove), along a parabola (mode 0: pulled along the curve in x and y and
// straight toward the target in the same step), a straight line (mode 1) or a cubic Bezier curve
// (mode 2), at `speed` x 333 design pixels per second (the curve parameter at speed x 0.2 per
// second). A straight move scales from start_scale to end_scale with the distance covered.
// Finish jumps to the target. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <string>

class CSprite;

struct TObjectMove
{
    TObjectMove() = default;
    TObjectMove(const std::string& objectName, const engVector& from, const engVector& to, CSprite* picture);
    virtual ~TObjectMove() = default;

    // Advances by dt seconds; sets `done` on arrival.
    virtual void Step(float dt);
    // Draws the picture at the current position; nothing without one.
    virtual void Render();
    // Jumps to the target and sets `done`.
    virtual void Finish();
    void SetSpeed(float value) { speed = value; }
    void SetEndScale(float value) { endScale = value; }
    // A new target; the trajectory is computed again.
    void SetTarget(const engVector& position)
    {
        target = position;
        ComputeTrajectory();
    }
    // The parabola through start, (target.x + 0.01, target.y) and an apex half the screen above
    // the start (at least y 10), or the Bezier control points 100 beside the target, toward the
    // middle of the screen.
    void ComputeTrajectory(float screenWidth = 1024.0f, float screenHeight = 768.0f);

    std::string name;
    bool done = false;
    float speed = 2.0f;
    int mode = 1; // 0 parabola, 1 straight line, 2 Bezier curve
    engVector start;
    engVector target;
    engVector current;
    CSprite* sprite = nullptr; // not owned
    int kind = 0;
    float scale = 1.0f;
    float startScale = 1.0f;
    float endScale = 1.0f;
    // The parabola y = a x^2 + b x + c.
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float t = 0.0f; // Bezier parameter 0..1
    engVector control1;
    engVector control2;
};

// (1-t)^3 P0 + 3t(1-t)^2 P1 + 3t^2(1-t) P2 + t^3 P3.
engVector CubicBezierPoint(float t, const engVector& p0, const engVector& p1, const engVector& p2, const engVector& p3);
// |a - b| < 0.000001.
bool IsNearlyEqual(float a, float b);
