// TDeclarations: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TDeclaration.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TDeclarations
{
    std::vector<TDeclaration> declaration_array; // declarations
};

void DeclareXmlMembers(MemberTiXmlBinding<TDeclarations>& binding);
