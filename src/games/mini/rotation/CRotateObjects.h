// CRotateObjects (game type 153): loose pieces carried to their slots, then turned by hand. A
// click (the release) on an unplaced piece picks it up; it follows the pointer, and the next
// release drops it: over its slot (an opaque pixel of the two pictures overlapping) it is put at
// its "need_position" and placed, elsewhere it flies back to where it lay. A press on a placed
// piece turns it with the pointer's angle about it; the release snaps it to the first of its
// listed angles within "step" degrees. Won when the snapped pieces show every name of
// "random_objects" (or, with none listed, when every piece has snapped).
// Roles by "mutex": 10-100 pieces ("brush" the "mutex" of its slot, "sequence" its phase: 0
// unplaced, 1 placed, 2 snapped; "neighbors" its angles and their names, "deg:name|deg:name");
// every other element is scenery, lit when its "mutex" is not 0 (a slot's drop test is its
// "mask_spt", else its look). "press_sound" plays at the press that turns a piece,
// "user_sound_rotate" while it turns. Looks: 1 normal, 2 under the pointer. A non-empty
// "steam_def_anim" names the font of a line telling the active piece.
// The hint button is the game's: using a hint opens the game-information dialog; the game sets
// no hint-button state. No start delay. Saved: two points per element, (angle, phase) and its
// "position"; a save finishes a carry or a flight home with the piece where it lay. Game thread
// only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <map>
#include <string>

class CEngineFont;

class CRotateObjects : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kCarrying = 1;
    static constexpr int kTurning = 2;
    static constexpr int kFlyingHome = 6;
    static constexpr int kWon = 10;

    static constexpr int kPieceLow = 10;
    static constexpr int kPieceHigh = 100;
    static constexpr int kUnplaced = 0;
    static constexpr int kPlaced = 1;
    static constexpr int kSnapped = 2;

    // An angle list: whole degrees to the name shown there, in ascending order.
    using TAngleNames = std::map<int, std::string>;

    CRotateObjects();

    bool LoadDescription(const char* path) override;
    // Every element normal, unplaced at angle 0 where it lay; idle. The solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_State == kCarrying || m_State == kFlyingHome; }
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& element) override { return element.mutex != 0; }
    // Pieces placed first, then the loose ones over them.
    bool DrawOrder(std::vector<int>& order) override;
    void DrawExtras() override;
    // Opens the game-information dialog.
    void UseHint() override;

    static bool IsPiece(const TSpriteStates* e) { return e && e->mutex >= kPieceLow && e->mutex <= kPieceHigh; }
    // "deg:name|deg:name", blanks removed anywhere: an entry of fewer than two parts is passed
    // over, the degrees are the leading integer (0 for none), a repeated angle keeps its last name.
    static TAngleNames ParseAngleNames(const std::string& text);
    // The first listed angle (ascending) within `tolerance` degrees of `degrees`; null for none.
    static const TAngleNames::value_type* MatchAngle(const TAngleNames& names, float degrees, float tolerance);
    // The win test: every required name claimed by a snapped piece (before the first piece not
    // snapped), or with none required every piece snapped.
    bool CheckNames() const;
    // The drop test of the piece over its slot.
    bool OverSlot(int piece);

    int m_State = kIdle;
    // The piece carried, flown home or turned; -1 for none.
    int m_Active = -1;
    engVector m_PreviousMouse;
    TCarry m_Carry;
    // Per element index, its angle list (pieces only).
    std::map<int, TAngleNames> m_AngleNames;
    std::vector<std::string> m_Required;
    CEngineFont* m_Font = nullptr;

    // "turnpieces": kind=turnpieces, state, open, solved, active, step (degrees), required ("a+b", -
    // for none) and eK per piece: INDEX,MUTEX,PHASE,X,Y,CLICKX,CLICKY,MILLIRADIANS,SLOTX,SLOTY,
    // NAMES (deg:name pairs joined by "/", - for none): X,Y its place (the centre of its turn) and
    // SLOT where a drop on its slot puts it, on the design screen.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void TurnWithPointer(TSpriteStates& piece, const engVector& mouse);
    void ReleaseTurn(TSpriteStates& piece);
};
