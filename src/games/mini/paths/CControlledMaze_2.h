// CControlledMaze_2 (game type 148): pieces stand on the cells of a board, each cell listing
// the places of its neighbours ("Points"). A click on a piece lights every cell of its own
// cell's colour group ("paint") that it reaches over free cells; a click on a lit cell sends
// it gliding there cell by cell, by the first route in "Points" order; any other click puts it
// down. Solved once every piece of "mutex" 101..199 stands on its "need_position".
// Roles by "mutex": 1..99 cells (looks 1 normal, 2 under the mouse, 3 lit), above 100 pieces
// (looks 1, 2, 3 selected; "speed" the glide's factor); 200 and above move but never count.
// A place is free when no piece stands exactly on it. Clicks count as the button goes up;
// input opens more than 500 ms of play after the load; nothing runs while a dialog is open.
// Saved: every element's position (a gliding piece on its destination); every piece home reads
// back won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <deque>
#include <set>
#include <utility>
#include <vector>

class CControlledMaze_2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kGliding = 5;
    static constexpr int kSelected = 9;
    static constexpr int kSolved = 10;
    static constexpr int kLastCell = 99;
    static constexpr int kFirstPiece = 101;
    static constexpr int kLastHomePiece = 199;

    CControlledMaze_2();

    // The start layout back; idle, nothing selected.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kGliding; }
    int PickByGame(const engVector& point) override;

    static bool IsCell(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= kLastCell; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex > 100; }
    bool IsPointFree(const engVector& place);
    bool AllPiecesHome();
    // The first cell standing exactly on the place; -1 for none.
    int CellAt(const engVector& place);
    // Lights nothing yet: fills the target list; true when it holds a cell.
    bool CollectTargets(int piece);
    // The first route in "Points" order over free cells from the cell to the goal place, its
    // places from the cell's own; empty when none.
    std::deque<engVector> FindPath(const engVector& goal, int cell);

    int m_Phase = kIdle;
    int m_Selected = -1;
    std::deque<engVector> m_Path;
    std::vector<int> m_Targets;

public:
    // The test hook's answers (CBaseGame::ReportForTests). "routing": count, kind=routing, open
    // (1 while the frame takes input), phase,
    // selected (element index or -1), lit (the lit cells' count); eK=INDEX,ROLE,X,Y,PAINT,STATE
    // per cell and piece (ROLE c, p a piece that counts, o another piece; its design place),
    // and for a piece that counts goalK=X,Y (design).
    std::string ReportForTests(const std::string& question) override;
};
