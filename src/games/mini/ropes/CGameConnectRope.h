// CGameConnectRope (game type 72): knots on one cubic Bezier curve (the description's four
// "points", from the field origin) tied in pairs by straight ropes. A press on a knot takes it
// ("press_sound"); while it is held, each pointer move to the side slides it along the curve by
// the move over 500 of the curve's parameter, within 0 and 1 ("user_sound1"); moves up and down
// do nothing. On the release the pointer jumps to the knot, and the game is solved when no two
// ropes cross by the knots' rule (RopeCrossings.h: parallel ropes cross; a meeting at an end or
// within 0.9 of a middle does not); a load or a Reset tests nothing.
// Roles by "mutex": 0 scenery, 1 to 100 knots ("min_height" the knot's parameter, "max_height"
// its start), 200, 300 and 400 the pictures of the ropes' end caps, segments and pins, 1000 and
// up ropes ("first_state" and "need_state" their knots' numbers). Input waits 700 ms of play
// after every load; the hint button follows the solved flag (also under a dialog). Saved: a 0
// per element, read and let go: a restore starts with the knots where the description puts them.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CGameConnectRope : public CTemplateMiniGame
{
public:
    static constexpr int kFirstKnot = 1;
    static constexpr int kLastKnot = 100;
    static constexpr int kCapHolder = 200;
    static constexpr int kSegmentHolder = 300;
    static constexpr int kPinHolder = 400;
    static constexpr int kFirstRope = 1000;
    // Design pixels of sideways movement that run the whole curve.
    static constexpr float kCurveRun = 500.0f;

    CGameConnectRope();

    bool LoadDescription(const char* path) override;
    // Every knot back at its start, nothing held; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    int PickByGame(const engVector& point) override;
    // The knots' means of neighbours and each rope's place, once a frame for the ropes' draws.
    void DrawBeneath() override;
    void DrawElement(int index) override;

    static bool IsKnot(const TSpriteStates& e) { return e.mutex >= kFirstKnot && e.mutex <= kLastKnot; }
    static bool IsRope(const TSpriteStates& e) { return e.mutex >= kFirstRope; }
    // The curve's point at t (field units); (0, 0) unless there are exactly four points.
    engVector CurvePoint(float t) const;
    // The element of that "mutex" (the last listed), null for none.
    TSpriteStates* FindByNumber(int number);
    // The topmost knot under the design point (each knot stands on the curve at its parameter).
    TSpriteStates* FindKnotAt(const engVector& point);
    // No two ropes whose knots exist cross (a rope identical to another end for end is skipped).
    bool NoRopesCross();
    // The knots' rule for two ropes.
    static bool SegmentsCross(const engVector& a, const engVector& b, const engVector& c, const engVector& d);
    // atan2(v) - atan2(w), brought into [0, 2 pi) once.
    static float AngleBetweenVectors(const engVector& v, const engVector& w);

    bool IsDragging() const { return m_Dragging; }
    int DraggedNumber() const { return m_DraggedNumber; }
    float DragT() const { return m_DragT; }

    // "ropes": kind=curve_ropes, open, ready, solved, dragging, dragged (its number, 0 for none),
    // knots=N and kK=NUMBER,T,X,Y per knot (its parameter and its place on the screen), ropes=N
    // and rK=A,B per rope (0,0 for one whose knots are missing).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The places of the knots of the rope (by its place in m_Ropes), false when a knot is missing.
    bool RopeEnds(size_t rope, engVector& a, engVector& b) const;
    // The mean of the other ends of every rope at the knot (by index; the origin when none).
    engVector MeanOfNeighbours(int knot) const;
    std::string KnotWord(int k) const;

    std::map<int, int> m_ByNumber;
    std::vector<int> m_Knots;
    std::vector<int> m_Ropes;
    // Each rope's knots (element indices, -1 for a number naming nothing), as m_Ropes.
    std::vector<std::pair<int, int>> m_RopeKnots;
    // Per element, this frame: the sum of its neighbours' places and their number (DrawBeneath).
    std::vector<engVector> m_NeighbourSums;
    std::vector<int> m_NeighbourCounts;
    // Per element, this frame: its place in m_Ropes, -1 for none (DrawBeneath).
    std::vector<int> m_RopeAt;
    int m_Cap = -1;
    int m_Segment = -1;
    int m_Pin = -1;
    bool m_Dragging = false;
    int m_DraggedNumber = 0;
    float m_DragT = 0.0f;
    engVector m_LastMouse;
};
