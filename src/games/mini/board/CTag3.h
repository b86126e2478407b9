// CTag3 (game type 165): sliding blocks of several cells around a gap on a grid. Every element
// of a nonzero "mutex" is a grid piece: its "position" is read in cells and placed at
// "border_local_position" + ("width_segment", "height_segment") per cell; its size in cells is
// its "rect" x1 (columns) and y1 (rows). The gap is the first piece of "mutex" 1000, the key
// blocks those of "mutex" 2000 with their target cell in "need_position". A click (the button's
// release) on a block that touches the gap along its row (the same height in cells) or its
// column (the same width) slides it into the gap and the gap to its other side (TGapSlide::Block;
// "press_sound" on the click, "move_sound" while it glides, "speed" each). With every key on its
// cell the win effect ("back_fx" at "back_fx_pos", made once a game) plays; the game is solved
// once it has ended ("sound_win"). Pieces are placed on their "parent", turned by "first_angle"
// and drawn and picked turned; looks 1 idle, 2 under the pointer, 3 clicked. Input opens once
// more than 700 ms have passed. Saved: every element's pixel place (points), a glide or the win
// effect ended first; a restored layout with every key home is won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TEndingEffect.h"

class CTag3 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kGliding = 5;
    static constexpr int kWinning = 10;
    static constexpr int kGap = 1000;
    static constexpr int kKey = 2000;

    CTag3();

    bool LoadDescription(const char* path) override;
    // Looks 1, the start layout and angles back, play idle; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kGliding || (m_Phase == kWinning && !m_Solved); }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;

    // Every key block stands on its target cell (also when there is none).
    bool AreKeysPlaced() const;
    // The move of the block at `index` into the gap, set going; false when refused.
    bool StartBlockMove(int index);
    int Phase() const { return m_Phase; }
    int Gap() const { return m_Gap; }
    const TEndingEffect& WinEffect() const { return m_WinEffect; }

    // "blocks": kind=blocks, open, ready, solved, busy, phase, gap (its index), grid=X,Y,W,H (cell
    // (0, 0) in design units and the cell size), count and eK=INDEX,MUTEX,X,Y,COLUMNS,ROWS,NX,NY,
    // CX,CY per piece (place in design units, size in cells, target cell, where a click reaches).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void PlaceOnGrid(TSpriteStates& e) const;
    void EndGlide();

    int m_Phase = kIdle;
    int m_Gap = -1;
    int m_Gliding = -1;
    bool m_EffectMade = false;
    TEndingEffect m_WinEffect;
};
