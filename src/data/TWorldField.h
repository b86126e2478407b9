// TWorldField: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/THOObject.h"
#include "data/TRECT.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TWorldField
{
    int index = -1; // field number
    TRECT rect; // field rectangle
    std::vector<THOObject> objects; // objects placed in the field
};

inline const char* XmlItemTag(const TWorldField*) { return "field"; }
void DeclareXmlMembers(MemberTiXmlBinding<TWorldField>& binding);
