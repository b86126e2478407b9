#include "games/TGameWindow.h"

#include "data/TGame.h"
#include "engine/engDesignToWindow.h"
#include "games/CBaseGame.h"

TGameWindow TGameWindow::Of(const CBaseGame& game)
{
    TGameWindow window{0.0f, 0.0f, DESIGN_SCREEN_WIDTH, DESIGN_SCREEN_HEIGHT};
    // A game the flow has not placed in a window (no back, no place) plays on the whole screen.
    const bool placed = game.m_BackSprite || game.m_Pos.x != 0.0f || game.m_Pos.y != 0.0f;
    if (!placed || !game.m_Desc)
        return window;
    window.x = game.m_Pos.x;
    window.y = game.m_Pos.y;
    window.width = game.m_Desc->back_width;
    window.height = game.m_Desc->back_height;
    return window;
}

TGameWindow TGameWindow::ScaledAbout(const engVector& origin, float scale) const
{
    return {origin.x + (x - origin.x) * scale, origin.y + (y - origin.y) * scale, width * scale, height * scale};
}
