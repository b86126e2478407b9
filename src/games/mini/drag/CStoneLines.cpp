/*
 * Slides stones along the nine lines of a fixed figure until every line has a stone on it and none
 * is held. On each open update Step copies the stone elements into m_Stones, moves the held copy,
 * and has UpdateLines light the lines and write places and highlights back. The elements therefore
 * hold the lasting places, and a reset reaches the stones through the next copy; the held flags
 * stay in m_Stones, untouched by the copying. List order ties stones and lines to their elements.
 */
#include "games/mini/drag/CStoneLines.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>

namespace
{
// No start delay; nothing runs under a dialog; the cursor is the game's; the hint button is
// never touched, not even at the end; each element's place is kept.
constexpr TMiniGameRow kStoneLinesRow = {
    .name = "CStoneLines",
    .edge = EClickEdge::Press,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .kept = EKeptContainer::Points,
};

// A point lies on a line when its distances to the ends add up to the line's length within this.
constexpr float kOnLineTolerance = 0.1f;
// The first angle to beat when choosing a direction.
constexpr float kNoAngle = 100.0f;

bool IsStone(const TSpriteStates& e)
{
    return e.mutex == CStoneLines::kStone;
}

engVector Ceil(const engVector& v)
{
    return engVector(std::ceil(v.x), std::ceil(v.y));
}

// The angle between v and the step; false when v is no direction.
bool AngleTo(const engVector& v, const engVector& step, float stepLength, float& angle)
{
    const float length = v.Length();
    if (!(length > 0.0f))
        return false;
    // Rounding can carry the quotient just past 1 for parallel vectors, where acos would give NaN.
    // The step must not be 0 long; Step sees to that before it calls Slide.
    angle = std::acos(std::clamp(v.Dot(step) / (length * stepLength), -1.0f, 1.0f));
    return true;
}
} // namespace

// Each row names the two figure points that end one line, and the row's number is also that of the
// highlight showing it. Points 10 and 13 end three lines each, the others one.
const std::array<std::array<int, 2>, CStoneLines::kLineCount> CStoneLines::kLinePoints = {
    {{8, 9}, {6, 13}, {0, 13}, {1, 12}, {7, 10}, {5, 10}, {4, 11}, {2, 13}, {3, 10}}};

CStoneLines::CStoneLines() : CTemplateMiniGame(kStoneLinesRow) {}

bool CStoneLines::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    const std::vector<engVector>& points = m_Words.points;
    check.RequireLength(points.size(), kPointCount, "points (P0 to P13 of the figure)");
    if (loaded && points.size() > kPointCount)
        GameLog("points: %zu given, the figure takes the first %d", points.size(), kPointCount);
    m_FigurePoints.fill(engVector());
    for (size_t i = 0; i < points.size() && i < kPointCount; ++i)
        m_FigurePoints[i] = points[i];
    const int stones = check.RequireRole(kStone, kStone, "stones (mutex 1)", kStoneCount);
    if (loaded && stones > kStoneCount)
        GameLog("stones (mutex 1): %d given, the first %d are the stones", stones, kStoneCount);
    int highlights = 0;
    for (const TSpriteStates& e : Elements())
        highlights += e.mutex == kHighlight ? 1 : 0;
    if (loaded && highlights > kLineCount)
        GameLog("line highlights (mutex 0): %d given, the first %d show the lines", highlights, kLineCount);
    BuildLines();
    m_Stones = {};
    m_StoneCount = 0;
    m_HeldStone = -1;
    m_Dragging = false;
    m_GrabOffset = engVector();
    return loaded;
}

void CStoneLines::BuildLines()
{
    for (int k = 0; k < kLineCount; ++k)
    {
        const engVector& a = m_FigurePoints[static_cast<size_t>(kLinePoints[static_cast<size_t>(k)][0])];
        const engVector& b = m_FigurePoints[static_cast<size_t>(kLinePoints[static_cast<size_t>(k)][1])];
        m_Lines[static_cast<size_t>(k)] = {a.x, a.y, b.x, b.y, false};
    }
}

void CStoneLines::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TStone& stone : m_Stones)
        stone.held = false;
    m_Dragging = false;
    m_HeldStone = -1;
}

