/*
 * Swaps two pieces that are neighbours in the element list, moves them along arcs and tests the
 * arrangement as each swap ends. Step passes a press to Choose, which makes a pair and sets
 * kSwapping; Advance then raises m_Progress from 0 towards 1 by fixed steps, and EndSwap settles
 * the places and exchanges the two records. List order is part of the game's state here: it
 * decides who is a neighbour, which arc is used and, without targets, whether the game is won.
 */
#include "games/mini/swap/CGameSwapObject.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TopmostHover.h"
#include "games/framework/TStateKeeper.h"

#include <cstdlib>
#include <utility>

namespace {

// Input opens 300 ms of play after every load (the hint button waits too, a dialog's frame still
// sets it); a press chooses; the game finds what lies under the pointer itself, scenery too;
// nothing moves under a dialog; the step sets the solved flag; every element is drawn in list
// order, hidden or not, turned; "first_state" is written and never read back.
constexpr TMiniGameRow kSwapObjectRow = {
    .name = "CGameSwapObject",
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

bool IsListPiece(const TSpriteStates& e)
{
    return e.mutex != 0;
}

// A cubic Bezier curve: t = 0 gives p0, t = 1 gives p3, and p1 and p2 only pull the curve. The
// four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
engVector ArcPoint(const engVector& p0, const engVector& p1, const engVector& p2, const engVector& p3, float t)
{
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * u * u * t;
    const float c = 3.0f * u * t * t;
    const float d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// Any one of the element's points will do, if it lies less than 2 units away; with no points the
// answer is false.
bool IsOnOwnPoint(const TSpriteStates& e)
{
    for (const engVector& p : e.Points)
        if ((p - e.position).Length() < 2.0f)
            return true;
    return false;
}

} // namespace

CGameSwapObject::CGameSwapObject() : CTemplateMiniGame(kSwapObjectRow) {}

bool CGameSwapObject::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, INT32_MAX, "mutex (pieces)", 2);
    const size_t count = Elements().size();
    // An arc belongs to the lower list place of a pair, so 5 elements need 4 arcs. Testing count >
    // 1 first keeps count - 1 from wrapping round on an empty list.
    if (loaded && count > 1 && m_Words.points.size() < count - 1)
        GameLog("points holds %zu of the %zu neighbour arcs: those swaps jump at their end", m_Words.points.size(), count - 1);
    if (loaded && m_Words.type_no_demo)
        for (const TSpriteStates& e : Elements())
            if (IsListPiece(e) && e.Points.empty())
                GameLog("the piece %d has no Points: it is never on a target", e.id);
    // At -20, for example, a step would add 1/60 - 0.02, which is below 0, and the progress would
    // never reach 1.
    if (loaded && !(TFixedStep::kStep + m_Words.coeff_swap / 1000.0f > 0.0f))
        GameLog("coeff_swap %g never brings a swap to its end: swaps end at once", static_cast<double>(m_Words.coeff_swap));
    m_Exchange.Clear();
    m_Steps.Reset();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    m_Progress = 0.0f;
    return loaded;
}

void CGameSwapObject::ResetPlay()
{
    // The list as loaded: every choice, held by list place, is dropped with it.
    CTemplateMiniGame::ResetPlay();
    m_Exchange.Clear();
    m_Steps.Reset();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    m_Progress = 0.0f;
}

// Has two rules, picked by type_no_demo. Without it, list places 0 and 1 must hold mutex 1, places
// 2 and 3 mutex 2, and so on; scenery takes up places as well, and an odd last element is not
// tested. With it, every piece must be on one of its own points, and the pieces' looks are set on
// the way.
bool CGameSwapObject::CheckArrangement()
{
    std::vector<TSpriteStates>& elements = Elements();
    if (!m_Words.type_no_demo)
    {
        for (size_t k = 0; k + 1 < elements.size(); k += 2)
        {
            const long long pair = static_cast<long long>(k / 2) + 1;
            if (elements[k].mutex != pair || elements[k + 1].mutex != pair)
                return false;
        }
        return true;
    }
    bool all = true;
    // The loop does not stop at the first piece off its target, because each piece still needs its
    // look set.
    for (TSpriteStates& e : elements)
    {
        if (!IsListPiece(e))
            continue;
        const bool on = IsOnOwnPoint(e);
        SetElementState(&e, on ? kOnTarget : kIdle);
        all = all && on;
    }
    return all;
}

void CGameSwapObject::Choose(int index)
{
    TSpriteStates* piece = ElementAt(index);
    SetElementState(piece, kChosen);
    PlayNamedSound(piece->press_sound);
    // Neighbours by list place, however far apart the two stand on the field.
    const auto neighbours = [this](const TSpriteStates& a, const TSpriteStates& b) {
        return std::abs(IndexOf(&a) - IndexOf(&b)) == 1;
    };
    const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), index, neighbours);
    switch (choice.what)
    {
    case TPickTwoExchange::EChoice::Again:
        SetElementState(piece, kIdle);
        break;
    case TPickTwoExchange::EChoice::Rejected:
        SetElementState(ElementAt(choice.first), kIdle);
        SetElementState(piece, kIdle);
        break;
    case TPickTwoExchange::EChoice::Paired:
    {
        // The lower list place first.
        const int low = std::min(choice.first, choice.second);
        TSpriteStates& first = *ElementAt(low);
        TSpriteStates& second = *ElementAt(low + 1);
        // The targets are crossed: each piece will end where the other stands now.
        first.need_position = second.position;
        second.need_position = first.position;
        SetElementState(&first, kIdle);
        SetElementState(&second, kIdle);
        m_Progress = 0.0f;
        m_Phase = kSwapping;
        break;
    }
    default:
        break;
    }
}

