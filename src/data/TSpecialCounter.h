// TSpecialCounter: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TSpecialCounter
{
    std::string type_name; // counter type name
    int x = -1; // column
    int y = -1; // row
    bool random = false; // random place
};

inline const char* XmlItemTag(const TSpecialCounter*) { return "special_counter"; }
void DeclareXmlMembers(MemberTiXmlBinding<TSpecialCounter>& binding);
