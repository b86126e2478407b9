// CBuyResource: Record of the game parameters.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct CBuyResource
{
    std::string name; // resource name
    int total_count = 0; // total amount of the resource
};

inline const char* XmlItemTag(const CBuyResource*) { return "buy_resourse"; }
void DeclareXmlMembers(MemberTiXmlBinding<CBuyResource>& binding);
