// CScheduleFilm (game type 201): up to eleven vertical film strips, each scrolled by its own
// button. A press on the button of strip k moves every frame of that strip down by the button's
// step; a frame that passes the strip's lower limit comes back at its top, so each strip is an
// endless loop. Won when every tested frame stands exactly at its target height (floats
// compared exactly): the press that makes it so sets the latch, the next open frame the solved
// flag; later presses move nothing.
// Roles: "mutex" 100 + k a frame of strip k ("first_state" 1 a tested frame, "max_height" its
// target y, "min_length" the y a Reset gives it); "id" 55 + k the button of strip k
// ("min_height" the step, "icon_position" x the top a frame wraps to, y the lower limit); any
// other nonzero "mutex" lights under the pointer; "mutex" 0 is scenery. Looks: 1 idle, 2 under
// the pointer. Shown elements only are drawn and found.
// Input waits until 700 ms of play have passed; nothing runs under a dialog. Kept: the circles
// record, each frame's place (strip by strip) with its strip and place in the strip beside it;
// a saved pair naming no frame is skipped. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <array>
#include <vector>

class CScheduleFilm : public CTemplateMiniGame
{
public:
    static constexpr int kStrips = 11;
    static constexpr int kFrameMutex = 100;
    static constexpr int kFirstButton = 55;
    static constexpr int kWon = 10;

    CScheduleFilm();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // The press that won, until its solved flag is set: a save sets it first.
    bool IsMidMove() override;

    int Latch() const { return m_Latch; }
    // The frames of strip k (element indices, in list order); empty outside 0 .. 10.
    const std::vector<int>& Strip(int k) const;
    // Every tested frame stands exactly at its "max_height" (also with none).
    bool AreFramesAtTargets() const;
    // Strip k's frames one step on, as a press on `button` moves them.
    void ScrollStrip(const TSpriteStates& button, int k);

    // "film": kind=film, open, ready, solved, latch, bK=INDEX,ID,CX,CY,STEP,TOP,LIMIT per
    // button (where a press reaches it), fK=INDEX,STRIP,Y,TESTED,TARGET per frame.
    void DeclareReport(TReportSheet& sheet) override;

private:
    static int StripOf(const TSpriteStates& e);
    void CheckDescription(bool loaded);

    std::array<std::vector<int>, kStrips> m_Strips;
    int m_Latch = 0;
};
