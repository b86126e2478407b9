// TIndiciesWords: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TIndiciesWords
{
    std::vector<int> indicies; // cell indices of one word
};

inline const char* XmlItemTag(const TIndiciesWords*) { return "iv"; }
void DeclareXmlMembers(MemberTiXmlBinding<TIndiciesWords>& binding);
