// CGameConnectRope_2 (game type 142): knots ("mutex" 1 to 99) tied by ropes, to be untangled.
// Each knot's "vector_int" names the knots it is tied to by "mutex" (a pair tied from both
// sides makes one rope); a knot with looks and shown draws its ropes with its "drop_spt"
// picture (a texture of its own: it repeats along the rope). A knot pressed follows the pointer
// ("press_sound"); it drops ("user_sound1") when the button comes up or the pointer leaves the
// drag area ("gun_delta_pos" from the field origin, size "arroy_pos"), onto the first free
// anchor ("Points" of the element of "mutex" 1000, in their order) nearer than that element's
// "min_length" while the pointer is still inside the area, else back where it was picked up.
// After a drop that leaves no two ropes crossing by the knots' rule (RopeCrossings.h: parallel
// ropes cross wherever they lie), the game is solved at the next frame with "sound_win". A
// knot's place is its position plus its parent's (its "parent" names a "mutex"). Looks: 1
// idle, 2 under the pointer. Input waits more than 500 ms of game time after the load. Saved
// as one point per element: its position (a carried knot's pick-up place). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"
#include "games/mini/ropes/RopeCrossings.h"

#include <string>
#include <vector>

class TLoadCheck;

class CGameConnectRope_2 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kDragging = 1;
    static constexpr int kDone = 10;
    static constexpr int kAnchorHolderMutex = 1000;

    CGameConnectRope_2();

    // The knot games' row: a knot is picked on the press and dropped on the release; the pick
    // turns the pointer back by each knot's angle; hidden knots are hit too.
    static constexpr TMiniGameRow KnotRow(const char* name)
    {
        return {
            .name = name,
            .delay = kOpenPastHalfSecond,
            .edge = EClickEdge::Press,
            .pointer = kLightTurned,
            .looks = EDrawnLooks::ByGame,
            .kept = EKeptContainer::Points,
        };
    }

    bool LoadDescription(const char* path) override;
    // The start layout back, nothing carried, phase 0; the drops count on.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsPickable(const TSpriteStates& element) override { return IsKnot(element); }
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    void KeepState(TStateKeeper& keep) override;
    // The ropes go under the knots but over the description's scenery (a board listed before
    // the knots would hide ropes drawn under every element).
    void DrawBeneath() override { m_RopesDrawn = false; }
    // The ropes before the first knot's look.
    void DrawElement(int index) override;

    static bool IsKnot(const TSpriteStates& element) { return element.mutex >= 1 && element.mutex <= 99; }
    // A knot with looks and shown: it has ropes of its own and counts in the win test.
    static bool TakesPart(const TSpriteStates& element);
    // Its position plus its parents' (field units).
    static engVector PlaceOf(const TSpriteStates& element);
    // Strictly inside the drag area (design coordinates).
    bool IsInDragArea(const engVector& point) const;
    // The ropes, each from the tied knot's place to the naming knot's place, each pair of knots
    // once.
    std::vector<TRopeTie> CollectRopes();
    // No two ropes cross by the knots' rule.
    bool IsUntangled();
    // The first anchor nearer the knot than "min_length" that no other knot stands on; null for
    // none (or without an anchor holder).
    const engVector* FreeAnchorNear(int knot);

    int m_Phase = kWaiting;
    // The carried knot, its grab offset and pick-up place.
    TCarry m_Carry;
    // Drops since the load, for the test hook's report (not kept).
    int m_Drops = 0;

protected:
    // `dragArea` false: the knot drops only when the button comes up, onto an anchor wherever
    // the pointer is.
    CGameConnectRope_2(const TMiniGameRow& row, bool dragArea);
    // The layout after a drop wins.
    virtual bool IsWinLayout() { return IsUntangled(); }
    // What a game on this one checks of its description beyond the knots and the anchors.
    virtual void CheckKnots(TLoadCheck&) {}
    // The knot's own places for the report; none here.
    virtual std::vector<engVector> OwnPlacesOf(const TSpriteStates&) { return {}; }

private:
    bool TakeDrop(int knot, const engVector& pointer);
    void Drop(const TMiniInput& input);
    void DrawRopesBefore(int index);

    bool m_DragArea = true;
    bool m_RopesDrawn = false;

public:
    // "steps": the phase, ready (input open and no knot taken), the drag area (design; "-"
    // without one), the anchor points (design) and their radius, tangled (any two ropes cross),
    // the drops since the load, knots=N; per knot kK=ID,MUTEX,X,Y,PX,PY,PART,TIES,OWN: where it
    // stands (design), a design point where a press reaches it (-1,-1 for none), whether it
    // takes part (looks, shown), the "mutex" values it is tied to ("a+b") and its own places
    // (design, "-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};
