/*
 * Lets the player exchange two nearby pieces and tests after each exchange whether the columns are
 * in order. Step follows the pointer and, while m_Phase is kPicking, passes a press to Choose; a
 * second piece within reach makes a pair and sets kGliding. Glide then moves the pair by fixed
 * steps until m_Exchange reports no more movement, ends it and sets m_Solved from CheckColumns.
 * The choice and the pair live in m_Exchange, so loading and resetting start it afresh together
 * with m_Steps and m_Phase.
 */
#include "games/mini/swap/CGameGatherColumn.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TopmostHover.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <set>

namespace {

// Input opens 300 ms of play after every load (the hint button waits too, a dialog's frame still
// sets it); a press chooses; the game finds what lies under the pointer itself, scenery too;
// nothing moves under a dialog; the step sets the solved flag; every element is drawn, hidden or
// not, turned; the places are kept.
constexpr TMiniGameRow kGatherColumnRow = {
    .name = "CGameGatherColumn",
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// A negative number makes a piece too: it can be chosen and swapped, though CheckColumns does not
// test it.
bool IsColumnPiece(const TSpriteStates& e)
{
    return e.mutex != 0;
}

} // namespace

CGameGatherColumn::CGameGatherColumn() : CTemplateMiniGame(kGatherColumnRow) {}

bool CGameGatherColumn::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, INT32_MAX, "mutex (pieces)", 2);
    // With 100 the rate below is 0.1 + 1/60, about 0.117 a step.
    if (m_Words.coeff_swap == 0.0f)
        m_Words.coeff_swap = 100.0f;
    // A rate of 0 or less (or no number) puts a pair on its places at once.
    const float rate = m_Words.coeff_swap / 1000.0f + TFixedStep::kStep;
    if (loaded && !(rate > 0.0f))
        GameLog("coeff_swap %g gives no glide: a swap ends at once", static_cast<double>(m_Words.coeff_swap));
    if (loaded && m_Words.max_count > 0)
    {
        // For example, max_count 4 with pieces numbered 1, 2 and 4 finds 3 columns and reports 1
        // without pieces; CheckColumns later passes over column 3.
        std::set<int> present;
        for (const TSpriteStates& e : Elements())
            if (e.mutex >= 1 && e.mutex <= m_Words.max_count)
                present.insert(e.mutex);
        if (present.size() < static_cast<size_t>(m_Words.max_count))
            GameLog("max_count %d names %lld columns without pieces", m_Words.max_count,
                    static_cast<long long>(m_Words.max_count) - static_cast<long long>(present.size()));
    }
    m_Exchange = TPickTwoExchange({.motion = TPickTwoExchange::EMotion::Glided, .glideSpeed = rate, .sameAgainKeepsFirst = true});
    m_Steps.Reset();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    return loaded;
}

void CGameGatherColumn::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // Every element is shown idle, since the choice that a chosen look stands for is dropped just
    // below.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kIdle);
    m_Exchange.Clear();
    m_Steps.Reset();
    m_Phase = kPicking;
}

bool CGameGatherColumn::CheckColumns() const
{
    if (m_Words.max_count <= 0)
        return true;
    // A column without pieces leaves the last x as it was: only the numbers present are walked.
    std::set<int> columns;
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (e.mutex >= 1 && e.mutex <= m_Words.max_count)
            columns.insert(e.mutex);
    // Starting from 0 makes a first column at a negative x fail. Only a smaller x is refused
    // afterwards: columns at 120 and 300 pass, 300 and 120 fail, and two columns at the same x
    // pass.
    float last = 0.0f;
    for (const int column : columns)
    {
        float x = 0.0f;
        for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        {
            if (e.mutex != column)
                continue;
            // The first piece of the column that is not at 0 sets x, and those after it must match
            // exactly: 120 and 120 pass, 120 and 120.5 fail.
            if (x == 0.0f)
            {
                x = e.position.x;
                if (x < last)
                    return false;
                last = x;
            }
            else if (e.position.x != x)
                return false;
        }
    }
    return true;
}

