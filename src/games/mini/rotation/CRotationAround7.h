// CRotationAround7 (game type 173): a puzzle in stages; only the elements of the current stage
// (their "sequence") are drawn and take input. Stage 1: a click (the release) on a disc
// ("mutex" 100) turns it by its "angles" (degrees) at its "speed" (radians a second), carrying
// every piece ("mutex" 200) of the stage strictly within its "min_length"; once every piece
// with a goal ("need_position" 2 or more from (0, 0)) stands within 2 of it, stage 2 begins.
// Stage 2: a press on a row button ("mutex" 300) or a column button (400) moves every piece of
// the stage that lies exactly in the row (or column) of its goal by the button's "min_length"
// toward it, onto the goal once within the piece's own "min_length"; the button stays pressed
// until the release, and the game is won when every piece is home ("sound_win").
// Every element starts at its "first_angle"; "press_sound", and a disc's "user_sound_rotate"
// while it turns. A disc speed of 0 turns at once; a negative one is logged and taken by its
// size. Looks: 1 normal, 2 under the pointer, 3 a turning disc or a pressed button. Input opens
// once more than 700 ms have passed after the first load. Saved: two points per element, its
// position and (orbit angle, angle), then the stage; a save ends a turn first. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <map>
#include <vector>

class CRotationAround7 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kHeld = 9;
    static constexpr int kWon = 10;

    static constexpr int kDisc = 100;
    static constexpr int kPiece = 200;
    static constexpr int kRowButton = 300;
    static constexpr int kColumnButton = 400;

    static constexpr int kNormal = 1;
    static constexpr int kPressed = 3;

    CRotationAround7();

    bool LoadDescription(const char* path) override;
    // Every element normal at its start place and first angle, the first stage, idle. The
    // solved flag goes down with the start layout.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kTurning; }
    bool IsPickable(const TSpriteStates& e) override;
    // The current stage's elements only.
    bool DrawOrder(std::vector<int>& order) override;

    // Every piece of the current stage with a goal stands within 2 of it (true for none).
    bool IsStageDone() const;
    // The current stage's elements, in list order; none for a stage without any.
    const std::vector<int>& StageList() const;

    int m_Stage = 1;
    int m_Phase = kIdle;
    int m_Active = -1;
    // The turning disc's target angle.
    float m_Target = 0.0f;
    std::vector<int> m_Carried;
    std::map<int, std::vector<int>> m_Stages;

    // "stagediscs": kind=stagediscs, stage, phase, open, solved, busy, and the current stage's
    // elements "eK": INDEX,MUTEX,X,Y,CLICKX,CLICKY,GOALX,GOALY,STEP (a disc's degrees, a
    // button's or a piece's min_length),RADIUS (a disc's reach).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void LayOut();
    void StartTurn(int disc);
    void StepTurn(float dt, bool finishing);
    void Press(int button);
};
