// TMemoryCellSave: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TMemoryCellSave
{
    std::string type_obj; // object type of the cell
    int index = -1; // index of the cell
};

inline const char* XmlItemTag(const TMemoryCellSave*) { return "block"; }
void DeclareXmlMembers(MemberTiXmlBinding<TMemoryCellSave>& binding);
