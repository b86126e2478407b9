/*
 * Reads simple values out of TinyXML elements and does small text jobs for the shell. The number
 * and flag readers all fetch their text through XmlGetChildText, so a missing element, a missing
 * child and an empty child look the same to them and give the default. The profile source
 * installed by SetProfileNameSource is the one piece of shared state; ExpandProfileName reaches it
 * through GetProfileName.
 */
#include "shell/ShellHelpers.h"

#include "shell/TextRoutines.h"

#include <sstream>
#include <tinyxml.h>

namespace
{
const wchar_t PROFILE_PLACEHOLDER[] = L"__PROFILE_NAME__";

ProfileNameSource s_profileName = nullptr;
} // namespace

void SetProfileNameSource(ProfileNameSource source)
{
    s_profileName = source;
}

bool GetProfileName(std::wstring* name)
{
    // Without a source the string behind `name` is left untouched.
    return s_profileName && s_profileName(name);
}

std::string XmlGetChildText(const TiXmlElement* element, const char* childName)
{
    if (!element || !childName)
        return std::string();
    const TiXmlElement* child = element->FirstChildElement(childName);
    if (!child)
        return std::string();
    // GetText is null for a child such as <x/>, and a std::string must not be built from null.
    const char* text = child->GetText();
    return text ? std::string(text) : std::string();
}

const char* XmlGetChildTextOrNull(const TiXmlElement* element, const char* childName)
{
    if (!element || !childName)
        return nullptr;
    const TiXmlElement* child = element->FirstChildElement(childName);
    return child ? child->GetText() : nullptr;
}

bool XmlReadBool(const TiXmlElement* element, const char* childName, bool defaultValue)
{
    const std::string t = XmlGetChildText(element, childName);
    if (t.empty())
        return defaultValue;
    return t != "0";
}

int XmlReadInt(const TiXmlElement* element, const char* childName, int defaultValue)
{
    const std::string t = XmlGetChildText(element, childName);
    if (t.empty())
        return defaultValue;
    // The default covers empty text only: "abc" gives 0, not the default.
    return ReadLeadingInt(t.c_str());
}

float XmlReadFloat(const TiXmlElement* element, const char* childName, float defaultValue)
{
    const std::string t = XmlGetChildText(element, childName);
    if (t.empty())
        return defaultValue;
    return ReadLeadingFloat(t.c_str());
}

std::string XmlReadAttributeWord(const TiXmlElement* element, const char* attributeName)
{
    if (!element || !attributeName)
        return std::string();
    const char* value = element->Attribute(attributeName);
    if (!value)
        return std::string();
    std::istringstream in(value);
    std::string word;
    in >> word;
    return word;
}

engVector XmlReadPoint(const TiXmlElement* element, const char* childName, float defaultX, float defaultY)
{
    engVector point;
    if (!element || !childName)
        return point;
    const TiXmlElement* child = element->FirstChildElement(childName);
    if (!child)
        return point;
    // Elements are read first and attributes overwrite them. With defaults 1 and 2, a child with
    // attribute x="5" and an inner <y>7</y> gives (5, 7).
    point.x = XmlReadFloat(child, "x", defaultX);
    point.y = XmlReadFloat(child, "y", defaultY);
    const std::string ax = XmlReadAttributeWord(child, "x");
    if (!ax.empty())
        point.x = ReadLeadingFloat(ax.c_str());
    const std::string ay = XmlReadAttributeWord(child, "y");
    if (!ay.empty())
        point.y = ReadLeadingFloat(ay.c_str());
    return point;
}

std::wstring ExpandProfileName(const std::wstring& text)
{
    std::wstring name;
    if (!GetProfileName(&name))
        return text;
    const std::wstring placeholder = PROFILE_PLACEHOLDER;
    std::wstring out;
    size_t pos = 0;
    for (;;)
    {
        const size_t found = text.find(placeholder, pos);
        if (found == std::wstring::npos)
        {
            out.append(text, pos, std::wstring::npos);
            return out;
        }
        out.append(text, pos, found - pos);
        out += name;
        // `pos` walks the source text, not the output, so an inserted name is never searched for
        // the placeholder. In "Hi __PROFILE_NAME__!" the match is at 3, `pos` becomes 19 and the
        // tail "!" follows.
        pos = found + placeholder.size();
    }
}

void SplitString(std::vector<std::string>& out, const std::string& text, const std::string& delimiters)
{
    size_t pos = 0;
    for (;;)
    {
        const size_t d = text.find_first_of(delimiters, pos);
        if (d == std::string::npos)
        {
            out.push_back(text.substr(pos));
            return;
        }
        // "a,,b," split at "," gives "a", "b" and a final empty piece; an empty text gives one
        // empty piece.
        if (d != pos)
            out.push_back(text.substr(pos, d - pos));
        pos = d + 1;
    }
}

std::string WideToNarrowTruncate(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text)
        out += static_cast<char>(static_cast<uint32_t>(c) & 0xFF);
    return out;
}

void DebugTrace(const char* /*format*/, ...) {}
