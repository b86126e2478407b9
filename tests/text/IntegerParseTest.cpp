// The one integer parser of numbers read from files: signs, blanks, junk, hexadecimal and
// overflow both ways, through the core and the typed reader the call sites use.
#include "engine/engParse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace integer_parse_test {

// Each row holds a text, a base and an allowed range, then the four results expected of
// engParseInteger. A value outside the range comes back as the nearest limit with `overflowed`
// set, so "-1" read into 0..UINT32_MAX gives 0 and the flag, while "-0" gives 0 without it.
TEST(IntegerParse, CoreTable)
{
    constexpr int64_t I32_MIN = std::numeric_limits<int32_t>::min();
    constexpr int64_t I32_MAX = std::numeric_limits<int32_t>::max();
    // With the full 64-bit range, "9223372036854775808" is one above what int64_t can hold, so the
    // overflow has to be noticed before the sum wraps.
    constexpr int64_t I64_MIN = std::numeric_limits<int64_t>::min();
    constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();
    struct Case
    {
        const char* text;
        int base;
        // 64 bits wide so that signed 32-bit limits and UINT32_MAX fit the same fields.
        int64_t min, max;
        int64_t value;
        // Characters consumed, counting leading blanks, sign and prefix: "  \t\n-42px" is 4 blanks
        // plus "-42", so 7. It is 0 when no digit was found, even after blanks or a sign. Digits
        // beyond the limit still count, and "0x" with no hex digit after it consumes just the "0".
        size_t used;
        // `digits` tells a real "0" from text without a number, as both give the value 0.
        bool digits, overflowed;
    } cases[] = {
        {"42", 10, I32_MIN, I32_MAX, 42, 2, true, false},
        {"  \t\n-42px", 10, I32_MIN, I32_MAX, -42, 7, true, false},
        {"+7", 10, I32_MIN, I32_MAX, 7, 2, true, false},
        {"007", 10, I32_MIN, I32_MAX, 7, 3, true, false},
        {"-0", 10, 0, UINT32_MAX, 0, 2, true, false},
        {"", 10, I32_MIN, I32_MAX, 0, 0, false, false},
        {"   ", 10, I32_MIN, I32_MAX, 0, 0, false, false},
        {"abc", 10, I32_MIN, I32_MAX, 0, 0, false, false},
        {"-", 10, I32_MIN, I32_MAX, 0, 0, false, false},
        {"+-1", 10, I32_MIN, I32_MAX, 0, 0, false, false},
        {"- 1", 10, I32_MIN, I32_MAX, 0, 0, false, false},
        {"12.9", 10, I32_MIN, I32_MAX, 12, 2, true, false},
        {"2147483647", 10, I32_MIN, I32_MAX, I32_MAX, 10, true, false},
        {"2147483648", 10, I32_MIN, I32_MAX, I32_MAX, 10, true, true},
        {"-2147483648", 10, I32_MIN, I32_MAX, I32_MIN, 11, true, false},
        {"-2147483649", 10, I32_MIN, I32_MAX, I32_MIN, 11, true, true},
        {"99999999999999999999999999", 10, I32_MIN, I32_MAX, I32_MAX, 26, true, true},
        {"-99999999999999999999999999x", 10, I32_MIN, I32_MAX, I32_MIN, 27, true, true},
        {"9223372036854775807", 10, I64_MIN, I64_MAX, I64_MAX, 19, true, false},
        {"9223372036854775808", 10, I64_MIN, I64_MAX, I64_MAX, 19, true, true},
        {"-9223372036854775808", 10, I64_MIN, I64_MAX, I64_MIN, 20, true, false},
        {"-9223372036854775809", 10, I64_MIN, I64_MAX, I64_MIN, 20, true, true},
        {"18446744073709551616", 10, I64_MIN, I64_MAX, I64_MAX, 20, true, true},
        {"-1", 10, 0, UINT32_MAX, 0, 2, true, true},
        {"FFFFFFFF", 16, 0, UINT32_MAX, 0xFFFFFFFF, 8, true, false},
        {"ff00ff00", 16, 0, UINT32_MAX, 0xFF00FF00, 8, true, false},
        {" 0x80FFFFFF;", 16, 0, UINT32_MAX, 0x80FFFFFF, 11, true, false},
        {"0XaB", 16, 0, UINT32_MAX, 0xAB, 4, true, false},
        {"0x", 16, 0, UINT32_MAX, 0, 1, true, false},
        {"0xg", 16, 0, UINT32_MAX, 0, 1, true, false},
        {"1FFFFFFFF", 16, 0, UINT32_MAX, UINT32_MAX, 9, true, true},
        {"FFFFFFFFFFFFFFFFFFFFFFFF", 16, 0, UINT32_MAX, UINT32_MAX, 24, true, true},
        {"G1", 16, 0, UINT32_MAX, 0, 0, false, false},
        {"ff", 10, I32_MIN, I32_MAX, 0, 0, false, false},
        {"0x10", 10, I32_MIN, I32_MAX, 0, 1, true, false},
        {"12", 8, I32_MIN, I32_MAX, 12, 2, true, false}, // other bases read as decimal
    };
    for (const Case& c : cases)
    {
        const TEngParsedInt r = engParseInteger(c.text, c.base, c.min, c.max);
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.used, c.used) << c.text;
        EXPECT_EQ(r.digits, c.digits) << c.text;
        EXPECT_EQ(r.overflowed, c.overflowed) << c.text;
    }
}

