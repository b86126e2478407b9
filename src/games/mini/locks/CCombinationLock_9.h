// CCombinationLock_9 (game type 246): a chain of steps, each a short sequence of buttons
// ("mutex" 1000) to press in order. The element of id 1 is the first step; a step's
// "vector_int" lists the ids of its buttons in their order (only those are shown while it is
// current) and its "parent" is the id of the next step (none ends the chain). A button is
// pressed while held over it and counted at the release, wherever the pointer then is: a right
// one plays "sound_win", a wrong one "sound_lose", releases the pressed buttons and starts the
// step's sequence again. A complete step plays its "movie" (its layers at their own places), if it names one,
// then the next step follows; the end of the chain solves the game one update later. Input
// from 700 ms after the load, nothing under a dialog (not even the hint button). The step's
// clip is held by the kit's clip holder: Reset stops it and gives it back. Nothing is saved.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"
#include "games/framework/TCodeEntry.h"

class CCombinationLock_9 : public CTemplateMiniGame
{
public:
    static constexpr int kPressing = 0;
    static constexpr int kStepClip = 8;
    static constexpr int kOpened = 10;
    static constexpr int kButtonMutex = 1000;
    static constexpr int kFirstStepId = 1;
    static constexpr int kHeldDown = 3;

    CCombinationLock_9();

    bool LoadDescription(const char* path) override;
    // The elements as loaded, the first step again with its sequence from its start, the step
    // clip stopped and given back. The solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawExtras() override;

    int Phase() const { return m_Phase; }
    // The element index of the current step; -1 past the chain's end.
    int CurrentStep() const { return m_Step; }
    const TCodeEntry& Code() const { return m_Code; }
    const TClipHolder& StepClip() const { return m_Clip; }

    // "pieces" (LockReport.h; busy under the start delay and while a step's clip plays) with
    // step (the current step's id, -1 past the chain's end), order (its sequence of ids),
    // pressed (how many of it are pressed) and phase.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void EnterStep(int index);
    void NextStep();

    int m_Phase = kPressing;
    int m_Pressed = -1;
    int m_Step = -1;
    TCodeEntry m_Code{ECodeMiss::Clears};
    TClipHolder m_Clip;
};
