/*
 * Runs from Step once a frame: the two crosshair parts follow the pointer, a held button selects
 * the element under it, and a second selection is settled in the same frame by comparing paint.
 * m_Latch decides what a frame may do: while a control turns, or once the range is won, Step
 * returns before it reaches the selection. Selections are kept as element indexes and m_Count says
 * how many of them are in force, so an index left from an earlier pair means nothing alone.
 * LoadDescription has to run first, because Step does nothing until it has found both crosshair
 * parts.
 */
#include "games/mini/board/CShootingRange.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/ReportTurnedPoint.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/hidden/CFindObject.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Input opens at 700 ms and stands still under a dialog, with no field step; a selection is
// made while the button is held (a press clears the taken flag); the pointer finds the numbered
// elements with a "parent", their turn undone, and the game lights what it hovers; its step sets the solved flag; the hint button waits
// for both gates; shown elements are drawn turned; an empty list is written and never read.
constexpr TMiniGameRow kShootingRangeRow = {
    .name = "CShootingRange",
    .field = EFieldStep::Never,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true},
    .solvedAfterStep = false,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

// UpdateHover compares these with <, so their order is a rule: normal, then under the pointer,
// then selected.
constexpr int kRangeNormal = 1;
constexpr int kRangeOver = 2;
constexpr int kRangeSelected = 3;
constexpr float kFallbackStep = 5.0f;

} // namespace

CShootingRange::CShootingRange() : CTemplateMiniGame(kShootingRangeRow) {}

bool CShootingRange::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, IsDescriptionLoaded());
    m_HasCrosshair = check.RequireRole(kCrossFirst, kCrossFirst, "mutex 100 (the crosshair)") > 0;
    // The call stands left of && so that the second part is checked even when the first is
    // missing; the other way round its check would be skipped.
    m_HasCrosshair = check.RequireRole(kCrossSecond, kCrossSecond, "mutex 101 (the crosshair)") > 0 && m_HasCrosshair;
    check.RequireRole(kControl, kControl, "mutex 10 (a turning control)");
    // A step of 5 becomes 0.05 radians for each fixed step, about 2.9 degrees.
    m_TurnStep = check.PositiveOr(m_Words.step, kFallbackStep, "step") / 100.0f;
    m_StopRatio = static_cast<int>(check.PositiveOr(static_cast<float>(m_Words.max_count), 1.0f, "max_count"));
    for (const TSpriteStates& e : Elements())
        if (IsTarget(e))
            check.RequireLength(e.statesSprites.size(), 4, "States of a target (looks 1 to 3)");
    // Elements turn about their own position, so giving a layer its control's position makes it
    // swing round the control.
    for (const TSpriteStates& control : Elements())
        if (control.mutex == kControl)
            for (TSpriteStates& e : Elements())
                if (e.mutex == control.parent)
                    e.position = control.position;
    for (TSpriteStates& e : Elements())
    {
        e.angle = DegreesToRadians(static_cast<float>(e.first_angle));
        // spareAngle is the angle a control is turning to; equal to angle, it leaves no turn
        // pending.
        e.spareAngle = e.angle;
    }
    m_Latch = kIdle;
    m_Count = 0;
    m_First = m_Second = m_Control = m_LastUnder = -1;
    m_ClickTaken = false;
    m_FixedStep.Reset();
    return loaded;
}

// The selection, the angles and the visibility stay, so a control stopped halfway keeps its angle
// and its next turn is counted from there.
void CShootingRange::ResetPlay()
{
    m_Latch = kIdle;
}

// Controls with parent 1 and 3 give 3, so an element of mutex 2 counts as a target even though no
// control turns it.
int CShootingRange::LayerCount() const
{
    int n = 0;
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (e.mutex == kControl)
            n = std::max(n, e.parent);
    return n;
}

bool CShootingRange::IsTarget(const TSpriteStates& e) const
{
    return e.mutex > 0 && e.mutex <= LayerCount();
}

