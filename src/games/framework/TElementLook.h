// How the default Render of a template game with a row draws one element: its sprite (none:
// nothing drawn), its place on the screen (design), its angle and its scale on both axes.
// CTemplateMiniGame::LookOf fills it; a game that draws some elements otherwise (another
// sprite, a scale of its own, its parent's offset) overrides that hook.
#pragma once

#include "engine/engVector.h"

class CSprite;

struct TElementLook
{
    CSprite* sprite = nullptr;
    engVector place;
    float angle = 0.0f;
    float scale = 1.0f;
    // Its own alpha (0..255), for an element that fades on its own; below 0: the game's opacity.
    float alpha = -1.0f;
};
