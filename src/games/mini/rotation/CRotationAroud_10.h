// CRotationAroud_10 (game type 185): two wheels turned by clicks and a transfer button. Wheel B
// (id 2000) carries items ("mutex" 100, shown at the start), wheel A (id 1000) carries places
// ("mutex" 150, hidden at the start; a place matches the item whose id is its own less 10).
// A click on B turns it a quarter forward and A a quarter back; a click on A turns it a quarter
// back and B half a turn forward. A press on the button (id 200) while an item and its place
// both stand at the meeting point (half a turn from their zero, within a hundredth of pi) moves
// the item over: the item hides, the place shows, and the button stays pressed for its "speed"
// seconds. Won when exactly four places show their items.
// A rider's angle is its "first_angle" plus its wheel's; it keeps its "position". A wheel's
// "first_angle" is its start, its "need_delta_first_angle" the updates a half turn takes (the
// turn steps 1/60 s of game time each, so every frame rate turns alike; 0 turns at once, a
// negative count is logged and taken by its size). Without both wheels the game is logged,
// takes no input and is never won.
// Looks: 1 normal, 2 under the pointer, 3 the pressed button. Input opens 700 ms of play after
// each load. Saved: the ids of the places shown; a save ends a turn and a pause first; the
// wheels start again at their first angles. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TFixedStep.h"

class CRotationAroud_10 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kPause = 5;
    static constexpr int kWon = 10;

    static constexpr int kWheelA = 1000;
    static constexpr int kWheelB = 2000;
    static constexpr int kButton = 200;
    static constexpr int kItem = 100;
    static constexpr int kPlace = 150;
    static constexpr int kPlacesToWin = 4;

    CRotationAroud_10();

    bool LoadDescription(const char* path) override;
    // The wheels at their first angles, every place hidden and every item shown; idle. The
    // looks and the solved flag stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_State == kTurning || m_State == kPause; }

    // The angle, brought into [0, 2pi), lies within [0.99 pi, 1.01 pi].
    static bool IsAtMeetingPoint(float angle);
    // Items ride on wheel B, places on wheel A.
    void UpdateRiders();
    // Exactly four places shown: won (the state then says so).
    bool CheckWin();
    // The item of every shown place hidden.
    void HideTransferredItems();
    // One update of the turn: B forward, then A back, each by its step, until both arrive.
    void TurnOnce();

    int m_State = kIdle;
    int m_WheelA = -1;
    int m_WheelB = -1;
    bool m_Playable = false;
    bool m_ArrivedA = false;
    bool m_ArrivedB = false;
    float m_StepA = 0.0f;
    float m_StepB = 0.0f;
    float m_PauseTimer = 0.0f;
    TFixedStep m_TurnSteps;

    // "twowheels": kind=twowheels, state, open, ready, solved, playable, wheel A and B
    // ("a", "b": INDEX,CLICKX,CLICKY,MILLIRADIANS), the button ("button": CLICKX,CLICKY, -1,-1
    // for none), items "iK" and places "pK": ID,MILLIRADIANS,SHOWN.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Press(int index, TSpriteStates& pressed);
    void Transfer(TSpriteStates& button);
    void EndPause();
};
