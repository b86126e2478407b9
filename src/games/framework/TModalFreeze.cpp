/*
 * Derives the closing frame by comparing this frame's gate with the last one's.
 */
#include "games/framework/TModalFreeze.h"

#include "games/framework/MiniGameGates.h"

bool TModalFreeze::Update()
{
    const bool frozen = IsMiniGameFrozen();
    m_Closing = m_Frozen && !frozen;
    m_Frozen = frozen;
    return frozen;
}

