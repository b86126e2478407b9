/*
 * Reads child texts and numbers out of list files and reports what cannot be used. The readers
 * return false on bad input and leave the output as it was, so a caller's default survives. Their
 * complaints go through LogListProblem, which needs a running engine.
 */
#include "data/XmlListReading.h"

#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <tinyxml.h>

#include <climits>
#include <cstring>
#include <string_view>

void LogListProblem(const char* source, const std::string& what)
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog("[lists] %s: %s", source ? source : "", what.c_str());
}

bool ReadChildText(const TiXmlElement* parent, const char* name, std::string* out)
{
    const TiXmlElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    if (!child)
        return false;
    const char* text = child->GetText();
    *out = text ? text : "";
    return true;
}

bool ReadWholeNumber(const std::string& text, const char* source, const char* what, int* out)
{
    size_t start = 0;
    while (start < text.size() && engIsBlank(text[start]))
        ++start;
    // Blank text is settled before parsing, because the check below refuses a text without digits.
    if (start == text.size())
    {
        *out = 0;
        return true;
    }
    const std::string_view view(text);
    const TEngParsedInt parsed = engParseInteger(view, 10, INT_MIN, INT_MAX);
    size_t end = parsed.used;
    while (end < view.size() && engIsBlank(view[end]))
        ++end;
    // The number and its trailing blanks must reach the end of the text. "42 " parses 2
    // characters, skips 1 and is accepted as 42; "42x" stops at 2 of 3 and is refused.
    if (!parsed.digits || parsed.overflowed || end != view.size())
    {
        LogListProblem(source, std::string(what) + " \"" + text + "\" is not a whole number");
        return false;
    }
    *out = static_cast<int>(parsed.value);
    return true;
}

bool ReadDecimal(const std::string& text, const char* source, const char* what, float* out)
{
    // What follows the number is not checked, unlike in ReadWholeNumber.
    const TEngParsedFloat parsed = engParseFloat(text);
    if (!parsed.ok)
    {
        LogListProblem(source, std::string(what) + " \"" + text + "\" is not a number");
        return false;
    }
    *out = parsed.value;
    return true;
}

void LogUnknownChildren(const TiXmlElement* parent, const char* const* known, const char* source)
{
    if (!parent)
        return;
    // Visits direct child elements only; a repeated unknown name is logged each time.
    for (const TiXmlElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        const char* name = child->Value();
        bool found = false;
        for (const char* const* k = known; *k && !found; ++k)
            found = std::strcmp(*k, name ? name : "") == 0;
        if (!found)
            LogListProblem(source, std::string("unknown element \"") + (name ? name : "") + "\" is ignored");
    }
}
