// Text conversions, the 4095-unit cut, the path hash and XML printing.
#include "shell/PathHash.h"
#include "shell/TextConversion.h"
#include "shell/XmlPrint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tinyxml.h>

namespace text_conversion_test {

namespace
{
// Checks text conversion between UTF-8, wide and code-page strings, a path hash, and XML printing
// into a heap buffer. The conversion tests compare tables of input and expected output, then
// lengths around the 4095-unit limit, then refused input. The hash is computed by the program's
// table-driven code and by a bitwise reference below, and both must give the same fixed numbers.
// The tests share no state, so they can run in any order.
TEST(TextConversion, Utf8ToWideDecodesAndRepairs)
{
    struct Case
    {
        std::string utf8;
        std::wstring wide;
    };
    // Code points above U+FFFF sit in a single wchar_t, so these rows need a 32-bit wchar_t; with
    // 16 bits the cast would turn 0x1D11E into 0xD11E. A sequence cut short gives one U+FFFD for
    // all its bytes, while overlong, surrogate and out-of-range forms give one for each byte.
    const Case cases[] = {
        {"", L""},
        {"abc", L"abc"},
        {"\xC3\xA9t\xC3\xA9", L"\u00e9t\u00e9"},
        {"\xE2\x82\xAC", L"\u20ac"},
        {"\xF0\x9D\x84\x9E", std::wstring(1, static_cast<wchar_t>(0x1D11E))},
        {std::string("ab\0cd", 5), L"ab"},               // stops at the first zero
        {"a\xFF" "b", L"a\ufffdb"},                        // a byte that starts nothing
        {"\xE2\x82", L"\ufffd"},                           // cut short at the end
        {"\xE2\x82" "x", L"\ufffdx"},                      // cut short before a letter
        {"\xC0\xAF", L"\ufffd\ufffd"},                     // overlong
        {"\xED\xA0\x80", L"\ufffd\ufffd\ufffd"},           // an encoded surrogate
        {"\xF4\x90\x80\x80", L"\ufffd\ufffd\ufffd\ufffd"}, // beyond U+10FFFF
    };
    for (const Case& c : cases)
    {
        // The old text makes the empty case meaningful: the call must clear the string, not just
        // leave it alone.
        std::wstring out = L"old";
        EXPECT_TRUE(Utf8ToWide(c.utf8, &out));
        EXPECT_EQ(out, c.wide) << c.utf8;
    }
}

TEST(TextConversion, WideToUtf8EncodesAndRepairs)
{
    struct Case
    {
        std::wstring wide;
        std::string utf8;
    };
    const Case cases[] = {
        {L"", ""},
        {L"Caf\u00e9 \u20ac", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {std::wstring(1, static_cast<wchar_t>(0x1F600)), "\xF0\x9F\x98\x80"},
        {std::wstring(1, static_cast<wchar_t>(0xD800)), "\xEF\xBF\xBD"},
        {std::wstring(1, static_cast<wchar_t>(0x110000)), "\xEF\xBF\xBD"},
        {std::wstring(L"a\0b", 3), "a"},
    };
    for (const Case& c : cases)
    {
        std::string out = "old";
        EXPECT_TRUE(WideToUtf8(c.wide, &out));
        EXPECT_EQ(out, c.utf8);
    }
}

TEST(TextConversion, ResultsAreCutAt4095UnitsNeverInsideACharacter)
{
    std::wstring wide;
    Utf8ToWide(std::string(5000, 'a'), &wide);
    EXPECT_EQ(wide.size(), 4095u);
    // Exactly at the limit nothing is lost.
    Utf8ToWide(std::string(4095, 'a'), &wide);
    EXPECT_EQ(wide.size(), 4095u);

    std::string utf8;
    WideToUtf8(std::wstring(5000, L'a'), &utf8);
    EXPECT_EQ(utf8.size(), 4095u);
    // 4095 / 3 = 1365 characters fill the limit with no byte left over.
    WideToUtf8(std::wstring(3000, L'\u20ac'), &utf8); // three bytes each
    EXPECT_EQ(utf8.size(), 4095u);
    WideToUtf8(std::wstring(3000, L'\u00e9'), &utf8); // two bytes each: 2047 fit
    EXPECT_EQ(utf8.size(), 4094u);
    // A cut inside a character would leave a lone lead byte, which would come back as U+FFFD.
    std::wstring back;
    Utf8ToWide(utf8, &back);
    EXPECT_EQ(back, std::wstring(2047, L'\u00e9'));

    std::string repaired;
    // 1365 replacements of three bytes are kept out of the 3000.
    AnsiToUtf8(std::string(3000, '\xFF'), &repaired); // each bad byte becomes three
    EXPECT_EQ(repaired.size(), 4095u);
}

TEST(TextConversion, CodePageFormsAnswerFalseForNothing)
{
    std::string out = "keep";
    EXPECT_FALSE(AnsiCStrToUtf8(nullptr, &out));
    EXPECT_FALSE(AnsiCStrToUtf8("", &out));
    EXPECT_EQ(out, "keep");
    EXPECT_TRUE(AnsiCStrToUtf8("Ann \xC3\xA9", &out));
    EXPECT_EQ(out, "Ann \xC3\xA9");

    EXPECT_FALSE(Utf8CStrToAnsi(nullptr, &out, 512));
    EXPECT_FALSE(Utf8CStrToAnsi("x", nullptr, 512));
    EXPECT_FALSE(Utf8CStrToAnsi("x", &out, 0));
    // Empty text succeeds here and clears the output, whereas AnsiCStrToUtf8 refuses it and keeps
    // the old text.
    EXPECT_TRUE(Utf8CStrToAnsi("", &out, 512));
    EXPECT_EQ(out, "");
    // A limit of 1 does not shorten the five-byte result; only the limit 0 is refused above.
    EXPECT_TRUE(Utf8CStrToAnsi("\xC3\xA9t\xC3\xA9", &out, 1));
    EXPECT_EQ(out, "\xC3\xA9t\xC3\xA9");

    EXPECT_TRUE(AnsiToUtf8("", &out));
    EXPECT_EQ(out, "");
}

// A reference hash: CRC-32 steps one bit at a time (no table), no inversions,
// the program's constant folded into each byte step.
uint32_t ReferenceHash(const std::string& bytes)
{
    uint32_t value = 0;
    for (unsigned char b : bytes)
    {
        uint32_t c = (b ^ value) & 0xFFu;
        // Works out one CRC table entry: starting from c = 1, the eight steps give 0x77073096, the
        // table[1] checked below.
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        value = (value >> 8) ^ c ^ kPathHashConstant;
    }
    return value;
}

uint32_t Hash(const std::string& bytes)
{
    // PathHash continues from the value in the state, so each call needs a fresh one.
    TPathHashState state;
    InitPathHash(state);
    PathHash(state, bytes.data(), static_cast<int>(bytes.size()));
    return state.value;
}

// "A" and "a" hash differently: the hash does not fold case, so callers that want keys without
// regard to case must normalise the text first.
TEST(PathHashTest, MatchesTheDescribedAlgorithm)
{
    // Stored keys and checksums depend on these values never changing.
    const std::pair<std::string, uint32_t> known[] = {
        {"", 0u},
        {"A", 0x9FEC08BFu},
        {"a", 0xA4822877u},
        {"DATA/MAIN.RES", 0xC2518507u},
        {"data/main.res", 0xC6DEAA7Fu},
        {"GameTitle", 0xBEFE2292u},
    };
    for (const auto& [text, value] : known)
    {
        EXPECT_EQ(Hash(text), value) << text;
        EXPECT_EQ(ReferenceHash(text), value) << text;
    }
    // The first string has a zero byte in the middle, so the given length, not a terminator, must
    // end the hashing.
    for (const std::string& text : {std::string("\xFF\x00\x80", 3), std::string(1000, 'q'), std::string("x/y\\z")})
        EXPECT_EQ(Hash(text), ReferenceHash(text));

    TPathHashState state;
    InitPathHash(state);
    EXPECT_EQ(state.table[1], 0x77073096u); // the standard CRC-32 table
    EXPECT_EQ(state.table[255], 0x2D02EF8Du);
    // Empty, negative and null input must leave the value at 0, because the hashing in pieces
    // below starts from this same state.
    PathHash(state, "abc", 0);
    PathHash(state, "abc", -3);
    PathHash(state, nullptr, 3);
    EXPECT_EQ(state.value, 0u);

    // Hashing in pieces is hashing the whole.
    PathHash(state, "DATA/", 5);
    PathHash(state, "MAIN.RES", 8);
    EXPECT_EQ(state.value, 0xC2518507u);
}

TEST(XmlPrint, PrintsWithFourBlanksAndEndsWithOneZero)
{
    TiXmlDocument doc;
    doc.Parse("<Serialize><Level n=\"2\"><Item>x &amp; y</Item></Level><Empty/></Serialize>");
    ASSERT_FALSE(doc.Error());
    char* out = nullptr;
    ASSERT_TRUE(PrintXmlToBuffer(doc, &out));
    ASSERT_NE(out, nullptr);
    // An element holding only text stays on one line, and the parsed "&" is escaped again on
    // output.
    const std::string expected = "<Serialize>\n    <Level n=\"2\">\n        <Item>x &amp; y</Item>\n"
                                 "    </Level>\n    <Empty />\n</Serialize>\n";
    EXPECT_EQ(std::string(out), expected);
    EXPECT_EQ(std::strlen(out), expected.size());
    // The caller owns the buffer and frees it with delete[].
    delete[] out;

    // A document with no nodes still succeeds and gives a buffer to free, holding just the zero.
    TiXmlDocument empty;
    ASSERT_TRUE(PrintXmlToBuffer(empty, &out));
    EXPECT_STREQ(out, "");
    delete[] out;
    EXPECT_FALSE(PrintXmlToBuffer(empty, nullptr));
}
}

} // namespace text_conversion_test
