/*
 * Turns a font description into an array of glyph sprites sorted by character code, then measures
 * and draws text with them. The constructor reads the file, converts it to UTF-16 and hands it to
 * Parse, which fills the array and the table of low codes that FindGlyph searches. Measuring and
 * drawing add up the same advance per character, so a change to one needs the same change in the
 * other, or aligned text shifts. A character's sprite is shared by all its occurrences, so
 * DrawText puts the font colour back after each use.
 */
#include "engine/CEngineFont.h"

#include "engine/engParse.h"
#include "engine/engUtf8.h"
#include "platform/PlatformLog.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <map>
#include <span>
#include <vector>

Engine* CEngineFont::s_Engine = nullptr;

namespace {

// Longest part of a line that Parse looks at, in UTF-16 units; the rest of a longer line is
// skipped, not read as a new line.
constexpr std::size_t kMaxLine = 4999;
constexpr std::size_t kMaxPath = 2047;

// Decodes one UTF-8 sequence at `p`; returns the code point or -1 and advances `p`.
long DecodeUtf8(const unsigned char*& p, const unsigned char* end)
{
    // Read without a check, so p must be below end on entry. At least this byte is consumed even
    // on failure, which keeps the caller's loop moving.
    const unsigned char b = *p++;
    if (b < 0x80)
        return b;
    int extra;
    long cp;
    if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07; }
    else return -1;
    for (int i = 0; i < extra; ++i) {
        // A byte that does not continue the sequence is left unread and decoded afresh: E2 41
        // gives one failure, then "A".
        if (p == end || (*p & 0xC0) != 0x80)
            return -1;
        // Each further byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (*p++ & 0x3F);
    }
    // Smallest code point that needs each length, indexed by the number of extra bytes. It rejects
    // overlong forms such as C0 80, which would otherwise decode to 0.
    static const long kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    return cp;
}

