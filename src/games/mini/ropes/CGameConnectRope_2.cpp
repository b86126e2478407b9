/*
 * Runs a puzzle in which knots are dragged onto anchors until the win test passes. Step goes from
 * waiting to dragging when the carry accepts a press, Drop settles the knot and chooses waiting or
 * done, and done reports the solve on a later Step. Ropes are not stored: the win test and the
 * drawing rebuild them from the knots' ties, so changing a knot's position moves its ropes too.
 * LoadDescription has to come first, since it links the parents that PlaceOf relies on. A derived
 * game changes the goal through IsWinLayout and CheckKnots.
 */
#include "games/mini/ropes/CGameConnectRope_2.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kKnotIdle = 1;

constexpr TMiniGameRow kUntangleRow = CGameConnectRope_2::KnotRow("CGameConnectRope_2");

bool SameRope(const TRopeTie& a, const TRopeTie& b)
{
    // Ropes are compared by the places of their ends, not by knot, so two pairs of knots standing
    // on the same two places count as one rope.
    return (a.start == b.start && a.end == b.end) || (a.start == b.end && a.end == b.start);
}

// Appends the rope unless the list holds it in either direction; whether it was new.
bool AddRope(std::vector<TRopeTie>& ropes, const TRopeTie& rope)
{
    if (std::any_of(ropes.begin(), ropes.end(), [&](const TRopeTie& r) { return SameRope(r, rope); }))
        return false;
    ropes.push_back(rope);
    return true;
}
} // namespace

CGameConnectRope_2::CGameConnectRope_2() : CGameConnectRope_2(kUntangleRow, true) {}

CGameConnectRope_2::CGameConnectRope_2(const TMiniGameRow& row, bool dragArea) : CTemplateMiniGame(row), m_DragArea(dragArea) {}

bool CGameConnectRope_2::TakesPart(const TSpriteStates& element)
{
    return IsKnot(element) && !element.statesSprites.empty() && element.visible;
}

engVector CGameConnectRope_2::PlaceOf(const TSpriteStates& element)
{
    engVector at;
    return element.GetAbsolutePosition(at);
}

bool CGameConnectRope_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kWaiting;
    m_Carry.Clear();
    m_Drops = 0;
    // Needed before anything calls PlaceOf: a knot's place includes its parent's, and the
    // description names that parent only by number.
    LinkParentsByMutex(*this);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 99, "knot", 2);
    if (check.RequireRole(kAnchorHolderMutex, kAnchorHolderMutex, "anchor holder") > 0)
    {
        // The count above zero is what makes this dereference valid.
        const TSpriteStates& holder = *FindElementByMutex(kAnchorHolderMutex);
        check.RequireLength(holder.Points.size(), 1, "Points");
        // The value is passed as its own fallback, so this check puts no other number in its
        // place.
        check.PositiveOr(holder.min_length, holder.min_length, "min_length");
    }
    if (m_DragArea)
    {
        check.PositiveOr(m_Words.arroy_pos.x, m_Words.arroy_pos.x, "arroy_pos x");
        check.PositiveOr(m_Words.arroy_pos.y, m_Words.arroy_pos.y, "arroy_pos y");
    }
    for (const TSpriteStates& e : Elements())
        if (IsKnot(e) && loaded)
            for (const int mutex : e.vector_int)
                if (const TSpriteStates* tied = FindElementByMutex(mutex); !tied || !IsKnot(*tied))
                    GameLog("knot %d is tied to mutex %d, which names no knot; that rope is left out", e.id, mutex);
    // Runs after the shared checks and whether or not the load succeeded; the checks do not change
    // the returned result.
    CheckKnots(check);
    return loaded;
}

void CGameConnectRope_2::ResetPlay()
{
    // The layout goes back first and the carry is then only forgotten: its pick-up place may come
    // from a later drop and must not replace the start.
    RestoreStartLayout();
    m_Carry.Clear();
    m_Phase = kWaiting;
}

