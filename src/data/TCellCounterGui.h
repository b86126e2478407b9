// TCellCounterGui: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TCellCounterGui
{
    engVector position; // display position
    std::string counter_type; // cell type counted
    int index = -1; // index

    int runtimeValue = -1;
};

inline const char* XmlItemTag(const TCellCounterGui*) { return "counter"; }
void DeclareXmlMembers(MemberTiXmlBinding<TCellCounterGui>& binding);
