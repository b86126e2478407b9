// CRotationAround6 (game type 164): rotors that turn the ring of pieces about them one place. A
// press on a rotor ("mutex" 5) takes the pieces ("mutex" 10 and up) strictly nearer its centre
// than "arroy_rotation" (0: 60 pixels) and, when they are exactly its "sequence" (0 is 4), moves
// each to where its neighbour by angle stood ("type_no_demo": the next larger angle, clockwise
// on screen; else the next smaller), along the circle ("CheckButtonNeed") or straight, at
// "step" (radians a second, or MovePointToward's units; 0 is 1, a negative one logged and taken
// by its size). Goal pieces ("mutex" 15) stand on a place when less than 2 pixels from one of
// their "Points"; won when every goal piece does after a turn.
// Looks: rotors 1 normal, 2 under the pointer, 3 turning; goal pieces 1 as a rotor takes them
// from a place (with two looks), 2 on a place after a turn (with three). Sounds: the rotor's
// "press_sound" at the press, its "user_sound_rotate" while it turns; a goal piece's
// "user_sound1" on a place after each turn; "sound_win" once. Input opens 700 ms after each
// load. Saved: every element's position; a save ends the turn under way first. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/RingShift.h"

#include <vector>

class CRotationAround6 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kWon = 10;

    static constexpr int kRotor = 5;
    static constexpr int kPiece = 10;
    static constexpr int kGoalPiece = 15;

    CRotationAround6();

    bool LoadDescription(const char* path) override;
    // The start layout back; idle.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // A turn, or the won step whose update sets the solved flag.
    bool IsMidMove() override { return m_Phase == kTurning || (m_Phase == kWon && !m_Solved); }
    int PickByGame(const engVector& point) override;

    // A goal piece less than 2 pixels from one of its points.
    static bool IsOnPlace(const TSpriteStates* element);
    // The pieces the rotor at `index` holds, in list order.
    std::vector<int> CapturedBy(int index);
    // The goal pieces on places lit (with three looks, their sound played); true when every goal
    // piece stands on a place, also when there is none.
    bool CheckGoals();

    int m_Phase = kIdle;
    int m_TurningRotor = -1;
    int m_Hovered = -1;
    float m_Radius = 60.0f;
    TRingShift m_Shift;

    // "rotors": kind=rotors, state, open, ready, solved, larger (type_no_demo), rotors "rK"
    // (INDEX,X,Y,LOOK,FIELDX,FIELDY,SEQUENCE,HELD: the design point of its centre, its field
    // place, the piece indices it holds joined by '+', '-' for none) and pieces "pK" (INDEX,
    // FIELDX,FIELDY,PLACES: X:Y joined by '/', "none" for a piece that is no goal piece).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Hover(TSpriteStates* under, int underIndex);
    void Press(int index, TSpriteStates& rotor);
    void EndTurn();
};
