// TLevelSprite: Map description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

class CSprite;

struct TLevelSprite
{
    std::string spt_name; // sprite name
    engVector coord; // position

    int runtimeValue = 0;
    CSprite* runtimeSprite = nullptr; // of spt_name, not owned
};

inline const char* XmlItemTag(const TLevelSprite*) { return "level_sprite"; }
void DeclareXmlMembers(MemberTiXmlBinding<TLevelSprite>& binding);
