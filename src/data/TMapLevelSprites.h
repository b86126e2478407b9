// TMapLevelSprites: Map description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TLevelSprite.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TMapLevelSprites
{
    std::vector<TLevelSprite> map_level_sprites_array; // the sprites
};

void DeclareXmlMembers(MemberTiXmlBinding<TMapLevelSprites>& binding);
