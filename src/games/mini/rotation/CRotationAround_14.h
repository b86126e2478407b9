// CRotationAround_14 (game type 222): two wheels clicked in quarter and half turns, each
// carrying pieces; a pair that meets at the description's meeting angle is done. Wheel A (id
// 1000) carries the pieces of "mutex" 150, wheel B (id 2000) those of "mutex" 100; both wheels
// take the click only with "mutex" 1000. A click on A turns it a quarter forward and B a quarter
// back; a click on B turns it a quarter back and A half a turn forward. After every turn the
// last piece of each wheel standing at "arroy_rotation" degrees (within 2 degrees) is looked at:
// partners (the piece of A's id is its partner's plus 10) are done, and the element of id
// partner + 20 ("mutex" 300) slides to its "need_position" at its "speed"; two strangers are
// marked wrong until the next click. Won when exactly four pairs are done.
// A rider's angle is its "first_angle" plus its wheel's; it keeps its "position". A wheel's
// "first_angle" is its start, its "need_delta_first_angle" the updates a half turn takes (the
// turn steps 1/60 s of game time each, so every frame rate turns alike; 0 turns at once, a
// negative count is logged and taken by its size). Without both wheels the game is logged,
// takes no input and is never won.
// Looks: wheels 1 normal, 2 under the pointer; a piece's look is 1 + ("brush" - 1) x
// "sequence", "brush" its pair state (1 normal, 2 a wrong pair, 3 done). Input opens 700 ms of
// play after each load. Saved: the ids of the shown pieces of wheel B, never read back (a
// restored game starts afresh). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TFixedStep.h"

#include <vector>

class CRotationAround_14 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kSliding = 5;
    static constexpr int kWon = 10;

    static constexpr int kWheelA = 1000;
    static constexpr int kWheelB = 2000;
    static constexpr int kWheelRole = 1000;
    static constexpr int kPieceB = 100;
    static constexpr int kPieceA = 150;
    static constexpr int kSlider = 300;
    static constexpr int kPairsToWin = 4;

    static constexpr int kPairNormal = 1;
    static constexpr int kPairWrong = 2;
    static constexpr int kPairDone = 3;

    // The meeting test's tolerance: 2 degrees.
    static constexpr float kMeetTolerance = 0.03490658f;

    CRotationAround_14();

    bool LoadDescription(const char* path) override;
    // The wheels at their first angles, every piece normal, the sliders at their start places;
    // the meeting looked at; idle.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool HoversByRole(const TSpriteStates& element) override { return element.mutex == kWheelRole; }

    // The angle stands at the meeting angle (within 2 degrees, either side of the wrap).
    bool IsAtMeeting(float angle) const;
    // Look k of a piece within its pair state's block; other elements look k.
    void SetPieceState(TSpriteStates& element, int k);
    // Pieces of B ride on wheel B, pieces of A on wheel A.
    void UpdateRiders();
    // The last piece of each wheel at the meeting angle: partners done (their slider sent), else
    // strangers marked wrong.
    void CheckMeeting();
    // Exactly four pieces of B done: won (the state then says so).
    bool CheckWin();
    // One update of the turn: A forward, then B back, each by its step, until both arrive.
    void TurnOnce();

    int m_State = kIdle;
    int m_WheelA = -1;
    int m_WheelB = -1;
    bool m_Playable = false;
    bool m_ArrivedA = false;
    bool m_ArrivedB = false;
    float m_StepA = 0.0f;
    float m_StepB = 0.0f;
    float m_MeetAngle = 0.0f;
    // The sliders under way, by element index.
    std::vector<bool> m_Sliding;
    TFixedStep m_TurnSteps;

    // "pairwheels": kind=pairwheels, state, open, ready, solved, playable, meet (milliradians),
    // wheel A and B ("a", "b": INDEX,X,Y,MILLIRADIANS), pieces of B "pbK" and of A "paK":
    // ID,MILLIRADIANS,PAIR, and the sliders "sK": ID,X,Y,SLIDING.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void ResetBoard();
    void Press(int index, TSpriteStates& pressed);
    void Slide(float dt);
};
