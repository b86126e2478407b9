// TTutorialDesc: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TTutorial.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TTutorialDesc
{
    std::vector<TTutorial> Array; // the pages
};

void DeclareXmlMembers(MemberTiXmlBinding<TTutorialDesc>& binding);