bool CStoneLines::IsOnLine(const engVector& p, const TStoneLine& line)
{
    const float len = (engVector(line.x2, line.y2) - engVector(line.x1, line.y1)).Length();
    const float d2 = (engVector(line.x2, line.y2) - p).Length();
    const float d1 = (engVector(line.x1, line.y1) - p).Length();
    // The slack is uneven along the line: on one 100 long, a point 2 beside the middle gives a sum
    // of 100.08 and passes, 3 beside it gives 100.18 and fails, while past an end less than 0.05
    // is allowed.
    return std::fabs((len - d2) - d1) < kOnLineTolerance;
}

bool CStoneLines::IsBlocked(int stone, const engVector& p) const
{
    // Stone 0 without a mask has no height to keep the others off by.
    if (stone == 0 || m_StoneCount == 0 || !m_Stones[0].mask_sprite)
        return false;
    // Measured from stone 0 alone, so the other stones do not block one another. With a region 40
    // high, a distance of exactly 40 is still blocked.
    return (p - m_Stones[0].position).Length() <= m_Stones[0].mask_sprite->GetRegionHeight();
}

void CStoneLines::CollectStones()
{
    int k = 0;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsStone(e))
            continue;
        if (k >= kStoneCount)
            break;
        TStone& stone = m_Stones[static_cast<size_t>(k++)];
        stone.position = e.position;
        stone.sprite = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
        stone.mask_sprite = e.maskSprite;
        stone.move_sound = e.user_sound1;
    }
    m_StoneCount = k;
}

void CStoneLines::UpdateLines()
{
    for (TStoneLine& line : m_Lines)
    {
        line.lit = false;
        for (int k = 0; k < m_StoneCount && !line.lit; ++k)
            line.lit = IsOnLine(m_Stones[static_cast<size_t>(k)].position, line);
    }
    int highlight = 0;
    int stone = 0;
    for (TSpriteStates& e : Elements())
    {
        // The n-th highlight shows line n and the n-th stone takes back copy n, so the list order
        // must not change between CollectStones and here.
        if (e.mutex == kHighlight && highlight < kLineCount)
            e.visible = m_Lines[static_cast<size_t>(highlight++)].lit;
        else if (IsStone(e) && stone < m_StoneCount)
            e.position = m_Stones[static_cast<size_t>(stone++)].position;
    }
}

bool CStoneLines::CheckLines() const
{
    // A line lit by a stone in passing does not win, as long as that stone is held.
    for (int k = 0; k < m_StoneCount; ++k)
        if (m_Stones[static_cast<size_t>(k)].held)
            return false;
    return std::all_of(m_Lines.begin(), m_Lines.end(), [](const TStoneLine& line) { return line.lit; });
}

bool CStoneLines::BestDirection(const engVector& at, const engVector& step, engVector& best) const
{
    const float stepLength = step.Length();
    float least = kNoAngle;
    bool found = false;
    for (const TStoneLine& line : m_Lines)
    {
        // Where lines meet, each line through the stone can offer a direction, and the one closest
        // to the pointer's move wins: of 30 and 60 degrees, the 30. kNoAngle lies above pi, the
        // largest result of acos, so the first candidate is accepted.
        if (!IsOnLine(at, line))
            continue;
        const engVector a = engVector(line.x1, line.y1) - at;
        const engVector b = engVector(line.x2, line.y2) - at;
        // Toward the first end when the step leans that way, else toward the second; a stone on
        // an end has no way past it.
        float angle = 0.0f;
        engVector candidate = a;
        if (!AngleTo(a, step, stepLength, angle) || angle > kPi / 2.0f)
        {
            candidate = b;
            if (!AngleTo(b, step, stepLength, angle))
                continue;
        }
        if (std::fabs(angle) < least)
        {
            least = std::fabs(angle);
            best = candidate;
            found = true;
        }
    }
    return found;
}

void CStoneLines::Slide(TStone& stone, const engVector& step)
{
    engVector best;
    if (!BestDirection(stone.position, step, best))
        return;
    // The vector reaches to the line's end, but only its direction counts. The whole length of the
    // pointer's move is used, not its part along the line: a move of (3, 4) shifts the stone by 5.
    best.MakeUnitFast();
    const engVector next = stone.position + best * step.Length();
    const bool onFigure = std::any_of(m_Lines.begin(), m_Lines.end(), [&](const TStoneLine& line) { return IsOnLine(next, line); });
    // A step past the end is refused, not shortened: with 3 left on the line, a step of 5 leaves
    // the stone where it is unless the new point lies on another line. The block test goes by
    // m_HeldStone, so the stone passed in must be the held one.
    if (!onFigure || IsBlocked(m_HeldStone, next))
        return;
    stone.position = next;
    PlayNamedSoundUnlessPlaying(stone.move_sound);
}

