#include "games/framework/TMiniFrame.h"

#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "games/framework/MiniGameGates.h"

void TMiniFrame::IgnoreOpeningClick()
{
    EngineRef engine;
    ForgetButton(engine && engine->Input_IsKeyHeld(VK_LBUTTON));
}

void TMiniFrame::ForgetButton(bool held)
{
    m_Edge.Reset(held);
    m_ReleaseEdge.Reset(held);
}

void TMiniFrame::StartDelay()
{
    if (m_Row)
        m_Delay.Start(m_Row->delay, m_Row->delayMs);
}

void TMiniFrame::RenewDelay()
{
    if (m_Row && m_Row->renewal == EDelayRenewal::AtLoadAndReset)
        m_Delay.Start(m_Row->delay, m_Row->delayMs);
}

void TMiniFrame::SetHint(IGame& game, bool frozen, bool delayed)
{
    switch (m_Row->hint)
    {
    case EHintStep::Never:
        return;
    case EHintStep::EveryFrame:
        break;
    case EHintStep::UnlessFrozen:
        if (frozen)
            return;
        break;
    case EHintStep::UnlessDelayed:
        if (delayed && !frozen)
            return;
        break;
    case EHintStep::PastDelay:
        if (delayed)
            return;
        break;
    case EHintStep::WhenOpen:
        if (frozen || delayed)
            return;
        break;
    }
    SetHintButtonLast(game.FrameSolved());
}

void TMiniFrame::Run(IGame& game, float dt, bool held, bool pressed, const engVector& mouse)
{
    if (!m_Row)
        return;
    const TMiniGameRow& row = *m_Row;
    const bool frozen = m_Freeze.Update();
    TMiniInput input;
    input.mouse = mouse;

    if (frozen)
    {
        ForgetButton(held);
        if (row.field == EFieldStep::EveryFrame)
            game.FrameField(dt);
        if (row.step == EStepGate::EveryFrame || row.step == EStepGate::UnlessDelayed)
            game.FrameStep(input, dt);
        SetHint(game, true, !m_Delay.IsOpen());
        return;
    }
    if (game.FrameHeld())
    {
        ForgetButton(held);
        return;
    }
    if (row.field == EFieldStep::EveryFrame || row.field == EFieldStep::UnlessFrozen)
        game.FrameField(dt);
    m_Delay.Advance(dt);
    if (!m_Delay.IsOpen())
    {
        ForgetButton(held);
        if (row.step == EStepGate::UnlessFrozen || row.step == EStepGate::EveryFrame)
            game.FrameStep(input, dt);
        SetHint(game, false, true);
        return;
    }
    if (row.field == EFieldStep::WhenOpen)
        game.FrameField(dt);

    input.open = true;
    input.held = held;
    input.click = m_Freeze.Click(m_Edge, held, pressed);
    // A row whose click is the release reads it once: both edges see the same button.
    input.release = row.edge == EClickEdge::Release ? input.click : m_Freeze.Click(m_ReleaseEdge, held, pressed);
    game.FrameAim(input);
    game.FrameStep(input, dt);
    SetHint(game, false, false);
}
