// TSpriteFlower: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TSpriteFlower
{
    int spt_number = 0; // number of the sprite
    std::string spt_name; // sprite name
    engVector coord; // position
    int coormove = 0; // movement value
    int activflower = 0; // active value
    float angle = 0.0f; // angle
};

inline const char* XmlItemTag(const TSpriteFlower*) { return "level_sprite"; }
void DeclareXmlMembers(MemberTiXmlBinding<TSpriteFlower>& binding);
