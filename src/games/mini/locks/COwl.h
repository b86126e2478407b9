// COwl (game type 220): buttons ("mutex" 100) pressed in the order that the sequence element (the
// first of "mutex" 2000) lists by id in its "vector_int"; its look shows the progress (look
// k + 1 after k right presses). A right press leaves the button done (look 5) for good; a wrong
// one plays its "user_sound1" and costs nothing. While a lever ("mutex" 3000) is held, the moved
// part (the first of "mutex" 1000) moves at the lever's "icon_position" a second, kept in the
// part's "rect". The last right press wins; "sound_win" follows one update later. Elements sit
// on the element whose "mutex" their "parent" names and start turned by "first_angle". Presses
// are taken on the press, more than 700 ms after the load. Saved as the progress once per
// element; a progress restored at the order's end is won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCodeEntry.h"

class COwl : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kLeverHeld = 5;
    static constexpr int kPause = 9;
    static constexpr int kWon = 10;
    static constexpr int kButtonMutex = 100;
    static constexpr int kMovedMutex = 1000;
    static constexpr int kSequenceMutex = 2000;
    static constexpr int kLeverMutex = 3000;
    static constexpr int kPressed = 3;
    static constexpr int kDone = 5;

    COwl();

    bool LoadDescription(const char* path) override;
    // Every element as loaded, the order from its start (the sequence at look 1); the solved
    // flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;

    int State() const { return m_State; }
    size_t Progress() const { return m_Order.Progress(); }

    // "pieces" (LockReport.h; busy under the start delay; a done button counts right) with
    // order (the sequence's ids), progress and state.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void FindSequence();
    int AdvanceSequence();
    void HoverAndCursor(const TMiniInput& input);

    int m_State = kIdle;
    int m_Over = -1;
    int m_Held = -1;
    int m_Sequence = -1;
    TCodeEntry m_Order{ECodeMiss::Ignored};
};
