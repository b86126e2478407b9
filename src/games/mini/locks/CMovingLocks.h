// CMovingLocks (game type 218): locks that open in order. A lock ("mutex" 100) may be opened
// once every lock its "vector_int" names by "id" is open (look 4); a press on it (the button's
// down edge) gives it look 4 and slides it from its "position" to its "need_position" at
// "coeff_swap". The game is won when the last slide ends with every lock open. Input waits
// until more than 700 ms have passed (once a game); the hint button is set under both gates.
// Parents are linked by "mutex" and elements start at their "first_angle". Saved: nothing is
// written (an empty point list), yet a saved point list sets the elements' positions.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CMovingLocks : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kSliding = 5;
    static constexpr int kWon = 10;
    static constexpr int kLockMutex = 100;
    static constexpr int kLockOpen = 4;

    CMovingLocks();

    bool Init() override;
    bool LoadDescription(const char* path) override;
    // The elements as loaded, the locks that may open found again; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Clipped to the window: a bolt slides down past its bottom.
    void Render() override;
    bool HoversByRole(const TSpriteStates& e) override { return IsLock(e) && e.accept_good_state; }
    void KeepState(TStateKeeper& keep) override;

    static bool IsLock(const TSpriteStates& e) { return e.mutex == kLockMutex; }
    // Every closed lock may open when every lock it names is open; open locks keep their flag.
    void UpdateOpenable();
    // Moves the sliding locks on; true when none slides any more.
    bool SlideLocks(float dt);
    bool AllLocksOpen();

    int m_Phase = kIdle;

    // "pieces" (LockReport.h; busy unless idle; an open lock counts right), and "steps":
    // kind=movinglocks, ready, phase and locks=INDEX:OPEN:OPENABLE:X:Y+... (where a press reaches
    // each lock; "-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};
