// COpenLockGame (game type 27): a lock opened by pieces placed into its slots. Elements by
// "mutex": 10 a slot (hidden while empty, shown while filled; its first look the drop area),
// -1 fixed, any other a loose piece whose "mutex" is its group. A press on a shown piece picks
// it up and it follows the pointer; the next press puts it into the first free slot its picture
// overlaps ("user_sound1"; the slot shows, the piece hides), or sends it flying back to its
// start, spinning ("user_sound2" as it lands). A press on a filled slot takes its piece out,
// flying home. With every slot filled by pieces of one nonzero group the opening animation
// ("fire_anim", drawn at "fire_position" from the field) plays and its end is the win; without
// one the win comes at once. Pieces in flight and the opening take no press. No start delay,
// nothing under a dialog, the hint button never touched. Saved: nothing of the lock (a restore
// starts with every piece loose). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <utility>
#include <vector>

class COpenLockGame : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kCarrying = 1;
    static constexpr int kReturning = 2;
    static constexpr int kOpening = 3;
    static constexpr int kSlot = 10;
    static constexpr int kFixed = -1;

    COpenLockGame();
    ~COpenLockGame() override;

    // The word game's start, then the opening animation made from "fire_anim".
    bool Init() override;
    bool LoadDescription(const char* path) override;
    // Every element in look 1 at its start, the slots hidden and the pieces shown, nothing
    // carried or flying, no slot filled; the animation and the solved flag as they stand.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawElement(int index) override;
    void DrawExtras() override;
    // "lock": kind=lock, open, solved, phase, carried (its index, -1 for none), grab (the
    // pointer less the carried piece's place on the design screen, "X,Y", "-" for none), flying (pieces
    // in flight), filled (slots filled), slots, placed (SLOT:PIECE indexes in the order filled,
    // "+" between, "-" for none), eK=INDEX,MUTEX,SHOWN,X,Y,CX,CY per element that is a slot or
    // a piece (its place on the design screen, where a press reaches its look, -1,-1 for none)
    // and count.
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsSlot(const TSpriteStates& e) { return e.mutex == kSlot; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex != kSlot && e.mutex != kFixed; }

    // The first element of "mutex" `group` whose first look is opaque under the design point;
    // -1 for none.
    int FindSlotAt(const engVector& point, int group);
    // The first slot whose first look overlaps the piece's first look where both stand; -1 for
    // none (also for a piece without looks).
    int FindSlotUnder(const TSpriteStates& piece);
    // Every slot filled, by pieces of one nonzero group.
    bool IsOpened() const;
    // The spin a flying piece takes in one update: 8 pi over half the way from the last drop
    // point to its start; none without a way.
    static float SpinStep(const engVector& from, const engVector& to);

    int Phase() const { return m_Phase; }
    int Carried() const { return m_Carry.Carried(); }
    int Animation() const { return m_OpenAnimation; }
    const engVector& LastDropPoint() const { return m_LastDropPoint; }
    size_t Filled() const { return m_Placements.size(); }
    size_t Flying() const { return m_Returning.size(); }

private:
    void Press(const TMiniInput& input, TSpriteStates* under);
    void Drop(TSpriteStates& piece);
    void Fly(float dt);
    void ForgetPlay();

    int m_Phase = kIdle;
    TCarry m_Carry;
    std::vector<int> m_Returning;
    // (slot, piece) by index, in the order the slots were filled.
    std::vector<std::pair<int, int>> m_Placements;
    int m_SlotCount = 0;
    int m_OpenAnimation = -1;
    // Where the last piece dropped outside a free slot lay; (0, 0) until then.
    engVector m_LastDropPoint;
};
