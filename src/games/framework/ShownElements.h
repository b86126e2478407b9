// The plain drawing of the games that draw their elements themselves: each element in list
// order, when it has state sprites and is "visible", its current look (entry 0 of its "States"
// sprites, which the state helpers set) at the field origin plus its "position", turned by its
// angle, scale 1, white with the game's alpha.
#pragma once

#include <cstdint>
#include <functional>

class CTemplateMiniGame;

// White with the alpha (clamped to 0..255) as an ARGB colour.
uint32_t WhiteWithAlpha(float alpha);
// `after` (may be null) runs after each element's turn, drawn or not, with its index.
void DrawShownElements(CTemplateMiniGame& game, const std::function<void(int index)>& after = nullptr);
