/*
 * Screens XML text with a cheap linear scan before TinyXML parses it. XmlWithinLimits tracks
 * nesting depth from the tags alone, without matching names, and ParseXmlText hands a zero-padded
 * copy to the parser only after that scan accepts the text.
 */
#include "shell/XmlInputLimits.h"

#include <cstring>
#include <string>
#include <tinyxml.h>

namespace
{
// Position of `needle` at or after `from`, or `length` when it is not there.
size_t FindFrom(const char* text, size_t length, size_t from, const char* needle)
{
    const size_t n = std::strlen(needle);
    for (size_t i = from; i + n <= length; ++i)
    {
        if (std::memcmp(text + i, needle, n) == 0)
            return i;
    }
    return length;
}
} // namespace

bool XmlWithinLimits(const char* text, size_t length)
{
    if (!text || length > XML_MAX_BYTES)
        return false;
    int depth = 0;
    size_t i = 0;
    while (i < length)
    {
        if (text[i] != '<')
        {
            ++i;
            continue;
        }
        const size_t rest = length - i;
        if (rest >= 4 && std::memcmp(text + i, "<!--", 4) == 0)
        {
            // When the end marker is missing, FindFrom returns `length`, so `i` passes the end and
            // the loop stops.
            i = FindFrom(text, length, i + 4, "-->") + 3;
            continue;
        }
        if (rest >= 9 && std::memcmp(text + i, "<![CDATA[", 9) == 0)
        {
            i = FindFrom(text, length, i + 9, "]]>") + 3;
            continue;
        }
        if (rest >= 2 && (text[i + 1] == '?' || text[i + 1] == '!'))
        {
            i = FindFrom(text, length, i + 2, ">") + 1;
            continue;
        }
        if (rest >= 2 && text[i + 1] == '/')
        {
            // Stray closing tags must not push the depth below zero, or they would buy extra
            // levels for later elements.
            if (depth > 0)
                --depth;
            i = FindFrom(text, length, i + 2, ">") + 1;
            continue;
        }
        // An opening tag: find its end, stepping over quoted attribute values.
        size_t j = i + 1;
        char quote = 0;
        while (j < length)
        {
            const char c = text[j];
            // Inside quotes only the same quote character ends the value, so the ">" in <a
            // b="x>y"> does not end the tag.
            if (quote)
            {
                if (c == quote)
                    quote = 0;
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
            }
            else if (c == '>')
            {
                break;
            }
            ++j;
        }
        const bool selfClosing = j < length && j > i + 1 && text[j - 1] == '/';
        // A self-closing tag leaves the depth alone; the 257th element open at once is refused.
        if (!selfClosing && ++depth > XML_MAX_DEPTH)
            return false;
        i = j + 1;
    }
    return true;
}

bool ParseXmlText(TiXmlDocument* document, const char* text, size_t length)
{
    if (!document || !XmlWithinLimits(text, length))
        return false;
    // A lead byte right before the end makes the parser step past it: keep zeros there.
    std::string copy(text, length);
    copy.append(16, '\0');
    // Parse reads up to the first zero byte, while the limits were checked over the full length.
    // Passing UTF-8 explicitly overrides the encoding named in the declaration.
    document->Parse(copy.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return true;
}
