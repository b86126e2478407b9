// TBlockFindOpen: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TBlockFindOpen
{
    std::string find; // object to find
    std::string open; // object to open
    std::string empty_click_text; // text for a click before finding
    std::string find_click_text; // text for a click after finding
    std::string open_click_text; // text for a click after opening
    std::string particle; // particle
    engVector dlg_pos; // dialog position
};

inline const char* XmlItemTag(const TBlockFindOpen*) { return "block"; }
void DeclareXmlMembers(MemberTiXmlBinding<TBlockFindOpen>& binding);
