// Guards for outside XML text handed to TinyXML. Its parser recurses once per nesting
// level, so a text longer than XML_MAX_BYTES or nested deeper than XML_MAX_DEPTH is
// refused as if it could not be read; and it steps over a multi-byte UTF-8 lead byte
// without looking for the end of the text, so the text is parsed from a copy with zero
// bytes after it.
#pragma once

#include <cstddef>

class TiXmlDocument;

constexpr size_t XML_MAX_BYTES = 64u * 1024u * 1024u;
constexpr int XML_MAX_DEPTH = 256;

// Counts element nesting without parsing (comments, CDATA, declarations and quoted
// attribute values are stepped over). True when the text stays within both limits.
bool XmlWithinLimits(const char* text, size_t length);

// Checks the limits and parses a copy of the text (UTF-8); false when refused. Parse
// errors leave the document without its expected root.
bool ParseXmlText(TiXmlDocument* document, const char* text, size_t length);
