// CEqualDiameters (game type 99): a board of walls and holes that turn buttons turn about a
// pivot, and balls that enter one at a time, in element order, and fall straight down the
// screen. A ball that meets a wall rests until the board is turned; one that meets a hole of its
// own size class ("paint") is taken and lights its indicator, and the next ball falls; a hole of
// another size, or a fall below the lower limit, fails the attempt: the failure dialog opens and
// the board starts again when it closes (at once without one). Solved when every ball is taken.
// Roles by "mutex": 100 balls ("paint" the size class, "sequence" the "mutex" of its indicator,
// 0 for none; "min_length" the probe below the ball's middle; "user_sound1" taken, "user_sound2"
// a wrong hole, "user_sound3" a wall), 200 walls, 300 holes ("paint"), 1000 turn buttons
// ("angles" degrees a press, may be negative; "user_sound1" press, "user_sound2" turn done).
// Every numbered element but the buttons turns with the board; scenery (mutex 0) neither turns
// nor is picked. The description's "border_local_position" is the pivot, "coeff_swap" the turn
// speed (radians a second; 0: 1), "step" the fall a step (pixels; 0: 1), "divide_max_lim" the
// lowest probe y, "steam_def_anim" the failure dialog (a control of the play screen).
// The fall goes in fixed steps of 1/60 s, the turn by the frame's time. Input opens more than
// 500 ms of play after the load; a button takes the release. Saved: nothing (an empty integer
// list). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"

#include <deque>
#include <string>
#include <vector>

class CEqualDiameters : public CTemplateMiniGame
{
public:
    static constexpr int kPlay = 0;
    static constexpr int kTurning = 2;
    static constexpr int kFailed = 9;
    static constexpr int kSolvedNext = 10;
    static constexpr int kBallMutex = 100;
    static constexpr int kWallMutex = 200;
    static constexpr int kHoleMutex = 300;
    static constexpr int kButtonMutex = 1000;
    static constexpr int kLookNormal = 1;
    static constexpr int kLookPressed = 3;

    CEqualDiameters();

    // The start layout, every element at look 1; every ball queued; play. The board angle
    // stays.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    // A ball's slot shows the current ball.
    bool LookOf(int index, TElementLook& look);
    void DrawElement(int index) override;

    // What a step of a fall meets.
    enum class EMeet
    {
        Nothing,
        Wall,
        RightHole,
        WrongHole,
    };
    // The ball's probe point: the middle of its display sprite turned with the ball about its
    // corner, "min_length" lower. False without a display sprite.
    static bool ProbeOf(const TSpriteStates& ball, engVector* probe);
    // The rectangle a wall or hole is met in (its display sprite turned about its corner). False
    // without a display sprite.
    static bool MeetRect(const TSpriteStates& element, engRect* rect);
    // The ball at `ball` one step lower; what its probe (written to `probe`) meets first, the
    // met element's index in `met`.
    static EMeet FallStep(std::vector<TSpriteStates>& elements, int ball, float step, engVector* probe, int* met);
    // Every element but scenery and the buttons turned by `delta` about the pivot.
    static void TurnBoard(std::vector<TSpriteStates>& elements, const engVector& pivot, float delta);
    // What the current ball's fall would end on once the board is turned by `delta`: "taken",
    // "wall", "wrong", "lost", "none" (no ball falls), "endless".
    std::string Foresee(float delta);

    int m_Phase = kPlay;
    int m_TurningButton = -1;
    int m_Current = -1;
    std::deque<int> m_Queue;
    float m_BoardAngle = 0.0f;
    float m_TurnSpeed = 1.0f;
    float m_FallStep = 1.0f;
    bool m_BallMoving = true;
    // The turn target of each element (radians), read for the buttons.
    std::vector<float> m_Targets;
    TScreenDialog m_FailDialog;

public:
    // "diameters": count, kind=diameters, phase, open, solved, moving (the current ball falls),
    // left (balls not taken), and eK per turn button: INDEX,X,Y,LOOK,OUTCOME (a design point
    // where a click reaches it, and what the current ball's fall would end on after its turn,
    // as Foresee says).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // Every ball queued in element order; the first falls.
    void QueueBalls();
    void Fall();
    void Fail();
};
