// TBlockHint: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TStepHint.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TBlockHint
{
    std::vector<TStepHint> steps; // the steps, in order
};

inline const char* XmlItemTag(const TBlockHint*) { return "Block"; }
void DeclareXmlMembers(MemberTiXmlBinding<TBlockHint>& binding);
