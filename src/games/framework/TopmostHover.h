// The hover of the games that find what lies under the pointer themselves, scenery too: the
// topmost element under the pointer gets its cursor, and state 2 when it is one the game lights
// (below state 2); the element hovered before, when another and below state 3, goes back to 1.
// Game thread only.
#pragma once

#include "engine/engVector.h"

class CTemplateMiniGame;
struct TSpriteStates;

// The index of the element under the pointer now (-1 for none), to pass back as `hovered` on the
// next frame; `lights` tells the elements that light.
int HoverTopmost(CTemplateMiniGame& game, const engVector& mouse, int hovered, bool (*lights)(const TSpriteStates&));
