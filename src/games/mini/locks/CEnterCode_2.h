// CEnterCode_2 (game type 187): code wheels. A press on a wheel ("mutex" 100) turns its value
// ("brush") on, 1 to 4 and back to 1; the lock is solved when exactly four wheels show their
// "need_state" (five right is no win), the solved flag following one update later. A wheel's
// looks come in blocks of "sequence" per value: value v in look k is sprite (v - 1) x sequence
// + k (1 at rest, 2 under the mouse); other numbered elements only hover. Input waits while
// fewer than 700 ms have passed, the hint button with it; under a dialog only the hint button
// is set. Saved: every wheel's value, in element order; a restored code that is right opens on
// the next update. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CEnterCode_2 : public CTemplateMiniGame
{
public:
    static constexpr int kTakingClicks = 0;
    static constexpr int kCodeRight = 10;
    static constexpr int kWheelMutex = 100;
    static constexpr int kFirstValue = 1;
    static constexpr int kLastValue = 4;
    static constexpr int kRightWheels = 4;

    CEnterCode_2();

    bool LoadDescription(const char* path) override;
    // The wheels as loaded; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void SetLook(TSpriteStates& element, int look) override;
    void KeepState(TStateKeeper& keep) override;

    static bool IsWheel(const TSpriteStates& e) { return e.mutex == kWheelMutex; }
    // Exactly four wheels show their target.
    bool IsCodeRight();
    // Every wheel in look 1, a value of 0 taking its "first_state" first.
    void ShowAllWheels();

    int m_Phase = kTakingClicks;

    // "pieces" (LockReport.h; a wheel counts right on its "need_state"), and "steps":
    // kind=codewheels, ready, phase and wheels=INDEX:VALUE:NEED+... ("-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};
