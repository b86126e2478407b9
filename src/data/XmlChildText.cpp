/*
 * Looks up a child element's text, with null passed through or turned into an empty string.
 */
#include "data/XmlChildText.h"

#include <tinyxml.h>

std::string ChildElementText(const TiXmlElement* parent, const char* name)
{
    const char* text = ChildElementTextOrNull(parent, name);
    return text ? text : "";
}

const char* ChildElementTextOrNull(const TiXmlElement* parent, const char* name)
{
    const TiXmlElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    // GetText gives null when the child's first node is not text.
    return child ? child->GetText() : nullptr;
}
