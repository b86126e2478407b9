// CRotateObject (game type 137): pieces turned by clicks, one step a click, with linked turns. A
// click on a piece turns it by the description's "step" (degrees), and each element its "Points"
// name turns with it (x the "mutex" of the linked element, y its own turn in degrees, the sign
// its direction). Solved in the frame after the turn that brings every piece with good angles
// ("vector_int", degrees) within 0.2 radians of one of them.
// Pieces: the elements of "mutex" not 0 (clicked, lit, tested; also the key by which links name
// them); an element of "mutex" 0 is scenery, turned when linked, never clicked or tested.
// "first_angle" is the start angle, "speed" the turning speed (radians per second),
// "press_sound" plays at the click and "user_sound_rotate" while the clicked piece turns.
// Looks: 1 normal, 2 under the pointer, 3 turning, 4 at a good angle. Input opens more than
// 500 ms of play after the load; a piece takes the press of the button, only between turns.
// Saved: each element's angle (radians), in element order; a save finishes the turn under way.
// A restore checks the angles again: the looks show the pieces at good angles, and a board
// restored with every piece home is won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CRotateObject : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 5;
    static constexpr int kWon = 10;

    static constexpr int kNormal = 1;
    static constexpr int kTurningLook = 3;
    static constexpr int kAtGoodAngle = 4;

    CRotateObject();

    bool LoadDescription(const char* path) override;
    // The start layout, the pieces at their first angles and normal; idle. The solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // Reads the angles, then checks them whatever the text held (the looks; won when all home).
    bool Deserialize(const char* text) override;
    bool IsMidMove() override { return m_State == kTurning; }
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& element) override { return element.mutex != 0; }

    // Every piece with good angles gets look 4 at one of them, else 1 (a piece without good
    // angles 1 too); true when none misses.
    bool CheckAngles();
    // The piece's angle lies within the tolerance of one of its good angles.
    static bool IsAtGoodAngle(const TSpriteStates& piece);
    // The angle brought into [-0.1, 2pi - 0.1), as a turn leaves it.
    static float WrapTurned(float angle);

    int m_State = kIdle;
    float m_StepAngle = 0.0f;
    // The clicked piece and the elements its links name, by index, while a turn runs.
    int m_Turning = -1;
    std::vector<int> m_Linked;

    // "rotate": kind=rotate, state, open, ready, solved, step (degrees), eK per element:
    // INDEX,MUTEX,CLICKX,CLICKY,MILLIRADIANS,LOOK,GOOD (GOOD the good angles "a+b" in degrees, -
    // for none), and links: "links=MUTEX:TOMUTEX/DEGREES..." per piece.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void StartTurn(int index);
    void EndTurn();
};
