// CGameCombinationLock (game type 70): a push-button combination lock. Buttons are the elements
// of nonzero "mutex", their number; the code ("words") is the buttons' numbers written one after
// the other. A press on a button fades its first look out while its second look (at its
// "need_position") fades in, holds "pause_time" seconds and fades back; then the button's number
// is entered. The lock opens once the code occurs anywhere in what was entered (an empty code
// at the end of the first press). The fade moves "step" x 1000 x dt per step, dt a step of its
// own (TFixedStep: the same at any frame rate); "step" 0 moves 1 x dt. Presses are taken on the
// button going down, from 700 ms after each load; one press runs to its end before the next is
// taken. Saved as an empty list: nothing of the entry is kept. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCodeEntry.h"

#include <string>
#include <vector>

class CGameCombinationLock : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kFadingOut = 3;
    static constexpr int kHolding = 9;
    static constexpr int kFadingBack = 4;

    CGameCombinationLock();

    bool LoadDescription(const char* path) override;
    // Every button at full opacity, no press under way, the entry empty; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;

    int Phase() const { return m_Phase; }
    int PressedIndex() const { return m_Pressed; }
    // How many of the code's characters the end of the entry already gives (the next press
    // should give the one after them).
    size_t Progress() const;
    // Presses completed since the load or the last Reset.
    int Presses() const { return m_Presses; }

    // "pieces" (busy under the start delay and during a press) with code (the code's digits),
    // progress, presses and phase.
    void DeclareReport(TReportSheet& sheet) override;

private:
    // One fixed step of the press under way.
    void AdvancePress();
    void EnterNumber(int number);

    int m_Phase = kWaiting;
    int m_Pressed = -1;
    float m_Hold = 0.0f;
    int m_Presses = 0;
    // The code's characters, the last as many entered as the code has.
    TCodeEntry m_Code{ECodeMiss::Slides};
    // The code's characters as digits, for the report.
    std::vector<int> m_CodeDigits;
};
