// TMiniGameFieldSerialize: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TMiniGameFieldSerialize
{
    int x = -1; // column
    int y = -1; // row
    int i = -1; // value of the cell
};

inline const char* XmlItemTag(const TMiniGameFieldSerialize*) { return "coords"; }
void DeclareXmlMembers(MemberTiXmlBinding<TMiniGameFieldSerialize>& binding);