void CStoneLines::EndDrag()
{
    if (m_HeldStone >= 0 && m_HeldStone < kStoneCount)
        m_Stones[static_cast<size_t>(m_HeldStone)].held = false;
    m_HeldStone = -1;
    m_Dragging = false;
}

bool CStoneLines::HitsStone(const TStone& stone, const engVector& mouse) const
{
    if (!stone.sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    stone.sprite->GetAnchor(ax, ay);
    // The picture's top-left corner on the screen; taking it off the pointer gives a pixel within
    // the picture.
    const engVector corner = stone.position + m_Puzzle.field_data.position - engVector(ax, ay);
    return IsSpritePixelOpaque(stone.sprite, mouse - corner);
}

void CStoneLines::Step(const TMiniInput& input, float)
{
    if (!input.open)
        return;
    CollectStones();
    const engVector origin = m_Puzzle.field_data.position;
    engVector mouse = Ceil(input.mouse);
    // Measured from where the last open update left the pointer. During a drag that is the point
    // it was put back to, so the game's own warp does not count as a move.
    const engVector step = mouse - m_LastMouse;
    if (TSpriteStates* top = HitTestElement(mouse, nullptr); top && IsStone(*top))
        SetElementCursor(top);
    if (m_Dragging)
    {
        if (m_HeldStone >= 0 && m_HeldStone < m_StoneCount)
        {
            TStone& stone = m_Stones[static_cast<size_t>(m_HeldStone)];
            // A move that reaches kJumpLimit on either axis is dropped whole, yet the pointer
            // still goes back to the stone below.
            if ((step.x != 0.0f || step.y != 0.0f) && std::fabs(step.x) < kJumpLimit && std::fabs(step.y) < kJumpLimit)
                Slide(stone, step);
            // Rounded up like the pointer, so the two can be compared exactly. With the stone at
            // (100.4, 50), the origin at (0, 0) and an offset of (3, 2), the point is (104, 52).
            m_CursorPoint = Ceil(stone.position + origin + m_GrabOffset);
            // The pointer is put back only when it is elsewhere (a warp sent each frame would
            // reach the game frames late, as a move of the player).
            if (m_CursorPoint != mouse)
                MoveDesignMouse(m_CursorPoint.x, m_CursorPoint.y);
            mouse = m_CursorPoint;
        }
        if (input.release)
            EndDrag();
        if (m_HeldStone < 0)
            m_Solved = CheckLines();
    }
    else if (input.click)
    {
        for (int k = 0; k < m_StoneCount; ++k)
        {
            TStone& stone = m_Stones[static_cast<size_t>(k)];
            // Where stones overlap, the first in list order is taken. The press itself moves
            // nothing; sliding starts with the next update.
            if (!HitsStone(stone, mouse))
                continue;
            stone.held = true;
            m_HeldStone = k;
            m_GrabOffset = mouse - origin - stone.position;
            m_Dragging = true;
            break;
        }
    }
    UpdateLines();
    m_LastMouse = mouse;
}

void CStoneLines::KeepState(TStateKeeper& keep)
{
    // Places are enough: the lines are lit anew from them at the next open Step.
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
}

void CStoneLines::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto point = [](const engVector& p) { return ReportNumber(p.x) + "," + ReportNumber(p.y); };
    sheet.Answer("stones")
        .Kind("stones")
        .Open()
        .Solved()
        .Int("held", m_HeldStone)
        .Flag("dragging", m_Dragging)
        .Text("origin", [this, point] { return point(m_Puzzle.field_data.position); })
        .Text("mouse", [this, point] { return point(m_LastMouse); })
        .Number("block", [this] {
            return m_StoneCount > 0 && m_Stones[0].mask_sprite ? m_Stones[0].mask_sprite->GetRegionHeight() : 0.0f;
        })
        .Rows("s", IsStone, {Index(), Place()}, "stones")
        .Table("l", [] { return kLineCount; },
               [this, point](int k) {
                   // Ends go out as screen places: with the origin at (100, 50), a lit line from
                   // (20, 30) to (200, 30) gives 120, 80, 300, 80 and 1.
                   const TStoneLine& line = m_Lines[static_cast<size_t>(k)];
                   return point(m_Puzzle.field_data.position + engVector(line.x1, line.y1)) + "," +
                          point(m_Puzzle.field_data.position + engVector(line.x2, line.y2)) + (line.lit ? ",1" : ",0");
               },
               "lines");
}

DEFINE_GAME_CREATOR(CStoneLines)
