// TGlobalObjectStr: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TImage.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TGlobalObjectStr
{
    std::vector<TImage> Images; // pictures of the dialog
};

void DeclareXmlMembers(MemberTiXmlBinding<TGlobalObjectStr>& binding);
