// Limits checked before outside XML text is handed to TinyXML, whose parser recurses once
// per nesting level: a text longer than XML_MAX_BYTES or nested deeper than XML_MAX_DEPTH
// is refused as if it could not be read.
#pragma once

#include <cstddef>

constexpr size_t XML_MAX_BYTES = 64u * 1024u * 1024u;
constexpr int XML_MAX_DEPTH = 256;

// Counts element nesting without parsing (comments, CDATA, declarations and quoted
// attribute values are stepped over). True when the text stays within both limits.
bool XmlWithinLimits(const char* text, size_t length);
