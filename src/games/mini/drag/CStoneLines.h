// CStoneLines (game type 32): three stones slid along a figure of nine straight lines. The
// description's "points" are P0 to P13; the lines join P8-P9, P6-P13, P0-P13, P1-P12, P7-P10,
// P5-P10, P4-P11, P2-P13 and P3-P10. Elements: "mutex" 1 the stones (the first three in list
// order), "mutex" 0 the highlights of lines 0 to 8 (in list order, shown while their line is
// lit), other values scenery. A press on a stone's opaque pixel takes it; while the button is
// held each mouse step moves it as far as the step along the line through it whose direction
// makes the smaller angle with the step, the cursor warped back onto it; steps of 30 design
// pixels or more on an axis are ignored. Stones 1 and 2 never come within stone 0's mask height
// of stone 0 (stone 0 without a mask blocks nothing). A line is lit while a stone lies on it;
// the release of a stone with all nine lit solves the game. Input has no delay; nothing runs
// under a dialog; the hint button is never touched. Saved: each element's "position". Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <array>
#include <string>

class CSprite;

class CStoneLines : public CTemplateMiniGame
{
public:
    static constexpr int kStone = 1;
    static constexpr int kHighlight = 0;
    static constexpr int kStoneCount = 3;
    static constexpr int kLineCount = 9;
    static constexpr int kPointCount = 14;
    // Mouse steps of this many design pixels or more on an axis leave the stone where it is.
    static constexpr float kJumpLimit = 30.0f;

    struct TStoneLine
    {
        float x1 = 0.0f;
        float y1 = 0.0f;
        float x2 = 0.0f;
        float y2 = 0.0f;
        bool lit = false;
    };

    struct TStone
    {
        engVector position;
        CSprite* sprite = nullptr;
        CSprite* mask_sprite = nullptr;
        bool held = false;
        std::string move_sound;
    };

    CStoneLines();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;

    // The lines' ends are the figure's points joined in their fixed pairs.
    static const std::array<std::array<int, 2>, kLineCount> kLinePoints;

    static bool IsOnLine(const engVector& p, const TStoneLine& line);
    bool IsBlocked(int stone, const engVector& p) const;
    void CollectStones();
    void UpdateLines();
    bool CheckLines() const;

    const TStoneLine& Line(int k) const { return m_Lines[static_cast<size_t>(k)]; }
    const TStone& Stone(int k) const { return m_Stones[static_cast<size_t>(k)]; }
    int StoneCount() const { return m_StoneCount; }
    int HeldStone() const { return m_HeldStone; }
    bool Dragging() const { return m_Dragging; }

    // "stones": kind=stones, open, solved, held, dragging, origin=X,Y, mouse=X,Y (where
    // the game last had the pointer, rounded up; on a stone held, where it put it), per stone
    // sK=INDEX,PX,PY,CX,CY (its place and where a press takes it, design) and stones, per line
    // lK=X1,Y1,X2,Y2,LIT (design) and lines, block (stone 0's mask height, 0 for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void BuildLines();
    // The unit direction along a line through the stone nearest the mouse step; false for none.
    bool BestDirection(const engVector& at, const engVector& step, engVector& best) const;
    void Slide(TStone& stone, const engVector& step);
    void EndDrag();
    // Where a press at the mouse reaches the stone's picture, design; false when it misses.
    bool HitsStone(const TStone& stone, const engVector& mouse) const;

    std::array<TStoneLine, kLineCount> m_Lines{};
    std::array<TStone, kStoneCount> m_Stones{};
    std::array<engVector, kPointCount> m_FigurePoints{};
    int m_StoneCount = 0;
    int m_HeldStone = -1;
    bool m_Dragging = false;
    engVector m_GrabOffset;
    engVector m_CursorPoint;
    engVector m_LastMouse;
};
