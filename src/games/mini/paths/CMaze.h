// CMaze (game type 34): a rolling-ball maze. The maze ("mutex" 0) turns about its position while
// the ball ("mutex" 1) drops 3 units an update through its passages; the player turns the maze
// by holding a turn button ("mutex" 3: +0.03 rad an update, 5: -0.03) or by dragging the maze
// round its centre, as the first "points" entry allows (x not 0: the buttons, y not 0: the
// drag). A turn that would put a wall on either of the ball's side points ("max_height" left and
// right of it) is undone; the ball rests where a wall lies "min_height" below it. Walls are the
// opaque pixels of the maze's "mask2_spt", else of its first look, read in the picture's own
// region. Solved when the ball reaches the exit line: y at "divide_min_lim" (above 0), else past
// 700. An element of "mutex" 6 puts the maze at angle 0 and the ball at its start when pressed.
// Sounds: the ball's "press_sound" while it drops, a button's "press_sound" once a press, the
// maze's "user_sound1" while it turns. Updates are fixed steps of 1/60 s, so that the ball and
// the turns keep their pace at any frame rate; nothing moves under a dialog. A description
// without a maze, a ball or a "points" entry is logged and that part stays still. Kept: every
// element's position, none applied on restore (the maze's angle is not kept): a restore starts
// as loaded. The hint button is not the game's. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CSprite;

class CMaze : public CTemplateMiniGame
{
public:
    CMaze();
    ~CMaze() override;

    bool LoadDescription(const char* path) override;
    // The restart: the maze at angle 0, the ball at its start; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;
    char* Serialize() override;
    void DeclareReport(TReportSheet& sheet) override;

    // A wall at `point` (element coordinates, relative to the field origin).
    bool HitsWall(const engVector& point);
    void DropBall();
    // The ball is on or past the exit line.
    bool IsBallOut() const;
    void RestartMaze();
    void StopTurnSound();

    static constexpr int kMazeMutex = 0;
    static constexpr int kBallMutex = 1;
    static constexpr int kTurnPlusMutex = 3;
    static constexpr int kTurnMinusMutex = 5;
    static constexpr int kRestartMutex = 6;
    static constexpr float kTurnStep = 0.03f;
    static constexpr float kDrop = 3.0f;
    static constexpr float kDefaultExit = 700.0f;

    int m_Maze = -1;
    int m_Ball = -1;
    int m_TurnPlus = -1;
    int m_TurnMinus = -1;
    int m_HoveredButton = -1;
    int m_Pressed = -1;
    bool m_ButtonsTurn = false;
    bool m_DragTurns = false;
    engVector m_LastMouse;
    int m_TurnChannel = 0;
    bool m_PressSoundPlayed = false;

private:
    // One update of the rule, with the element under the pointer `under`.
    void Tick(const TMiniInput& input, int under);
    void ShowButton(int index);
};
