// TIntAndEngVector: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TIntAndEngVector
{
    int int_ = 0; // the number
    engVector coord; // the position
};

inline const char* XmlItemTag(const TIntAndEngVector*) { return "intAndEngVector"; }
void DeclareXmlMembers(MemberTiXmlBinding<TIntAndEngVector>& binding);
