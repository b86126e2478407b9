// THistoryCommics: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct THistoryCommics
{
    std::vector<std::string> vector; // names of the history comics in order
};

void DeclareXmlMembers(MemberTiXmlBinding<THistoryCommics>& binding);
