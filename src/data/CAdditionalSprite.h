// CAdditionalSprite: a sprite drawn over a popup's frame, placed against the frame's corner
// and text rectangle. Its members are declared once for the XML binding
// (DeclareXmlMembers); reading keeps these defaults for members that the element does not
// give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "engine/engRect.h"
#include "engine/engVector.h"

#include <string>

class CSprite;

struct CAdditionalSprite
{
    // Draws the sprite of the main resources at the corner plus "x" and "y", each moved by
    // its flag (0 the rectangle's near edge, 1 half its size, 2 its far edge, else none),
    // both scales `fade`. A sprite not found is looked up again on the next drawing.
    void Render(const engVector& corner, const engRect& textRect, float fade);

    std::string sprite; // sprite
    int x_flag = 0; // anchoring of "x"
    float x = 0.0f; // horizontal position
    int y_flag = 0; // anchoring of "y"
    float y = 0.0f; // vertical position

    CSprite* found = nullptr; // run time: the sprite once found (the resources' own)
};

inline const char* XmlItemTag(const CAdditionalSprite*) { return "additional_sprite"; }
void DeclareXmlMembers(MemberTiXmlBinding<CAdditionalSprite>& binding);
