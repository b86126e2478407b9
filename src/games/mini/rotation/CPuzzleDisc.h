// CPuzzleDisc (game type 92): discs (or rings) of a picture turned by dragging them about their
// "position"; every element with a "mutex" is a disc, "mutex" 0 the background. "angles" notches
// a turn, "first_angle" the start notch (discs of "mutex" below 1000). Each point of "Points"
// links a disc: x the "mutex" of the disc turned along (the first element with it), y not 0 the
// other way. On release the disc settles at "coeff_swap" radians a second (1 when 0) into its
// nearest notch (the fraction rounded from its first decimal 5), its links turning along, then
// every disc snaps to its nearest notch; solved when every disc then stands home (within 0.05 of
// 0). A disc with "angles" below 1 is logged at load and stays fixed.
// Looks: 1 idle, 2 under the pointer (and after a release, with three looks), 3 held.
// "user_sound1" at the grab, "press_sound" while turned, "user_sound2" while near home (none
// over itself). Input opens 700 ms of play after each load. Saved: two points per element, its
// "position" and (angle, 0); a settling under way ends before the state is written, a drag is
// saved as it stands. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CPuzzleDisc : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kDragging = 2;
    static constexpr int kSettling = 7;

    CPuzzleDisc();

    bool LoadDescription(const char* path) override;
    // Positions back, looks idle, notched discs at their start notch; nothing held. The solved
    // flag keeps its value.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kSettling; }

    // A disc that turns: a "mutex" and one notch or more a turn.
    static bool IsTurnable(const TSpriteStates& e) { return e.mutex != 0 && e.angles >= 1; }
    // Every disc within 0.05 of home.
    bool AllHome();

    int m_Phase = kWaiting;
    int m_Dragged = -1;
    int m_Hovered = -1;
    float m_SnapSpeed = 1.0f;
    engVector m_LastMouse;

    // "puzzle_discs": kind, phase, open, solved, count and eK per element:
    // INDEX,MUTEX,ANGLE,NOTCHES,LINKS,X,Y,CLICKX,CLICKY (LINKS "i:s+..." the index of each disc
    // turned along and s 1 the same way, -1 the other, "-" for none; X,Y its centre).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // Every disc linked to `disc` turned by `by`; the disc itself, when it links itself, only
    // with `itself`.
    void TurnLinked(const TSpriteStates& disc, float by, bool itself);
    void Settled();
};
