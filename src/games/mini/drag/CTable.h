// CTable (game type 37): one piece dragged across an unseen board. Roles by "mutex": 0 the board
// (the last one; hidden at the load, its picture the area the piece may stand on), 1 the piece
// (the last one), 2 obstacles, 3 a reset button. Held over the piece, the button takes it (its
// look 2 shown, where it has one); each move of the pointer shorter than "step" (0: 10) moves
// the piece by it when the board is opaque where it would stand, its place cut to whole pixels;
// the pointer is then put onto the piece (also after a refused move) and "user_sound1" plays.
// Farther moves are ignored. An obstacle under the piece sends it back to its start, or, with
// "type_no_demo", is collected (hidden). The release puts look 1 back. Held over the reset
// button, the piece stands at its start. Won after a move that leaves the piece inside the
// rectangle "points" 0 to 1 (field units, right and bottom edges out) with, when collecting,
// no obstacle left shown. Everything is placed at the field origin plus its position, hit
// test, pointer and rectangle alike. No start delay; nothing runs under a dialog; the hint
// button is never touched. Saved: every element's position; collected obstacles are not.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CTable : public CTemplateMiniGame
{
public:
    static constexpr int kBoard = 0;
    static constexpr int kPiece = 1;
    static constexpr int kObstacle = 2;
    static constexpr int kResetButton = 3;
    static constexpr float kDefaultStep = 10.0f;
    static constexpr int kIdleLook = 1;
    static constexpr int kHeldLook = 2;

    CTable();

    // The template's load, then the board (hidden) and the piece found, the step and the
    // rectangle checked.
    bool LoadDescription(const char* path) override;
    // The piece back at its start; collected obstacles stay collected, the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // The topmost element under the point, whatever its role, hidden or not.
    int PickByGame(const engVector& point) override;

    int Piece() const { return m_Piece; }
    int Board() const { return m_Board; }
    bool Dragging() const { return m_Dragging; }
    // The longest pointer move per update that still moves the piece.
    float StepLimit() const { return m_Step; }
    bool Collecting() const { return m_Words.type_no_demo; }
    // The piece stands in the target rectangle, and when collecting no obstacle is shown.
    bool IsWinLayout() const;
    // The board is opaque at the design point.
    bool IsOnBoard(const engVector& point);

    // "table": kind=table, open, solved, dragging, step, collecting, rect (x1,y1,x2,y2 on the
    // design screen), piece (INDEX,X,Y,SX,SY: its place and start), route (the board's "Points"
    // on the design screen, "x:y+x:y", which the game does not read: the way its content was
    // laid out), then per obstacle oK=INDEX,X,Y,SHOWN.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void MovePiece(TSpriteStates& piece, const engVector& delta, engVector& cursor);
    void TouchObstacles(const engVector& point);
    void ShowPieceLook(TSpriteStates& piece, int look);

    int m_Piece = -1;
    int m_Board = -1;
    bool m_Dragging = false;
    float m_Step = kDefaultStep;
    engVector m_LastMouse;
};
