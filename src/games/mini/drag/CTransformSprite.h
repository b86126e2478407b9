// CTransformSprite (game type 118): picture pieces fitted onto their places. A piece is dragged
// into the working area ("points": its two corners, field coordinates; any other count: none,
// and every drop sends the piece back to its start); dropped there it is selected, and four
// slider knobs set its zoom, turn, horizontal and vertical stretch. A piece whose place, turn
// and effective scales (stretch x zoom) lie within its tolerances at a release snaps onto its
// target and locks; the game is won when every piece has met its target.
// Roles by "mutex": 1 pieces, 12 the zoom knob, 13 the turn knob, 14 the horizontal and 15 the
// vertical stretch knob (the first of each kind counts; its y between "min_height", the top, and
// "max_height" is the value), other nonzero numbers light under the pointer, 0 scenery. A
// piece's "Points": items 0 to 3 the value at the top and at the bottom of each slider (zoom,
// turn in degrees, stretch x, stretch y), 4 its target place, 5 (-, target turn), 6 the target
// effective scales, 7 the place tolerances, 8 (-, turn tolerance), 9 the scale tolerances; with
// fewer than ten items it never locks. "brush" is the lock flag.
// Looks by state: a piece 1 normal, 2 under the pointer or carried off target, 3 selected, 4 on
// target; a knob 1 normal, 2 under the pointer or dragged. The left button's press picks, its
// release drops. No start delay; nothing runs while a dialog is open; the hint button is never
// set. Saved: four points per element in list order: its place, (its draw index, lock flag),
// (zoom, turn), (stretch x, stretch y); the draw order is taken only when the saved indexes are
// each element's exactly once. A save while carrying puts the piece back where it was picked up;
// one while dragging a knob ends the drag there. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"
#include "games/framework/TOwnedEmitter.h"

#include <string>
#include <vector>

class CTransformSprite : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kCarryingPiece = 1;
    static constexpr int kDraggingKnob = 5;
    static constexpr int kWon = 10;

    static constexpr int kPiece = 1;
    static constexpr int kZoomKnob = 12;
    static constexpr int kTurnKnob = 13;
    static constexpr int kStretchXKnob = 14;
    static constexpr int kStretchYKnob = 15;

    static constexpr int kLookNormal = 1;
    static constexpr int kLookLit = 2;
    static constexpr int kLookSelected = 3;
    static constexpr int kLookOnTarget = 4;

    // A piece's transform: zoom factor, turn in degrees, stretch factors.
    struct TSpriteTransform
    {
        float zoom = 1.0f;
        float rotate = 0.0f;
        float scale_x = 1.0f;
        float scale_y = 1.0f;
    };

    CTransformSprite();

    // The template's load, the working area, the data checked, then every element back to its
    // start.
    bool LoadDescription(const char* path) override;
    // Every element at its start, unlocked, normal, in file order; each piece's transform
    // (1, 0, 1, 1); nothing carried or selected; the lock effects freed. The solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kCarryingPiece || m_Phase == kDraggingKnob; }
    int PickByGame(const engVector& point) override;
    const std::vector<int>* KeptDrawOrder() override { return &m_DrawOrder; }
    void DrawElement(int index) override;
    void DrawExtras() override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex == kPiece; }
    static bool IsKnob(const TSpriteStates& e) { return e.mutex >= kZoomKnob && e.mutex <= kStretchYKnob; }
    static bool IsLocked(const TSpriteStates& e) { return e.brush != 0; }
    // A turn `turn` meets the target `target` (degrees) within the tolerance: for a target between
    // 0 and 360 a turn past 360 or below 0 is taken a whole turn back, for one between -360 and 0
    // a turn above 0 or below -360 likewise.
    static bool IsTurnMet(float target, float turn, float tolerance);

    // The element under the point (design units), searched from the top of the draw order; a
    // piece's point first taken into its unturned, unscaled picture. -1 for none.
    int FindElementAtPoint(const engVector& point);
    bool IsOnTarget(int index) const;
    bool AreAllOnTarget() const;
    const TSpriteTransform* TransformOf(int index) const;

    int Phase() const { return m_Phase; }
    int Selected() const { return m_Selected; }
    int Dragged() const { return m_Dragged; }
    const std::vector<int>& DrawOrderKept() const { return m_DrawOrder; }
    bool HasWorkingArea() const { return m_HasArea; }

    // "fit": kind=fit, open, solved, phase, selected, dragged (indexes, -1 for none), knobs,
    // pieces (their counts), area=X1,Y1,
    // X2,Y2 on the design screen ("-" for none), kK=INDEX,X,Y,KIND,TOP,BOTTOM per knob (its place
    // and its y range on the design screen), eK=INDEX,X,Y,LOCKED,LOOK,TX,TY,ZOOM,TURN,SX,SY,Z0,Z1,
    // T0,T1,X0,X1,Y0,Y1,TTURN,TSX,TSY,TOLX,TOLY,TOLTURN,TOLSX,TOLSY per piece (its place and
    // target on the design screen, its transform, its slider ranges, targets and tolerances; a
    // missing item reads 0).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void SetLookOf(int index, int look);
    void SelectSprite(int index);
    void SyncSliders();
    void ApplySliderValue(int knob);
    void LockOnTarget(int index);
    // After a release: the selected piece on target locks (its sound, its effect), else the
    // failure sound; the win once every piece is on target. A save's end of a drag is silent.
    void LockTest(const std::string& failureSound, bool withSounds);
    // The first knob of that kind in file order; -1 for none.
    int KnobOfKind(int kind) const;
    void Hover(int under);
    bool InWorkingArea(const engVector& mouse) const;
    void EndKnobDrag(bool withSounds);

    int m_Phase = kIdle;
    int m_Hovered = -1;
    int m_Dragged = -1;
    int m_Selected = -1;
    engVector m_DragOffset;
    bool m_HasArea = false;
    float m_AreaX1 = 0.0f;
    float m_AreaY1 = 0.0f;
    float m_AreaX2 = 0.0f;
    float m_AreaY2 = 0.0f;
    TCarry m_Carry;
    // By element index: the pieces' transforms (others keep the default), the draw order and each
    // element's lock effect.
    std::vector<TSpriteTransform> m_Transforms;
    std::vector<int> m_DrawOrder;
    std::vector<TOwnedEmitter> m_Effects;
};
