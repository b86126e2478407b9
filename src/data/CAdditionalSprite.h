// CAdditionalSprite: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct CAdditionalSprite
{
    std::string sprite; // sprite
    int x_flag = 0; // anchoring of "x"
    float x = 0.0f; // horizontal position
    int y_flag = 0; // anchoring of "y"
    float y = 0.0f; // vertical position
};

inline const char* XmlItemTag(const CAdditionalSprite*) { return "additional_sprite"; }
void DeclareXmlMembers(MemberTiXmlBinding<CAdditionalSprite>& binding);
