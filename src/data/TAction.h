// TAction: Shared record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/TXmlExtras.h"

#include <string>

struct TAction
{
    std::string type; // the command ("StartGame", "PlayMovie", "SetSkin" and the others of)
    std::string event; // the event that fires it ("Click", "OnSkinChanged" and the others of)

    TXmlExtras xmlExtras; // every other attribute and text child: the action's parameters
};

inline const char* XmlItemTag(const TAction*) { return "actions"; }
void DeclareXmlMembers(MemberTiXmlBinding<TAction>& binding);
