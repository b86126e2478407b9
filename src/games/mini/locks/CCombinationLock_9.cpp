/*
 * Walks a linked chain of button sequences, with m_Step as the element index of the current link.
 * EnterStep shows a link's buttons and loads its ids into m_Code; Step feeds that code one id per
 * release. A finished sequence either starts the link's clip, during which presses are ignored, or
 * goes straight to NextStep. Running out of links sets kOpened, and the following Step sets
 * m_Solved.
 */
#include "games/mini/locks/CCombinationLock_9.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/mini/locks/LockReport.h"

#include <cmath>

namespace
{
// Presses held and counted at the release, from 700 ms after the load; shown numbered elements
// are picked and hover by look. Under a dialog or the wait not even the hint button is set.
// Nothing is read back.
constexpr TMiniGameRow kChainedSequenceRow = {
    .name = "CCombinationLock_9",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Held,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByLook},
    .hint = EHintStep::WhenOpen,
    .drawTurned = true,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};
} // namespace

CCombinationLock_9::CCombinationLock_9() : CTemplateMiniGame(kChainedSequenceRow) {}

bool CCombinationLock_9::LoadDescription(const char* path)
{
    m_Clip.Reset();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Pressed = -1;
    TLoadCheck check(*this, loaded);
    EnterStep(check.RequireId(kFirstStepId, "the first step (id 1)"));
    return loaded;
}

void CCombinationLock_9::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Clip.Reset();
    m_Pressed = -1;
    EnterStep(IndexOf(GetElementById(kFirstStepId)));
}

void CCombinationLock_9::EnterStep(int index)
{
    // Stored before the test, so that past the chain's end the current step reads as no element.
    // That exit also leaves the last buttons as they are.
    m_Step = index;
    const TSpriteStates* step = ElementAt(index);
    if (!step)
    {
        m_Phase = kOpened;
        return;
    }
    // All buttons are hidden first and the listed ones shown after, so a button used by two steps
    // in a row stays visible. A list of 5, 7, 5 shows two buttons for three presses.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kButtonMutex)
            e.visible = false;
    for (int id : step->vector_int)
        if (TSpriteStates* shown = GetElementById(id))
            shown->visible = true;
    m_Code.SetCode(step->vector_int);
    m_Phase = kPressing;
}

void CCombinationLock_9::NextStep()
{
    const TSpriteStates* step = ElementAt(m_Step);
    EnterStep(step ? IndexOf(GetElementById(step->parent)) : -1);
}

void CCombinationLock_9::Step(const TMiniInput& input, float dt)
{
    SetElementCursor(input.under);
    if (m_Phase == kStepClip)
    {
        m_Clip.Advance(dt);
        if (m_Clip.Finished())
        {
            m_Clip.Reset();
            NextStep();
        }
        // Leaves even when the next step was just entered, so its buttons take input from the
        // following update on.
        return;
    }
    if (m_Phase == kOpened)
    {
        m_Solved = true;
        return;
    }
    if (input.click && input.under && input.under->mutex == kButtonMutex)
    {
        SetElementState(input.under, kHeldDown);
        // Overwritten by each click update over a button, so the last one reached is the one that
        // counts at the release.
        m_Pressed = input.underIndex;
    }
    TSpriteStates* pressed = ElementAt(m_Pressed);
    if (!input.release || !pressed)
        return;
    PlayNamedSound(pressed->press_sound);
    m_Pressed = -1;
    // A step without a sequence is complete at the first release.
    const ECodePress verdict = m_Code.Code().empty() ? ECodePress::Complete : m_Code.Press(pressed->id);
    if (verdict == ECodePress::Wrong)
    {
        PlayNamedSound(m_Words.sound_lose);
        // A release does not lift a button, so the right ones keep the held look as a sign of
        // progress. With the order 5, 7, 9, pressing 5 and then 9 brings both back to look 1 here.
        for (TSpriteStates& e : Elements())
            if (e.mutex == kButtonMutex && e.currentState >= kHeldDown)
                SetElementState(&e, 1);
        return;
    }
    if (!m_Code.Code().empty())
        PlayNamedSound(m_Words.sound_win);
    if (verdict != ECodePress::Complete)
        return;
    m_Code.Clear();
    const TSpriteStates* step = ElementAt(m_Step);
    // Without a clip to take, the next step is entered within this same update.
    if (step && m_Clip.Take(step->movie))
    {
        m_Clip.Start();
        m_Clip.Advance(0.0f);
        m_Phase = kStepClip;
    }
    else
        NextStep();
}

void CCombinationLock_9::DrawExtras()
{
    // The clip's layers stand at their own places; the step's position is not added again.
    if (m_Phase == kStepClip && !m_Clip.Finished())
        m_Clip.Draw(engVector{0.0f, 0.0f}, std::floor(m_Alpha));
}

void CCombinationLock_9::DeclareReport(TReportSheet& sheet)
{
    // An opened chain is not busy; its step then reads -1.
    sheet.Pieces("chained", [this] { return !IsStartDelayOver() || m_Phase == kStepClip; })
        .Int("step",
             [this] {
                 const TSpriteStates* step = ElementAt(m_Step);
                 return long{step ? step->id : -1};
             })
        .Ints("order", m_Code.Code())
        .Int("pressed", [this] { return static_cast<long>(m_Code.Progress()); })
        .Int("phase", m_Phase);
}

DEFINE_GAME_CREATOR(CCombinationLock_9)
