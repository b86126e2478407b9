// TWindStruct: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TRECT.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TWindStruct
{
    std::vector<std::string> Sprites; // sprite names
    int density = 0; // density
    float coeff_speed = 0.0f; // speed factor
    engVector gravity; // gravity
    bool nostandart = false; // non-standard
    TRECT rect; // area
    float max_alpha = 0.0f; // highest alpha
};

void DeclareXmlMembers(MemberTiXmlBinding<TWindStruct>& binding);
