// CGameGatherColumn (game type 61): pieces scattered over the field, each of a column by its
// "mutex". A press on a piece and then on another standing at most "step" away makes the two
// glide to each other's places; a second piece farther away (or the first again) drops the first
// choice and the later press stays chosen. Won, tested as a swap ends, when the pieces of every
// column 1 to "max_count" share one x exactly and the columns' x rise with their numbers (a piece
// at x 0 counts as a column not yet placed; a piece numbered above "max_count" is never tested).
// Roles by "mutex": 0 scenery (drawn, never chosen), any other a piece. Looks: 1 idle, 2 under
// the pointer, 3 chosen. "coeff_swap" the glide's rate (0 is written back as 100): each update of
// 1/60 s moves a piece by MovePointToward at coeff_swap / 1000 + 1/60, so the glide is the same at
// any frame rate. Input waits 300 ms of play after each load (no hint button meanwhile); under a
// dialog nothing moves and the hint button is set. Saves each element's place ("eng_vec_array");
// a restore puts the places back, choices and the win test not. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TFixedStep.h"
#include "games/framework/TPickTwoExchange.h"

class CGameGatherColumn : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kGliding = 7;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kChosen = 3;

    CGameGatherColumn();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Exchange.HasPair(); }
    void DrawElement(int index) override;

    // True when the columns 1 to "max_count" are gathered and in order (or "max_count" is 0 or
    // less). Only the columns that hold pieces are walked, so a huge count costs nothing.
    bool CheckColumns() const;

    int Phase() const { return m_Phase; }
    // The chosen piece's index; -1 for none.
    int Selected() const { return m_Exchange.Selected(); }

    // "columns": kind=columns, open, solved, phase, selected, step, count, and eK=INDEX,CX,CY,
    // MUTEX,X,Y per piece (where a press reaches it, its column, its place on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Choose(int index);
    // The pair's glide by fixed steps; `finishing` puts both on their places at once.
    void Glide(float dt, bool finishing);

    int m_Phase = kPicking;
    int m_HoverIndex = -1;
    TPickTwoExchange m_Exchange;
    TFixedStep m_Steps;
};
