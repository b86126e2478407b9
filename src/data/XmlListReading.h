// Small readers shared by the list and level files of the level mode and the location list:
// a child's text and the whole numbers and decimals in it, with a line in the engine log
// ("[lists] ...") for every value that cannot be used. Nothing is logged without an engine.
#pragma once

#include <string>

class TiXmlElement;

// The engine log line "[lists] <source>: <what>".
void LogListProblem(const char* source, const std::string& what);
// The text of the first child of that name; false when there is no such child. An element
// without text gives an empty text.
bool ReadChildText(const TiXmlElement* parent, const char* name, std::string* out);
// A whole decimal number with optional blanks around it; an empty or blank text is 0. False
// (with a log line naming `what`) for anything else or a value outside int.
bool ReadWholeNumber(const std::string& text, const char* source, const char* what, int* out);
// A decimal number at the start of the text; false (with a log line) when there is none.
bool ReadDecimal(const std::string& text, const char* source, const char* what, float* out);
// Logs each child element whose name is not in the null-terminated list `known`.
void LogUnknownChildren(const TiXmlElement* parent, const char* const* known, const char* source);
