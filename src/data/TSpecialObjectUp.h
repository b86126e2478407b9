// TSpecialObjectUp: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TSpecialObjectUp
{
    std::string name; // object name
    int index = -1; // index
};

inline const char* XmlItemTag(const TSpecialObjectUp*) { return "object"; }
void DeclareXmlMembers(MemberTiXmlBinding<TSpecialObjectUp>& binding);
