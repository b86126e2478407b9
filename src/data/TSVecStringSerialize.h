// TSVecStringSerialize: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TSVecStringSerialize
{
    std::vector<std::string> serialize_string; // the saved strings
};

void DeclareXmlMembers(MemberTiXmlBinding<TSVecStringSerialize>& binding);
