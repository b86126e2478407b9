// CGameRotationAround (game type 63): pieces turned about pivots. Pointing at a pivot ("mutex"
// 5) lights it and, when exactly its "sequence" (0 is 4) of pieces ("mutex" 10 and up) lie
// strictly nearer its "position" than "arroy_rotation" (0: 60 pixels), those pieces too; a
// press then moves each of them to where its neighbour by angle about the pivot stood
// ("type_no_demo": the next larger angle, clockwise on screen; else the next smaller), along
// the circle ("CheckButtonNeed") or straight, at "step" (radians a second, or MovePointToward's
// units; 0 is 1, a negative one logged and taken by its size). Pieces at one angle follow each
// other in list order, every one of them moved. A press on a pivot without its count plays
// "sound_lose". Pieces with a place ("mutex" 15) are on it when their "position" equals their
// "need_position" exactly; won when every one is after a turn ("sound_win" once).
// Looks: pivots 1 normal, 2 under the pointer, 3 turning; pieces 2 lit with their pivot, 1
// otherwise; "mutex" 15 pieces 3 on their place after a turn, 1 off it. Sounds: the pivot's
// "press_sound" at the press, its "user_sound_rotate" while it turns. Input opens 700 ms after
// each load. Saved: every element's position; a save ends the turn under way first. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/RingShift.h"

#include <vector>

class CGameRotationAround : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kWon = 10;

    static constexpr int kPivot = 5;
    static constexpr int kPiece = 10;
    static constexpr int kPlacedPiece = 15;

    CGameRotationAround();

    bool LoadDescription(const char* path) override;
    // The start layout back, every element at its "first_state" picture and look 1; idle.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // A turn, or the won step whose update sets the solved flag.
    bool IsMidMove() override { return m_Phase == kTurning || (m_Phase == kWon && !m_Solved); }
    int PickByGame(const engVector& point) override;

    // The pieces in reach of the pivot at `index`, in list order.
    std::vector<int> GroupOf(int index);
    // The "mutex" 15 pieces lit on their places, unlit off them; true when all are on (also
    // when there is none).
    bool CheckPlaces();

    int m_Phase = kIdle;
    int m_ActivePivot = -1;
    int m_Hovered = -1;
    float m_PickRadius = 60.0f;
    // The pieces of the pivot under the pointer, or of the turn.
    std::vector<int> m_Group;
    TRingShift m_Shift;

    // "rotors" (as the rotors answer): kind=pivots, state, open, ready, solved, larger
    // (type_no_demo), pivots "rK" (INDEX,X,Y,LOOK,FIELDX,FIELDY,SEQUENCE,HELD: the design point
    // of its centre, its field place, the piece indices in reach joined by '+', '-' for none) and
    // pieces "pK" (INDEX,FIELDX,FIELDY,PLACE: X:Y of a "mutex" 15 piece's "need_position", "none"
    // for the others).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Hover(TSpriteStates* under, int underIndex);
    void LightGroup(unsigned look, bool belowPlaced);
    void Press(int index, TSpriteStates& pivot);
    void EndTurn(int underIndex);
};
