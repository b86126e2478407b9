// TDeclaration: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TDeclaration
{
    std::string Name; // name
    std::string Dir; // folder
};

inline const char* XmlItemTag(const TDeclaration*) { return "declaration"; }
void DeclareXmlMembers(MemberTiXmlBinding<TDeclaration>& binding);
