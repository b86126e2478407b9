/*
 * Converts between UTF-8 and wide text through two workers: DecodeCut turns bytes into code points
 * and EncodeCut turns them back. The public functions differ in which workers they chain and in
 * how they treat null or empty input. Both workers stop at a zero unit and keep at most 4095
 * units, counted in characters when decoding and in bytes when encoding.
 */
#include "shell/TextConversion.h"

#include "engine/engUtf8.h"

#include <cstring>

namespace
{
constexpr size_t kMaxUnits = kTextConversionUnits - 1;
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i`, moving `i` past it; a bad sequence yields U+FFFD and
// skips only its maximal valid prefix, as the standard recommends.
char32_t DecodeOne(const unsigned char* s, size_t n, size_t& i)
{
    // The caller must ensure i < n. At least one byte is consumed per call, which is what lets the
    // loop in DecodeCut end.
    const unsigned char b0 = s[i++];
    if (b0 < 0x80)
        return b0;
    int extra;
    char32_t cp;
    // Bounds for the second byte only. The narrowed ones refuse overlong forms (E0, F0),
    // surrogates (ED) and values above U+10FFFF (F4).
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) { extra = 1; cp = b0 & 0x1F; }
    else if (b0 == 0xE0) { extra = 2; cp = b0 & 0x0F; lo = 0xA0; }
    else if (b0 == 0xED) { extra = 2; cp = b0 & 0x0F; hi = 0x9F; }
    else if (b0 >= 0xE1 && b0 <= 0xEF) { extra = 2; cp = b0 & 0x0F; }
    else if (b0 == 0xF0) { extra = 3; cp = b0 & 0x07; lo = 0x90; }
    else if (b0 >= 0xF1 && b0 <= 0xF3) { extra = 3; cp = b0 & 0x07; }
    else if (b0 == 0xF4) { extra = 3; cp = b0 & 0x07; hi = 0x8F; }
    else return kReplacement;
    for (int k = 0; k < extra; ++k)
    {
        // The offending byte is not consumed: E2 41 gives U+FFFD and then "A".
        if (i >= n || s[i] < lo || s[i] > hi)
            return kReplacement;
        // E2 82 AC: 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
        cp = (cp << 6) | (s[i++] & 0x3F);
        lo = 0x80;
        hi = 0xBF;
    }
    return cp;
}


std::wstring DecodeCut(const char* text, size_t n)
{
    std::wstring out;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < n && out.size() < kMaxUnits)
    {
        const char32_t cp = DecodeOne(s, n, i);
        if (cp == 0)
            break;
        out += static_cast<wchar_t>(cp);
    }
    return out;
}

std::string EncodeCut(const std::wstring& text)
{
    std::string out;
    std::string one;
    for (const wchar_t w : text)
    {
        const char32_t cp = static_cast<char32_t>(w);
        if (cp == 0)
            break;
        // Each character is encoded apart so that its length is known before it is added.
        one.clear();
        AppendUtf8(cp, one);
        // Never split a character at the cut.
        if (out.size() + one.size() > kMaxUnits)
            break;
        out += one;
    }
    return out;
}
}

bool Utf8ToWide(const std::string& utf8, std::wstring* out)
{
    if (out)
        *out = DecodeCut(utf8.data(), utf8.size());
    return true;
}

bool WideToUtf8(const std::wstring& text, std::string* out)
{
    if (out)
        *out = EncodeCut(text);
    return true;
}

bool AnsiToUtf8(const std::string& ansi, std::string* out)
{
    // Two cuts apply: 2000 three-byte characters all survive decoding, but encoding keeps 1365 of
    // them, 4095 bytes.
    if (out)
        *out = EncodeCut(DecodeCut(ansi.data(), ansi.size()));
    return true;
}

bool AnsiCStrToUtf8(const char* ansi, std::string* out)
{
    if (!ansi)
        return false;
    const std::wstring wide = DecodeCut(ansi, std::strlen(ansi));
    // On each false return `*out` keeps its former value.
    if (wide.empty())
        return false;
    const std::string utf8 = EncodeCut(wide);
    if (utf8.empty())
        return false;
    if (out)
        *out = utf8;
    return true;
}

bool Utf8CStrToAnsi(const char* utf8, std::string* out, int limit)
{
    if (!utf8 || !out || limit < 1)
        return false;
    *out = EncodeCut(DecodeCut(utf8, std::strlen(utf8)));
    return true;
}
