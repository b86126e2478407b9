#include "games/framework/TMiniFrame.h"

void TMiniFrame::IgnoreOpeningClick()
{
    ForgetButton(IsLeftMouseButtonHeld());
}

void TMiniFrame::StartDelay()
{
    // A delay renewed at loads only runs once in the game's life: a later load finds it passed.
    if (m_Row && !(m_Row->renewal == EDelayRenewal::AtLoad && m_Delay.HasPassed()))
        m_Delay.Start(m_Row->delay.kind, m_Row->delay.ms);
}

void TMiniFrame::RenewDelay()
{
    if (m_Row && m_Row->renewal == EDelayRenewal::AtLoadAndReset)
        m_Delay.Start(m_Row->delay.kind, m_Row->delay.ms);
}
