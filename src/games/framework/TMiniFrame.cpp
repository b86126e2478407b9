#include "games/framework/TMiniFrame.h"

void TMiniFrame::IgnoreOpeningClick()
{
    ForgetButton(IsLeftMouseButtonHeld());
}

void TMiniFrame::StartDelay()
{
    if (m_Row)
        m_Delay.Start(m_Row->delay.kind, m_Row->delay.ms);
}

void TMiniFrame::RenewDelay()
{
    if (m_Row && m_Row->renewal == EDelayRenewal::AtLoadAndReset)
        m_Delay.Start(m_Row->delay.kind, m_Row->delay.ms);
}
