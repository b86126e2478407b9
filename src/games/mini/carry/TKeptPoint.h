// A point of a carry game's own saved list, the list kept as items "x", "y" in the game's order.
// Reading, every saved item keeps its place, a refused one marked unsound, so that the entries
// after it still mean what they meant (an element's place, then its indicator's group).
#pragma once

#include "engine/engVector.h"

#include <vector>

class TStateKeeper;

struct TKeptPoint
{
    engVector at;
    bool sound = false;
};

void KeepPointList(TStateKeeper& keep, std::vector<TKeptPoint>& points);
