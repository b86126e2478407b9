// CPutSpriteInPoint (game type 135): a piece moved between switch points by clicks. A click (the
// button's release) on a piece ("mutex" 1) takes it up (look 3) and lights every point ("mutex"
// 100) it could go to (look 3, look 4 under the pointer); a click on a point puts it at the
// point's "need_position" at once, a click on the piece again puts it back down. A point's rule
// (its last "Animations" text, "a|b|c") sets, when the piece's "mutex" is a, the first element of
// "mutex" b to picture group c: its "States" read in blocks of "sequence" pictures, group g being
// block g + 1, copied over the live block 0. The game is solved once every indicator ("mutex"
// 150) shows its "need_state" group: judged on the update after the drop, solved on the next. A
// piece put on a point of "speed" 0 is drawn above everything. No start delay; the hint button
// is set on every frame, under dialogs too. Saved as points: every element's "position", then per
// indicator (its group, 0); a text restored with every indicator right is solved on the next
// update. The held piece never leaves its place, so a save needs no finish step. Game thread
// only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class CPutSpriteInPoint : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kHolding = 7;
    static constexpr int kDropped = 9;
    static constexpr int kSolvedPhase = 10;

    static constexpr int kPiece = 1;
    static constexpr int kPoint = 100;
    static constexpr int kIndicator = 150;

    // A point's rule: the piece's "mutex", the "mutex" of the element it switches, the group.
    using TRule = std::array<int, 3>;

    CPutSpriteInPoint();

    bool LoadDescription(const char* path) override;
    // The start layout, waiting for a pick-up, the piece drawn in its turn; the solved flag
    // stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void SetElementCursor(TSpriteStates* element) override;
    void KeepState(TStateKeeper& keep) override;
    bool DrawOrder(std::vector<int>& order) override;
    // "switch": the phase, ready (a click is taken now), held (the held piece's id, 0 for none),
    // solved; per piece "pK=id,cx,cy" (where a click reaches it) and "pieces", per point
    // "tK=id,cx,cy,a,b,c,target" (its rule and the id of the element the rule switches, 0 for
    // none; "-,-,-,0" for a point without one) and "points", per indicator "iK=id,group,need"
    // and "indicators".
    void DeclareReport(TReportSheet& sheet) override;

    // "a|b|c" with blanks anywhere; a missing number is 0.
    static TRule ParseRule(const std::string& text);
    // The element shows group `group` of its "States" blocks; false, changing nothing, when the
    // list does not hold that whole block (or the group is negative).
    bool ApplyPictureGroup(int group, int index);
    bool AreIndicatorsRight() const;

    int Phase() const { return m_Phase; }
    int Held() const { return m_Carry.Carried(); }
    bool PieceOnTop() const { return m_PieceOnTop; }
    const std::map<int, TRule>& Rules() const { return m_Rules; }

private:
    void ShowTargetPoints(bool pickUp);
    void StepHolding(const TMiniInput& input);
    // The last shown element of the "mutex" range under the point; -1 for none.
    int TopmostOf(const engVector& point, int low, int high);

    int m_Phase = kWaiting;
    TCarry m_Carry;
    // Point index -> its rule.
    std::map<int, TRule> m_Rules;
    int m_Remembered = -1;
    bool m_PieceOnTop = false;
    int m_Highlighted = -1;
};
