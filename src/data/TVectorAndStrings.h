// TVectorAndStrings: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TVectorAndStrings
{
    std::vector<engVector> vectors; // positions
    std::vector<std::string> strings1; // first list of names
    std::vector<std::string> strings2; // second list of names
};

void DeclareXmlMembers(MemberTiXmlBinding<TVectorAndStrings>& binding);
