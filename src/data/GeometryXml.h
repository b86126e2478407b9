// XML member declarations of the engine's geometry values: engVector (x and y,
// each both as attribute and as child element; the child is read last and wins)
// and engRect (four edges; its empty flag is not stored).
#pragma once

#include "data/XmlBindingFwd.h"
#include "engine/engRect.h"
#include "engine/engVector.h"

inline const char* XmlItemTag(const engVector*) { return "eng_vector"; }
void DeclareXmlMembers(MemberTiXmlBinding<engVector>& binding);
void DeclareXmlMembers(MemberTiXmlBinding<engRect>& binding);
