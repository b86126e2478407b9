// CMakeTheKey (game type 251): a key put together from pieces. Pieces ("mutex" 500, their
// "paint" their identity) are carried into slots (600); a piece dropped on a filled slot sends
// the old one gliding home. Selectors (300) set the depth ("paint") of the element their "brush"
// names. With every slot filled the test button (400) slides the slots with their pieces to
// Points[depth]; the key is made when each slot's "icon_position" is (its depth, its piece's
// "paint"), else the slots slide back and the normal picture (700) gives way to the failure
// picture (800) for a second. A piece is dropped into the slot its picture overlaps by alpha
// (the nearest of them); a piece taken out of a slot leaves it empty. Input, on the button's
// press, waits more than a second of game time after each load and reset. The outline (200)
// and its dot (210) serve the tracing of the key's outline on a grid of points, which only a
// restored phase 1 to 4 starts. Saved as integers: the phase, then every element's "paint";
// only the phase is read back (a phase of 5 or more comes back idle). A save while a piece is
// carried puts it back where it was picked up first. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <string>
#include <utility>
#include <vector>

class CMakeTheKey : public CTemplateMiniGame
{
public:
    static constexpr int kOutlineAppearing = 1;
    static constexpr int kTracing = 2;
    static constexpr int kTraceError = 4;
    static constexpr int kOutlineDone = 5;
    static constexpr int kIdle = 6;
    static constexpr int kCarrying = 7;
    static constexpr int kReturning = 8;
    static constexpr int kTesting = 9;
    static constexpr int kSlidingBack = 10;
    static constexpr int kFailureFading = 11;
    static constexpr int kFailureShown = 12;
    static constexpr int kSolvedPhase = 13;

    static constexpr int kOutline = 200;
    static constexpr int kDot = 210;
    static constexpr int kSelector = 300;
    static constexpr int kTestButton = 400;
    static constexpr int kPiece = 500;
    static constexpr int kSlot = 600;
    static constexpr int kNormalPicture = 700;
    static constexpr int kFailurePicture = 800;

    static constexpr int kGridColumns = 40;
    static constexpr int kGridRows = 10;

    CMakeTheKey();

    // The template's load, then the start: every look plain (a selector of "paint" 0 chosen),
    // the outline and its dot hidden, the slots empty at depth 0, the normal picture shown.
    bool LoadDescription(const char* path) override;
    // The start layout; every slot empty, nothing carried or gliding, idle; the solved flag
    // stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    void KeepState(TStateKeeper& keep) override;
    bool LookOf(int index, TElementLook& look);
    void DrawElement(int index) override;
    void DrawExtras() override;
    // "steps": the phase, ready (a click is taken now), held (the carried piece's id, 0 for
    // none), testable (the test button may be pressed), button (its click point, -1,-1 without
    // one); per slot "sK=id,x,y,depth,need depth,need piece paint,piece id (0: empty)" (x, y its
    // place on the screen) and "slots"; per piece "pK=id,x,y,paint,cx,cy" (its place, and where a
    // click reaches it) and "pieces"; per selector "eK=id,cx,cy,brush,paint,look" (where a click
    // reaches it) and "selectors".
    void DeclareReport(TReportSheet& sheet) override;

    // True when no slot is empty (also without slots).
    bool AllSlotsFilled() const;
    int Phase() const { return m_Phase; }
    // The piece the slot holds (element indices); -1 for none or no such slot.
    int PieceIn(int slot) const;
    // "120x45" as a point; (0, 0) without two pieces.
    static engVector ParsePointText(const std::string& text);

private:
    // "a|b|c" of points, blanks removed.
    static std::vector<engVector> ParsePointList(const std::string& text);
    void BuildGrid(const TSpriteStates& outline);
    // What a Reset puts back beside the elements: no slot holds a piece, no glide, no tracing.
    void ClearPlay();
    // The (column, row) of the first cell holding exactly the point; (9999, 9999) for none.
    std::pair<int, int> FindGridCell(const engVector& point) const;
    void AddCandidate(int column, int row);
    void CheckKey();
    void Hover(int found);
    void Click(int found);
    void StepCarry(const TMiniInput& input);
    void StepTrace(const TMiniInput& input, float dt);
    // The slots (in description order) moved toward their Points[depth] or their start, their
    // pieces after them; true once all have arrived.
    bool SlideSlots(bool out);
    // The slot overlapping the carried piece nearest to it; -1 for none.
    int TargetSlot(int piece);
    // The carried piece dropped: into the target slot, else gliding home.
    bool TakeDrop(int piece, int target);
    // The slot the carried piece came out of gets it back (a save's finish step).
    void PutBackCarried();
    TSpriteStates* FirstOfRole(int mutex);

    int m_Phase = kIdle;
    int m_KeyHover = -1;
    int m_OutlineIndex = -1;
    int m_DotIndex = -1;
    std::vector<engVector> m_Grid = std::vector<engVector>(kGridColumns * kGridRows);
    std::vector<engVector> m_Candidates;
    std::vector<engVector> m_Path;
    std::vector<engVector> m_Outline;
    float m_DoneTimer = 0.0f;
    TCarry m_Carry;
    // The slot the carried piece was taken out of; -1 when it came from elsewhere.
    int m_CarriedFrom = -1;
    std::vector<int> m_Returning;
    // Slot index -> piece index (-1 empty), the slots in description order.
    std::vector<std::pair<int, int>> m_Slots;
    float m_ErrorTimer = 0.0f;
    float m_FailureTimer = 0.0f;
};
