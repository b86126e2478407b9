// ObjectsGroup: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct ObjectsGroup
{
    std::vector<std::string> first; // first list
    std::vector<std::string> second; // second list
};

void DeclareXmlMembers(MemberTiXmlBinding<ObjectsGroup>& binding);
