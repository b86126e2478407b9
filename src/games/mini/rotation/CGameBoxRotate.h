// CGameBoxRotate (game type 52): boxes on a square grid, element i at row i / k, column i mod k
// with k = elements / 4 (built for 16 boxes, 4 x 4; another count is logged and each box finds
// only the neighbours the list holds). A press on a box ("mutex" not 0) picks it with its
// neighbours toward the nearer outer edges (a corner box alone, an edge box with one, an inner
// box with two); the picked boxes swell to 1.1, make a quarter turn together and shrink back,
// each with its sounds ("user_sound1", "user_sound_rotate", "user_sound2", restarted while the
// phase runs; "press_sound" at the press). Each box counts its quarter turns in "first_state"
// (0 to 3, its angle count x pi/2) and is right at its "need_state": look 4, else 1 (2 under the
// pointer, 3 the pressed box). The moment the first box ends its quarter every picked box ends
// it, angle and count, and the solved flag is every box right. "step" is the speed of every
// phase (0: 50). Presses open past 700 ms after the first load and never under a dialog.
// Kept: every element's "first_state"; a save made mid-move ends the move first. Game thread
// only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CGameBoxRotate : public CTemplateMiniGame
{
public:
    CGameBoxRotate();

    bool LoadDescription(const char* path) override;
    // The boxes as loaded, at their counts' angles, nothing moving; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Action != kIdle; }
    void KeepState(TStateKeeper& keep) override;
    bool DrawOrder(std::vector<int>& order) override;
    void DrawElement(int index) override;
    void DeclareReport(TReportSheet& sheet) override;

    // The boxes a press on element `index` picks: it, then its horizontal and vertical
    // neighbours toward the nearer outer edges, those the list holds.
    std::vector<int> BoxesPickedBy(int index) const;
    bool AllBoxesMatch() const;
    // Every box at look 4 when right, else 1.
    void UpdateStates();
    // The grid's side.
    int Side() const;

    enum EAction
    {
        kIdle = 0,
        kTurning = 2,
        kSwelling = 3,
        kShrinking = 4,
    };
    static constexpr float kQuarter = 1.5707964f;

    int m_Action = kIdle;
    std::vector<int> m_Selected;
    // Per element: its draw scale (1 at rest).
    std::vector<float> m_Scale;

private:
    // Every picked box ends its quarter: its angle and count on, the phase to shrinking.
    void EndQuarter();
    void EndShrinking();
};
