// CLevelEndDialog: the summary shown when a level or a game ends ("exit_splash"): the level's
// points, the bonus, the total score, the rank, the time and a row of circles for the progress
// within the current part of the level list. It shows what its opener writes into it; its
// continue button "button_ok" stands at one of two places depending on "button_bonus".
#pragma once

#include "gui/CXDialog.h"

class CSprite;

class CLevelEndDialog : public CXDialog
{
public:
    CLevelEndDialog() = default;
    CBaseGui* CreateCopy() const override { return new CLevelEndDialog(*this); }

    void Render() override;
    void UpdateInput(float dt) override;
    void Init() override;
    void OpenDialog() override;

    // The circle count after a level: (L - c*n + 1) / c in fourteenths for the ordinary index L
    // with c levels a part (n the part of L); at most 14. -1 when c is 0 (nothing drawn).
    static int CirclesFor(int levelIndex, int perPart);

    int m_Bonus = 0;
    int m_LevelScore = 0;
    CSprite* m_CircleSprite = nullptr;
    int m_Circles = 0;
    float m_Time = 0.0f; // seconds
};
