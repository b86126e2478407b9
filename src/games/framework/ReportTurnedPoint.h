// Where a click reaches an element drawn turned and hung, for the test hook's answers: an
// opaque point of its hit look, turned as the element is drawn about its absolute place.
#pragma once

#include "engine/engVector.h"

class CTemplateMiniGame;
struct TSpriteStates;

// A design point on the element's look; its place (field origin plus absolute position) when no
// point of the look is opaque.
engVector ReportTurnedOpaquePoint(CTemplateMiniGame& game, const TSpriteStates& element);
