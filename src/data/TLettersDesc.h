// TLettersDesc: Mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TLettersDesc
{
    std::string Resources; // resource script of the letters
    std::vector<std::string> Letters; // letter entries
};

void DeclareXmlMembers(MemberTiXmlBinding<TLettersDesc>& binding);
