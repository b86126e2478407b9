// Printing an XML document into a text buffer (the saved state of every mini-game
// is such a text): TinyXML's printer, four blanks per level, "\n" line breaks.
#pragma once

class TiXmlDocument;

// Hands a new zero-terminated buffer of the printed text to `out`; the caller frees
// it with delete[]. Always true (false only for a null `out`).
bool PrintXmlToBuffer(const TiXmlDocument& doc, char** out);
