// TGlobalMapDesc: Map description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TGlobalMapSub.h"
#include "data/TTransitionGlobalMap.h"
#include "data/XmlBindingFwd.h"

#include <string>

class CSprite;
#include <vector>

struct TGlobalMapDesc
{
    int room_id = -1; // number of the room
    std::vector<TTransitionGlobalMap> transitions; // ways to other rooms
    std::string map_desc; // text key of the room's description
    std::string back_sprite; // background sprite
    std::vector<TGlobalMapSub> location; // location points

    int runtimeValue = 0;
    CSprite* runtimeBackSprite = nullptr; // of back_sprite, not owned

    // Reads the document at `path` (disk first, then the virtual file system) into
    // this record when its root is "Room"; false otherwise, the record unchanged.
    bool LoadFromFile(const char* path);
};

inline const char* XmlItemTag(const TGlobalMapDesc*) { return "room"; }
void DeclareXmlMembers(MemberTiXmlBinding<TGlobalMapDesc>& binding);
