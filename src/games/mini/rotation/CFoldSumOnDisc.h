// CFoldSumOnDisc (game type 81): concentric discs ("mutex" 1 to 999) carry a number on each
// sector ("Animations", sector i first) and start at "first_angle" steps of 2pi / "angles". A
// press on a disc grabs it (look 3), the pointer's sweep about its centre turns it (its
// "sequence" disc along, the same way with "accept_good_state", else the opposite), and the
// release settles it on the nearer step (from the fraction's first decimal 5) at "coeff_swap"
// rad a second (1 when 0); then every disc rests on its nearest step, cut to hundredths, and the
// sums are read: the total element ("mutex" 1000) has "angles" positions and names, in
// "Animations", each position's display by "mutex"; sector i of a disc counts at position i less
// the disc's step, wrapped; a display shows look 3 when its "sequence" equals its sum, else 1.
// Won when no display disagrees. A disc of "angles" 0 or less stays fixed at 0, and a "sequence"
// naming no disc links none (both logged). Input opens 300 ms after each load; the hint button
// shows the win (also under a dialog). Sounds: "user_sound1" at the grab, "press_sound" while
// turning, "user_sound2" while passing the zero step. Saved: each element's angle. Game thread
// only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CFoldSumOnDisc : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kHeld = 2;
    static constexpr int kSettling = 7;
    static constexpr int kTotalMutex = 1000;

    CFoldSumOnDisc();

    bool LoadDescription(const char* path) override;
    // Every element of two looks or more at look 1, the discs on their first steps, the other
    // elements as loaded; nothing held. The solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    bool IsMidMove() override { return m_Phase == kHeld || m_Phase == kSettling; }
    void KeepState(TStateKeeper& keep) override;

    static bool IsDisc(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex < kTotalMutex; }
    // A disc that turns: "angles" above 0.
    static bool Turns(const TSpriteStates& e) { return IsDisc(e) && e.angles > 0; }
    // The disc's angle on its nearest step (its own angle for a disc that does not turn).
    static float NearestStep(const TSpriteStates& disc);
    // The turning disc of that "mutex" (1 to 999), the first in list order; null for none.
    TSpriteStates* FindLinkedDisc(int mutex);
    // The sums read onto the displays; true when none disagrees (false without a total element
    // or positions).
    bool CheckSums();

    int m_Phase = kWaiting;
    // The disc held or settling; -1 for none.
    int m_Held = -1;
    engVector m_LastMouse;
    float m_SettleSpeed = 1.0f;
    // The last element of "mutex" 1000; -1 for none.
    int m_Total = -1;

    // "sumdiscs": kind=sumdiscs, open, solved, phase, held, positions (the total's "angles"),
    // displays ("KEY:TARGET" per position joined by "+", TARGET "x" for a display not found),
    // eK per disc: INDEX,MUTEX,X,Y (its centre),CLICKX,CLICKY (an opaque point of its turned
    // look),ANGLE (radians),ANGLES,LINK,SAME (1 the link turns the same way),NUMBERS ("/").
    void DeclareReport(TReportSheet& sheet) override;

private:
    float FirstAngle(const TSpriteStates& e) const;
    void TurnLinked(const TSpriteStates& held, float delta);
    // Every disc on its nearest step; the sums read.
    void Rest();
};
