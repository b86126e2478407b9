// CLabirint (game type 101): a traveller walks between the crossing points of a labyrinth. A
// click on a point within "max_count" pixels of the traveller sends it gliding there ("step",
// 0 giving 1). Each point names the place that must come next ("need_position") and the look of
// the indicator that signs it ("need_state"); a step that does not end on the required place
// sends the traveller back to its start and opens its "dialog" on the play screen. Solved when
// the traveller stands exactly on its "need_position" after a step.
// Roles by "mutex": 100 crossing points (looks 1 out of reach, 2 under the mouse, 3 within
// reach), the first 200 the traveller (1 resting, 3 walking; its "icon_position" holds the
// required next place), the first 300 the indicator; other numbered elements hover only.
// Clicks count as the button goes up; input opens more than 100 ms after the load. Saved: every
// element's position (a walk under way ends first). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"

class CLabirint : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kWalking = 5;
    static constexpr int kPoint = 100;
    static constexpr int kTraveller = 200;
    static constexpr int kIndicator = 300;

    CLabirint();

    bool LoadDescription(const char* path) override;
    // The start layout back; waiting, nothing walking.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kWalking; }
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& e) override { return e.mutex == kPoint; }

    // Lights the points within reach of the traveller; on a point, its required next place and
    // the indicator's sign.
    void RelightPoints();
    bool IsAtGoal();
    bool IsWithinReach(const TSpriteStates& point, const TSpriteStates& traveller) const;
    // The walker's arrival; `speak` false (a save's finish) opens no dialog.
    void Arrive(TSpriteStates& walker, bool speak);

    int m_Walker = -1;
    int m_Phase = kWaiting;
    float m_Speed = 1.0f;
    engVector m_Target;
    TScreenDialog m_Dialog;

public:
    // "labyrinth": open, phase, reach, traveller (design x,y, "-" without one), next (the
    // required next place, design x,y), goal (design x,y), count, and pK=INDEX,X,Y,STATE per
    // crossing point (design).
    void DeclareReport(TReportSheet& sheet) override;
};
