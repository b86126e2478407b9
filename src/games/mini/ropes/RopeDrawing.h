// How the rope games draw their ropes: each rope's picture laid from its start peg to its end
// peg and repeated along it (a picture of a texture of its own), the crossing picture for a rope
// that crosses another. Nothing is drawn unless both pictures exist. Game thread only.
#pragma once

#include "games/mini/ropes/RopeCrossings.h"

#include <cstdint>
#include <vector>

class CSprite;

// The ropes at the field origin plus their ends, in the colour (ARGB).
void DrawRopes(const std::vector<TRopeSegment>& ropes, CSprite* plain, CSprite* crossing, const engVector& origin,
               uint32_t colour);
