// CDoorGarden (game type 35): a garden door of pieces dropped into slots. Loose pieces ("mutex"
// 0) lie shown; the pictures of filled slots ("mutex" 1 to 99) and the slots ("mutex" 100 and
// more, never drawn, slot number "mutex" - 100, their first look the drop area) start hidden.
// With the button down over a shown piece or picture it is taken: hidden, and a drag image
// follows the pointer, taking the picture of the last slot hovered. Let go over the opaque
// pixels of a slot of another number whose picture is still hidden, the first hidden picture of
// that number is shown and the piece goes back to its start, hidden; anywhere else (no slot, its
// own number, a slot already shown, a number past 99) it is shown where it was let go and flies
// back to its start at "coeff_swap" ("user_sound1" on the drop and through the flight). Solved
// when, for every entry i of "points", the shown elements of "mutex" i number points[i].y
// ("max_count" numbers counted), judged when a drop or a flight ends. The drag image of a number
// the table of pictures lacks is the taken piece itself. No start delay, no hint button, nothing
// under a dialog. Saved as each element's shown flag (1 or 0); a piece in the hand or flying is
// saved shown. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <vector>

class CDoorGarden : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kDragging = 1;
    static constexpr int kFlyingBack = 6;
    static constexpr int kSlot = 100;

    CDoorGarden();

    bool LoadDescription(const char* path) override;
    // The start layout, nothing taken; the solved flag keeps its value.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;
    // "garden": kind=garden, open, solved, phase, held (the taken piece's index, -1 for none),
    // drag (the number whose picture is the drag image, -1 for none), per element that takes a
    // drop or is taken eK=INDEX,MUTEX,SHOWN,X,Y (where a press reaches it: a slot's drop area,
    // a piece's or picture's look, -1,-1 for none) and count, and want (points' y, "a+b+c").
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsTakeable(const TSpriteStates& e) { return e.mutex >= 0 && e.mutex < kSlot; }
    static bool IsSlot(const TSpriteStates& e) { return e.mutex >= kSlot; }

    int Phase() const { return m_Phase; }
    int Held() const { return m_Carry.Carried(); }
    int DragIndex() const { return m_DragIndex; }
    // The slot number under the design point (the first slot in list order whose drop area is
    // opaque there); -1 for none.
    int FindSlotAt(const engVector& point);
    // The first hidden picture of number n shown and the taken piece back at its start, hidden;
    // false, changing nothing, when no piece is taken or no hidden picture of n is left.
    bool FillSlot(int n);
    // Every entry of "points" met by the shown elements of its number.
    bool CountsMatch() const;

private:
    void Take(int index, const engVector& mouse);
    void Drop(const engVector& mouse);
    void EndMove();
    // The element whose first look is the drag image: the table's entry of the drag number,
    // else the taken piece; null for none.
    const TSpriteStates* DragImage() const;

    int m_Phase = kWaiting;
    TCarry m_Carry;
    // Entry i: the element of number i (the elements numbered 0, 1, 2 ... as they follow each
    // other in list order; a taken piece becomes its number's entry).
    std::vector<int> m_ByNumber;
    int m_DragIndex = -1;
    float m_ReturnSpeed = 1.0f;
    bool m_Dragging = false;
};