bool CShootingRange::AreTargetsGone() const
{
    // Taken once before the loop, since IsTarget would scan the whole list again for each element.
    const int n = LayerCount();
    bool any = false;
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (e.mutex > 0 && e.mutex <= n)
        {
            if (e.visible)
                return false;
            any = true;
        }
    return any;
}

bool CShootingRange::IsPickable(const TSpriteStates& e)
{
    // The crosshair stands under the pointer at every frame: it is never what is shot at.
    return e.parent != 0 && e.mutex != kCrossFirst && e.mutex != kCrossSecond;
}

void CShootingRange::SetLookIfAny(TSpriteStates& element, int look)
{
    SetElementState(&element, static_cast<unsigned>(look));
}

// A selected element (look 3) fails both tests, so the pointer can cross it without wiping its
// mark. An element with only two looks gets no pointer look, yet still goes back to look 1 when
// left.
void CShootingRange::UpdateHover(int under)
{
    TSpriteStates* now = ElementAt(under);
    if (now && now->mutex != 0 && now->currentState < kRangeOver && now->statesSprites.size() >= 3)
        SetLookIfAny(*now, kRangeOver);
    TSpriteStates* last = ElementAt(m_LastUnder);
    if (last && last != now && last->currentState < kRangeSelected && last->statesSprites.size() >= 2)
        SetLookIfAny(*last, kRangeNormal);
    m_LastUnder = under;
}

// The stop test comes before the move. With step 0.05 and ratio 1, a gap of 0.04 gives 1.25 and
// the angle stays 0.04 short. With ratio 2 the same gap passes the test, the move overshoots, and
// the angle is set exactly on the target.
bool CShootingRange::StepAngle(float& angle, float target, float step) const
{
    if (angle == target)
        return false;
    const float gap = std::fabs(target - angle);
    if (step / gap >= static_cast<float>(m_StopRatio))
        return false;
    if (angle < target)
    {
        angle += step;
        if (angle >= target)
        {
            angle = target;
            return false;
        }
    }
    else
    {
        angle -= step;
        if (angle <= target)
        {
            angle = target;
            return false;
        }
    }
    return true;
}

// The index must name an element, as the pointer is used untested. m_Count is 0 or 1 on entry,
// because Step settles a pair in the frame that completes it. The taken flag blocks further
// selections until the next press; without it a held button would select and let go in alternate
// frames.
void CShootingRange::Select(int index)
{
    TSpriteStates& e = *ElementAt(index);
    PlayNamedSound(e.press_sound);
    // A target without a selected look is let go by a second press too: never a pair of itself.
    if (e.currentState == kRangeSelected || (m_Count == 1 && m_First == index))
    {
        SetLookIfAny(e, kRangeNormal);
        --m_Count;
    }
    else
    {
        SetLookIfAny(e, kRangeSelected);
        if (m_Count == 0)
            m_First = index;
        else if (m_Count == 1)
            m_Second = index;
        ++m_Count;
    }
    m_ClickTaken = true;
}

void CShootingRange::TestPair()
{
    TSpriteStates* first = ElementAt(m_First);
    TSpriteStates* second = ElementAt(m_Second);
    if (first && second)
    {
        if (first->paint == second->paint)
            first->visible = second->visible = false;
        else
            for (TSpriteStates* e : {first, second})
                if (e->statesSprites.size() >= 2)
                    SetLookIfAny(*e, kRangeNormal);
    }
    // Cleared for a match and a mismatch alike, so the next selection is again a first one.
    m_Count = 0;
    if (AreTargetsGone())
        m_Latch = kWon;
}

