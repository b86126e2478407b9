// Text forms of the basic values that the XML binding stores as element or
// attribute texts. Always the "C" conventions, whatever the process locale:
// numbers are parsed and printed by hand or with <charconv>, never with the
// locale-aware stream or printf families.
#pragma once

#include <string>

// Numbers: leading blanks skipped, optional sign, the leading number taken and the rest
// ignored. True when the text starts with a number that the type holds; false for a null text,
// one that does not start with a decimal number ("nan", "inf" and hexadecimal forms are none)
// and one out of range (for floats also past the largest finite value, "1e39" for a float): the
// value is then left as it was. Bools: true only for exactly "1", "true" or "yes" (the answer
// false only for a null text, which leaves the value untouched).
bool TextToValue(const char* text, int* value);
bool TextToValue(const char* text, unsigned int* value);
bool TextToValue(const char* text, short* value);
bool TextToValue(const char* text, unsigned short* value);
bool TextToValue(const char* text, float* value);
bool TextToValue(const char* text, double* value);
bool TextToValue(const char* text, bool* value);
bool TextToValue(const char* text, std::string* value);
bool TextToValue(const char* text, std::wstring* value);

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

// While one lives (on this thread), the XML binding reads a number text that does not read
// (TextToValue's false) as a saved state's reader wants it: a float as a quiet NaN, an integer past
// its type's range as the nearer limit (one without digits still 0), so that the reader refuses that
// one value by its own checks (finite, within its range) and keeps the game's. Descriptions read
// without one: their unreadable numbers stay 0.
class TSavedStateNumbers
{
public:
    TSavedStateNumbers();
    ~TSavedStateNumbers();
    TSavedStateNumbers(const TSavedStateNumbers&) = delete;
    TSavedStateNumbers& operator=(const TSavedStateNumbers&) = delete;

    static bool Active();
};

// Tag comparison that ignores the case of the letters A to Z only.
bool XmlTagsEqualNoCase(const char* a, const char* b);
