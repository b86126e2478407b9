// CFlySprite (game type 239): a flyer rises by its "min_height", then flies on by itself; the
// player drags a slider sideways and its offset from its start turns the flyer's course a little
// every update. The flyer bounces off the opaque pixels of the wall sprite covering the field
// (a floor it comes down onto too) and wins on touching the goal.
// Roles by "mutex": 100 the flyer ("speed" pixels a second), 200 the slider (its "min_height" and
// "max_height" the field x range it may take), 300 the goal, 400 the walls (their mask sprite,
// else their first look, placed at the field's corner). The mask tests place each sprite's top
// left at its element's position, so the flyer, goal and walls draw where they collide with the
// hot spot at their top left. The description's "arroy_rotation" divides the steering.
// Held, 700 ms of play after the load; the rise and the flight go in fixed steps of 1/60 s (the
// course turns once a step). Looks by state index: 1 idle, 2 under the pointer. Saves an empty
// integer list and restores nothing. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CSprite;

class CFlySprite : public CTemplateMiniGame
{
public:
    static constexpr int kStart = 0;
    static constexpr int kRising = 3;
    static constexpr int kFlying = 5;
    static constexpr int kWon = 10;
    static constexpr int kFlyerMutex = 100;
    static constexpr int kSliderMutex = 200;
    static constexpr int kGoalMutex = 300;
    static constexpr int kWallsMutex = 400;
    // A turn smaller than this (wrapped into [0, 2pi)) leaves the course as it is.
    static constexpr float kTurnLimit = 0.001f;

    CFlySprite();

    // The template's load; the flyer, walls and goal found, the steering divisor checked.
    bool LoadDescription(const char* path) override;
    // Every element back to its start, the slider's offset to 0; the flyer rises again.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;

    // The course turned by `angle` (wrapped into [0, 2pi)) and made unit; unchanged below
    // `limit`. A zero course stays zero.
    static engVector TurnVector(const engVector& v, float angle, float limit);
    // The flyer's sprite placed at `at` (field) overlaps the walls.
    bool HitsWall(const engVector& at);
    bool TouchesGoal();

    int m_State = kStart;
    int m_Flyer = -1;
    int m_Goal = -1;
    CSprite* m_WallSprite = nullptr;
    engVector m_Course;
    engVector m_RisePoint;
    float m_SteerOffset = 0.0f;
    float m_Steering = 1.0f;
    float m_Speed = 1.0f;

    // "fly": kind=fly, open, state, flyer=X,Y and goal=X,Y (the middles of their sprites,
    // design), course=X,Y, slider=X,Y (a design point on it, -1,-1 for none), start=X (the
    // slider's start, design), range=LOW,HIGH (design), steer (the divisor), offset.
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The course after the flyer met the walls: reflected on the floor's normal up to a quarter
    // turn, else on the side wall's; a descending course the side wall's reflection would still
    // run into the walls is reflected on the floor's.
    engVector Bounce(const TSpriteStates& flyer);
    void Advance();
    void Drag(const TMiniInput& input);
};
