// Formatting rings, number and time texts, lower-casing, suffixes, the two random routines
// and the angle helpers.
#include "shell/TextRoutines.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <set>
#include <string>

namespace text_routines_test {

// Results live in a ring of 16 buffers, so a returned pointer keeps its text only until the
// sixteenth call after it. The check holds wherever the ring stands when the test starts, because
// sixteen further calls always lead back to the same buffer.
TEST(FormatRing, SeventeenthCallReusesTheFirstBuffer)
{
    const char* first = FormatText("%d", 1);
    for (int i = 2; i <= 16; ++i)
        EXPECT_NE(FormatText("%d", i), first);
    const char* seventeenth = FormatText("%s", "again");
    EXPECT_EQ(seventeenth, first);
    // The old pointer now shows the new text: a caller that needs a result for longer has to copy
    // it.
    EXPECT_STREQ(first, "again");

    const wchar_t* wfirst = FormatWideText(L"%d", 1);
    for (int i = 2; i <= 16; ++i)
        FormatWideText(L"%d", i);
    EXPECT_EQ(FormatWideText(L"x"), wfirst);
}

TEST(FormatRing, LongOutputIsCutTo4095Characters)
{
    const std::string longText(5000, 'a');
    // 4095 characters and the terminator make 4096; the remaining 905 of the 5000 are dropped
    // without an error.
    EXPECT_EQ(std::string(FormatText("%s", longText.c_str())), std::string(4095, 'a'));
    const std::wstring longWide(5000, L'w');
    EXPECT_EQ(std::wstring(FormatWideText(L"%ls", longWide.c_str())), std::wstring(4095, L'w'));
}

TEST(FormatRing, NumbersUseADecimalPoint)
{
    EXPECT_STREQ(FormatText("%.2f", 1.5), "1.50");
    // 2.25 is exact in binary, so it lies halfway between 2.2 and 2.3 and is rounded to the even
    // digit, giving 2.2.
    EXPECT_EQ(std::wstring(FormatWideText(L"%.1f|%ls", 2.25, L"\u00e9")), L"2.2|\u00e9");
}

TEST(NumberTexts, GroupedTwoDigitsAndTimes)
{
    struct Case
    {
        // The cases cover both sides of a group border and the sign: -123 must not become "-,123".
        // INT32_MIN has no positive counterpart in 32 bits, so its digits cannot be had by simply
        // negating it.
        int32_t n;
        const wchar_t* grouped;
    } grouped[] = {
        {0, L"0"},           {100, L"100"},        {999, L"999"},         {1000, L"1,000"},
        {1234567, L"1,234,567"}, {1000000, L"1,000,000"}, {-123456, L"-123,456"}, {-1234, L"-1,234"},
        {-123, L"-123"},     {INT32_MIN, L"-2,147,483,648"},
    };
    for (const Case& c : grouped)
        EXPECT_EQ(FormatGroupedNumber(c.n), c.grouped) << c.n;

    EXPECT_EQ(FormatTwoDigits(5), L"05");
    EXPECT_EQ(FormatTwoDigits(12), L"12");
    EXPECT_EQ(FormatTwoDigits(123), L"123");
    // The minus sign counts towards the width of two, so no zero is added.
    EXPECT_EQ(FormatTwoDigits(-5), L"-5");

    EXPECT_EQ(FormatTimeHms(59), L"00:00:59");
    EXPECT_EQ(FormatTimeHms(3600), L"01:00:00");
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(FormatTimeHms(3725), L"01:02:05");
    // Hours are neither wrapped at a day nor cut to two digits: 360000 / 3600 = 100.
    EXPECT_EQ(FormatTimeHms(360000), L"100:00:00");
    EXPECT_EQ(FormatTimeMs(3599), L"59:59");
    // FormatTimeMs drops whole hours, so 3600 seconds look the same as 0.
    EXPECT_EQ(FormatTimeMs(3600), L"00:00");
    EXPECT_EQ(FormatTimeMs(3725), L"02:05");
}

TEST(TextHelpers, LowerCaseOnlyTouchesAsciiCapitals)
{
    // The bytes C3 89 encode a capital outside ASCII and must pass unchanged; altering one of them
    // would break the UTF-8 sequence.
    EXPECT_EQ(ToLowerString("Profile \xC3\x89T\xC3\x89 Z"), "profile \xC3\x89t\xC3\x89 z");
    EXPECT_EQ(ToLowerWide(L"\u0410BC\u00c9"), L"\u0410bc\u00c9");
    EXPECT_TRUE(EndsWith("rain_env", "_env"));
    // The suffix is longer than the text, so the answer must be false without forming a negative
    // start position.
    EXPECT_FALSE(EndsWith("_env", "rain_env"));
    EXPECT_TRUE(EndsWith("x", ""));
    EXPECT_FALSE(EndsWith("rain_envx", "_env"));

    std::string out = "old";
    // The old content shows that an empty input overwrites the output with an empty string instead
    // of leaving it alone.
    EXPECT_TRUE(Utf8ToAnsi("", &out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(Utf8ToAnsi("caf\xC3\xA9", &out));
    EXPECT_EQ(out, "caf\xC3\xA9");
}

TEST(TextHelpers, LeadingNumberReaders)
{
    EXPECT_EQ(ReadLeadingInt("  -42px"), -42);
    EXPECT_EQ(ReadLeadingInt("+7"), 7);
    EXPECT_EQ(ReadLeadingInt("abc"), 0);
    // Values beyond the int range stop at the nearest limit instead of wrapping round.
    EXPECT_EQ(ReadLeadingInt("99999999999"), INT32_MAX);
    EXPECT_EQ(ReadLeadingInt("-99999999999"), INT32_MIN);
    EXPECT_FLOAT_EQ(ReadLeadingFloat(" 1.5e2x"), 150.0f);
    EXPECT_FLOAT_EQ(ReadLeadingFloat("-.25"), -0.25f);
    // A second sign is no number, so the result is 0, just as for text without digits.
    EXPECT_EQ(ReadLeadingFloat("--1"), 0.0f);
    EXPECT_EQ(ReadLeadingFloat("1,5"), 1.0f);
    // 1e60 is above the largest float, about 3.4e38, and becomes infinity; 1e-60 is too small for
    // a float and becomes 0.
    EXPECT_TRUE(std::isinf(ReadLeadingFloat("1e60")));
    EXPECT_EQ(ReadLeadingFloat("1e-60"), 0.0f);
}

TEST(RandomRoutines, EmptyRangesAndReachableValues)
{
    Engine* engine = AcquireEngine(ENGINE_VERSION);
    ASSERT_NE(engine, nullptr);
    engine->Random_SetSeed(7);
    // Records the first value after seed 7. The seed is then set again, so if an empty range drew
    // even one number, the comparison further down would see a later value of the sequence.
    const int before = engine->Random_NextInt(0, 1000000);
    engine->Random_SetSeed(7);
    EXPECT_EQ(RandomIntBetween(5, 5), 5);
    // A reversed range counts as empty and returns its first argument.
    EXPECT_EQ(RandomIntBetween(7, 3), 7);
    // The engine's generator was not touched by the empty ranges.
    EXPECT_EQ(engine->Random_NextInt(0, 1000000), before);

    std::set<int> seen, crt;
    for (int i = 0; i < 2000; ++i)
    {
        const int r = RandomIntBetween(1, 4);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 4);
        seen.insert(r);
        const int c = RandomIntFromCrt(-2, 2, i == 0);
        ASSERT_GE(c, -2);
        ASSERT_LE(c, 2);
        crt.insert(c);
    }
    // Both ends of each range can be drawn: 1 to 4 makes four values and -2 to 2 makes five.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(crt.size(), 5u);
    EXPECT_EQ(RandomIntFromCrt(9, 9, false), 9);
    // The whole int range: the offset is wider than an int.
    for (int i = 0; i < 200; ++i)
        RandomIntFromCrt(INT_MIN, INT_MAX, false);
    // Gives back the reference taken by AcquireEngine at the start of this test.
    engine->System_DropReference();
}

TEST(Angles, WrappingAndRotation)
{
    float a = -0.5f;
    NormalizeAngle(&a);
    // One full turn is added: -0.5 + 6.2831853 = 5.7831853.
    EXPECT_FLOAT_EQ(a, 5.7831855f);
    a = 7.0f;
    NormalizeAngle(&a);
    EXPECT_NEAR(a, 0.7168145f, 1e-6f);
    // Inputs that defeat plain adding or subtracting: near 1e30 a single turn is smaller than the
    // gap between floats, and -1e-9 plus a full turn rounds to the full turn itself, which is
    // already outside the half-open range. Infinities and NaN must give a usable angle too.
    for (float bad : {INFINITY, -INFINITY, NAN, 1e30f, -1e30f, -1e-9f})
    {
        a = bad;
        NormalizeAngle(&a);
        EXPECT_TRUE(a >= 0.0f && a < FULL_TURN) << bad;
    }

    // The result is the first vector's angle minus the second's: a quarter turn minus 0 here. With
    // the arguments swapped it is negative and wraps to three quarters of a turn.
    EXPECT_FLOAT_EQ(GetAngleBetween(engVector(0, 1), engVector(1, 0)), 1.5707964f);
    EXPECT_FLOAT_EQ(GetAngleBetween(engVector(1, 0), engVector(0, 1)), FULL_TURN - 1.5707964f);
    EXPECT_FLOAT_EQ(GetVectorAngle(engVector(0, -1)), FULL_TURN - 1.5707964f);
    EXPECT_EQ(GetVectorAngle(engVector(1, 0)), 0.0f);

    engVector out;
    // The offset from the centre is (1, 0); a quarter turn makes it (0, -1), and adding the centre
    // (1, 1) back gives (1, 0). The same point is returned and stored in out.
    const engVector r = RotatePointAround(&out, engVector(2, 1), engVector(1, 1), 1.5707964f);
    EXPECT_EQ(r, out);
    EXPECT_NEAR(r.x, 1.0f, 1e-6f);
    EXPECT_NEAR(r.y, 0.0f, 1e-6f); // y down: a positive angle turns up-screen from +x

    // The comparison is strict: a point exactly at the given distance is not within it.
    EXPECT_FALSE(IsWithinDistance(engVector(0, 0), engVector(3, 0), 3.0f));
    EXPECT_TRUE(IsWithinDistance(engVector(0, 0), engVector(3, 0), 3.01f));
}

} // namespace text_routines_test
