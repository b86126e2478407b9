// CSwapObject_5 (game type 138): pieces that each show a value (a block of looks). A press on a
// piece lights the partners it may exchange with; a press on one of them sends both flying to
// each other's place, fading over the last third of the way; on arrival both are back on their
// own places at full opacity, each showing the other's former value. Won when every piece shows
// its "need_state".
// Roles by "mutex": every nonzero one a piece; 0 scenery, drawn and covering pieces for the
// pointer, never reacting. Per piece: "paint" the value shown ("brush" keeps the load's), its
// "vector_int" the "mutex" of each partner, "speed" its flight (MovePointToward's units; 0 or
// less logged, arriving at once). Looks: the working block is looks 0 to "sequence" - 1 (1 idle,
// 2 under the pointer, 3 picked or a lit partner); value v's block is looks (v + 1) x "sequence"
// to (v + 2) x "sequence" - 1, copied over the working block as the value changes (a value
// whose block does not lie whole in the list is never shown, nor taken). Sounds: "press_sound"
// at each press, "sound_win".
// Input waits more than 500 ms of play after the load; nothing moves under a dialog; the hint
// button is set every frame; every element is drawn unturned, a piece with its own opacity.
// Saved: every element's "paint" (a flight under way ended first); a restore checks the values
// on the next open frame. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CSwapObject_5 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kPicked = 1;
    static constexpr int kFlying = 5;
    static constexpr int kChecking = 9;
    static constexpr int kWon = 10;
    static constexpr int kIdleLook = 1;
    static constexpr int kOverLook = 2;
    static constexpr int kLitLook = 3;
    // The share of the way over which a piece fades out.
    static constexpr float kFadeShare = 0.333f;

    CSwapObject_5();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kFlying; }
    void KeepState(TStateKeeper& keep) override;
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& e) override { return IsPiece(e); }

    // Value v's block over the working block, "paint" v and look 1; false (nothing changes)
    // when the block does not lie whole in the element's looks.
    bool ApplyValue(int value, TSpriteStates& element);
    bool AreValuesPlaced() const;

    int Phase() const { return m_Phase; }
    int FirstPick() const { return m_FirstPick; }

    // "values": kind=values, open, solved, phase, first (the pick's index, -1 for none), and
    // eK=INDEX,CX,CY,MUTEX,PAINT,NEED,PARTNERS per piece (where a press reaches it, its "mutex",
    // value and wanted value, its partners' "mutex" joined by '+' or "-").
    void DeclareReport(TReportSheet& sheet) override;

protected:
    void DrawElement(int index) override;

private:
    static bool IsPiece(const TSpriteStates& e) { return e.mutex != 0; }
    void ShowPartners(const TSpriteStates& piece, bool on);
    void Press(const TMiniInput& input);
    // One frame of the flight; `finishing` lands it at once. True once both have arrived.
    bool Fly(float dt, bool finishing);
    void Land();
    void ClearPicks();

    int m_Phase = kPicking;
    int m_FirstPick = -1;
    int m_SecondPick = -1;
    float m_FirstWay = 0.0f;
    float m_SecondWay = 0.0f;
    // Where each element flies to, by index.
    std::vector<engVector> m_Targets;
};
