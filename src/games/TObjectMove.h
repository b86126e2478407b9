// TObjectMove: one object carried to a target position under a game (the game owns it once
// added with CBaseGame::AddMove). Today every trajectory is a straight line at `speed` × 333
// design pixels per second; Finish jumps to the target. Game thread only.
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
    void SetTarget(const engVector& position) { target = position; }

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
};
