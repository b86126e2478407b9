// CMoveInPath (game type 120): pieces on slots, turned along cycles of slots. Pieces have
// "mutex" 10, "sequence" the slot they stand on and "paint" their colour; every other numbered
// element is a slot, found by its "mutex" (the first of that number), with its own "paint". A
// slot of "mutex" 101 to 199 with "neighbors" ("101|102|103") names a cycle: a click on a piece
// standing there moves every piece of the cycle one slot on, the last one's to the first, at
// "coeff_swap" x 333 units a second. A piece on a slot of its own colour shows look 3; the game
// is won when a move ends with every piece so placed. Looks: 1 idle, 2 under the pointer or on
// the cycle of the piece under it, 3 placed. The click is the button's press, 700 ms after the
// load. Saved: one integer per piece, its slot. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <string>
#include <vector>

class CMoveInPath : public CTemplateMiniGame
{
public:
    static constexpr int kPieceMutex = 10;
    // Slots with a cycle have a "mutex" strictly between these.
    static constexpr int kCycleMutexAbove = 100;
    static constexpr int kCycleMutexBelow = 200;

    static constexpr int kWaiting = 0;
    static constexpr int kMoving = 5;
    static constexpr int kWon = 10;

    static constexpr int kLookIdle = 1;
    static constexpr int kLookShown = 2;
    static constexpr int kLookPlaced = 3;

    CMoveInPath();

    bool IsSolved() override { return m_State == kWon; }
    bool LoadDescription(const char* path) override;
    // The start layout back (the pieces on their slots as loaded), waiting.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_State == kMoving; }
    int PickByGame(const engVector& point) override { return HitTestElements(point); }
    // Each piece's slot (the one it moves to, while it moves); read back, a saved number that
    // names no slot is logged and the piece stays where it is.
    void KeepState(TStateKeeper& keep) override;

    // The topmost numbered element under the design point (its turn undone); -1 for none. The
    // sliders and the arrow walk search so too.
    int HitTestElements(const engVector& point);

    static bool IsPiece(const TSpriteStates& e) { return e.mutex == kPieceMutex; }
    // The element whose "mutex" is slot number `slot` (the first); never a piece nor scenery.
    int SlotIndex(int slot);
    // The cycle of the slot at `index` (empty for none).
    const std::vector<int>& CycleOf(int index) const;
    // Every piece onto its slot's place.
    void PlacePieces();
    // Looks by match (3 placed, else 1); true when every piece that has a slot is placed.
    bool CheckPieces();
    // Look 2 for the pieces on the cycle of the piece's slot (not those placed).
    void ShowCycle(int piece);
    // Starts the turn of the cycle of the piece's slot; false when it has none.
    bool StartMove(int piece);
    // One step of the moving pieces by `dt` seconds; true once none moves.
    bool MovePieces(float dt);

    int State() const { return m_State; }
    // "moveinpath": "state=S busy=B count=N eK=INDEX,ID,MUTEX,X,Y,SLOT,PAINT,CYCLE" per element
    // (X, Y a design point where a click reaches it, -1 for none; SLOT the piece's "sequence", 0
    // for a slot; CYCLE the slot's cycle "a+b+c", "-" for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    int m_State = kWaiting;
    float m_Speed = 1.0f;
    // By element index: a slot's cycle, a moving piece's target place.
    std::vector<std::vector<int>> m_Cycles;
    std::vector<engVector> m_Targets;
};
