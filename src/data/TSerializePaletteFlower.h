// TSerializePaletteFlower: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TSerializeIntArray.h"
#include "data/XmlBindingFwd.h"

#include <string>

struct TSerializePaletteFlower
{
    TSerializeIntArray disabled; // the parts that are no longer available
    int current = 0; // the part in use
};

void DeclareXmlMembers(MemberTiXmlBinding<TSerializePaletteFlower>& binding);