bool CGameConnectRope_2::IsInDragArea(const engVector& point) const
{
    const engVector corner = m_Puzzle.field_data.position + m_Words.gun_delta_pos;
    const engVector size = m_Words.arroy_pos;
    // All four borders are outside. With the field at (100, 50), an offset of (20, 10) and a size
    // of (600, 400), x must lie between 120 and 720 and y between 60 and 460; x = 120 fails.
    return corner.x < point.x && point.x < corner.x + size.x && corner.y < point.y && point.y < corner.y + size.y;
}

std::vector<TRopeTie> CGameConnectRope_2::CollectRopes()
{
    std::vector<TRopeTie> ropes;
    for (const TSpriteStates& e : Elements())
    {
        if (!TakesPart(e))
            continue;
        // Only the naming knot has to take part. A tied knot that is hidden or has no looks still
        // holds the other end, so its rope counts in the win test.
        for (const int mutex : e.vector_int)
            if (const TSpriteStates* tied = FindElementByMutex(mutex); tied && IsKnot(*tied))
                AddRope(ropes, {PlaceOf(*tied), PlaceOf(e)});
    }
    return ropes;
}

bool CGameConnectRope_2::IsUntangled()
{
    const std::vector<TRopeTie> ropes = CollectRopes();
    for (const TRopeTie& a : ropes)
        for (const TRopeTie& b : ropes)
            if (!(a.start == b.start && a.end == b.end) && KnotRopesCross(a.start, a.end, b.start, b.end))
                return false;
    return true;
}

const engVector* CGameConnectRope_2::FreeAnchorNear(int knot)
{
    const TSpriteStates* held = ElementAt(knot);
    const TSpriteStates* holder = FindElementByMutex(kAnchorHolderMutex);
    if (!held || !holder)
        return nullptr;
    // The knot itself dropped right on an anchor does not hold it against itself.
    const auto free = [&](const engVector& point) {
        // Any other knot blocks the anchor, even a hidden one. Positions are compared without the
        // parent's share, as in the distance below.
        return std::none_of(Elements().begin(), Elements().end(),
                            [&](const TSpriteStates& e) { return IsKnot(e) && &e != held && e.position == point; });
    };
    for (const engVector& point : holder->Points)
    {
        const engVector off = point - held->position;
        // The first match in list order wins, not the nearest. With "min_length" 30 and free
        // anchors 25 and then 5 away, the one at 25 is taken; one at exactly 30 is too far.
        if (std::sqrt(off.x * off.x + off.y * off.y) < holder->min_length && free(point))
            return &point;
    }
    return nullptr;
}

bool CGameConnectRope_2::TakeDrop(int knot, const engVector& pointer)
{
    const engVector* anchor = FreeAnchorNear(knot);
    // A drop caused by the pointer leaving the area always fails here, so such a knot goes back
    // even with a free anchor beside it.
    if (!anchor || (m_DragArea && !IsInDragArea(pointer)))
        return false;
    ElementAt(knot)->position = *anchor;
    return true;
}

void CGameConnectRope_2::Drop(const TMiniInput& input)
{
    // Read before the carry ends, because the look is reset by this index afterwards.
    const int knot = m_Carry.Carried();
    PlayNamedSound(ElementAt(knot)->user_sound1);
    m_Carry.Drop(Elements(), input.mouse, [&](int index) { return TakeDrop(index, input.mouse); });
    SetElementState(ElementAt(knot), kKnotIdle);
    // Tested once the knot has its final position. A knot that went back is tested as well, so a
    // layout that already meets the goal is won by any drop.
    m_Phase = IsWinLayout() ? kDone : kWaiting;
    ++m_Drops;
}

