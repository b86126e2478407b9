/*
 * Runs one frame of hover: a single hit test decides the cursor, the lighting, the dimming of the
 * element left and the index returned.
 */
#include "games/framework/TopmostHover.h"

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/ElementHover.h"

int HoverTopmost(CTemplateMiniGame& game, const engVector& mouse, int hovered, bool (*lights)(const TSpriteStates&))
{
    TSpriteStates* under = game.HitTestElement(mouse, nullptr);
    game.SetElementCursor(under);
    LightElementUnderMouse(game, under && lights(*under) ? under : nullptr);
    DimElementLeft(game, game.ElementAt(hovered), under);
    return game.IndexOf(under);
}
