// CConnectRope_4 (game type 223): a board of pegs ("mutex" 1 to 99) tied by ropes, each peg's
// "vector_int" naming the pegs it is tied to by "mutex". A peg pressed is dragged with the
// pointer (its ropes follow); it drops when the button comes up or the pointer leaves the play
// area ("gun_delta_pos", size "arroy_pos", from the field origin). With "type_no_demo" a dropped
// peg stays where it is (back to its pick-up place when dropped outside the play area); without
// it, it takes the first free anchor point ("Points" of the element of "mutex" 1000) nearer than
// that element's "min_length", else goes back. A peg of "mutex" 30 shows its "dialog" when
// pressed. A rope that crosses another is drawn with "dynamic_border_spt", the others with
// "border_spt". After a drop that leaves no two ties with no peg in common crossing, the
// "fire_anim" effect plays at "fire_position" with "sound_win", and the game is solved once
// it has ended and more than a second has passed. A "steam_def_anim" movie plays behind the
// board at "steam_position". Looks: 1 idle, 2 under the pointer, 3 held. Input waits more than
// 500 ms of game time after the load. Saved as one point per element: its position (a held peg's
// pick-up place: a save ends the drag there). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/mini/ropes/RopeCrossings.h"

#include <string>
#include <vector>

class CLayeredMovie;

class CConnectRope_4 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kHolding = 1;
    static constexpr int kWon = 10;
    static constexpr int kAnchorHolderMutex = 1000;
    static constexpr int kDialogPegMutex = 30;

    CConnectRope_4();
    ~CConnectRope_4() override;

    bool LoadDescription(const char* path) override;
    // The start layout back, the ropes rebuilt, nothing held; the win timer and the effect stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsPickable(const TSpriteStates& element) override { return IsPeg(element); }
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    void KeepState(TStateKeeper& keep) override;
    void DrawBeneath() override;
    void DrawExtras() override;

    static bool IsPeg(const TSpriteStates& element) { return element.mutex >= 1 && element.mutex <= 99; }
    // Strictly inside the play area (design coordinates).
    bool IsInPlayArea(const engVector& point) const;
    // The rope-holding pegs (with looks, shown) and their ties, then the ropes.
    void BuildNodes();
    // The ropes from the nodes, flagged and folded (RopeCrossings.h).
    void BuildRopeSegments();
    // No two ties of the shown pegs that share no peg cross.
    bool HasNoCrossings();

    int m_Phase = kIdle;
    // The held peg, with its grab offset and pick-up place.
    TCarry m_Carry;
    float m_WinTimer = 0.0f;
    // "fire_anim", made once at a load, started at "fire_position" by the winning drop.
    TOwnedEmitter m_WinEffect;
    CLayeredMovie* m_Movie = nullptr;
    std::vector<TRopeNode> m_Nodes;
    std::vector<TRopeSegment> m_Ropes;

private:
    // The dropped peg taken where it lies or onto an anchor near it; false: it goes back.
    bool TakeDrop(int peg, const engVector& pointer);
    void Drop(const TMiniInput& input);

public:
    // "steps": the phase, ready (past the start delay and no peg held), the play area (design)
    // and the anchor points (design, "-" without snapping), the ropes that cross, pegs=N; per peg
    // gK=ID,MUTEX,X,Y,PX,PY,SHOWN,TIES: where it stands (design), a design point where a press
    // reaches it (-1,-1 for none), whether it holds ropes (looks, shown) and the "mutex" values
    // it is tied to ("a+b").
    void DeclareReport(TReportSheet& sheet) override;
};
