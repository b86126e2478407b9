// CSphere (game type 47): rings turned by clicks. A press on a ring ("mutex" below 100) turns it
// about its "position" by one step, the first "points" entry's x in degrees (in radians, cut to
// thousandths), kept below 2pi; its "user_sound1" plays. Each ring starts at "rotate" degrees.
// At every release of the button, wherever the pointer is, the game is solved when every ring
// reads its "need_state": its angle in steps, rounded up from the first decimal 5, times the
// step's whole degrees, less 360 from 360 on. A ring of "mutex" 100 or more lights under the
// pointer but never turns. The first ring in list order under the pointer takes the click
// (its mask, else its picture, with its turn undone). Looks: 1 idle (with two pictures or
// more), 2 under the pointer (with three or more); the ring under the pointer is drawn again
// over the others. No "points", or a step that is not above 0, is logged at load: the rings
// stay fixed and the game is never solved. Saved: every element's angle. Input opens at once,
// never under a dialog; the hint button is left alone. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CSphere : public CTemplateMiniGame
{
public:
    static constexpr int kFixed = 100;

    CSphere();

    bool LoadDescription(const char* path) override;
    // The start layout, every ring at its "rotate" and look 1; the solved flag down.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;
    // The ring under the pointer once more, over the others.
    void DrawExtras() override;

    // The ring's reading in whole degrees; -1 without a usable step.
    int Reading(const TSpriteStates& ring) const;
    // Every ring reads its "need_state" (true for none; false without a usable step).
    bool CheckAngles() const;

    // The step of a click (radians); 0 when none.
    float m_TurnStep = 0.0f;
    // The step's whole degrees.
    int m_StepDegrees = 0;
    int m_Hovered = -1;

    // "sphere": kind=sphere, open, solved, eK per turnable ring with pictures: INDEX,MUTEX,CLICKX,
    // CLICKY,READING,TARGET (the design point a click reaches; its reading and "need_state").
    void DeclareReport(TReportSheet& sheet) override;

private:
    void StartAngles();
};
