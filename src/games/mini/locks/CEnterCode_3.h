// CEnterCode_3 (game type 196): a keypad whose keys ("mutex" 100) enter their "id" as a digit.
// Every press plays the movie that the screen (id 501) names in "neighbors", over the hidden
// screen at the screen's "position"; once it has played through, the last keys pressed, as many
// as the code has digits, are compared with the code: "gun_default_strings" read from its last
// digit to its first (4213 is pressed 3, 1, 2, 4). A right code solves the game one update
// later. Without a screen or its movie a press is judged at once, as though its movie had
// ended. Keys are taken on the press, from 700 ms after the load; nothing of the entry is
// saved. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"
#include "games/framework/TCodeEntry.h"

class CEnterCode_3 : public CTemplateMiniGame
{
public:
    static constexpr int kTakingKeys = 0;
    static constexpr int kCodeRight = 10;
    static constexpr int kMoviePlays = 11;
    static constexpr int kKeyMutex = 100;
    static constexpr int kScreenId = 501;

    CEnterCode_3();

    // The code (once) and the movie (once) from the first load that gives them.
    bool LoadDescription(const char* path) override;
    // Phase 0 only: the entered digits stay, the screen stays as it is.
    void ResetPlay() override { m_Phase = kTakingKeys; }
    void Step(const TMiniInput& input, float dt) override;
    void DrawBeneath() override;

    // The digits of the number from its last to its first ([0] for 0).
    static std::vector<int> CodeOf(int number);
    const TCodeEntry& Code() const { return m_Code; }
    int Phase() const { return m_Phase; }

    // "pieces" (LockReport.h; busy under the start delay and while the movie plays) with code
    // (its digits in the order they are pressed), entry (the last digits pressed) and phase.
    void DeclareReport(TReportSheet& sheet) override;

private:
    int m_Phase = kTakingKeys;
    int m_Over = -1;
    int m_Screen = -1;
    TClipHolder m_Movie;
    engVector m_MovieAt;
    TCodeEntry m_Code{ECodeMiss::Slides};
};
