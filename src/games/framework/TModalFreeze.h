// The modal gate of a mini-game's frame: whether a modal dialog holds the game this frame, and
// whether this frame is the one a dialog closed on. Neither frame carries a click: the press or
// release that went to the dialog (including the one that closed it) never reaches the game,
// whatever edge the game reads. Call Update once at the start of every frame.
#pragma once

#include "games/framework/MiniGameGates.h"
#include "games/framework/TClickEdge.h"

class TModalFreeze
{
public:
    // The frame begins; true while a modal dialog is open.
    bool Update()
    {
        const bool frozen = IsMiniGameFrozen();
        m_Closing = m_Frozen && !frozen;
        m_Frozen = frozen;
        return frozen;
    }
    bool IsFrozen() const { return m_Frozen; }
    // The first frame after frozen ones.
    bool IsClosingFrame() const { return m_Closing; }
    // This frame's click of the edge: false while frozen and on the closing frame, where the
    // edge forgets the button (a press held then counts neither down nor up); otherwise the
    // edge's own update.
    bool Click(TClickEdge& edge, bool held, bool pressed)
    {
        if (m_Frozen || m_Closing)
        {
            edge.Reset(held);
            return false;
        }
        return edge.Update(held, pressed);
    }

private:
    bool m_Frozen = false;
    bool m_Closing = false;
};
