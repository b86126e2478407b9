// TPaletteDesc: Mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TPaletteElementXML.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TPaletteDesc
{
    bool default_active = false; // active at the start
    std::string back_mini; // small back sprite
    std::string back_mini_maska; // its mask
    std::string back_big; // large back sprite
    std::string back_big_maska; // its mask
    engVector position_mini; // position of the small view
    engVector position_big; // position of the large view
    std::vector<TPaletteElementXML> Brushes; // the brushes
    std::vector<TPaletteElementXML> Paints; // the paints
};

void DeclareXmlMembers(MemberTiXmlBinding<TPaletteDesc>& binding);
