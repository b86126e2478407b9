// TGlobalMapAdvanced: Map description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TElementGlobalMap.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TGlobalMapAdvanced
{
    std::vector<TElementGlobalMap> BackGrounds; // background pictures
    std::vector<TElementGlobalMap> Arrow_Pos; // arrow positions
    std::vector<TElementGlobalMap> Level_Text; // texts
    std::vector<TElementGlobalMap> Movies; // movies
};

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalMapAdvanced>& binding);
