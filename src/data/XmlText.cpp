#include "data/XmlText.h"

#include "shell/TextConversion.h"
#include "engine/engParse.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

namespace
{
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class I>
void ReadInteger(const char* text, I* value)
{
    if (!text)
        return;
    const TEngParsedInt r = engParseInteger(text, 10, static_cast<int64_t>(std::numeric_limits<I>::min()),
                                            static_cast<int64_t>(std::numeric_limits<I>::max()));
    // Out of range gives 0 here, not the saturated limit.
    *value = r.overflowed ? 0 : static_cast<I>(r.value);
}

template <class F>
void ReadFloat(const char* text, F* value)
{
    if (!text)
        return;
    const char* p = text;
    while (engIsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
    {
        negative = *p == '-';
        ++p;
    }
    // Only decimal numbers: no "inf", "nan" or hexadecimal forms.
    if (!(IsDigit(*p) || (*p == '.' && IsDigit(p[1]))))
    {
        *value = 0;
        return;
    }
    F parsed = 0;
    const auto result = std::from_chars(p, p + std::strlen(p), parsed, std::chars_format::general);
    if (result.ec != std::errc())
    {
        *value = 0;
        return;
    }
    *value = negative ? -parsed : parsed;
}

template <class N>
const char* WriteNumber(char* buffer, size_t size, N value)
{
    const auto result = std::to_chars(buffer, buffer + size - 1, value);
    *result.ptr = '\0';
    return buffer;
}

thread_local int t_ExactFloats = 0;

template <class F>
const char* WriteFloat(char* buffer, size_t size, F value)
{
    const auto result = t_ExactFloats > 0 ? std::to_chars(buffer, buffer + size - 1, value)
                                          : std::to_chars(buffer, buffer + size - 1, value, std::chars_format::general, 6);
    *result.ptr = '\0';
    return buffer;
}
} // namespace

TExactFloatText::TExactFloatText() { ++t_ExactFloats; }
TExactFloatText::~TExactFloatText() { --t_ExactFloats; }

void TextToValue(const char* text, int* value) { ReadInteger(text, value); }
void TextToValue(const char* text, unsigned int* value) { ReadInteger(text, value); }
void TextToValue(const char* text, short* value) { ReadInteger(text, value); }
void TextToValue(const char* text, unsigned short* value) { ReadInteger(text, value); }
void TextToValue(const char* text, float* value) { ReadFloat(text, value); }
void TextToValue(const char* text, double* value) { ReadFloat(text, value); }

void TextToValue(const char* text, bool* value)
{
    if (!text)
        return;
    *value = std::strcmp(text, "1") == 0 || std::strcmp(text, "true") == 0 || std::strcmp(text, "yes") == 0;
}

void TextToValue(const char* text, std::string* value)
{
    if (text)
        value->assign(text);
}

void TextToValue(const char* text, std::wstring* value)
{
    if (text)
        Utf8ToWide(std::string(text), value);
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

const char* ValueToText(const std::string& value) { return value.c_str(); }

const char* ValueToText(const std::wstring& value)
{
    static std::string buffer;
    WideToUtf8(value, &buffer);
    return buffer.c_str();
}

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
