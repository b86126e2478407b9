// TElementGlobalMap: Map description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TElementGlobalMap
{
    int min_level = 0; // first level for which the element applies
    int max_level = 0; // last level for which it applies
    std::string back_spt; // sprite or movie name
    engVector pos = engVector(-1000.0f, -1000.0f); // position
    std::string text; // text key
};

inline const char* XmlItemTag(const TElementGlobalMap*) { return "element"; }
void DeclareXmlMembers(MemberTiXmlBinding<TElementGlobalMap>& binding);
