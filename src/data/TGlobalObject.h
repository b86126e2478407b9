// TGlobalObject: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TGlobalObject
{
    std::string name; // name of the global object
    std::string name_desc; // text key of its name
    std::vector<std::string> parts; // names of its parts (each maps to this object)
    std::string sprite; // sprite
    std::string desc; // text key of its description
    int scores = 0; // score for collecting it
};

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalObject>& binding);
