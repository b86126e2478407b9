/*
 * Reads the number at the front of a text and reports its value, the characters taken and whether
 * it was usable. Integers are gathered as an unsigned magnitude, with sign and range applied
 * afterwards. Floats go through std::from_chars, with leading blanks and a plus sign handled here.
 */
#include "engine/engParse.h"

#include <charconv>
#include <cmath>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int DigitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

TEngParsedInt engParseInteger(std::string_view text, int base, int64_t min, int64_t max)
{
    if (base != 16)
        base = 10;
    // Zero is forced into the range, so min can be turned into a magnitude and max cast to
    // unsigned without wrapping.
    if (min > 0)
        min = 0;
    if (max < 0)
        max = 0;

    TEngParsedInt r;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // "0x" is a prefix only when a hexadecimal digit follows; "0x" alone reads as 0.
    if (base == 16 && i + 2 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        DigitValue(text[i + 2], 16) >= 0)
        i += 2;

    // The magnitude stops at kBeyond, past every int64_t: from there it is only compared.
    constexpr uint64_t kBeyond = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 2;
    const uint64_t radix = static_cast<uint64_t>(base);
    uint64_t magnitude = 0;
    for (int d; i < n && (d = DigitValue(text[i], base)) >= 0; ++i)
    {
        r.digits = true;
        const uint64_t digit = static_cast<uint64_t>(d);
        // Dividing first keeps the product from wrapping. Once at kBeyond the magnitude stays
        // there while further digits are still consumed, so r.used covers the whole number.
        magnitude = magnitude > (kBeyond - digit) / radix ? kBeyond : magnitude * radix + digit;
    }
    if (!r.digits)
        return r;
    r.used = i;

    if (negative)
    {
        // |min| without negating INT64_MIN.
        const uint64_t limit = min == 0 ? 0 : static_cast<uint64_t>(-(min + 1)) + 1;
        // With min -128 the limit is 128, so "-200" gives -128 and sets overflowed.
        if (magnitude > limit)
        {
            r.value = min;
            r.overflowed = true;
        }
        else
        {
            // Negating in unsigned arithmetic lets a magnitude of 2^63 become INT64_MIN without
            // signed overflow.
            r.value = static_cast<int64_t>(~magnitude + 1);
        }
    }
    else if (magnitude > static_cast<uint64_t>(max))
    {
        r.value = max;
        r.overflowed = true;
    }
    else
    {
        r.value = static_cast<int64_t>(magnitude);
    }
    return r;
}

TEngParsedFloat engParseFloat(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    TEngParsedFloat r;
    if (i < text.size() && text[i] == '+')
    {
        ++i;
        // from_chars accepts a minus but no plus, so without this test "+-5" would read as -5.
        if (i < text.size() && text[i] == '-')
            return r;
    }
    float value = 0.0f;
    const std::from_chars_result parsed = std::from_chars(text.data() + i, text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (parsed.ec == std::errc() && std::isfinite(value))
    {
        r.value = value;
        r.ok = true;
        r.used = static_cast<size_t>(parsed.ptr - text.data());
    }
    return r;
}
