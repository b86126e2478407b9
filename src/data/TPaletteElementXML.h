// TPaletteElementXML: Mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TPaletteElementXML
{
    int type = 0; // element type
    std::string mini_sprite; // small sprite
    std::string big_sprite; // large sprite
    std::string big_sprite_mask; // mask of the large sprite
    std::string big_sprite_paint_mask; // paint mask of the large sprite
    std::string cursor; // cursor name
    engVector position_mini; // position in the small view
    engVector position_big; // position in the large view
    std::vector<TPaletteElementXML> paints; // paints of this element
};

inline const char* XmlItemTag(const TPaletteElementXML*) { return "element"; }
void DeclareXmlMembers(MemberTiXmlBinding<TPaletteElementXML>& binding);
