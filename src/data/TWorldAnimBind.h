// TWorldAnimBind: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TWorldAnimBind
{
    std::string name; // animation name
    std::vector<std::string> states; // state names
    std::vector<std::string> states_second; // second list of state names
};

inline const char* XmlItemTag(const TWorldAnimBind*) { return "animation"; }
void DeclareXmlMembers(MemberTiXmlBinding<TWorldAnimBind>& binding);
