// CTabletop (game type 203): a turning board with a rolling ball. The ball (id 301) rolls at
// its "speed" (pixels a second) toward a low point 300 pixels right of the board's centre (id
// 201, its "position") that turns with the board; the walls' mask (101) stops it, and it slides
// along them (the whole move, else along x, else along y). Dragging the board (held on it)
// turns it about its centre, and the low point with it ("user_sound1" of the walls when taken,
// "user_sound2" when let go). The goal's mask (501) wins; the hole's (401, placed by its
// position itself) plays the walls' "user_sound3" and opens "MinigameHexagonLoseDialog" (screen
// 2), whose every close starts the board over. The board's effect ("fire_anim" at
// "fire_position") points "arroy_rotation" degrees less the board's turn and goes round with
// it. A description without one of the five elements is logged and takes no input. Input opens
// once more than 700 ms have passed. Saved: an empty int list; a restore starts from the start.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TMaskWalker.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TScreenDialog.h"

#include <string>

class CTabletop : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kWon = 10;
    static constexpr int kBoard = 201;
    static constexpr float kLowReach = 300.0f;
    // The report's grid of free places: fine enough for a ball a third of a corridor wide.
    static constexpr float kReportCell = 4.0f;
    static constexpr const char* kLoseDialog = "MinigameHexagonLoseDialog";

    CTabletop();

    bool Init() override;
    bool LoadDescription(const char* path) override;
    // The start layout, the board unturned (its "first_angle"), the low point and the effect
    // anew, play idle; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawExtras() override;

    // The board turned from the last pointer place to `mouse` (design units) about its centre.
    void TurnBoard(const engVector& mouse);
    int Phase() const { return m_Phase; }
    const engVector& LowPoint() const { return m_Low; }
    bool IsPlayable() const { return m_Playable; }
    const TOwnedEmitter& Effect() const { return m_Effect; }

    // "tabletop": kind=tabletop, open, ready, solved, phase, playable, ball=X,Y (design units),
    // centre=X,Y, low=X,Y, angle (the board's, radians), speed, hole=X1,Y1,X2,Y2 (its mask's
    // rectangle), half (half the ball's picture's width), the walker's grid of free places
    // (TMaskWalker::ReportGrid's grid=C,R,X,Y,CELL in cells of kReportCell and free=...) and board=X:Y (where a press
    // takes the board).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void StartBoard();
    std::string GridWord(bool free);
    // The board's centre on the screen.
    engVector Centre() const;

    int m_Phase = kIdle;
    int m_Board = -1;
    bool m_Playable = false;
    engVector m_Last;
    engVector m_Low;
    engVector m_Direction;
    // The effect's place, relative to the field origin as the board's.
    engVector m_EffectPlace;
    TMaskWalker m_Walker;
    TOwnedEmitter m_Effect;
    TScreenDialog m_Lose;
};
