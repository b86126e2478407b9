// TPromt: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TPromt
{
    std::string token; // name of the prompt
    std::string caption; // text key of the caption
    std::string text; // text key of the text
    engVector position = engVector(50.0f, 50.0f); // position
};

inline const char* XmlItemTag(const TPromt*) { return "promt"; }
void DeclareXmlMembers(MemberTiXmlBinding<TPromt>& binding);
