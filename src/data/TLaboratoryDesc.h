// TLaboratoryDesc: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TLabDesc.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TLaboratoryDesc
{
    std::string Resources; // resource script of the laboratory
    std::vector<TLabDesc> Objects_Descs; // the laboratory objects
};

void DeclareXmlMembers(MemberTiXmlBinding<TLaboratoryDesc>& binding);
