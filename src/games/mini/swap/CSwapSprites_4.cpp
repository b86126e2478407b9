/*
 * Runs a puzzle in which a press reorders a row of pieces and the pieces then glide to fixed
 * slots. The row list holds the order and the slot list the places; a press changes only the
 * order, and each piece's target is then read from the slot of the same rank. The phase leads from
 * picking to gliding and back, or on to won, so no press can change the row during a glide.
 */
#include "games/mini/swap/CSwapSprites_4.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <cmath>

namespace {

// Input and the hint button wait until 700 ms of play have passed and stand still under a
// dialog; a piece turns on a press; the pointer finds the shown numbered elements, the game
// lights them and sets the cursor; the step sets the solved flag; nothing is read back.
constexpr TMiniGameRow kSwapSprites4Row = {
    .name = "CSwapSprites_4",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown},
    .solvedAfterStep = false,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

} // namespace

CSwapSprites_4::CSwapSprites_4() : CTemplateMiniGame(kSwapSprites4Row) {}

bool CSwapSprites_4::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireId(kRowId, "id 500");
    m_Speed = m_Words.step;
    // Written as a negated test so that a NaN is caught as well. A step of -3 becomes 3, while NaN
    // and infinity end as 0 below, which Glide treats as arriving at once.
    if (!(m_Speed > 0.0f))
        m_Speed = std::fabs(check.PositiveOr(m_Speed, std::fabs(m_Speed), "step"));
    if (!std::isfinite(m_Speed))
        m_Speed = 0.0f;
    m_Targets.assign(Elements().size(), engVector());
    BuildRow();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    return loaded;
}

void CSwapSprites_4::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    BuildRow();
    m_Phase = kPicking;
    m_HoverIndex = -1;
}

// Slots come from the start positions, not the current ones, so a reset in the middle of a glide
// still gives the same slots. Ids without an element get neither a rank nor a slot, which keeps
// both lists the same length.
void CSwapSprites_4::BuildRow()
{
    m_Row.clear();
    m_Slots.clear();
    const TSpriteStates* row = GetElementById(kRowId);
    if (!row)
        return;
    for (const int id : row->vector_int)
        if (const TSpriteStates* piece = GetElementById(id))
        {
            m_Row.push_back(IndexOf(piece));
            m_Slots.push_back(piece->startPosition);
        }
}

void CSwapSprites_4::AssignSlots()
{
    if (m_Row.size() != m_Slots.size())
        return;
    for (size_t i = 0; i < m_Row.size(); ++i)
        m_Targets[static_cast<size_t>(m_Row[i])] = m_Slots[i];
}

bool CSwapSprites_4::ArePiecesPlaced() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (e.mutex == 1 && !(e.position == e.need_position))
            return false;
    return true;
}

void CSwapSprites_4::Hover(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (p && !p->accept_good_state)
    {
        SetElementCursor(p);
        if (p->currentState < kOver)
            SetElementState(p, kOver);
    }
    TSpriteStates* last = ElementAt(m_HoverIndex);
    if (last && last != p && last->currentState < 3)
        SetElementState(last, kIdle);
    m_HoverIndex = input.underIndex;
}

void CSwapSprites_4::Press(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (!p || p->mutex != 1 || !input.click)
        return;
    const auto at = std::find(m_Row.begin(), m_Row.end(), input.underIndex);
    // A press on the last piece, or on one outside the row, keeps the order but still starts the
    // glide phase, which ends once every row piece is on its target and then tests for the win.
    if (at != m_Row.end() && at + 1 != m_Row.end())
    {
        // Old k+1 .. n-1, then old k, k-1, .. 0.
        std::vector<int> flipped(at + 1, m_Row.end());
        // The reverse iterator made from at + 1 starts on the pressed piece itself. Pressing the
        // second piece of 0 1 2 3 4 gives 2 3 4, then 1 0.
        flipped.insert(flipped.end(), std::make_reverse_iterator(at + 1), m_Row.rend());
        m_Row = flipped;
    }
    AssignSlots();
    m_Phase = kGliding;
}

void CSwapSprites_4::Glide(float dt)
{
    bool moving = false;
    for (const int index : m_Row)
    {
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        const engVector& target = m_Targets[static_cast<size_t>(index)];
        if (e.position == target)
            continue;
        // A still speed arrives at once.
        if (m_Speed <= 0.0f || !MovePointToward(e.position, target, m_Speed, dt))
            e.position = target;
        if (!(e.position == target))
            moving = true;
    }
    if (!moving)
        m_Phase = ArePiecesPlaced() ? kWon : kPicking;
}

// One phase is handled per step: the glide starts on the step after the press, and the solved flag
// is set on the step after the glide ends.
void CSwapSprites_4::Step(const TMiniInput& input, float dt)
{
    if (!input.open)
        return;
    Hover(input);
    if (m_Phase == kPicking)
        Press(input);
    else if (m_Phase == kGliding)
        Glide(dt);
    else if (m_Phase == kWon && HasPlayableLoad())
        m_Solved = true;
}

void CSwapSprites_4::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("flips")
        .Kind("flips")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Ints("row", m_Row)
        .Rows("e", [](const TSpriteStates& e) { return e.mutex == 1; }, {Index(), Click(), Place(), NeedPlace()});
}

DEFINE_GAME_CREATOR(CSwapSprites_4)
