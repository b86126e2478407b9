// TBonusDesc: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TBonusDesc
{
    int index = -1; // index
    int type = -1; // bonus type
    std::string animation; // animation
    std::string object_name; // object name
    std::string param1; // parameter
};

inline const char* XmlItemTag(const TBonusDesc*) { return "promt"; }
void DeclareXmlMembers(MemberTiXmlBinding<TBonusDesc>& binding);
