// TButtonsPlay: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TButtonsPlay
{
    std::vector<std::string> array; // button names
};

void DeclareXmlMembers(MemberTiXmlBinding<TButtonsPlay>& binding);
