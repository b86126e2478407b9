// CRotationAround2 (game type 112): discs on a ring about a common centre, each carrying pieces
// on its rim. A click (the release) on a disc turns it by its step, carrying every numbered
// element within its capture radius; two pieces clicked one after the other change places, in a
// straight line when one disc holds both, along the big ring when they sit on two discs the
// first of which lists the second as a partner and they stand closer than "divide_min_lim".
// Won in the frame after the move that makes every disc's pieces add up to its sum.
// Roles by "mutex": 1-999 pieces, 1001-1999 discs, 0 scenery; any other value is lit and takes
// a click (up to 2000: look 3 and its "press_sound") to no effect.
// A disc: "angles" its place on the ring (degrees from +x about "border_local_position"),
// "max_height" its distance from the ring centre, "first_angle" its start turn, "min_height"
// the turn a click (degrees), "min_length" its capture radius (strictly closer), "need_state"
// the sum it needs, "sequence" the "mutex" of its indicator (look 3 while the sum is right, 1
// while not; its "press_sound" at every test finding it right), "vector_int" the "mutex" of
// the discs a ring swap from it may go to, "press_sound", "user_sound_rotate" while it turns.
// A piece: "sequence" the "mutex" of its start disc, "angles" its place on it (degrees from the
// disc's start turn), "max_height" its distance from the centre of whichever disc carries it,
// "need_state" its value, "press_sound", "move_sound" while it moves in a swap.
// The description: "step" the discs' turning speed (radians a second), "coeff_swap" the swaps'
// (0 is 1; a negative one is logged and taken by its size).
// Looks: 1 normal, 2 under the pointer, 3 clicked (a selected piece, a turning disc, a lit
// indicator). Input opens 700 ms after each load and Reset. Saved: two points per element, its
// position and (orbit angle, angle); a save ends a turn or a swap first. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CRotationAround2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kRingSwap = 5;
    static constexpr int kStraightSwap = 7;
    static constexpr int kWon = 10;

    static constexpr int kPieceLow = 1;
    static constexpr int kPieceHigh = 999;
    static constexpr int kDiscLow = 1001;
    static constexpr int kDiscHigh = 1999;
    static constexpr int kClickableHigh = 2000;

    static constexpr int kNormal = 1;
    static constexpr int kClicked = 3;

    CRotationAround2();

    bool LoadDescription(const char* path) override;
    // Every element normal where the load laid it out, nothing carried or chosen; idle. The
    // solved flag goes down with the start layout.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override;
    // Every element in list order, then the chosen pieces again on top, unturned.
    void DrawExtras() override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= kPieceLow && e.mutex <= kPieceHigh; }
    static bool IsDisc(const TSpriteStates& e) { return e.mutex >= kDiscLow && e.mutex <= kDiscHigh; }
    // The pieces the disc at `disc` holds (strictly within its "min_length"), in list order.
    std::vector<int> PiecesOf(int disc) const;
    // The win test: every disc's pieces add up to its "need_state"; lights the indicators.
    bool CheckSums();

    int m_Phase = kIdle;
    int m_TurningDisc = -1;
    // The disc's angle and target at the start of its turn.
    float m_TurnFrom = 0.0f;
    float m_TurnTarget = 0.0f;
    // How far it has turned so far.
    float m_Turned = 0.0f;
    // What turns with the disc, and the orbit angle each had when the turn began.
    std::vector<int> m_Carried;
    std::vector<float> m_CarriedFrom;
    int m_First = -1;
    int m_Second = -1;
    engVector m_FirstTarget;
    engVector m_SecondTarget;
    engVector m_RingCentre;
    float m_RingRadius = 60.0f;
    float m_RingStart = 0.0f;
    float m_RingAngle = 0.0f;
    float m_RingTarget = 0.0f;
    float m_TurnSpeed = 1.0f;
    float m_SwapSpeed = 1.0f;

    // "ringdiscs": kind=ringdiscs, phase, open, solved, busy, first, second, limit
    // (divide_min_lim), centre (the ring centre on the design screen, "x,y"), the discs "dK":
    // INDEX,MUTEX,X,Y,CLICKX,CLICKY,STEP (degrees a click),RADIUS,NEED,SUM,PARTNERS ("a+b", - for
    // none), and the pieces "pK": INDEX,MUTEX,X,Y,CLICKX,CLICKY,VALUE,DISTANCE (max_height),LOOK.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void LayOut();
    void ClickDisc(int index);
    void ClickPiece(int index);
    void StartSwap(bool ring);
    void EndSwap();
    void EndTurn();
    void PlaceCarried(const TSpriteStates& disc, float turned);
    void StepTurn(float dt, bool finishing);
    void StepRingSwap(float dt, bool finishing);
    void StepStraightSwap(float dt, bool finishing);
    void Deselect();
};
