// CRotationAround15 (game type 233): turntables that carry pieces to their places. A click on a
// turntable ("mutex" 1001 to 1999, taken on the button's release) turns it by its "max_height"
// degrees at its "velocity_angle" radians a second; every piece ("mutex" 1 to 999) whose
// position lies nearer than the table's "min_length" to the table's position travels round the
// table's centre with it, keeping its own angle. A piece is in place within the description's
// "wait_demo_step" of one of its "Points" (field places); won when every piece is in place.
// Looks: a piece 1 away from its places, 3 in place (after each turn that carried it, at the
// load and after a restore); a turntable 1 normal, 2 under the pointer. A carried piece that
// ends in place plays its "user_sound1", the clicked table its "press_sound".
// A speed of 0 or less is logged at the load and taken by its size (0 ends a turn at once); a
// "max_height" that is no number turns by 0. Input opens more than 700 ms of play after each
// load. Saved: every element's position, in element order; a save ends the turn under way
// first. Reset brings back the loaded layout, the tables' angles too. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CRotationAround15 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kWon = 10;

    static constexpr int kAway = 1;
    static constexpr int kInPlace = 3;

    CRotationAround15();

    bool LoadDescription(const char* path) override;
    // The loaded layout back (the tables at their loaded angles), no turn; the pieces checked.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_State == kTurning; }
    bool IsPickable(const TSpriteStates& element) override { return IsTable(element); }

    static bool IsTable(const TSpriteStates& e) { return e.mutex >= 1001 && e.mutex <= 1999; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 999; }
    // Not a piece: true; a piece without places: false; else within "wait_demo_step" of one.
    bool IsPieceInPlace(const TSpriteStates* element) const;
    // Every piece in place: won (the state then says so).
    bool CheckAll();
    // Each piece's look by whether it is in place (from the last to the first).
    void CheckPieces();

    int m_State = kIdle;
    // The table turning, by index; -1 for none.
    int m_Table = -1;
    // The pieces it carries, by index, and where each ends.
    std::vector<int> m_Carried;
    std::vector<engVector> m_Ends;

    // "turntables": kind=turntables, state, open, ready, solved, turning, near (wait_demo_step x
    // 1000), tables "tK": INDEX,X,Y,STEP,REACH (design place, the turn in milliradians, the reach
    // x 1000), pieces "pK": INDEX,X,Y,LOOK,PLACES (design places x 1000, PLACES "x:y+x:y" in
    // design units, - for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void StartTurn(int index);
    // The turn's end: the table at its target, the carried pieces at their ends and checked.
    void EndTurn();
};
