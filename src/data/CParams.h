// CParams: Shared record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct CParams
{
    std::string parameter; // parameter name
    std::string value; // parameter value
};

inline const char* XmlItemTag(const CParams*) { return "options"; }
void DeclareXmlMembers(MemberTiXmlBinding<CParams>& binding);
