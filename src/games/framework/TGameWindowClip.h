// TGameWindowClip: while it lives, the engine's drawing is cut at a window game's window (the
// field origin and the description's back size), for what flies past the window's edge (a ball
// that missed, a ball dropping off a board). Nothing is clipped without a description or with
// a back of no size, or when not asked. Game thread only, within Render.
#pragma once

#include "engine/engVector.h"

struct TGame;

class TGameWindowClip
{
public:
    TGameWindowClip(const engVector& origin, const TGame* desc, bool wanted = true);
    ~TGameWindowClip();
    TGameWindowClip(const TGameWindowClip&) = delete;
    TGameWindowClip& operator=(const TGameWindowClip&) = delete;

private:
    bool m_Clipped = false;
};
