// CSwapColor (game type 104): pieces that each show one of several colours; a release on one
// piece and then on another exchanges their colours ("paint") on the next update. Won when every
// piece ("mutex" not 0; scenery is drawn only) shows its "need_state", tested after each swap.
// Looks: "States" entry 0 is drawn; entries 1 to "sequence" are the working block (1 idle, 2
// under the pointer, 3 picked, 4 locked); colour c's block follows at 1 + c x "sequence", and a
// piece's colour is shown by copying its block over the working block (ApplyColor), always from
// the looks as the load resolved them, so that colour 0 (the working block itself) shows its own
// looks again after another colour. A piece's truncated "min_length" names by "mutex" an
// indicator, lit (look 2) when the piece reaches its colour. "gun_default_strings" 1 locks a
// piece in its colour: it is neither lit nor picked, and every element the win test passes is
// set to look 4. Sounds: "press_sound" at the first pick, "user_sound3" for a pick that reached
// its colour, else both picks' "user_sound1".
// Input waits more than 500 ms of play after the first load; the hint button is set every frame.
// Saved: one integer per element, its "paint"; a restore shows the colours, lights the
// indicators, locks what is in place and is won when every piece is. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CSprite;

class CSwapColor : public CTemplateMiniGame
{
public:
    // A release counts more than 500 ms of play after the first load; the pointer picks the
    // numbered elements, the game lights them and sets the cursor itself (a locked piece leaves
    // the hover as it was); the step sets the solved flag after a swap.
    static constexpr TMiniGameRow kRow = {
        .name = "CSwapColor",
        .delay = kOpenPastHalfSecond,
        .edge = EClickEdge::Release,
        .pointer = {.pick = EPointerPick::Numbered},
        .solvedAfterStep = false,
        .drawHidden = true,
        .kept = EKeptContainer::Ints,
    };
    static constexpr int kPicking = 0;
    static constexpr int kSwapping = 7;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kPicked = 3;
    static constexpr int kLocked = 4;

    CSwapColor();

    // The template's load; every piece shown in its "first_state" colour, which is its "paint".
    bool LoadDescription(const char* path) override;
    // The start layout back; no picks, nothing hovered.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The flag the last swap set, or (a restored layout) every piece in its colour.
    bool IsSolved() override;
    bool IsMidMove() override { return m_Phase == kSwapping; }
    void KeepState(TStateKeeper& keep) override;

    // Shows colour `color` on a piece: its block copied over the working block, then look 1.
    // Nothing for no element, scenery, or a colour without a block.
    virtual void ApplyColor(int color, TSpriteStates* element);
    // Every piece in its colour; in lock mode each element that passes (scenery too) is set to
    // look 4, the whole list walked.
    bool CheckColors();

    bool IsLockMode() const { return m_Words.gun_default_strings == 1; }
    bool IsLocked(const TSpriteStates& e) const { return IsLockMode() && e.paint == e.need_state; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex != 0; }
    // The element a piece's "min_length" names (its truncated value as a "mutex"); null for 0 or
    // none.
    TSpriteStates* IndicatorOf(const TSpriteStates& piece);

    int m_Phase = kPicking;
    int m_HoverIndex = -1;
    int m_FirstPick = -1;
    int m_SecondPick = -1;

    // "swap": kind=swap, open, phase, lock (1 in lock mode), first (the first pick's index, -1
    // for none), and eK=INDEX,X,Y,PAINT,NEED,LOOK per piece (a point a release reaches, its
    // colour, the colour it wants and its look).
    void DeclareReport(TReportSheet& sheet) override;

protected:
    // For a game on this rule with a row of its own.
    explicit CSwapColor(const TMiniGameRow& row);
    void ClearPicks();
    // Each piece's indicator lit when it shows its colour (a restore).
    void LightIndicators();

private:
    void Hover(const TMiniInput& input);
    void Pick(const TMiniInput& input);
    void Swap(bool sounds);
    // The looks of every element as the load resolved them, by index.
    std::vector<std::vector<CSprite*>> m_LoadedLooks;
};
