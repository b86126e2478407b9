// TPairStr: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TPairStr
{
    int first = 0; // first number
    int second = 0; // second number
};

inline const char* XmlItemTag(const TPairStr*) { return "pairs"; }
void DeclareXmlMembers(MemberTiXmlBinding<TPairStr>& binding);
