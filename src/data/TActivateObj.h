// TActivateObj: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TActivateObj
{
    std::string type; // object name or type
    int game_n = -1; // game number
    int special_iter = -1; // special advance value
};

inline const char* XmlItemTag(const TActivateObj*) { return "object"; }
void DeclareXmlMembers(MemberTiXmlBinding<TActivateObj>& binding);
