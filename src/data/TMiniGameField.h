// TMiniGameField: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TMiniGameField
{
    int width = 0; // columns
    int height = 0; // rows
    int segments = 0; // segments
    engVector position; // position of the grid
    float length_between_segments = 0.0f; // spacing
};

void DeclareXmlMembers(MemberTiXmlBinding<TMiniGameField>& binding);
