// CClock (game type 36): a clock face with an hour and a minute hand, each shown by one of
// twelve pictures: the j-th element of "mutex" 0 in list order is the hour hand at position j
// (1 to 12), the j-th of "mutex" 1 the minute hand. Holding the button on a shown hand grabs
// it; while held it jumps to the position the pointer points at about the centre (the place of
// the last hour picture), one picture shown at a time; the release checks the time. The start
// time is "points" 0 (x hour, y minute), the wanted time "points" 1. Other elements are
// scenery: never grabbed (one held on is logged, turning nothing). A position a hand has no
// picture for is never taken (logged at load). Saved: every element's place; the time is not
// (a restore shows the start time). The hint button is left alone. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CClock : public CTemplateMiniGame
{
public:
    static constexpr int kHourHand = 0;
    static constexpr int kMinuteHand = 1;
    static constexpr int kPositions = 12;

    CClock();

    bool LoadDescription(const char* path) override;
    // The start layout and the start time shown, nothing held; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Dragging; }
    void KeepState(TStateKeeper& keep) override;

    // The clock position (1 to 12) a design point shows about the centre: 3 to the right, 6
    // below, 9 to the left, 12 above.
    int PositionAt(const engVector& point) const;
    // The first shown element in list order whose look is under the point (any role when
    // `handsOnly` is false); -1 for none.
    int FindVisibleAt(const engVector& point, bool handsOnly);
    // The n-th picture (from 1) of a hand shown; its index, -1 (nothing changed) for none.
    int ShowHand(int kind, int n);
    // The wanted time is shown (false without a second point).
    bool CheckTime() const;

    // The centre of the turn, on the design screen.
    engVector m_Centre;
    int m_Grabbed = -1;
    bool m_Dragging = false;
    int m_DragPosition = 0;
    int m_GrabbedKind = -1;
    int m_Hour = 0;
    int m_Minute = 0;

    // "clockhands": kind=clockhands, open, solved, dragging, hour, minute, want ("h+m", - for none),
    // centre ("x+y"), eK per shown hand: INDEX,MUTEX,CLICKX,CLICKY (an opaque point of its look).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The pictures of the start time shown and the others hidden; the time and the centre.
    void ShowStartTime();
    void EndDrag();
    bool m_SceneryLogged = false;
};
