#include "games/framework/TMiniFrame.h"

#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"

void TMiniFrame::IgnoreOpeningClick()
{
    EngineRef engine;
    ForgetButton(engine && engine->Input_IsKeyHeld(VK_LBUTTON));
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

bool TMiniFrame::SetsHint(bool frozen, bool delayed) const
{
    switch (m_Row->hint)
    {
    case EHintStep::Never:
        return false;
    case EHintStep::EveryFrame:
        return true;
    case EHintStep::UnlessFrozen:
        return !frozen;
    case EHintStep::UnlessDelayed:
        return !(delayed && !frozen);
    case EHintStep::PastDelay:
        return !delayed;
    case EHintStep::WhenOpen:
        return !(frozen || delayed);
    }
    return true;
}
