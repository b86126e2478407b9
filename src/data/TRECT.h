// TRECT: Geometry record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TRECT
{
    int left = 0; // left edge
    int top = 0; // top edge
    int right = 0; // right edge
    int bottom = 0; // bottom edge
};

inline const char* XmlItemTag(const TRECT*) { return "rect"; }
void DeclareXmlMembers(MemberTiXmlBinding<TRECT>& binding);
