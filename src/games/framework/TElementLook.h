// How the default Render of a template game with a row draws one element: its sprite (none:
// nothing drawn), its place on the screen (design), its angle, its scale on both axes and its
// own opacity, which the game's caps.
// CTemplateMiniGame::ChosenLook fills it; a game that draws some elements otherwise (another
// sprite, a scale of its own, its parent's offset) fills its own in DrawElement and draws it by
// DrawLook.
#pragma once

#include "engine/engVector.h"

class CSprite;

struct TElementLook
{
    CSprite* sprite = nullptr;
    engVector place;
    float angle = 0.0f;
    float scale = 1.0f;
    // 0..255; the element is drawn with the smaller of it and the game's alpha.
    float alpha = 255.0f;
};