std::u16string Utf8ToUtf16(const unsigned char* p, std::size_t size)
{
    std::u16string out;
    // Enough for any input: no byte yields more than one unit, and a four-byte sequence yields
    // two.
    out.reserve(size);
    const unsigned char* end = p + size;
    while (p < end) {
        const long cp = DecodeUtf8(p, end);
        if (cp < 0) {
            out.push_back(u'\uFFFD');
        } else if (cp >= 0x10000) {
            // Above U+FFFF a character becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
            // which splits into 0xD83D and 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}


bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool IsSurrogate(long c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// A small cursor over one line of the description.
struct LineReader
{
    std::u16string_view line;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= line.size(); }
    // The zero at the end of the line matches none of the characters the parser asks for, so
    // Accept needs no end check of its own.
    char16_t Peek() const { return AtEnd() ? u'\0' : line[pos]; }
    void SkipBlanks() { while (!AtEnd() && IsBlank(line[pos])) ++pos; }
    bool Accept(char16_t c)
    {
        if (Peek() != c)
            return false;
        ++pos;
        return true;
    }
    bool AcceptWord(std::u16string_view word)
    {
        // substr throws if pos is past the end, so the other methods must never move pos beyond
        // line.size().
        if (line.substr(pos, word.size()) != word)
            return false;
        pos += word.size();
        return true;
    }
    bool ReadInt(int& value)
    {
        SkipBlanks();
        // Sign and digits are ASCII: narrowed into a small buffer for the one integer parser.
        char digits[24];
        std::size_t n = 0;
        if (Peek() == u'-' || Peek() == u'+')
            digits[n++] = static_cast<char>(line[pos++]);
        bool any = false;
        while (!AtEnd() && line[pos] >= u'0' && line[pos] <= u'9') {
            if (n < sizeof(digits))
                digits[n++] = static_cast<char>(line[pos]);
            else
                digits[sizeof(digits) - 1] = '9'; // more digits than any int: stays past the limit
            ++pos;
            any = true;
        }
        // A lone sign is not a number, though the cursor has already moved past it; callers give
        // up on the line in that case.
        if (!any)
            return false;
        value = static_cast<int>(engParseInteger(std::string_view(digits, n), 10, INT32_MIN, INT32_MAX).value);
        return true;
    }
};

int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// The character of a glyph line: a quoted character or a hexadecimal number, where a number
// of 256 or more is the character's UTF-8 bytes. -1 for anything unusable.
long ReadGlyphCode(LineReader& r)
{
    if (r.Accept(u'"')) {
        // The closing quote is looked for exactly one unit on. So three quotes in a row give the
        // quote character itself, and a surrogate pair between quotes is refused.
        if (r.pos + 1 >= r.line.size() || r.line[r.pos + 1] != u'"')
            return -1;
        const long code = r.line[r.pos];
        r.pos += 2;
        return IsSurrogate(code) ? -1 : code;
    }
    unsigned long value = 0;
    int digits = 0;
    while (!r.AtEnd() && HexDigit(r.Peek()) >= 0) {
        value = value * 16 + static_cast<unsigned long>(HexDigit(r.Peek()));
        ++r.pos;
        // Eight hexadecimal digits are the most that fit in 32 bits, the size unsigned long has on
        // some platforms.
        if (++digits > 8)
            return -1;
    }
    if (digits == 0 || value >= 0x80000000UL)
        return -1;
    // Below 256 the number is the code itself, so E9 and C3A9 both mean U+00E9.
    if (value < 256)
        return static_cast<long>(value);
    unsigned char bytes[4];
    int n = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        // Leading zero bytes are dropped, so 00C3A9 is read as the two bytes C3 and A9.
        const unsigned char b = static_cast<unsigned char>(value >> shift);
        if (n == 0 && b == 0)
            continue;
        bytes[n++] = b;
    }
    const unsigned char* p = bytes;
    const long code = DecodeUtf8(p, bytes + n);
    // The whole number must be one sequence; characters above U+FFFF have no single unit.
    if (code < 0 || p != bytes + n || code > 0xFFFF)
        return -1;
    return code;
}

} // namespace

CEngineFont::CEngineFont(const char* fileName, bool mipmap)
{
    s_Engine = AcquireEngine(ENGINE_VERSION);
    // The destructor still runs after an early return here, and gives back the engine reference if
    // one was acquired.
    if (!s_Engine || !fileName)
        return;
    uint32_t size = 0;
    void* data = s_Engine->Resource_ReadFile(fileName, &size);
    if (!data)
        return;
    // Copied so that the engine's buffer can be released at once, before any of the exits in
    // Parse.
    std::vector<unsigned char> copy(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    s_Engine->Resource_ReleaseFile(data);
    const std::u16string text = Utf8ToUtf16(copy.data(), copy.size());
    Parse(text, fileName, mipmap);
}

void CEngineFont::Parse(std::u16string_view text, const char* fileName, bool mipmap)
{
    auto isEnd = [](char16_t c) { return c == u'\n' || c == u'\r'; };
    std::size_t pos = 0;
    auto nextLine = [&]() {
        std::size_t end = pos;
        while (end < text.size() && !isEnd(text[end]))
            ++end;
        std::u16string_view line = text.substr(pos, std::min(end - pos, kMaxLine));
        pos = end;
        // A whole run of line ends is skipped, so CR LF pairs and blank lines do not produce empty
        // lines.
        while (pos < text.size() && isEnd(text[pos]))
            ++pos;
        return line;
    };

    const std::u16string_view first = nextLine();
    // The tag may stand anywhere in the first line, so a byte order mark in front of it does no
    // harm.
    if (first.find(u"[ENGFONT]") == std::u16string_view::npos) {
        s_Engine->System_WriteLog("Font %s has incorrect format.", fileName);
        PlatformLogError("Font %s has incorrect format.", fileName);
        return;
    }

    // Collected by code (a later line for the same code wins), then laid out flat.
    std::map<int, TGlyph> parsed;
    std::string folder(fileName);
    // The bitmap's name is relative to the description's folder. The last backslash decides; a
    // slash counts only when there is no backslash at all.
    std::size_t cut = folder.find_last_of('\\');
    if (cut == std::string::npos)
        cut = folder.find_last_of('/');
    folder = (cut == std::string::npos) ? std::string() : folder.substr(0, cut + 1);

    while (pos < text.size()) {
        LineReader r{nextLine()};
        if (r.AcceptWord(u"Bitmap")) {
            r.SkipBlanks();
            if (!r.Accept(u'='))
                continue;
            r.SkipBlanks();
            std::string path = folder;
            // The name ends at the first blank, so a bitmap path cannot contain spaces.
            while (!r.AtEnd() && !IsBlank(r.Peek()))
                AppendUtf8(static_cast<char32_t>(r.line[r.pos++]), path);
            if (path.size() > kMaxPath)
                path.resize(kMaxPath);
            if (texture)
                s_Engine->Texture_Release(texture, 0);
            texture = s_Engine->Texture_Open(path.c_str(), 0, mipmap);
            // The glyphs collected so far are dropped with the local map, so the font ends up with
            // none.
            if (!texture)
                return;
        } else if (r.AcceptWord(u"Char")) {
            r.SkipBlanks();
            if (!r.Accept(u'='))
                continue;
            r.SkipBlanks();
            const long code = ReadGlyphCode(r);
            if (code < 0)
                continue;
            r.SkipBlanks();
            // The comma after the character is optional, but those between the six numbers are
            // required. Anything after the sixth number is ignored.
            r.Accept(u',');
            int v[6];
            bool ok = true;
            for (int k = 0; k < 6 && ok; ++k) {
                ok = r.ReadInt(v[k]);
                r.SkipBlanks();
                if (ok && k < 5)
                    ok = r.Accept(u',');
            }
            if (!ok)
                continue;
            const int key = static_cast<int>(code);
            TGlyph& g = parsed[key];
            g.code = key;
            // The numbers are x, y, width, height and the spacing before and after:
            // 10,20,12,16,1,2 is a 12 by 16 cell at (10, 20) with 1 pixel before it and 2 after.
            g.sprite = std::make_unique<CSprite>(texture, static_cast<float>(v[0]), static_cast<float>(v[1]),
                                                 static_cast<float>(v[2]), static_cast<float>(v[3]));
            g.preSpacing = static_cast<float>(v[4]);
            g.postSpacing = static_cast<float>(v[5]);
            height = std::max(height, static_cast<float>(v[3]));
        }
    }
    glyphs.reserve(parsed.size());
    // The map iterates in rising code order, which gives glyphs the order that the binary search
    // in FindGlyph depends on.
    for (auto& [code, g] : parsed) {
        glyphs.push_back(std::move(g));
        // The size after the push is the index plus one, which leaves 0 free to mean no glyph.
        if (code < static_cast<int>(lowGlyphs.size()))
            lowGlyphs[static_cast<std::size_t>(code)] = static_cast<uint32_t>(glyphs.size());
    }
}

const CEngineFont::TGlyph* CEngineFont::FindGlyph(int code) const
{
    if (code >= 0 && code < static_cast<int>(lowGlyphs.size())) {
        const uint32_t slot = lowGlyphs[static_cast<std::size_t>(code)];
        return slot == 0 ? nullptr : &glyphs[slot - 1];
    }
    const auto it = std::lower_bound(glyphs.begin(), glyphs.end(), code,
                                     [](const TGlyph& g, int c) { return g.code < c; });
    return it != glyphs.end() && it->code == code ? &*it : nullptr;
}

CEngineFont::~CEngineFont()
{
    // Members would otherwise be destroyed after this body, so the sprites are cleared here while
    // the texture and the engine reference are still held.
    glyphs.clear();
    if (s_Engine) {
        if (texture)
            s_Engine->Texture_Release(texture, 0);
        s_Engine->System_DropReference();
    }
}

CSprite* CEngineFont::GetGlyph(int code) const
{
    const TGlyph* g = FindGlyph(code);
    return g ? g->sprite.get() : nullptr;
}

float CEngineFont::GetPreSpacing(int character) const
{
    const TGlyph* g = FindGlyph(character & 0xFFFF);
    return g ? g->preSpacing : 0.0f;
}

float CEngineFont::GetPostSpacing(int character) const
{
    const TGlyph* g = FindGlyph(character & 0xFFFF);
    return g ? g->postSpacing : 0.0f;
}

void CEngineFont::SetTextColor(uint32_t newColor)
{
    color = newColor;
    for (TGlyph& g : glyphs)
        g.sprite->SetVertexColor(newColor, -1);
}

template <typename Text>
float CEngineFont::MeasureLines(const Text& text, bool allLines) const
{
    float best = 0.0f;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (true) {
        float sum = 0.0f;
        for (; i < n && static_cast<int>(text[i]) != 10; ++i) {
            const TGlyph* g = FindGlyph(static_cast<int>(text[i]));
            // Characters without a glyph take no width, just as DrawText does not move the pen for
            // them.
            if (!g)
                continue;
            sum += g->preSpacing + g->sprite->GetRegionWidth() + g->postSpacing + tracking;
        }
        if (!allLines)
            return sum * scale * proportion;
        // Starting from 0, the widest line is never reported as negative, even if spacing or
        // tracking is.
        best = std::max(best, sum);
        while (i < n && (static_cast<int>(text[i]) == 10 || static_cast<int>(text[i]) == 13))
            ++i;
        if (i >= n)
            break;
    }
    return best * scale * proportion;
}

float CEngineFont::MeasureWidth(std::wstring_view text, bool allLines) const
{
    return MeasureLines(text, allLines);
}

float CEngineFont::MeasureWidthA(std::string_view text, bool allLines) const
{
    // Signed on purpose: byte 0xE9 becomes -23, which no glyph has as its code, instead of
    // matching glyph 233.
    const std::span<const signed char> bytes(reinterpret_cast<const signed char*>(text.data()), text.size());
    return MeasureLines(bytes, allLines);
}

float CEngineFont::AlignOffset(int alignment, std::wstring_view line) const
{
    switch (alignment & 3) {
    case 1:
        // Only the text up to the first line feed is measured, so callers can pass everything that
        // remains.
        return MeasureWidth(line, false);
    case 2:
        return std::trunc(MeasureWidth(line, false) / 2.0f);
    default:
        return 0.0f;
    }
}

void CEngineFont::DrawText(float x0, float y, int alignment, std::wstring_view text, int highlightIndex,
                           int highlightAlpha, float* outX, float* outY)
{
    float x = x0 - AlignOffset(alignment, text);
    const float c = std::cos(rotation);
    const float s = std::sin(rotation);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<int>(text[i]);
        const bool highlighted = highlightIndex >= 0 && static_cast<std::size_t>(highlightIndex) == i;
        CSprite* glyph = nullptr;
        const TGlyph* g = nullptr;
        if (code == 10) {
            // Cut to whole pixels as well: height 15 at scale 1 and spacing 1.25 moves down 18.
            y += std::trunc(height * scale * lineSpacing);
            x = x0 - AlignOffset(alignment, text.substr(i + 1));
        } else if ((g = FindGlyph(code)) != nullptr) {
            glyph = g->sprite.get();
            x += g->preSpacing * scale * proportion;
            glyph->SetVertexColor(color, -1);
            // The highlight is white with the given alpha, not the font colour with another alpha.
            if (highlighted && highlightAlpha >= 0)
                glyph->SetVertexColor((static_cast<uint32_t>(highlightAlpha) << 24) | 0x00FFFFFFu, -1);
            // The pen itself runs along an unrotated line; only the drawing position is turned
            // about the line's anchor (x0, y). The position reported through outX and outY is the
            // unrotated pen.
            const float px = x0 + c * (x - x0);
            const float py = y + s * (x - x0);
            glyph->DrawTransformed(px, py, rotation, scale * proportion, scale);
            glyph->SetVertexColor(color, -1);
            x += (g->postSpacing + glyph->GetRegionWidth() + tracking) * scale * proportion;
        }
        if (highlighted && outX && outY) {
            *outX = x;
            *outY = y;
        }
        // A highlighted line feed or a character without a glyph reports its position but does not
        // stop the drawing.
        if (highlighted && glyph)
            break;
    }
}
