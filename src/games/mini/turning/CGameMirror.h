// CGameMirror (game type 75): a beam of light, shown by a particle effect, leaves its source
// and travels diagonally across the field; each click on a mirror turns it by an eighth of a
// turn and sends a new beam. A mirror the beam reaches turns it by its class (its turn in
// eighths, rounded, modulo 4: 0 reflects as a horizontal mirror, 2 as a vertical one, 1 and 3
// let one diagonal pass and send the other back). Solved once the beam reaches the target.
// Roles by "mutex": 0 scenery (never hit), 1 mirrors ("first_state" their first turn in eighths,
// "user_sound1" at a click), 2 the target, 3 the beam source (the last of them: its "position"
// is the beam's head, "first_state" each beam's first direction, "particle_fx" the beam). The
// field is the description's two "points" from the field origin; "step" the beam's speed
// (units a second, 0: one unit an update). Directions: 0 (+1, +1), 1 (-1, +1), 2 (-1, -1),
// 3 (+1, -1), screen y down; -1 while no beam travels.
// Looks by state index: 1 normal, 2 under the pointer. Input and the beam wait 700 ms of play
// after the load; a press turns a mirror. Saved: every element's angle; the beam is not saved.
// Without a source (logged) the mirrors still turn and nothing travels. Game thread only.
#pragma once

#include "engine/engRect.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

class CGameMirror : public CTemplateMiniGame
{
public:
    static constexpr int kMirror = 1;
    static constexpr int kTarget = 2;
    static constexpr int kSource = 3;

    CGameMirror();

    // The template's load; the source found and its emitter made, the mirrors turned, the field.
    bool LoadDescription(const char* path) override;
    // The mirrors at their first turns, no beam direction; the beam's head and emitter stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // The beam's emitter in the source's turn.
    void DrawElement(int index) override;

    // The unit vector of a direction; the zero vector for any other value.
    static engVector DirectionVector(int direction);
    // A mirror's class from its turn; negative for a negative turn.
    static int MirrorClass(float angle);
    // The direction after a mirror of the class; unchanged for a negative class or no direction.
    static int Reflected(int direction, int mirrorClass);
    // The emitter stopped at once, no direction, the head back at the source's start.
    void RestartBeam();
    // The last numbered element under a screen point, the source left out; -1 for none.
    int FindElementAtBeam(const engVector& point);

    int m_Source = -1;
    int m_Direction = -1;
    int m_LastMirror = -1;
    // Screen units; empty (holding no point) unless the description gives two points.
    engRect m_Field;
    TOwnedEmitter m_Beam;

public:
    // "mirror_beam": open, solved, direction, head (design x,y, "-" without a source), emitter
    // (1 while it runs), target (design x,y, "-" for none), and eK=INDEX,X,Y,EIGHTHS,CLASS,NEED per
    // mirror (design; its turn in whole eighths, its class, its "need_state": a player's plan).
    void DeclareReport(TReportSheet& sheet) override;
};
