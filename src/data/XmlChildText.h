// The text of an XML element's child, as the readers of layout and table files take it.
#pragma once

#include <string>

class TiXmlElement;

// The text of the parent's first child element of that name; empty when the parent is null,
// when there is no such child or when the child has no text.
std::string ChildElementText(const TiXmlElement* parent, const char* name);
// The same text inside the document (valid while it lives); null in each of those cases.
const char* ChildElementTextOrNull(const TiXmlElement* parent, const char* name);
