// CThimbles (game type 136): a row of cups, one of which hides a piece. Each cycle shows the cups
// open for 2 s, closes them and shuffles them by "max_count" + 1 swaps of two cups along curved
// paths; the player then clicks the cup that holds the piece (on the button's release). Won after
// the piece's "need_state" right guesses in a row; a wrong guess sets the count back to 0.
// Roles by "mutex": 1 to 99 the cups (looks 1 closed, 2 under the pointer, 3 open; "move_sound"
// while one moves, "press_sound" picked and right, "user_sound1" picked and wrong, again when the
// wrong guess is judged), 1000 the hidden piece ("parent" the "mutex" of its cup, so that it moves
// with it). Every "parent" is linked to the first element of that "mutex". The description's
// "points" are the curves, four points to a swap from P0 to P3 (a cubic Bezier curve; a last
// group under four is no curve); a swap between places no curve joins goes straight. "step" is
// the swaps' speed in curve per second (0 reads as 1), "sound_win" plays once.
// Input waits more than 300 ms of play after the load; nothing runs under a dialog; the hint
// button is set every frame. Saved: every element's position (a swap under way ended first),
// read and checked but not applied: a restore starts a new cycle from the loaded places.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CThimbles : public CTemplateMiniGame
{
public:
    static constexpr int kShowing = 9;
    static constexpr int kShuffling = 7;
    static constexpr int kGuessing = 0;
    static constexpr int kShowingPick = 4;
    static constexpr int kJudging = 3;
    static constexpr int kWon = 10;
    static constexpr int kClosed = 1;
    static constexpr int kOver = 2;
    static constexpr int kOpen = 3;
    static constexpr int kPiece = 1000;
    // Seconds of open cups, and of a pick shown.
    static constexpr float kShowTime = 2.0f;
    static constexpr float kPickTime = 1.0f;

    CThimbles();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return SwapRuns(); }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;

    static bool IsCup(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    // Every numbered element closer than 2 to its "need_position".
    bool AreElementsAtTargets() const;
    // The index of the cup at the hidden piece's absolute place; -1 for none (or no piece).
    int CupOfPiece() const;

    int Phase() const { return m_Phase; }
    int RightGuesses() const { return m_Right; }
    int SwapsDone() const { return m_SwapsDone; }
    bool SwapRuns() const { return m_MovingA >= 0 && m_MovingB >= 0; }
    const std::vector<int>& Cups() const { return m_Cups; }

    // "cups": kind=cups, open, ready, solved, busy (a swap runs), phase, right, need, swaps,
    // piece (the index of the cup holding it, -1 for none), eK=INDEX,CX,CY per cup (where a
    // click reaches it).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void StartPlay();
    void SetCupsLook(int look);
    void StartSwap();
    // The running swap one frame on; `finishing` ends it at once, silently.
    void MoveSwap(float dt, bool finishing);
    void Guess(const TMiniInput& input);
    void Judge();
    // The hidden piece's and the element's absolute places are the same.
    bool HoldsPiece(const TSpriteStates& cup) const;

    int m_Phase = kShowing;
    float m_Timer = kShowTime;
    int m_MovingA = -1;
    int m_MovingB = -1;
    float m_Progress = 0.0f;
    int m_SwapsDone = 0;
    int m_Picked = -1;
    int m_Right = 0;
    int m_PieceIndex = -1;
    float m_Speed = 1.0f;
    std::vector<int> m_Cups;
    // Each element's parent by index, as the load linked them (-1 for none).
    std::vector<int> m_ParentOf;
};
