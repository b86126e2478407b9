// TInventoryFinish: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TInventoryFinish
{
    std::string image; // picture
    engVector delta_obj; // item offset
    std::vector<std::string> list; // item names
    std::string desc_text; // description text
};

void DeclareXmlMembers(MemberTiXmlBinding<TInventoryFinish>& binding);