void CGameConnectRope_2::Step(const TMiniInput& input, float)
{
    // A save's finish: the carry ends at its pick-up place.
    if (input.finishing)
    {
        m_Carry.PutBack(Elements());
        // Only a drag is undone; a phase of done stays, so a win not yet reported is not lost.
        if (m_Phase == kDragging)
            m_Phase = kWaiting;
        return;
    }
    switch (m_Phase)
    {
    case kWaiting:
        if (input.click && input.under && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
        {
            m_Phase = kDragging;
            PlayNamedSound(input.under->press_sound);
        }
        break;
    case kDragging:
        // The carry can end outside this switch; without this test Drop would run with no carried
        // knot.
        if (!m_Carry.IsCarrying())
        {
            m_Phase = kWaiting;
            break;
        }
        // The knot moves before the drop is tested, so the anchors are measured from where the
        // pointer is in this frame.
        m_Carry.Follow(Elements(), input.mouse);
        if (input.release || (m_DragArea && !IsInDragArea(input.mouse)))
            Drop(input);
        break;
    case kDone:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CGameConnectRope_2::KeepState(TStateKeeper& keep)
{
    // Only positions are written; the phase and the ties are not part of the save.
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
}

void CGameConnectRope_2::DrawElement(int index)
{
    DrawRopesBefore(index);
    DrawChosenLook(index);
}

void CGameConnectRope_2::DrawRopesBefore(int index)
{
    const TSpriteStates* knot = ElementAt(index);
    // DrawBeneath clears the flag, and the first knot to be drawn then draws the ropes of all
    // knots, which puts them under every knot that follows.
    if (m_RopesDrawn || !knot || !IsKnot(*knot))
        return;
    m_RopesDrawn = true;
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    std::vector<TRopeTie> drawn;
    for (const TSpriteStates& e : Elements())
    {
        // A knot without a rope picture is passed over before its ropes are listed, so a knot tied
        // back to it can still draw the shared rope with its own picture.
        CSprite* rope = TakesPart(e) ? GetSprite(e.drop_spt) : nullptr;
        if (!rope)
            continue;
        const engVector from = PlaceOf(e);
        for (const int mutex : e.vector_int)
        {
            const TSpriteStates* tied = FindElementByMutex(mutex);
            if (!tied || !IsKnot(*tied))
                continue;
            const engVector to = PlaceOf(*tied);
            // The list keeps a pair tied from both sides from being drawn twice, which would show
            // as a denser rope while the game is partly transparent.
            if (AddRope(drawn, {to, from}))
                DrawSpriteAlongSegment(rope, origin.x + from.x, origin.y + from.y, origin.x + to.x, origin.y + to.y, colour);
        }
    }
}

void CGameConnectRope_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Places and anchors are in field units, so the field's position is added to report design
    // coordinates. The other lambdas hold a copy of this one, not a reference to a local.
    const auto design = [this](const engVector& at) { return m_Puzzle.field_data.position + at; };
    const auto area = [this, design] {
        const engVector corner = design(m_Words.gun_delta_pos);
        const engVector far = corner + m_Words.arroy_pos;
        return m_DragArea ? ReportNumber(corner.x) + "," + ReportNumber(corner.y) + "," + ReportNumber(far.x) + "," +
                                ReportNumber(far.y)
                          : std::string("-");
    };
    const auto anchors = [this, design] {
        std::vector<engVector> points;
        if (const TSpriteStates* holder = FindElementByMutex(kAnchorHolderMutex))
            for (const engVector& point : holder->Points)
                points.push_back(design(point));
        return ReportPoints(points);
    };
    const auto radius = [this] {
        const TSpriteStates* holder = FindElementByMutex(kAnchorHolderMutex);
        return holder ? holder->min_length : 0.0f;
    };
    const auto place = [design](int, const TSpriteStates& e) {
        const engVector at = design(PlaceOf(e));
        return ReportNumber(at.x) + "," + ReportNumber(at.y);
    };
    const auto own = [this, design](int, const TSpriteStates& e) {
        std::vector<engVector> places = OwnPlacesOf(e);
        for (engVector& at : places)
            at = design(at);
        return ReportPoints(places);
    };
    sheet.Answer("steps")
        .Int("phase", m_Phase)
        .Flag("ready", [this] { return IsTakingInput() && m_Phase == kWaiting; })
        .Text("area", area)
        .Text("anchors", anchors)
        .Number("radius", radius)
        .Flag("tangled", [this] { return !IsUntangled(); })
        .Int("drops", m_Drops)
        .Rows("k", IsKnot,
              {Id(), Mutex(), Of(place), TurnedOpaqueClick(), Of([](int, const TSpriteStates& e) { return TakesPart(e) ? "1" : "0"; }),
               Of([](int, const TSpriteStates& e) { return ReportJoin(e.vector_int); }), Of(own)},
              "knots");
}

DEFINE_GAME_CREATOR(CGameConnectRope_2)
