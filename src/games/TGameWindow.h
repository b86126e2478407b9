// The rectangle of a game's window on the design screen: its corner where the flow placed the
// game and the size of its back, the description's "back_width" x "back_height". A game the
// flow placed in no window (no window back, no place), or without a description, has the whole
// design screen.
#pragma once

#include "engine/engVector.h"

class CBaseGame;

struct TGameWindow
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static TGameWindow Of(const CBaseGame& game);
    // The window as a view scaled by `scale` about `origin` shows it.
    TGameWindow ScaledAbout(const engVector& origin, float scale) const;
};
