// CPropertyGuiControl: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct CPropertyGuiControl
{
    std::string name; // control name
    bool visible = true; // visible
    bool enable = true; // enabled
    int skin = 0; // skin index
    std::vector<std::string> texts; // texts the messages recorded ("particle_instance_manual:NAME")
};

inline const char* XmlItemTag(const CPropertyGuiControl*) { return "ctrl"; }
void DeclareXmlMembers(MemberTiXmlBinding<CPropertyGuiControl>& binding);
