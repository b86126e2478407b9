// TInstrumentDef2: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TInstrumentDef2
{
    std::string Name; // instrument name
    int Count = 0; // count
};

inline const char* XmlItemTag(const TInstrumentDef2*) { return "instrument"; }
void DeclareXmlMembers(MemberTiXmlBinding<TInstrumentDef2>& binding);
