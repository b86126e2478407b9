// TCrossAnim: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TCrossAnim
{
    int type = 0; // animation kind
    std::string name; // animation name
};

void DeclareXmlMembers(MemberTiXmlBinding<TCrossAnim>& binding);
