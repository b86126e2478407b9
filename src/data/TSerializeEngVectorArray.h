// TSerializeEngVectorArray: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TSerializeEngVectorArray
{
    std::vector<engVector> eng_vec_array; // the positions
};

void DeclareXmlMembers(MemberTiXmlBinding<TSerializeEngVectorArray>& binding);
