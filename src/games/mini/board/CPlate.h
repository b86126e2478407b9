// CPlate (game type 198): plates, one or more of them loaded. Two plates pressed one after the
// other pass the load when one of them is loaded and names the other as its link: after a pause
// the giver vanishes and the other plate is loaded. Won when a move leaves one plate, which then
// vanishes too.
// Roles by "mutex": 10 plates ("brush" 1 empty, 2 loaded; "paint" of a loaded plate the "id" of
// the plate its load may go to; looks in two blocks of "sequence": state s of the empty plate
// is look s, of the loaded one look s + "sequence"; 1 normal, 2 under the pointer, 3 selected;
// "press_sound" at every press, "user_sound1" of the plate pressed second as a move starts,
// "user_sound2" when the two cannot be joined); any other nonzero "mutex" only lights (looks 1
// and 2). Shown elements only are drawn and found. "pause_time" seconds pass before the load
// moves, and again after; "gun_default_strings" the id of the plate a Reset loads.
// Input opens at 700 ms and stands still under a dialog. Saved: points, per element its
// "brush" and 1 when shown, else 0. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CPlate : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kMoving = 3;
    static constexpr int kWon = 10;

    static constexpr int kPlate = 10;
    static constexpr int kEmpty = 1;
    static constexpr int kLoaded = 2;

    CPlate();

    bool LoadDescription(const char* path) override;
    // Every element empty and shown, the plate of "gun_default_strings" loaded; the phase idle;
    // the selection, the pending plate, the pause and the solved flag as they are.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;

    // State s of the element: a plate's within its load's block, any other element's look s;
    // nothing when that look is not in its list.
    void SetPlateState(TSpriteStates* element, int state);
    void ResetPlateStates();
    bool IsOnePlateLeft() const;

    int Phase() const { return m_Phase; }
    int SelectedPlate() const { return m_Selected; }
    int PendingPlate() const { return m_Pending; }
    float PauseTimer() const { return m_Timer; }

    // "plates": kind=plates, open, ready, solved, phase, selected, pending; pK=INDEX,X,Y,ID,
    // BRUSH,PAINT,SHOWN per plate.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Hover(const TMiniInput& input);
    void Press(int index);
    void Pause(float dt);

    int m_Phase = kIdle;
    int m_LastUnder = -1;
    int m_Selected = -1;
    int m_Pending = -1;
    float m_Timer = 0.0f;
};
