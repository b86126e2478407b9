// CGameCombinationLock_2 (game type 79): a sequence lock of sliding and lighting buttons. Buttons
// are the elements of nonzero "mutex", their number; the code ("words") lists the numbers between
// bars, every piece read (an empty one gives 0). A button of exactly four looks lights: it shows
// look 3 for 0.2 s; any other slides to its "need_position" ("step" x 0.01 the speed, 1 for 0), a
// button of nonzero "first_state" standing there from the load. Once the press has run, the entry
// is judged: right so far plays "user_sound1" and lights the lamp its "sequence" names (look 3),
// the whole code opens the lock ("sound_win"); a wrong press plays the button's "user_sound2",
// empties the entry and sends the lighting buttons to look 1, or slides every pressed-in button
// back out, after which the lamps go out. Any element under the pointer is lit (look 2) unless it
// shows look 3. Presses are taken on the button going down, from 700 ms after each load, one at
// a time. Saved as one 0 per element: nothing of the entry is kept. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCodeEntry.h"

#include <utility>
#include <vector>

class CGameCombinationLock_2 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kSliding = 5;
    static constexpr int kShowing = 7;
    static constexpr int kOpened = 10;
    static constexpr int kIdle = 1;
    static constexpr int kPressed = 3;
    static constexpr float kShowSeconds = 0.2f;

    CGameCombinationLock_2();

    bool LoadDescription(const char* path) override;
    // Every button at its loaded "position" (one the load pressed in comes out too), look 1 where
    // it has one; no press under way, the entry empty. The solved flag and the code stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;

    static bool IsLightingButton(const TSpriteStates& element);
    const TCodeEntry& Code() const { return m_Code; }
    int Phase() const { return m_Phase; }
    // Presses taken since the load or the last Reset.
    int Presses() const { return m_Presses; }

    // "pieces" (busy under the start delay and during a press) with code, progress (the
    // entry's length), presses and phase.
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The press judged once it has run: the lamp lit, the lock opened, or everything sent back.
    void Judge();
    void Slide(float dt);
    void LampsOut();

    int m_Phase = kWaiting;
    TCodeEntry m_Code{ECodeMiss::Clears};
    // The verdict on the press under way, told when it has run.
    ECodePress m_Verdict = ECodePress::Right;
    // The buttons still sliding, by index, with where they go.
    std::vector<std::pair<int, engVector>> m_Moving;
    // The buttons slide back after a wrong press: the empty entry is not judged then.
    bool m_SlidingBack = false;
    float m_Shown = 0.0f;
    int m_LastPressed = -1;
    int m_Presses = 0;
};
