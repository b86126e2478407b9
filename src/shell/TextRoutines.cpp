/*
 * Formats text, times and numbers, parses numbers and XML files, draws random numbers and computes
 * 2-D angles. The wide formatters build on FormatWideText and copy its result into a std::wstring
 * at once, because the ring buffer behind it is reused after 16 calls. XML goes from the virtual
 * file system through ParseXmlText, which applies the input limits. Static state consists of the
 * two rings with their indices and the generator's seed, which only RandomIntFromCrt uses.
 */
#include "shell/TextRoutines.h"

#include "engine/EngineRef.h"
#include "platform/SaturateCast.h"
#include "shell/CVfs.h"
#include "shell/TextConversion.h"
#include "shell/XmlInputLimits.h"
#include "platform/Clock.h"
#include "platform/PlatformLog.h"
#include "engine/engParse.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <limits>
#include <tinyxml.h>

namespace
{
constexpr int RING_SIZE = 16;
constexpr size_t RING_BUFFER = 4096;

char s_narrowRing[RING_SIZE][RING_BUFFER];
int s_narrowIndex = 0;
wchar_t s_wideRing[RING_SIZE][RING_BUFFER];
int s_wideIndex = 0;

// The run-time library's generator as the game was built with: 15-bit results.
uint32_t s_crtState = 1;

int NextCrtRandom()
{
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on. From state 1 the new
    // state is 2745024, and its upper half gives 41 as the first draw.
    s_crtState = s_crtState * 214013u + 2531011u;
    return static_cast<int>((s_crtState >> 16) & 0x7FFF);
}

bool IsCSpace(char c)
{
    // A fixed list keeps the locale out of it and accepts negative char values, which std::isspace
    // does not.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

const char* FormatText(const char* format, ...)
{
    char* buffer = s_narrowRing[s_narrowIndex];
    // The index moves on before formatting, so a recent result may be passed as an argument: it
    // lies in another buffer.
    s_narrowIndex = (s_narrowIndex + 1) % RING_SIZE;
    // Makes the result a valid empty string when the format is null.
    buffer[0] = '\0';
    if (!format)
        return buffer;
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, RING_BUFFER, format, args);
    va_end(args);
    buffer[RING_BUFFER - 1] = '\0';
    return buffer;
}

const wchar_t* FormatWideText(const wchar_t* format, ...)
{
    wchar_t* buffer = s_wideRing[s_wideIndex];
    s_wideIndex = (s_wideIndex + 1) % RING_SIZE;
    buffer[0] = L'\0';
    if (!format)
        return buffer;
    va_list args;
    va_start(args, format);
    // Longer output is cut (the call then answers -1 but keeps what fits).
    std::vswprintf(buffer, RING_BUFFER, format, args);
    va_end(args);
    buffer[RING_BUFFER - 1] = L'\0';
    return buffer;
}

std::wstring FormatGroupedNumber(int32_t n)
{
    std::wstring t = FormatWideText(L"%d", n);
    if (t.size() > 3)
    {
        const size_t firstDigit = (t[0] == L'-') ? 1 : 0;
        int counter = 0;
        // Walks from the last digit to the first. For "1234567" commas go in at 4 and then at 1,
        // giving "1,234,567"; inserting at `pos` shifts only characters already passed.
        for (size_t pos = t.size(); pos-- > 0;)
        {
            // The test against firstDigit stops a comma from landing before the leading digit:
            // "-123" stays as it is.
            if (counter == 2 && pos > firstDigit)
            {
                t.insert(pos, 1, L',');
                counter = 0;
            }
            else
            {
                ++counter;
            }
        }
    }
    return t;
}

std::wstring FormatTwoDigits(int32_t n)
{
    std::wstring t = FormatWideText(L"%d", n);
    if (t.size() == 1)
        t = FormatWideText(L"0%ls", t.c_str());
    return t;
}

std::wstring FormatTimeHms(int32_t seconds)
{
    // 3725 seconds give 1, 2 and 5, printed as "01:02:05".
    const int32_t hours = seconds / 3600;
    const int32_t minutes = (seconds % 3600) / 60;
    const int32_t secs = (seconds % 3600) % 60;
    std::wstring h = FormatTwoDigits(hours), m = FormatTwoDigits(minutes), s = FormatTwoDigits(secs);
    return FormatWideText(L"%ls:%ls:%ls", h.c_str(), m.c_str(), s.c_str());
}

std::wstring FormatTimeMs(int32_t seconds)
{
    // 3725 becomes 125 and prints as "02:05".
    seconds %= 3600;
    std::wstring m = FormatTwoDigits(seconds / 60), s = FormatTwoDigits(seconds % 60);
    return FormatWideText(L"%ls:%ls", m.c_str(), s.c_str());
}

int WholeSeconds(float seconds)
{
    // The negated comparison also catches not-a-number. INT_MAX rounds up to 2147483648 as a
    // float, so `>=` refuses the first value that would not fit an int.
    if (!(seconds >= 0.0f) || seconds >= static_cast<float>(std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(seconds);
}

std::string ToLowerString(std::string text)
{
    for (char& c : text)
    {
        // Bytes of multi-byte UTF-8 characters lie outside A to Z, so they pass unchanged.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::wstring ToLowerWide(std::wstring text)
{
    for (wchar_t& c : text)
    {
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return text;
}

std::wstring ReplaceAllText(std::wstring text, const std::wstring& what, const std::wstring& with)
{
    if (what.empty())
        return text;
    // Searching resumes behind the inserted text; otherwise replacing "a" with "aa" would never
    // end.
    for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // Without this test the unsigned subtraction below would wrap for a suffix longer than the
    // text.
    if (suffix.size() > text.size())
        return false;
    return text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool Utf8ToAnsi(const std::string& text, std::string* out)
{
    if (!out)
        return true;
    if (text.empty())
    {
        out->clear();
        return true;
    }
    Utf8CStrToAnsi(text.c_str(), out, 512);
    return true;
}

bool VfsParseXmlFile(const char* path, TiXmlDocument* document)
{
    if (!path || !document)
        return false;
    uint32_t size = 0;
    char* buffer = VfsLoadFile(path, &size);
    if (!buffer)
        return false;
    const bool acceptable = ParseXmlText(document, buffer, size);
    // The buffer can go before the document is used, since ParseXmlText parses from its own copy.
    g_Vfs->FreeFile(&buffer);
    // Broken data the player must hear of, also without a log file.
    if (!acceptable || document->Error())
        PlatformLogError("%s: %s (line %d)", path,
                         document->Error() ? document->ErrorDesc() : "beyond the size or depth limits of XML data",
                         document->Error() ? document->ErrorRow() : 0);
    // A syntax error is logged but still returns true; a caller that needs a complete document
    // must check Error() or pass `whole` to VfsParseXmlRoot.
    return acceptable;
}

const TiXmlElement* VfsParseXmlRoot(const char* path, TiXmlDocument* document, const char* rootName, bool whole)
{
    if (!rootName || !VfsParseXmlFile(path, document) || (whole && document->Error()))
        return nullptr;
    // The element belongs to the document and is valid only as long as the document keeps it.
    return document->FirstChildElement(rootName);
}

int RandomIntBetween(int a, int b)
{
    if (b <= a)
        return a;
    EngineRef engine;
    if (!engine.get())
        return a;
    return engine->Random_NextInt(a, b);
}

float RandomFloatBetween(float low, float high)
{
    EngineRef engine;
    return engine ? engine->Random_NextFloat(low, high) : low;
}

int RandomIntFromCrt(int a, int b, bool reseed)
{
    // Reseeding comes before the range test, so it takes effect even when b <= a. Two reseeds
    // within the same millisecond repeat the same draw.
    if (reseed)
        s_crtState = PlatformTicksMs();
    if (b <= a)
        return a;
    const int r = NextCrtRandom();
    const float f = static_cast<float>(r / 32767.0);
    // The 0.9 gives b a share of its own. For 0 to 3 the width is 3.9, so a draw of 16383 gives
    // about 1.95 and returns 1, while b needs a product of at least 3.
    const float w = static_cast<float>(static_cast<float>(static_cast<long long>(b) - a) + 0.9f);
    const float product = f * w;
    // Wide: for a range of more than INT_MAX the offset itself does not fit an int.
    const long long d = static_cast<long long>(a) + SaturateCast<long long>(product);
    if (d < a)
        return a;
    // Float rounding can overshoot: for 0 to 16777215 the width rounds to 16777216, and the
    // highest draw would give b + 1.
    if (d > b)
        return b;
    return static_cast<int>(d);
}

float GetAngleBetween(const engVector& a, const engVector& b)
{
    const float alpha = static_cast<float>(std::atan2(static_cast<double>(a.y), static_cast<double>(a.x)));
    const float beta = static_cast<float>(std::atan2(static_cast<double>(b.y), static_cast<double>(b.x)));
    float d = alpha - beta;
    // The difference of two atan2 results lies within one turn either way, so a single addition is
    // enough.
    if (d < 0.0f)
        d += FULL_TURN;
    return d;
}

void NormalizeAngle(float* angle)
{
    if (!angle)
        return;
    float a = *angle;
    if (!std::isfinite(a))
    {
        *angle = 0.0f;
        return;
    }
    // Far from the range, single steps would not end (or take very long); cut it first.
    if (std::fabs(a) > 64.0f * FULL_TURN)
        a = std::fmod(a, FULL_TURN);
    // fmod keeps the sign, so a negative remainder is still possible here and the second loop
    // lifts it.
    while (a >= FULL_TURN)
        a -= FULL_TURN;
    while (a < 0.0f)
        a += FULL_TURN;
    // A tiny negative angle plus a full turn rounds to the full turn itself.
    if (a >= FULL_TURN)
        a = 0.0f;
    *angle = a;
}

engVector RotatePointAround(engVector* result, const engVector& p, const engVector& c, float angle)
{
    const float dx = p.x - c.x;
    const float dy = p.y - c.y;
    const float cs = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float sn = static_cast<float>(std::sin(static_cast<double>(angle)));
    // With c at the origin, (1, 0) turned by a quarter goes to about (0, -1), which is up on
    // screen. The point is complete before `*result` is written, so `result` may point at p or c.
    engVector r(c.x + dx * cs + dy * sn, c.y + dy * cs - dx * sn);
    if (result)
        *result = r;
    return r;
}

bool IsWithinDistance(const engVector& a, const engVector& b, float radius)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Strict: points 5 apart are not within a radius of 5, and a radius of 0 is false even for
    // equal points.
    return radius > distance;
}

float GetVectorAngle(const engVector& v)
{
    // The subtracted atan2(0.0, 1.0) is the direction of the x axis, 0. For (0, -1) the angle is
    // about -1.571 and becomes 4.712.
    float a = static_cast<float>(std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) - std::atan2(0.0, 1.0));
    if (a < 0.0f)
        a += FULL_TURN;
    NormalizeAngle(&a);
    return a;
}

int32_t ReadLeadingInt(const char* text)
{
    return engParseInt<int32_t>(text);
}

float ReadLeadingFloat(const char* text)
{
    if (!text)
        return 0.0f;
    while (IsCSpace(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
    {
        negative = (*text == '-');
        ++text;
    }
    // from_chars accepts a minus of its own, so without this test "--5" would be read as 5.
    if (*text == '+' || *text == '-')
        return 0.0f; // one sign only
    const char* end = text + std::strlen(text);
    float value = 0.0f;
    // Trailing text is ignored, so "2.5abc" gives 2.5; hexadecimal is not recognised, so "0x1F"
    // gives 0.
    auto [ptr, ec] = std::from_chars(text, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
    {
        double wide = 0.0;
        std::from_chars(text, end, wide, std::chars_format::general);
        // Past the float range: infinity; below it: zero.
        value = (std::fabs(wide) >= 1.0 || std::isinf(wide)) ? HUGE_VALF : 0.0f;
    }
    else if (ec != std::errc())
    {
        value = 0.0f;
    }
    (void)ptr;
    return negative ? -value : value;
}
