/*
 * Clips in the constructor and resets in the destructor; m_Clipped ties the two, so an object that
 * set no clip resets none.
 */
#include "games/framework/TGameWindowClip.h"

#include "data/TGame.h"
#include "games/framework/MiniGameGates.h"

TGameWindowClip::TGameWindowClip(const engVector& origin, const TGame* desc, bool wanted)
    : m_Clipped(wanted && desc && desc->back_width > 0.0f && desc->back_height > 0.0f)
{
    if (m_Clipped)
        ClipToMiniGameField(origin.x, origin.y, desc->back_width, desc->back_height);
}

TGameWindowClip::~TGameWindowClip()
{
    if (m_Clipped)
        ResetClipToWindow();
}