// Places are settled before the records are swapped, so each list place keeps its spot on the
// field. With A at x 100 in place 2 and B at x 200 in place 3, A moves to 200 and B to 100; after
// the swap place 2 holds B at 100, and the arc of places 2 and 3 still joins the same two spots.
void CGameSwapObject::EndSwap()
{
    const int low = std::min(m_Exchange.PairFirst(), m_Exchange.PairSecond());
    std::vector<TSpriteStates>& elements = Elements();
    TSpriteStates& first = elements[static_cast<size_t>(low)];
    TSpriteStates& second = elements[static_cast<size_t>(low) + 1];
    for (TSpriteStates* e : {&first, &second})
        e->position = e->drawPosition = e->need_position;
    // The records change list places: the id map follows them.
    std::swap(first, second);
    RebuildIdMap();
    m_Exchange.Clear();
    m_Steps.Reset();
    m_Progress = 0.0f;
    // Tested last, because one rule reads the new list order and the other the new positions.
    m_Solved = CheckArrangement();
}

void CGameSwapObject::Advance(float step, bool finishing)
{
    // One frame can run several fixed steps; those left after EndSwap find no pair and do nothing.
    // A finishing call without a swap stops here too.
    if (!m_Exchange.HasPair())
        return;
    // With coeff_swap 0 a swap takes about 60 steps of 1/60; with 50 each step adds about 0.067,
    // which makes about 15.
    const float rate = step + m_Words.coeff_swap / 1000.0f;
    m_Progress += rate;
    // A save, a rate that would never reach the end, or one that is no number ends the swap.
    if (finishing || !(rate > 0.0f) || !(m_Progress < 1.0f))
    {
        EndSwap();
        return;
    }
    const int low = std::min(m_Exchange.PairFirst(), m_Exchange.PairSecond());
    TSpriteStates& first = Elements()[static_cast<size_t>(low)];
    TSpriteStates& second = Elements()[static_cast<size_t>(low) + 1];
    // Without an arc the two stay where they are until EndSwap puts them on their new places.
    if (static_cast<size_t>(low) < m_Words.points.size())
    {
        // drawPosition keeps the starting place while position moves, so each step computes the
        // curve afresh. From (100, 200) to (300, 200) with c = (50, 80), m is (200, 200) and the
        // first piece's control points are (150, 120) and (250, 120): halfway it is at (200, 140),
        // while the second passes at (200, 260).
        const engVector m = (first.drawPosition + second.drawPosition) * 0.5f;
        const engVector c = m_Words.points[static_cast<size_t>(low)];
        const float t = m_Progress;
        first.position = ArcPoint(first.drawPosition, {m.x - c.x, m.y - c.y}, {m.x + c.x, m.y - c.y}, first.need_position, t);
        second.position = ArcPoint(second.drawPosition, {m.x + c.x, m.y + c.y}, {m.x - c.x, m.y + c.y}, second.need_position, t);
    }
    PlayNamedSoundUnlessPlaying(first.user_sound2);
}

void CGameSwapObject::Step(const TMiniInput& input, float dt)
{
    // Comes before the open test, so that a running swap is ended at once even while input is
    // shut.
    if (input.finishing)
    {
        Advance(0.0f, true);
        return;
    }
    if (!input.open)
        return;
    // Scenery is hovered too, but never lit.
    m_HoverIndex = HoverTopmost(*this, input.mouse, m_HoverIndex, IsListPiece);
    if (m_Phase == kPicking)
    {
        const TSpriteStates* e = ElementAt(m_HoverIndex);
        if (input.click && e && IsListPiece(*e))
            Choose(m_HoverIndex);
        return;
    }
    // EndSwap leaves the phase at kSwapping; this step sets it back, and presses count again from
    // the next one.
    if (!m_Exchange.HasPair())
    {
        m_Phase = kPicking;
        return;
    }
    m_Steps.Advance(dt, [&](float step) { Advance(step, false); });
}

void CGameSwapObject::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        // A local copy is handed over, so the element's own first_state cannot change here.
        int first = ElementAt(index)->first_state;
        item.Int(first, INT32_MIN, INT32_MAX, "first_state");
    });
}

void CGameSwapObject::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("neighbours")
        .Kind("neighbours")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("selected", [this] { return long{m_Exchange.Selected()}; })
        .Flag("targets", m_Words.type_no_demo)
        .Rows("e", IsListPiece,
              {Index(), Click(), Mutex(), Place(), Of([this](int, const TSpriteStates& e) {
                   std::vector<engVector> points;
                   // Points are relative to the field, so the field's place is added for the
                   // report.
                   for (const engVector& p : e.Points)
                       points.push_back(m_Puzzle.field_data.position + p);
                   return ReportPoints(points);
               })});
}

DEFINE_GAME_CREATOR(CGameSwapObject)
