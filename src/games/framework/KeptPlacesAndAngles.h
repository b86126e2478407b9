// The saved state of the games that keep each element's place and turn: per element, in list
// order, its "position", then its angle and 0 (two points of the point list). Reading, each value
// is taken only when sound (TKeptItem).
#pragma once

class CTemplateMiniGame;
class TStateKeeper;

void KeepPlacesAndAngles(TStateKeeper& keep, CTemplateMiniGame& game);
