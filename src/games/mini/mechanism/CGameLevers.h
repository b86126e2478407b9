// CGameLevers (game type 62): levers and the pieces they work. A press on a lever ("mutex" not
// 0, its number) plays its "user_sound1" and the animation its "dialog" names at its
// "need_position" (design screen, the field origin not added), the lever hidden meanwhile; then
// every piece ("mutex" 0, "sequence" the lever's number) steps on to its next "States" entry,
// wrapping after the last, cross-fading into it over the animation's second half. A lever
// without a declared animation works its pieces on the next frame, silent. Solved when, after
// a lever's work, every piece shows its last entry. Pieces start at "first_state" (one past
// their entries is logged and starts at 0); other elements ("mutex" 0, "sequence" 0) are only
// drawn; an element of "sequence" above 0 and "mutex" not 0 is never drawn. Lever looks 1
// normal, 2 under the pointer. Input opens 700 ms of play after every load; no press is taken
// while a lever works. Levers sharing an animation name share one instance, made at load and
// freed with the game. Saved: every element's entry (a piece's state, a lever's look), in
// element order; a save ends the work under way. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <map>
#include <string>

class CGameLevers : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kWorkDue = 2;
    static constexpr int kAnimating = 8;

    CGameLevers();
    ~CGameLevers() override;

    bool LoadDescription(const char* path) override;
    // Every element at its first entry, waiting; the animation stopped. The solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase != kWaiting; }
    int PickByGame(const engVector& point) override;
    // Only what is drawn takes a press.
    bool IsPickable(const TSpriteStates& e) override;
    bool HoversByRole(const TSpriteStates& element) override { return IsLever(element); }
    // A piece's entry is its state: set without copying the entry into the drawn look.
    void SetLook(TSpriteStates& element, int look) override;
    void DrawElement(int index) override;

    static bool IsLever(const TSpriteStates& e) { return e.mutex != 0; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex == 0 && e.sequence > 0; }
    // Every piece shows its last entry (true for none).
    bool AllPiecesSolved() const;
    // The entry after the element's, 0 after its last.
    static void AdvanceState(TSpriteStates& e);

    int m_Phase = kWaiting;
    // The lever at work, by index; -1 for none.
    int m_ActiveLever = -1;
    // The animation instance playing; -1 for none.
    int m_LeverAnimation = -1;
    // One instance per animation name of the levers (-1 for a name not declared).
    std::map<std::string, int> m_LeverAnimations;

    // "levers": kind=levers, phase, open, ready, solved, active, eK per element:
    // INDEX,MUTEX,SEQUENCE,LOOK,LOOKS,SHOWN,CLICKX,CLICKY (LOOKS its number of entries).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The active lever's pieces step on; the lever done, the win tested.
    void Work();
    // The animation of the lever's "dialog"; -1 for none.
    int AnimationOf(const TSpriteStates& lever) const;
    void StopAnimation();
};
