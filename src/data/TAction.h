// TAction: one action of an action list: the event that fires it, the command it runs
// and the command's parameters (every other attribute and text child). Its members are
// declared once for the XML binding (DeclareXmlMembers).
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/TXmlExtras.h"

#include <string>

struct TAction
{
    std::string type; // the command ("StartGame", "PlayMovie", "SetSkin", ...); child element "type"
    std::string event; // the event that fires it ("Click", "OnSkinChanged", ...); attribute "event"

    TXmlExtras xmlExtras; // every other attribute and text child: the action's parameters
};

inline const char* XmlItemTag(const TAction*) { return "actions"; }
void DeclareXmlMembers(MemberTiXmlBinding<TAction>& binding);
