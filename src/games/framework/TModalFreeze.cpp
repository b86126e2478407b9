#include "games/framework/TModalFreeze.h"

#include "games/framework/MiniGameGates.h"

bool TModalFreeze::Update()
{
    const bool frozen = IsMiniGameFrozen();
    m_Closing = m_Frozen && !frozen;
    m_Frozen = frozen;
    return frozen;
}

bool TModalFreeze::Click(TClickEdge& edge, bool held, bool pressed)
{
    if (m_Frozen || m_Closing)
    {
        edge.Reset(held);
        return false;
    }
    return edge.Update(held, pressed);
}
