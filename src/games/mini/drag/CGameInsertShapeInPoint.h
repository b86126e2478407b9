// CGameInsertShapeInPoint (game type 68): regular polygons drawn as outlines, a handle at each
// corner and one at the centre, fitted onto target points. A polygon ("mutex" 2) has
// "first_state" corners (3 to kMostCorners) and at least two "States" looks; it starts centred
// on its "position" with corner 1 on its "need_position". A press within its "min_length" of
// its centre takes it to move it (the centre follows the pointer), of a corner to turn and size
// it about its centre (corner 1 follows the pointer, the others spread evenly round). Let go, it
// snaps onto the free targets ("mutex" 1, "accept_good_state" their taken flag) when exactly as
// many lie within "min_length" of its corners as it has corners ("user_sound1"), else it stays
// where it is ("user_sound2"); taken again, it frees its targets at once. Solved by a release
// that leaves no target free. Looks: "States" 0 the centre handle, 1 a free corner, 2 a corner
// on a target; other elements are drawn as they are. Input waits 700 ms after the load and
// Reset; nothing runs under a dialog. Saved: each polygon's centre and corner 1 (a point list,
// in element order), snapped again on reading; a polygon in hand is saved where it was taken.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <vector>

class CGameInsertShapeInPoint : public CTemplateMiniGame
{
public:
    static constexpr int kTarget = 1;
    static constexpr int kPolygon = 2;
    // More corners than this make no polygon (logged at the load).
    static constexpr int kMostCorners = 64;

    static constexpr int kIdle = 0;
    static constexpr int kDragging = 5;
    static constexpr int kPartNone = -1;
    static constexpr int kPartCentre = 0;
    static constexpr int kPartCorner = 1;

    struct TVertex
    {
        engVector place; // field coordinates
        int look = 0;    // 0 free, 1 on a target
    };
    // One polygon: vertex 0 the centre, 1..n its corners; none for a polygon that cannot be
    // built.
    struct Shape
    {
        int element = -1;
        std::vector<TVertex> vertices;
        float snapRadius = 0.0f;
        bool fitted = false;
        std::vector<int> attachedTargets;
        int Corners() const { return vertices.empty() ? 0 : static_cast<int>(vertices.size()) - 1; }
    };

    CGameInsertShapeInPoint();

    // The template's load, the roles checked and one shape built per polygon.
    bool LoadDescription(const char* path) override;
    // The start layout (the targets' taken flags as loaded), the shapes built anew, idle.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;

    // Corner 1 on `p`, the others evenly round the centre at its distance; every vertex free.
    static void ArrangeCorners(Shape& shape, const engVector& p);
    // Every vertex moved by `p` less the centre; every vertex free.
    static void MoveShape(Shape& shape, const engVector& p);
    // The shape with a vertex within its radius of the point (field coordinates), and which part
    // (kPartCentre or kPartCorner); -1 and kPartNone for none.
    int FindShapeAt(const engVector& point, int& part) const;
    // The release: snapped onto as many free targets as it has corners, or left where it is.
    bool SnapShape(Shape& shape, bool sounds = true);
    // No target is free.
    bool AllTargetsTaken() const;

    const std::vector<Shape>& Shapes() const { return m_Shapes; }
    int Phase() const { return m_Phase; }
    int Grabbed() const { return m_Grabbed; }
    int GrabPart() const { return m_GrabPart; }

    // "shapes": kind=shapes, open, ready, solved, phase, grabbed, part, per shape
    // sK=INDEX,CX,CY,X1,Y1,RADIUS,CORNERS,FITTED (its centre and corner 1 on the screen) and
    // count, per target tK=INDEX,X,Y,TAKEN and targets.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void BuildShapes(bool speak);
    void BeginPlay();
    void FreeTargets(Shape& shape);
    // The shape taken, back where it was taken (and snapped again, quietly, where it was fitted).
    void PutBack();
    const Shape* ShapeOfElement(int index) const;

    std::vector<Shape> m_Shapes;
    int m_Phase = kIdle;
    int m_Grabbed = -1;
    int m_GrabPart = kPartNone;
    engVector m_LastMouse;
    // The taken shape's centre rides on its element's "position"; corner 1 where it was taken.
    TCarry m_Carry;
    engVector m_PickUpCorner;
    bool m_PickUpFitted = false;
};
