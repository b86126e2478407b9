// CRotationAround_16 (game type 240): rings of beads about centres, shifted by buttons. A button
// ("mutex" 7, its "parent" the id of its centre, its "brush" 0 toward larger angles, else toward
// smaller) shifts the beads of its centre's ring one place on: each to where its neighbour by
// angle stood, sliding along the circle ("CheckButtonNeed" true) or straight, at "step"
// (radians a second, or MovePointToward's units; 0 is 1, a negative one logged and taken by its
// size). The ring is the beads ("mutex" 15) nearer the centre than "arroy_rotation" (0: 60
// pixels) and on its picture; a ring that does not hold the centre's "sequence" beads (0 is 4
// for a "mutex" 5 centre) does not shift. A bead of "paint" k has its goal places in the
// "vector_int" of the element of id k + 100, (x, y) pairs in field units (a -1 where an x
// stands is passed over); won when every bead stands exactly on one of its goals.
// Looks: buttons and centres 1 normal, 2 under the pointer (a button lights its centre), the
// centre 3 as its ring starts; beads 2 while they shift and on a goal (with three looks).
// Sounds: a button's "user_sound1" once as the pointer comes onto it; the centre's
// "press_sound" at the shift's start, its "user_sound_rotate" while it runs; a bead's
// "user_sound1" on a goal; "sound_win" once. Input opens 700 ms after each load.
// Saved: every element's position; a save ends the shift under way first. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/RingShift.h"

#include <vector>

class CRotationAround_16 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kShifting = 2;
    static constexpr int kWon = 10;

    static constexpr int kCentre = 5;
    static constexpr int kButton = 7;
    static constexpr int kBead = 15;
    static constexpr int kGoalIdBase = 100;

    CRotationAround_16();

    bool LoadDescription(const char* path) override;
    // The start layout back, the beads on goals lit again; idle.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // A shift, or the won step whose update sets the solved flag.
    bool IsMidMove() override { return m_State == kShifting || (m_State == kWon && !m_Solved); }
    int PickByGame(const engVector& point) override;

    // The beads of the centre's ring, in element order.
    std::vector<int> CollectRing(const TSpriteStates& centre);
    // The bead's goal element is there and its position equals one of the goal's points.
    bool IsBeadInPlace(const TSpriteStates& bead);
    // The beads on goals lit (with three looks, their sound played); true when every bead is.
    bool CheckAll();

    int m_State = kIdle;
    int m_ShiftingCentre = -1;
    int m_Hovered = -1;
    bool m_ButtonSoundPlayed = false;
    float m_RadiusLimit = 60.0f;
    TRingShift m_Shift;

    // "rings": kind=rings, state, open, ready, solved, limit (radius), buttons "bK" (INDEX,
    // CLICKX,CLICKY,CENTRE,BRUSH), centres "cK" (INDEX,X,Y,SEQUENCE,RING: bead indices
    // joined by '+', '-' for none) and beads "dK" (INDEX,X,Y,GOALS: X:Y joined by '/').
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Hover(TSpriteStates* under, int underIndex);
    void Press(TSpriteStates& button);
    void EndShift(const TMiniInput& input);
    TSpriteStates* CentreOf(const TSpriteStates& button);
};
