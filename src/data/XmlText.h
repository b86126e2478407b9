// Text forms of the basic values that the XML binding stores as element or
// attribute texts. Always the "C" conventions, whatever the process locale:
// numbers are parsed and printed by hand or with <charconv>, never with the
// locale-aware stream or printf families.
#pragma once

#include <string>

// Numbers: leading blanks skipped, optional sign, the leading number taken and the
// rest ignored; a text that does not start with a number, or one out of range,
// gives 0. Bools: true only for exactly "1", "true" or "yes". A null text leaves
// the value untouched.
void TextToValue(const char* text, int* value);
void TextToValue(const char* text, unsigned int* value);
void TextToValue(const char* text, short* value);
void TextToValue(const char* text, unsigned short* value);
void TextToValue(const char* text, float* value);
void TextToValue(const char* text, double* value);
void TextToValue(const char* text, bool* value);
void TextToValue(const char* text, std::string* value);
void TextToValue(const char* text, std::wstring* value);

// The text of a value, in a buffer per type that the next call for the same type
// overwrites (strings give their own characters). Floats: six significant digits
// in the shorter of fixed and exponent notation, without trailing zeros.
const char* ValueToText(int value);
const char* ValueToText(unsigned int value);
const char* ValueToText(short value);
const char* ValueToText(unsigned short value);
const char* ValueToText(float value);
const char* ValueToText(double value);
const char* ValueToText(bool value);
const char* ValueToText(const std::string& value);
const char* ValueToText(const std::wstring& value);

// While one lives (on this thread), floats and doubles are written in the shortest form that
// reads back to the same bits instead of six significant digits: saved play states must come
// back exactly, descriptions keep their familiar short numbers.
class TExactFloatText
{
public:
    TExactFloatText();
    ~TExactFloatText();
    TExactFloatText(const TExactFloatText&) = delete;
    TExactFloatText& operator=(const TExactFloatText&) = delete;
};

// Tag comparison that ignores the case of the letters A to Z only.
bool XmlTagsEqualNoCase(const char* a, const char* b);
