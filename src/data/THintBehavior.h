// THintBehavior: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TBlockHint.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct THintBehavior
{
    std::vector<TBlockHint> Blocks; // the blocks of steps
};

void DeclareXmlMembers(MemberTiXmlBinding<THintBehavior>& binding);
