#include "games/TGameWindow.h"

#include "data/TGame.h"
#include "engine/engDesignToWindow.h"
#include "games/CBaseGame.h"

TGameWindow TGameWindow::Of(const CBaseGame& game)
{
    TGameWindow window;
    window.x = game.m_Pos.x;
    window.y = game.m_Pos.y;
    window.width = game.m_Desc ? game.m_Desc->back_width : DESIGN_SCREEN_WIDTH;
    window.height = game.m_Desc ? game.m_Desc->back_height : DESIGN_SCREEN_HEIGHT;
    return window;
}

TGameWindow TGameWindow::ScaledAbout(const engVector& origin, float scale) const
{
    return {origin.x + (x - origin.x) * scale, origin.y + (y - origin.y) * scale, width * scale, height * scale};
}
