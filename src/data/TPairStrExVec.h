// TPairStrExVec: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TPairStr.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TPairStrExVec
{
    int mode = 0; // mode
    std::vector<TPairStr> vector; // pairs
};

void DeclareXmlMembers(MemberTiXmlBinding<TPairStrExVec>& binding);