void CShootingRange::StartTurn(int index)
{
    TSpriteStates& control = *ElementAt(index);
    m_Control = index;
    m_Latch = kTurning;
    const float turn = DegreesToRadians(control.rotate);
    // The target is counted from the present angle. With rotate 90, brush 0, step 0.05 and ratio
    // 1, a turn from 0 aims at 1.571, makes 31 moves to 1.55 and stops there, as the gap left is
    // smaller than a step.
    control.spareAngle = control.brush != 0 ? control.angle - turn : control.angle + turn;
    m_FixedStep.Reset();
}

void CShootingRange::TurnStep()
{
    TSpriteStates* control = ElementAt(m_Control);
    if (!control)
    {
        m_Latch = kIdle;
        return;
    }
    if (!StepAngle(control->angle, control->spareAngle, m_TurnStep))
        m_Latch = kIdle;
    // The control has already moved, so its layer is stepped with the new angle. The control
    // itself is left out, or it could move twice in one step.
    for (TSpriteStates& e : Elements())
        if (e.mutex == control->parent && &e != control)
            StepAngle(e.angle, e.angle + control->angle, m_TurnStep);
}

void CShootingRange::HideCursor()
{
    m_CursorIndex = -1;
    // The scene under the game's window sets its own cursor as it is drawn.
    if (g_MainGame && g_MainGame != this)
        if (auto* scene = dynamic_cast<CFindObject*>(g_MainGame))
            scene->m_CursorIndex = -1;
    GameServices().SetCurrentCursor(-1);
}

void CShootingRange::Step(const TMiniInput& input, float dt)
{
    if (input.finishing || !m_HasCrosshair)
        return;
    UpdateHover(input.underIndex);
    HideCursor();
    const engVector onField = input.mouse - m_Puzzle.field_data.position;
    for (int mutex : {kCrossFirst, kCrossSecond})
        if (TSpriteStates* cross = FindElementByMutex(mutex))
            cross->position = onField;
    // Cleared ahead of the turning test, so a press made during a turn and still held when it ends
    // can select what is then under the pointer.
    if (input.click)
        m_ClickTaken = false;
    if (m_Latch == kTurning)
    {
        // One dt may cover several fixed steps; the inner test drops the rest once TurnStep has
        // ended the turn.
        m_FixedStep.Advance(dt, [this](float) {
            if (m_Latch == kTurning)
                TurnStep();
        });
        return;
    }
    if (m_Latch == kWon)
    {
        // Reached in the frame after the last pair vanished; the latch stays at kWon, so this is
        // tried again each frame and no more selections are made.
        m_Solved = HasPlayableLoad();
        return;
    }
    TSpriteStates* under = input.under;
    if (under && input.held && !m_ClickTaken && under->mutex != kControl && under->mutex != 0)
        Select(input.underIndex);
    if (m_Count >= 2)
        TestPair();
    // Tests the held button and not the taken flag, so keeping it down on a control starts another
    // turn after each one ends.
    if (m_Latch == kIdle && under && input.held && under->mutex == kControl)
        StartTurn(input.underIndex);
}

void CShootingRange::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Gives 1 only when a pick at the element's own opaque point returns that same element, so a
    // target covered by another one reports 0.
    const auto reach = [this](int index, const TSpriteStates& e) {
        const engVector at = ReportTurnedOpaquePoint(*this, e);
        return std::string(e.visible && FindElementAtRotated(at, {.pickableOnly = true}) == index ? "1" : "0");
    };
    sheet.Answer("range")
        .Kind("range")
        .Open()
        .Solved()
        .Int("latch", m_Latch)
        .Int("count", m_Count)
        .Int("first", m_First)
        .Int("turning", m_Control)
        .Rows("t", [this](const TSpriteStates& e) { return IsTarget(e); },
              {Index(), TurnedOpaqueClick(), Field(&TSpriteStates::paint), Shown(), Of(reach)}, "targets")
        .Rows("c", [](const TSpriteStates& e) { return e.mutex == kControl; }, {Index(), TurnedOpaqueClick()},
              "controls");
}

DEFINE_GAME_CREATOR(CShootingRange)
