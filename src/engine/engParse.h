// The one parser of integers read from files (scripts, XML, INI, tables, layouts): always
// the "C" conventions, no locale, no errno, no allocation; and the leading float of a text.
// On overflow the value saturates at the nearer limit of the asked range, and `overflowed` says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

struct TEngParsedInt
{
    int64_t value = 0;       // 0 when no digit was read
    size_t used = 0;         // characters taken (blanks, sign and "0x" included); 0 without digits
    bool digits = false;     // at least one digit was read
    bool overflowed = false; // the number lay outside the range; `value` is the nearer limit
};

// Leading blanks (space, \t \n \v \f \r), one optional '+' or '-', then the digits of `base`
// (10, or 16 with an optional "0x" / "0X"), up to the first other character or the end of
// `text`. The range must hold 0 (min <= 0 <= max); a base other than 16 counts as 10.
TEngParsedInt engParseInteger(std::string_view text, int base, int64_t min, int64_t max);

// The leading integer of a zero-terminated text as T: 0 without digits or for null, the
// nearer limit of T on overflow (so "-1" read as unsigned gives 0).
template <class T>
T engParseInt(const char* text, int base = 10)
{
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                      (std::is_signed_v<T> || sizeof(T) < sizeof(int64_t)),
                  "engParseInt reads integer types whose range fits in int64_t");
    if (!text)
        return 0;
    const TEngParsedInt r = engParseInteger(text, base, static_cast<int64_t>(std::numeric_limits<T>::min()),
                                            static_cast<int64_t>(std::numeric_limits<T>::max()));
    return static_cast<T>(r.value);
}

// Leading blanks (space, \t \n \v \f \r), one optional '+', then a number in the "C" form,
// up to the first other character. 0 without digits, or for a value that is not finite or
// lies outside the range of float; `ok` tells those apart from a real 0.
struct TEngParsedFloat
{
    float value = 0.0f;
    bool ok = false;
    size_t used = 0; // characters taken (blanks and sign included) when `ok`; 0 otherwise
};
TEngParsedFloat engParseFloat(std::string_view text);
