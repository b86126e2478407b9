// CGameCombinationLock_5 (game type 147): buttons pressed in the order of a code. Buttons are the
// elements of "mutex" 1 to 999, the code ("words") lists their "mutex" values between bars,
// every piece read (an empty one gives 0: "4||5" is 4, 0, 5). A press is final: the button stays
// at look 3 and its lamp (the element whose "mutex" its "sequence" names) lights; a press off
// the code releases every button and the entry starts again. The whole code pressed opens the
// lock; the solved flag and "sound_win" follow one update later. A hovered button's overlay
// ("States_Over" of its look) fades toward "min_length" at "speed" a second. Presses are taken
// on the release, more than 700 ms after the load. Saved as one 0 per element: nothing of the
// entry is kept. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCodeEntry.h"

class CGameCombinationLock_5 : public CTemplateMiniGame
{
public:
    static constexpr int kEntering = 0;
    static constexpr int kOpened = 10;
    static constexpr int kLastButtonMutex = 999;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kPressed = 3;

    CGameCombinationLock_5();

    bool LoadDescription(const char* path) override;
    // Every numbered element idle at its "position" (a button the load moved to its
    // "need_position" too), overlays bright; the entry empty. The solved flag and the code stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;

    static bool IsButton(const TSpriteStates& element) { return element.mutex >= 1 && element.mutex <= kLastButtonMutex; }
    const TCodeEntry& Code() const { return m_Code; }
    int Phase() const { return m_Phase; }

    // "pieces" (LockReport.h; busy under the start delay; a button counts right once the entry
    // holds it) with code (the "mutex" values in their order) and phase.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void ReleaseAll();

    int m_Phase = kEntering;
    TCodeEntry m_Code{ECodeMiss::Clears};
    int m_Over = -1;
};
