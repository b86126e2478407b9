// The shade of the games played by a light: four black bands around the light's picture that
// cover the game's window but for the picture's own rectangle (above and below it the window's
// width, to its left and to its right the rest), and nothing outside the window: the scene and
// the HUD beside a mini window stay as they are. The flashlight search and the unlit labyrinth
// draw them just after the light, so that what comes later in their lists stays lit.
#pragma once

#include "engine/engVector.h"

#include <array>

class CSprite;
struct TGameWindow;

struct TShadeBand
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    bool Covers(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Above, below, right, left.
using TShadeBands = std::array<TShadeBand, 4>;

// The bands around the light's picture drawn with its hot spot at `drawnAt` (design units), in
// the window; all four empty for a null picture. A band with nothing to cover is empty.
TShadeBands ShadeBandsAround(const CSprite* light, const engVector& drawnAt, const TGameWindow& window);
// The bands, black with the alpha (0..255, limited; not a number gives 0), blended.
void DrawShadeBands(const TShadeBands& bands, float alpha);
