// CStrangePuzzleGame_3 (game type 151): pieces to bring onto typed slots. A press picks a piece
// up, its release drops it: near a free slot at the slot's angle it settles there, else it flies
// back to its start; released where it was picked up, it first turns by its "angles" degrees.
// The description's "find_counters_interface_pos" are the slots ("position" where a piece
// settles, "counter_type" its type, "index" the angle in degrees a piece needs there); all
// pieces of a solution use slots of one type, which the first placement decides until every
// piece is back at its start. Won when every piece stands exactly on a slot of that type at the
// slot's angle; "sound_win" plays once.
// Pieces: every element of a nonzero "mutex" ("first_angle" its start angle in degrees;
// "min_length" the slots' capture radius; "min_height" and "Points" its contact points, in its
// picture's coordinates: a drop where two of them come within "min_height" of another
// element's is refused; "speed" of its flight back, 0 or less read as 1; "press_sound",
// "user_sound_rotate", "user_sound_place"; looks 1 idle, 2 under the pointer, 3 held, 4 restored
// home). Elements of "mutex" 0 light the cursor only. Shown elements are drawn, turned; the
// held piece over all.
// Input waits more than 500 ms of play; nothing runs under a dialog; the hint button is set
// every frame. Saved: every element's position and angle (a drag or a flight ended first);
// a restore takes them and finds the slot type again; a layout restored whole is won on the
// next update. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <string>
#include <vector>

struct TCellCounterGui;

class CStrangePuzzleGame_3 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 1;
    static constexpr int kFlyingBack = 6;
    static constexpr int kWon = 10;
    static constexpr int kNormal = 1;
    static constexpr int kOver = 2;
    static constexpr int kHeld = 3;
    static constexpr int kHome = 4;
    // How near a piece must lie to count as standing somewhere, and the slots' angle tolerance.
    static constexpr float kNear = 2.0f;
    static constexpr float kAngleTolerance = 0.1f;

    CStrangePuzzleGame_3();

    // The field's start only (not the word game's), the opening click forgotten.
    bool Init() override;
    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return (m_Phase == kDragging || m_Phase == kFlyingBack) && m_Dragged >= 0; }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex != 0; }
    // Two contact points of A and of B (each turned with its element) within A's "min_height".
    bool PiecesTouch(const TSpriteStates& a, const TSpriteStates& b);
    // Every piece exactly on a slot of one type at its angle (each piece's angle wrapped).
    bool CheckSolution();

    int Phase() const { return m_Phase; }
    int Dragged() const { return m_Dragged; }
    const std::string& SlotType() const { return m_SlotType; }

    // "slots": kind=slots, open, ready, solved, busy, phase, type (the slot type, "-" for
    // none), pK=INDEX,CX,CY,X,Y,SX,SY,MRAD,STEP per piece (where a press reaches it turned, its
    // place, its start, its angle in milliradians, its turn a click in degrees), sK=X,Y,TYPE,
    // DEGREES per slot (on the design screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    const std::vector<TCellCounterGui>& Slots() const;
    static float SlotAngle(const TCellCounterGui& slot);
    void Hover(const TMiniInput& input);
    void Drop(TSpriteStates& piece);
    // The flight back one frame on; `finishing` lands it at once, silently.
    void FlyBack(float dt, bool finishing);
    void Land(bool sound);
    void EndDrag();
    float ReturnSpeed(int index) const;
    bool AllAtStart() const;

    int m_Phase = kIdle;
    int m_Dragged = -1;
    int m_LastHovered = -1;
    engVector m_Grab;
    engVector m_PickUp;
    std::string m_SlotType;
    // Each element's speed back, checked at the load.
    std::vector<float> m_Speeds;
};
