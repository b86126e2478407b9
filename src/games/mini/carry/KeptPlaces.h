// The places the carry games keep in their saved text, as items "x", "y".
#pragma once

#include "engine/engVector.h"

#include <vector>

class CTemplateMiniGame;
class TStateKeeper;

// A point of a game's own saved list, the list in the game's order. Reading, every saved item
// keeps its place, a refused one marked unsound, so that the entries after it still mean what
// they meant (an element's place, then its indicator's group).
struct TKeptPoint
{
    engVector at;
    bool sound = false;
};

void KeepPointList(TStateKeeper& keep, std::vector<TKeptPoint>& points);
// Each element's place, one item per element; reading, a place is taken only when both its
// numbers are sound.
void KeepElementPlaces(TStateKeeper& keep, CTemplateMiniGame& game);