TEST(IntegerParse, StopsAtTheEndOfTheViewAndReadsTypes)
{
    // A view that ends inside a longer text reads no character past its end.
    const std::string text = "123456";
    // Reading on past the view would give 123456, clamped to 1000, instead of 123.
    EXPECT_EQ(engParseInteger(std::string_view(text).substr(0, 3), 10, -1000, 1000).value, 123);
    // The view holds just "0x"; a result of 1 would mean the character after its end was read.
    EXPECT_EQ(engParseInteger(std::string_view("0x1", 2), 16, 0, 100).value, 0);

    // From here the result type sets the range: a null text reads as 0, and numbers too large or
    // too small stop at the type's limits.
    EXPECT_EQ(engParseInt<int>(nullptr), 0);
    EXPECT_EQ(engParseInt<int>("  -17 apples"), -17);
    EXPECT_EQ(engParseInt<int>("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(engParseInt<short>("-40000"), std::numeric_limits<short>::min());
    EXPECT_EQ(engParseInt<unsigned short>("70000"), std::numeric_limits<unsigned short>::max());
    // A negative number stops at 0 for an unsigned type and does not wrap to a huge value.
    EXPECT_EQ(engParseInt<unsigned>("-5"), 0u);
    EXPECT_EQ(engParseInt<uint32_t>("FFA09A90", 16), 0xFFA09A90u);
    EXPECT_EQ(engParseInt<int64_t>("-9223372036854775808"), std::numeric_limits<int64_t>::min());
}

// Unlike the integers, a number too large for a float ("1e99") is refused and reads 0, not the
// limit; "inf" and "nan" are refused too.
TEST(FloatParse, LeadingNumbersAndWhatReadsZero)
{
    struct Case
    {
        const char* text;
        float value;
        // Separates "0", a number, from "" or "abc", which also give 0.
        bool ok;
    };
    const Case cases[] = {
        {"1.5", 1.5f, true},       {"  \t+2.25px", 2.25f, true}, {"-0.5", -0.5f, true},
        {"1e3", 1000.0f, true},    {"0", 0.0f, true},            {"", 0.0f, false},
        {"abc", 0.0f, false},      {"+-1", 0.0f, false},         {"inf", 0.0f, false},
        {"nan", 0.0f, false},      {"1e99", 0.0f, false},        {"\n7", 7.0f, true},
    };
    for (const Case& c : cases)
    {
        const TEngParsedFloat r = engParseFloat(c.text);
        // Exact comparison works because every expected value in the table is exactly
        // representable as a float.
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.ok, c.ok) << c.text;
    }
    // The view's end is the text's end.
    EXPECT_EQ(engParseFloat(std::string_view("2.75", 3)).value, 2.7f);
}

} // namespace integer_parse_test
