// TMemoryDesc: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TMemoryDesc
{
    std::string name; // object name
    int cnt = 0; // count
};

inline const char* XmlItemTag(const TMemoryDesc*) { return "object_pair"; }
void DeclareXmlMembers(MemberTiXmlBinding<TMemoryDesc>& binding);
