// CTag2 (game type 162): sliding tiles around an empty cell. The gap is the first element of
// "mutex" 1000; every element of another nonzero "mutex" is a tile. A click (the button's
// release) on a tile beside the gap (same column and at most "height_segment" above or below,
// or same row and at most "width_segment" left or right; the gap itself counts) makes tile and
// gap glide into each other's place ("speed" each, MovePointToward's; "move_sound" while it
// glides); "press_sound" plays on every click of a tile. Once both stand, the puzzle is won when
// every tile with a "need_position" other than (0, 0) lies closer than 2 pixels to it
// ("sound_win" on the update after). Elements are placed on their "parent" (a "mutex"), turned
// by "first_angle" and drawn and picked turned. Looks: 1 idle, 2 under the pointer, 3 clicked,
// 4 clicked and under the pointer. Input opens once more than 700 ms have passed. Saved: every
// element's place (points), a glide ended first; a restored layout with every tile placed is
// won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CTag2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kGliding = 5;
    static constexpr int kWon = 10;
    static constexpr int kGap = 1000;

    CTag2();

    bool LoadDescription(const char* path) override;
    // Looks 1, the start layout and angles back, play idle; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kGliding; }
    void KeepState(TStateKeeper& keep) override;

    // Every tile with a target lies closer than 2 pixels to it.
    bool AreTilesPlaced() const;
    int Phase() const { return m_Phase; }
    int Gap() const { return m_Gap; }
    int Gliding() const { return m_Gliding; }

    // "tiles": kind=tiles, open, ready, solved, busy, phase, gap (its index), cell=W,H (the
    // segments), count and eK=INDEX,MUTEX,X,Y,NX,NY,TARGET,CX,CY per numbered element (its place
    // and target in design units, TARGET 1 when it has one, where a click reaches it).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Hover(int under);
    void EndGlide();

    int m_Phase = kIdle;
    int m_Gap = -1;
    int m_Gliding = -1;
    int m_Previous = -1;
};
