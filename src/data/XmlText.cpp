/*
 * Converts between the text of XML values and C++ values through two overload sets. The
 * TextToValue overloads for numbers go through ReadInteger or ReadFloat, which write the result
 * only after their checks pass. The number overloads of ValueToText print into a static buffer
 * through WriteNumber or WriteFloat. Two per-thread counters hold the modes that the scope classes
 * switch on: one picks the float format here, the other is only reported through Active().
 */
#include "data/XmlText.h"

#include "shell/TextConversion.h"
#include "engine/engParse.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace
{
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The limits of the target type go to the parser as 64-bit values, so one routine serves every
// width: "70000" is past 32767 and fails for a short but reads as an int.
template <class I>
bool ReadInteger(const char* text, I* value)
{
    if (!text)
        return false;
    const TEngParsedInt r = engParseInteger(text, 10, static_cast<int64_t>(std::numeric_limits<I>::min()),
                                            static_cast<int64_t>(std::numeric_limits<I>::max()));
    if (!r.digits || r.overflowed)
        return false;
    *value = static_cast<I>(r.value);
    return true;
}

// The sign is taken by hand because std::from_chars accepts no leading plus. A second sign fails
// the digit test, so "+-5" is refused, while ".5" and "12abc" read as 0.5 and 12.
template <class F>
bool ReadFloat(const char* text, F* value)
{
    if (!text)
        return false;
    const char* p = text;
    while (engIsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
    {
        negative = *p == '-';
        ++p;
    }
    // Only decimal numbers: no "inf", "nan" or hexadecimal forms ("0x1p3" would read as its 0).
    if (!(IsDigit(*p) || (*p == '.' && IsDigit(p[1]))) || (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')))
        return false;
    F parsed = 0;
    const auto result = std::from_chars(p, p + std::strlen(p), parsed, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(parsed))
        return false;
    *value = negative ? -parsed : parsed;
    return true;
}

template <class N>
const char* WriteNumber(char* buffer, size_t size, N value)
{
    // One byte is held back for the terminator, which std::to_chars does not write. The result
    // code is not looked at, so each caller's buffer must fit its longest value: "-32768" takes
    // six characters of the seven usable in a short's buffer.
    const auto result = std::to_chars(buffer, buffer + size - 1, value);
    *result.ptr = '\0';
    return buffer;
}

// Counters rather than flags, so scopes can nest: when an inner one ends the count goes from 2 to
// 1 and the mode stays on.
thread_local int t_ExactFloats = 0;
thread_local int t_SavedStateNumbers = 0;

template <class F>
const char* WriteFloat(char* buffer, size_t size, F value)
{
    // Without a precision std::to_chars gives the shortest text that reads back exactly. The float
    // 1234567 is written "1234567" in that mode and "1.23457e+06" with six digits.
    const auto result = t_ExactFloats > 0 ? std::to_chars(buffer, buffer + size - 1, value)
                                          : std::to_chars(buffer, buffer + size - 1, value, std::chars_format::general, 6);
    *result.ptr = '\0';
    return buffer;
}
} // namespace

TExactFloatText::TExactFloatText() { ++t_ExactFloats; }
TExactFloatText::~TExactFloatText() { --t_ExactFloats; }

TSavedStateNumbers::TSavedStateNumbers() { ++t_SavedStateNumbers; }
TSavedStateNumbers::~TSavedStateNumbers() { --t_SavedStateNumbers; }
bool TSavedStateNumbers::Active() { return t_SavedStateNumbers > 0; }

bool TextToValue(const char* text, int* value) { return ReadInteger(text, value); }
bool TextToValue(const char* text, unsigned int* value) { return ReadInteger(text, value); }
bool TextToValue(const char* text, short* value) { return ReadInteger(text, value); }
bool TextToValue(const char* text, unsigned short* value) { return ReadInteger(text, value); }
bool TextToValue(const char* text, float* value) { return ReadFloat(text, value); }
bool TextToValue(const char* text, double* value) { return ReadFloat(text, value); }

// Unlike the numbers, no blanks are skipped: " 1" and "True" store false and still return true.
bool TextToValue(const char* text, bool* value)
{
    if (!text)
        return false;
    *value = std::strcmp(text, "1") == 0 || std::strcmp(text, "true") == 0 || std::strcmp(text, "yes") == 0;
    return true;
}

bool TextToValue(const char* text, std::string* value)
{
    if (!text)
        return false;
    value->assign(text);
    return true;
}

bool TextToValue(const char* text, std::wstring* value)
{
    if (!text)
        return false;
    Utf8ToWide(std::string(text), value);
    return true;
}

const char* ValueToText(int value)
{
    static char buffer[16];
    return WriteNumber(buffer, sizeof buffer, value);
}

const char* ValueToText(unsigned int value)
{
    static char buffer[16];
    return WriteNumber(buffer, sizeof buffer, value);
}

const char* ValueToText(short value)
{
    static char buffer[8];
    return WriteNumber(buffer, sizeof buffer, value);
}

const char* ValueToText(unsigned short value)
{
    static char buffer[8];
    return WriteNumber(buffer, sizeof buffer, value);
}

const char* ValueToText(float value)
{
    static char buffer[32];
    return WriteFloat(buffer, sizeof buffer, value);
}

const char* ValueToText(double value)
{
    static char buffer[40];
    return WriteFloat(buffer, sizeof buffer, value);
}

const char* ValueToText(bool value) { return value ? "1" : "0"; }

// The pointer belongs to the argument, so it is good only while that string lives unchanged.
const char* ValueToText(const std::string& value) { return value.c_str(); }

const char* ValueToText(const std::wstring& value)
{
    static std::string buffer;
    WideToUtf8(value, &buffer);
    return buffer.c_str();
}

// Neither pointer may be null. The end is tested after the characters have compared equal, so "ab"
// against "abc" fails at the terminator and neither text is read past its end.
bool XmlTagsEqualNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        char ca = *a;
        char cb = *b;
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<char>(cb - 'A' + 'a');
        if (ca != cb)
            return false;
        if (ca == '\0')
            return true;
    }
}
