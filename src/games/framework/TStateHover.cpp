/*
 * Raises the newly hovered element before lowering the one left: state 1 becomes 2, while 3 stays
 * 3.
 */
#include "games/framework/TStateHover.h"

#include "data/TSpriteStates.h"

void TStateHover::Update(TSpriteStates* under)
{
    if (under && MayHover(*under) && under->currentState < kOver)
        m_SetState(*under, kOver);
    if (m_Hovered && m_Hovered != under && MayHover(*m_Hovered) && m_Hovered->currentState < kHeld)
        m_SetState(*m_Hovered, kIdle);
    m_Hovered = under;
}
