/*
 * Looks up the texts a record kept from undeclared XML content and converts them to numbers on
 * request. Attributes and elements live in separate maps, so one name can exist in both with
 * different texts.
 */
#include "data/TXmlExtras.h"

#include "data/XmlText.h"

namespace
{
const char* Find(const std::map<std::string, std::string>& map, const std::string& name)
{
    const auto it = map.find(name);
    // The pointer refers to the stored string and holds until that entry is changed or removed. An
    // attribute stored with empty text gives an empty string, not null.
    return it == map.end() ? nullptr : it->second.c_str();
}

int ToInt(const char* text)
{
    int value = 0;
    // The result is ignored, so the starting 0 stands when nothing is read. Callers that must tell
    // a missing entry from a real 0 should check the text getter for null.
    TextToValue(text, &value);
    return value;
}

float ToFloat(const char* text)
{
    float value = 0.0f;
    TextToValue(text, &value);
    return value;
}
} // namespace

const char* TXmlExtras::GetElementText(const std::string& name) const { return Find(elements, name); }
int TXmlExtras::GetElementInt(const std::string& name) const { return ToInt(Find(elements, name)); }
float TXmlExtras::GetElementFloat(const std::string& name) const { return ToFloat(Find(elements, name)); }
const char* TXmlExtras::GetAttributeText(const std::string& name) const { return Find(attributes, name); }
int TXmlExtras::GetAttributeInt(const std::string& name) const { return ToInt(Find(attributes, name)); }
float TXmlExtras::GetAttributeFloat(const std::string& name) const { return ToFloat(Find(attributes, name)); }
