// CRotationAround_11 (game type 206): a dial maze in three stages. The dial (id 1) carries a peg
// on one of six rings (its "brush", 1 the outer); grabbed and held, the dial follows the
// pointer's angle about its centre, and the pointer 40 pixels nearer the centre than where the
// ring last changed moves the peg a ring in, 40 farther a ring out. The peg sits at the dial's
// half height (its fifth look) less "vector_int"[ring - 1] below the centre, turning with the
// dial. The stage's blocker (id 101, 102, 103; shown one at a time, "mutex" 100 elements hidden
// at each stage change) undoes a turn or a ring change that would put the peg on it. The
// obstacles ("mutex" 200) keep turning by dt x "speed" x pi/360 x 10 x "vector_int"[stage - 1]
// ("accept_good_state" the way); the one of id 209 + ring catches the peg: the dial springs back
// to ring 1 at angle 0 and the description's "fire_anim" plays at "fire_position". The peg past
// the sixth ring ends the stage ("steam_right_anim" at "steam_position", the stage indicator,
// id 2, showing the stage); after the third the game is won. The drag ends when the button is
// up or the pointer is more than 100 pixels from the peg.
// Dial looks: state k (1 normal, 2 under the pointer, 3 grabbed) on ring b is look
// k + (b - 1) x "sequence". The dial's "move_sound" loops while the game plays (silent during
// the stage movie, for good at the win); "user_sound1" at each ring change, "user_sound2" at a
// catch, "user_sound3" when the spring-back movie ends. Input opens 700 ms after each load.
// Saved: the stage; a restore starts the dial on ring 1. Without the dial or a blocker the game
// is logged, takes no input and is never won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"

class CRotationAround_11 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 2;
    static constexpr int kSpringBack = 5;
    static constexpr int kWon = 10;
    static constexpr int kStageMovie = 11;

    static constexpr int kDial = 1;
    static constexpr int kIndicator = 2;
    static constexpr int kFirstBlocker = 101;
    static constexpr int kHiddenAtStage = 100;
    static constexpr int kObstacle = 200;
    static constexpr int kRings = 6;
    static constexpr int kStages = 3;
    static constexpr float kRingStep = 40.0f;
    static constexpr float kDragReach = 100.0f;
    // pi/360, as the obstacles' turn is given.
    static constexpr float kHalfDegree = 0.008726646f;
    // The dial's states, the look that gives its height and the report's marks (each 5 degrees).
    static constexpr int kNormal = 1;
    static constexpr int kOver = 2;
    static constexpr int kGrabbed = 3;
    static constexpr size_t kHeightLook = 4;
    static constexpr int kFreeMarks = 72;

    CRotationAround_11();

    bool LoadDescription(const char* path) override;
    // The start layout back, the dial on ring 1 at angle 0, stage 1 and its blocker; the movies
    // stopped.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // The win reached and not yet told: a save then tells it.
    bool IsMidMove() override { return m_State == kWon && !m_Solved; }

    // The dial's look of state k on its ring; its state number k.
    void SetDialState(int k);
    // Ring 1, state 1, angle 0, idle.
    void ResetDial();
    // Every "mutex" 100 element hidden; stages 1-3 show their blocker and set the indicator;
    // another stage shows the current blocker again.
    void ShowStageStop();
    // The peg in design units; the field origin when the dial's "vector_int" has no entry for
    // its ring.
    engVector PegPoint() const;
    // The point lies on an opaque pixel of the element, its turn undone about its place.
    bool IsPointOnElement(const engVector& point, int index);
    // The dial's angle follows the pointer's about its centre.
    void TurnDial(const engVector& mouse);
    // The peg lies on the stage's blocker.
    bool PegOnBlocker();
    engVector DialCentre() const;

    int m_State = kIdle;
    int m_Stage = 1;
    int m_Dial = -1;
    int m_Blocker = -1;
    // The element under the pointer at the last open frame (the game hovers the dial itself).
    int m_Pointed = -1;
    bool m_Playable = false;
    engVector m_LastDrag;
    engVector m_Anchor;
    TClipHolder m_StageMovie;
    TClipHolder m_SpringMovie;

    // "dialmaze": kind=dialmaze, state, open, ready, solved, playable, stage, ring, the dial
    // ("dial": CENTREX,CENTREY,MILLIRADIANS), the peg ("peg": X,Y), the rings' free places
    // ("freeK" for ring K + 1, "rings"=6: 72 marks, one each 5 degrees of the dial's angle from 0,
    // 1 where the peg on that ring is off the blocker) and the obstacles ("oK" for ring K + 1:
    // MILLIRADIANS of the one catching there, "-" for none).
    void DeclareReport(TReportSheet& sheet) override;

protected:
    void DrawExtras() override;

private:
    void StepObstacles(float dt);
    void StepDrag(const TMiniInput& input);
    // The peg moved a ring in; true when the stage ended.
    bool RingIn();
    void RingOut();
    void Hover(int under);
};
