// CVisibleGameGui: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/CPropertyGuiControl.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct CVisibleGameGui
{
    std::string Location; // location name
    int n = -1; // game number
    std::vector<CPropertyGuiControl> ctrls; // controls
};

inline const char* XmlItemTag(const CVisibleGameGui*) { return "game"; }
void DeclareXmlMembers(MemberTiXmlBinding<CVisibleGameGui>& binding);
