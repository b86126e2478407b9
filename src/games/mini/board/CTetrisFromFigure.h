// CTetrisFromFigure (game type 87): pieces dropped onto figures dragged sideways. Pieces
// ("mutex" 100 and up, the kind) wait in a queue in list order, the front one at the drop
// button's ("mutex" 50) "need_position"; a press on the button lets it fall straight down at
// "step" pixels a second (1 a frame for 0). Figures ("mutex" 2 and 3) are dragged along x within
// ["min_height", "max_height"], never into each other, and settle on a grid of "min_length"
// cells from "min_height"; their "Animations" rows ("100|0|101") are the kinds wanted per cell,
// row 0 on the figure. A piece stops on the last listed figure or piece its picture overlaps,
// takes look 2 or 3 by the figure under it and is recorded in that figure's cell; a kind the
// pattern does not want there, or a fall below the piece's "min_length", opens the "words"
// dialog and the game starts again. With the queue gone and every figure's cells as its pattern
// asks, the figures glide to their "need_position" ("coeff_swap" x 333 / 60 px a second) and the
// game is won; else it starts again. The queue's advance (50 x 333 / 60 px a second) and the
// glide run in fixed steps of 1/60 s, so that they take the same game time at any frame rate.
// Input opens 700 ms of game time after each load and Reset. Saved as two points per element
// (its place, then its angle and 0), never read back: a restored game starts from its
// description. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"

#include <deque>
#include <map>
#include <vector>

class CTetrisFromFigure : public CTemplateMiniGame
{
public:
    static constexpr int kButton = 50;
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 1;
    static constexpr int kFalling = 5;
    static constexpr int kAdvancing = 7;
    static constexpr int kLost = 9;
    static constexpr int kWon = 10;

    // A figure, its cells as placed (element indices, -1 empty) and as wanted (kinds, 0 empty),
    // by row.
    struct TFigure
    {
        int element = -1;
        bool needsSnap = false;
        std::map<int, std::vector<int>> placed;
        std::map<int, std::vector<int>> pattern;
    };

    CTetrisFromFigure();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The last element of "mutex" 1 to 99 under the point.
    int PickByGame(const engVector& point) override;
    bool IsMidMove() override { return m_Phase == kAdvancing || m_Phase == kWon; }
    void KeepState(TStateKeeper& keep) override;

    static bool IsFigure(const TSpriteStates& e) { return e.mutex == 2 || e.mutex == 3; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 100; }

    // The two looks' rectangles (place less anchor, cut toward zero) share some area.
    bool Overlap(const TSpriteStates& a, const TSpriteStates& b) const;
    // 1 recorded (or outside every column), -1 against the pattern, 0 not over the figure.
    int Attach(TFigure& figure, int piece);
    bool IsFigureComplete(const TFigure& figure) const;
    void SetUpQueue();

    int m_Phase = kIdle;
    int m_Dragged = -1;
    int m_Hovered = -1;
    engVector m_GrabOffset;
    std::deque<int> m_Queue;
    int m_Falling = -1;
    std::vector<TFigure> m_Figures;
    engVector m_LastMouse;

private:
    TFigure* FigureOf(int element);
    void Lose(const TSpriteStates* sounding);
    void Land(int piece, int hit);
    void UpdateFigures();
    void StepQueue(float step);
    void StepGlide(float step);
    void RebuildPlay();

    TScreenDialog m_LoseDialog;

public:
    // "tetris": ready, solved, phase, falling (index, -1 for none), drop (the drop point, field
    // units), queue (the queued kinds, front first, "a+b", "-" for none); per figure
    // "f<i>=mutex,x,y,cx,cy,min,max,cell,width,fx,pattern,placed" (its place on the design
    // screen, where a click reaches it, its range, cell, look width and x in field units, its
    // wanted and placed kinds "a:b/c:d" row by row, 0 for an empty cell), and "b<i>=cx,cy" where
    // a click reaches the drop button.
    void DeclareReport(TReportSheet& sheet) override;
};
