// CHanoiTower (game type 111): a tower of Hanoi. Discs ("mutex" 1 to 499) stand on pegs ("mutex"
// above 500); a peg's "vector_int" names its discs at the start by "mutex", bottom first, and
// its "min_height" is the y of its base; a disc stands with its top-left corner at the peg's x
// less half its width, on the base or on the disc below. A click (the button's release) on a top
// disc picks it up and it follows the pointer; a click over another peg drops it there when that
// peg is empty or its top disc is at least as wide and both "paint" ranks are above 0 with the
// lower one's at least the held one's; else the disc goes back. A disc belongs on the peg its
// "need_state" names; the game is solved after a drop that leaves none on a wrong peg (or when a
// saved layout is restored right). Looks: discs 1 idle, 2 under the pointer, 3 held; pegs 1 idle,
// 2 under the pointer, 3 the drop target, 4 holding only its own discs. Input waits more than
// 700 ms of game time after the load. Saved as integers: per peg in ascending "mutex" order its
// "mutex", its disc count and its discs' "mutex" values bottom up; a save while a disc is held
// sends it back first. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <map>
#include <string>
#include <vector>

class CHanoiTower : public CTemplateMiniGame
{
public:
    static constexpr int kChoosing = 0;
    static constexpr int kHolding = 1;

    CHanoiTower();

    bool LoadDescription(const char* path) override;
    // The start layout, every element idle, the towers as the description stacks them; the
    // solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Choosing: the top discs; holding: the pegs; pegs in ascending "mutex" order.
    int PickByGame(const engVector& point) override;
    bool IsMidMove() override { return m_Carry.IsCarrying(); }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;

    static bool IsDisc(const TSpriteStates& element) { return element.mutex >= 1 && element.mutex <= 499; }
    static bool IsPeg(const TSpriteStates& element) { return element.mutex > 500; }
    // The towers from the pegs' "vector_int"; a disc named twice stands on the first peg only.
    void BuildTowers();
    // The peg that would take the held disc dropped at the point; -1 for none.
    int FindDropTarget(int disc, const engVector& point);
    // Every peg's look by whether its discs all belong to it; true when none stands wrong.
    bool CheckTowers();

    int m_State = kChoosing;
    // The held disc, with its grab offset and pick-up place.
    TCarry m_Carry;
    // The peg the held disc would go to now, and the "mutex" of the peg it came from.
    int m_DropTarget = -1;
    int m_HomePeg = -1;
    engVector m_LastPointer;
    // Peg "mutex" -> its discs (element indices), bottom first.
    std::map<int, std::vector<int>> m_Towers;

private:
    // The disc stood on top of the stack (appended) at its place over the peg.
    void StackDisc(int pegMutex, std::vector<int>& stack, int disc);
    // The held disc back where it was picked up, every look it lit idle.
    void SendBack();
    // The held disc onto the drop target's stack (and off its own); false without a target.
    bool TakeDrop(int disc);
    // Saved groups taken whole: every count fits the values left, no disc twice, the discs of
    // the towers all there; false (nothing changed) else.
    bool TakeSavedTowers(const std::vector<int>& values);

public:
    // "steps": the state, ready (past the start delay), held (the held disc's "mutex", 0 for
    // none); per peg in ascending "mutex" order "pK=mutex,cx,cy,a+b" (a design point where a
    // click reaches it, -1,-1 for none, and its discs' "mutex" values bottom up) and their count
    // "pegs"; per disc "dK=mutex,cx,cy,paint,width,need" (where a click reaches it, its width and
    // the peg it belongs on) and "discs". Told here, not declared: the pegs go by the towers'
    // order, not the element list's.
    std::string ReportForTests(const std::string& question) override;
};
