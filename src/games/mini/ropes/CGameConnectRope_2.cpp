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
    LinkParentsByMutex(*this);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 99, "knot", 2);
    if (check.RequireRole(kAnchorHolderMutex, kAnchorHolderMutex, "anchor holder") > 0)
    {
        const TSpriteStates& holder = *FindElementByMutex(kAnchorHolderMutex);
        check.RequireLength(holder.Points.size(), 1, "Points");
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
                    EngineLog("%s game_n=%d: knot %d is tied to mutex %d, which names no knot; that rope is left out",
                              GameName(), GetGameNumber(), e.id, mutex);
    CheckKnots(check);
    return loaded;
}

void CGameConnectRope_2::ResetPlay()
{
    for (TSpriteStates& e : Elements())
        e.position = e.startPosition;
    m_Carry.Clear();
    m_Phase = kWaiting;
}

bool CGameConnectRope_2::IsInDragArea(const engVector& point) const
{
    const engVector corner = m_Puzzle.field_data.position + m_Words.gun_delta_pos;
    const engVector size = m_Words.arroy_pos;
    return corner.x < point.x && point.x < corner.x + size.x && corner.y < point.y && point.y < corner.y + size.y;
}

std::vector<TRopeTie> CGameConnectRope_2::CollectRopes()
{
    std::vector<TRopeTie> ropes;
    for (const TSpriteStates& e : Elements())
    {
        if (!TakesPart(e))
            continue;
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
        return std::none_of(Elements().begin(), Elements().end(),
                            [&](const TSpriteStates& e) { return IsKnot(e) && &e != held && e.position == point; });
    };
    for (const engVector& point : holder->Points)
    {
        const engVector off = point - held->position;
        if (std::sqrt(off.x * off.x + off.y * off.y) < holder->min_length && free(point))
            return &point;
    }
    return nullptr;
}

bool CGameConnectRope_2::TakeDrop(int knot, const engVector& pointer)
{
    const engVector* anchor = FreeAnchorNear(knot);
    if (!anchor || (m_DragArea && !IsInDragArea(pointer)))
        return false;
    ElementAt(knot)->position = *anchor;
    return true;
}

void CGameConnectRope_2::Drop(const TMiniInput& input)
{
    const int knot = m_Carry.Carried();
    PlayNamedSound(ElementAt(knot)->user_sound1);
    m_Carry.Drop(Elements(), input.mouse, [&](int index) { return TakeDrop(index, input.mouse); });
    SetElementState(ElementAt(knot), kKnotIdle);
    m_Phase = IsWinLayout() ? kDone : kWaiting;
    ++m_Drops;
}

void CGameConnectRope_2::Step(const TMiniInput& input, float)
{
    // A save's finish: the carry ends at its pick-up place.
    if (input.finishing)
    {
        m_Carry.PutBack(Elements());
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
        if (!m_Carry.IsCarrying())
        {
            m_Phase = kWaiting;
            break;
        }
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
    if (m_RopesDrawn || !knot || !IsKnot(*knot))
        return;
    m_RopesDrawn = true;
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    std::vector<TRopeTie> drawn;
    for (const TSpriteStates& e : Elements())
    {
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
            if (AddRope(drawn, {to, from}))
                DrawSpriteAlongSegment(rope, origin.x + from.x, origin.y + from.y, origin.x + to.x, origin.y + to.y, colour);
        }
    }
}

// "steps": the phase, whether a knot is taken now, the drag area (design; "-" without one),
// the anchor points (design) and their radius, whether any two ropes cross, the drops since
// the load; per knot its id,
// "mutex", where it stands (design), a design point where a press reaches it, whether it
// takes part (looks, shown), the "mutex" values it is tied to ("a+b") and its own places
// (design, "-" for none).
std::string CGameConnectRope_2::ReportForTests(const std::string& question)
{
    if (question != "steps")
        return CTemplateMiniGame::ReportForTests(question);
    const engVector origin = m_Puzzle.field_data.position;
    std::string out;
    int knots = 0;
    for (TSpriteStates& e : Elements())
    {
        if (!IsKnot(e))
            continue;
        const engVector at = origin + PlaceOf(e);
        engVector click(-1.0f, -1.0f);
        if (ReportOpaqueGridPoint(HitSprite(e), at, &click))
            click = RotatePointAround(at, click, -e.angle);
        std::vector<engVector> own = OwnPlacesOf(e);
        for (engVector& place : own)
            place = origin + place;
        out += " k" + std::to_string(knots++) + "=" + std::to_string(e.id) + "," + std::to_string(e.mutex) + "," +
               ReportNumber(at.x) + "," + ReportNumber(at.y) + "," + ReportNumber(click.x) + "," + ReportNumber(click.y) + "," +
               (TakesPart(e) ? "1" : "0") + "," + ReportJoin(e.vector_int) + "," + ReportPoints(own);
    }
    std::vector<engVector> anchors;
    float radius = 0.0f;
    if (const TSpriteStates* holder = FindElementByMutex(kAnchorHolderMutex))
    {
        radius = holder->min_length;
        for (const engVector& point : holder->Points)
            anchors.push_back(origin + point);
    }
    const engVector corner = origin + m_Words.gun_delta_pos;
    const std::string area = m_DragArea ? ReportNumber(corner.x) + "," + ReportNumber(corner.y) + "," +
                                              ReportNumber(corner.x + m_Words.arroy_pos.x) + "," +
                                              ReportNumber(corner.y + m_Words.arroy_pos.y)
                                        : "-";
    const bool ready = IsTakingInput() && m_Phase == kWaiting;
    return "phase=" + std::to_string(m_Phase) + " ready=" + (ready ? "1" : "0") + " area=" + area + " anchors=" +
           ReportPoints(anchors) + " radius=" + ReportNumber(radius) + " tangled=" + (IsUntangled() ? "0" : "1") +
           " drops=" + std::to_string(m_Drops) + " knots=" + std::to_string(knots) + out;
}

DEFINE_GAME_CREATOR(CGameConnectRope_2)
