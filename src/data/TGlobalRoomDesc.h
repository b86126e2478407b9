// TGlobalRoomDesc: Map description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TGlobalMapDesc.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TGlobalRoomDesc
{
    std::vector<TGlobalMapDesc> Rooms; // the rooms

    // As TGlobalMapDesc::LoadFromFile, with the root "map".
    bool LoadFromFile(const char* path);
};

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalRoomDesc>& binding);
