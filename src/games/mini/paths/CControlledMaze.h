// CControlledMaze (game type 139): a ball runs along track cells from the start cell; arrows
// dropped on junction cells send it on in the direction they show, a click on a placed arrow
// turns it to the next direction a track leaves the junction in. Elsewhere the ball goes
// straight on (within 50 degrees) or follows the turns a cell forces. Touching an obstacle or a
// dead end fails the run (the lose sound, "WrongDialog" of the play screen when there is one,
// then the ball back to the start); reaching a goal cell wins.
// Cells: "random_objects", one text per cell, "id=3|x=100|y=200|type=3|near_id=2,4|
// forced_dir=5,7;6,8" (white space ignored); type 1 start, 2 goal, 3 junction, 4 forced turns
// (from id, to id pairs), any other plain track. Directions: 1 up, 2 right, 3 down, 4 left.
// Roles by "mutex": 1 the ball, 10 arrows (look groups of "sequence" sprites: group 0 drawn,
// group d + 1 the looks of direction d), 20 obstacles (mask overlap with the ball), 200 the
// start button, 201 the stop button. The left button's press picks, its release turns or
// drops. Saved: two points per arrow, its position (a held arrow's where it rests; a placed
// arrow reads back on its cell's point), then (direction, cell id or -1). No start delay;
// nothing runs while a dialog is open. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct TMazeCell
{
    int id = -1;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<int> neighbourIds;
    std::vector<TMazeCell*> neighbours;
    int type = 0;
    int direction = 0;
    std::vector<std::pair<int, int>> forcedTurns;
    engVector Point() const { return engVector(x, y); }
};

class CControlledMaze : public CTemplateMiniGame
{
public:
    static constexpr int kEditing = 0;
    static constexpr int kDragging = 1;
    static constexpr int kRunning = 5;
    static constexpr int kWaitingForDialog = 9;
    static constexpr int kGoalReached = 10;

    static constexpr int kBallMutex = 1;
    static constexpr int kArrowMutex = 10;
    static constexpr int kObstacleMutex = 20;
    static constexpr int kStartMutex = 200;
    static constexpr int kStopMutex = 201;

    static constexpr int kStartCell = 1;
    static constexpr int kGoalCell = 2;
    static constexpr int kJunctionCell = 3;
    static constexpr int kForcedCell = 4;

    static constexpr int kNone = 0;
    static constexpr int kUp = 1;
    static constexpr int kRight = 2;
    static constexpr int kDown = 3;
    static constexpr int kLeft = 4;

    // Mouse travel after a press that starts a drag (more than this), and the reach of a drop.
    static constexpr float kDragDistance = 10.0f;
    static constexpr float kDropReach = 25.0f;

    CControlledMaze();

    // Editing; the ball at the start; every arrow back at its start place on no cell, showing
    // direction 0; every cell without direction. The solved flag stays.
    void ResetPlay() override;
    // The template's load; the buttons and the ball (the last of each role), the arrows' start
    // places, the cells parsed; then the reset.
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // The held arrow drawn once more, over everything.
    void DrawExtras() override;

    // The direction from cell a's point to cell b's (0 when either is null).
    static int GetDirectionBetween(const TMazeCell* a, const TMazeCell* b);
    static int DirectionOf(const engVector& from, const engVector& to);
    bool HasNeighbourInDirection(const TMazeCell& cell, int direction) const;
    // Parses one cell text; unknown pieces are passed over.
    static TMazeCell ParseCell(const std::string& text);
    void ParseCells();
    // The arrow shows the look group of the direction, when that whole group exists.
    void ShowArrowLook(int direction, int arrow);
    void SetCellDirection(TMazeCell* cell, int direction);
    TMazeCell* FindCellOfType(int type);
    TMazeCell* FindCell(int id);
    void ResetBall();
    void StepBall();
    void FailRun();
    static bool IsArrow(const TSpriteStates& e) { return e.mutex == kArrowMutex; }
    // The cell an arrow sits on; null for none.
    TMazeCell* PlacementOf(int arrow) const;

    int m_Phase = kEditing;
    int m_StartButton = -1;
    int m_StopButton = -1;
    int m_Held = -1;
    engVector m_PressPoint;
    // Arrow element index → the cell it sits on (null: none), in index order.
    std::map<int, TMazeCell*> m_Placements;
    std::map<int, std::unique_ptr<TMazeCell>> m_MazeCells;
    int m_Ball = -1;
    engVector m_BallTarget;
    TMazeCell* m_PreviousCell = nullptr;
    TMazeCell* m_TargetCell = nullptr;
    TScreenDialog m_WrongDialog;

public:
    // The test hook's answers (CBaseGame::ReportForTests). "maze": count (of cells), kind=maze,
    // phase, ball=X,Y (design), start=X,Y,SHOWN and stop=X,Y,SHOWN (the buttons' design places,
    // 1 when visible), arrows=N; cK=ID,TYPE,X,Y,DIRECTION,N1+N2+...,F1>T1+... per cell in id
    // order (design points, neighbour ids or "-", forced turns or "-"); aK=INDEX,X,Y,CELL,
    // DIRECTION per arrow (design place, the id of its cell or -1, its "paint").
    std::string ReportForTests(const std::string& question) override;
};