void CGameGatherColumn::Choose(int index)
{
    const float reach = m_Words.step;
    const auto near = [reach](const TSpriteStates& a, const TSpriteStates& b) {
        // Written as a negation, so that a distance of exactly the step is near, and so is one
        // that is no number.
        return !((a.position - b.position).Length() > reach);
    };
    TSpriteStates* piece = ElementAt(index);
    // The chosen look is set before the outcome is known; the cases below change it where needed,
    // and a choice that falls to the default keeps it.
    SetElementState(piece, kChosen);
    const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), index, near);
    switch (choice.what)
    {
    case TPickTwoExchange::EChoice::Again:
        // The same piece twice stays the first choice, shown idle.
        SetElementState(piece, kIdle);
        break;
    case TPickTwoExchange::EChoice::Rejected:
        // Too far: the later piece is the first choice now.
        SetElementState(ElementAt(choice.first), kIdle);
        m_Exchange.Choose(Elements(), index, near);
        break;
    case TPickTwoExchange::EChoice::Paired:
    {
        TSpriteStates* first = ElementAt(choice.first);
        // Each piece aims at the place where the other stands now. No position changes here, so
        // the second assignment still reads the first piece's old place.
        first->need_position = piece->position;
        piece->need_position = first->position;
        m_Exchange.ExchangePair(Elements());
        SetElementState(first, kIdle);
        SetElementState(piece, kIdle);
        m_Phase = kGliding;
        break;
    }
    default:
        break;
    }
}

void CGameGatherColumn::Glide(float dt, bool finishing)
{
    bool moving = false;
    if (!finishing)
        m_Steps.Advance(dt, [&](float step) { moving = m_Exchange.Glide(Elements(), step); });
    else
        m_Steps.Reset();
    // A frame too short for a fixed step never runs the lambda and leaves moving false; the
    // IsGliding test then keeps the pair from ending early. Finishing skips that test and goes
    // straight on.
    if (moving || (!finishing && m_Exchange.IsGliding()))
        return;
    m_Exchange.EndPair(Elements());
    m_Steps.Reset();
    // The flag is assigned, not just raised: a swap that breaks the order sets it to false again.
    m_Solved = CheckColumns();
}

void CGameGatherColumn::Step(const TMiniInput& input, float dt)
{
    // Handled before the open test, so that a pair on its way is settled even while input is shut.
    if (input.finishing)
    {
        if (m_Exchange.HasPair())
            Glide(dt, true);
        return;
    }
    if (!input.open)
        return;
    // Scenery is hovered too, but never lit.
    m_HoverIndex = HoverTopmost(*this, input.mouse, m_HoverIndex, IsColumnPiece);
    if (m_Phase == kPicking)
    {
        const TSpriteStates* e = ElementAt(m_HoverIndex);
        if (input.click && e && IsColumnPiece(*e))
            Choose(m_HoverIndex);
        return;
    }
    // Glide leaves the phase alone. The first open step after the pair has ended only goes back to
    // picking, so a press can choose from the step after it.
    if (m_Exchange.HasPair())
        Glide(dt, false);
    else
        m_Phase = kPicking;
}

void CGameGatherColumn::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
}

void CGameGatherColumn::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || !m_Exchange.IsGliding() || (index != m_Exchange.GlidingFirst() && index != m_Exchange.GlidingSecond()))
    {
        DrawChosenLook(index);
        return;
    }
    // The gliding pair is drawn on its way.
    TElementLook look;
    if (!ChosenLook(index, look))
        return;
    // drawPosition is relative to the field, so the field's own place is added; the rest of the
    // look stays as ChosenLook gave it.
    look.place = m_Puzzle.field_data.position + e->drawPosition;
    DrawLook(look);
}

void CGameGatherColumn::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("columns")
        .Kind("columns")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("selected", [this] { return long{m_Exchange.Selected()}; })
        .Number("step", m_Words.step)
        .Int("columns", m_Words.max_count)
        .Rows("e", IsColumnPiece,
              {Index(), Click(), Mutex(), Place(), Of([](int, const TSpriteStates& e) { return ReportNumber(e.position.x); })});
}

DEFINE_GAME_CREATOR(CGameGatherColumn)
