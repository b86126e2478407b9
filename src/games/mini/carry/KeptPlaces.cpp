/*
 * Moves point lists and element positions between a carry game and its saved text through
 * TStateKeeper, one item per point or element.
 */
#include "games/mini/carry/KeptPlaces.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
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

void KeepElementPlaces(TStateKeeper& keep, CTemplateMiniGame& game)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *game.ElementAt(index);
        // Read into a copy, so a bad y after a good x leaves the element where it was.
        engVector at = e.position;
        if (item.Float(at.x, "x") && item.Float(at.y, "y") && keep.Reading())
            e.position = at;
    });
}
