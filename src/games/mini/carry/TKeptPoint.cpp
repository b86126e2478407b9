/*
 * Passes a point list through the state keeper, asking for y even when x was refused.
 */
#include "games/mini/carry/TKeptPoint.h"

#include "games/framework/TStateKeeper.h"

void KeepPointList(TStateKeeper& keep, std::vector<TKeptPoint>& points)
{
    keep.List<TKeptPoint>(points, [](TKeptPoint& p, TKeptItem& item) {
        const bool x = item.Float(p.at.x, "x");
        const bool y = item.Float(p.at.y, "y");
        p.sound = x && y;
        return true;
    });
}
