/*
 * Cuts a resource script into tokens that a parser pulls one at a time. NextToken skips blanks and
 * ';' comments, then tries end of text, number, quoted text, keyword and bare word in that order,
 * and stores the result through SetToken. The Token readers convert that stored text on demand and
 * ReportError quotes it, so they must be called before the next NextToken replaces it.
 */
#include "shell/CResourceScriptLexer.h"

#include "shell/TextRoutines.h"
#include "engine/Engine.h"
#include "engine/engParse.h"
#include "platform/PlatformLog.h"

#include <cstring>

namespace
{
// Keywords match by their beginning, so one that starts another must stand after it in the table:
// with "ALPHA" before "ALPHABLEND", the latter would be read as "ALPHA" and a word "BLEND".
struct TKeyword
{
    const char* text;
    int code;
};

// Searched in this order; the first keyword the text begins with wins.
constexpr TKeyword KEYWORDS[] = {
    {"=", RES_TOKEN_EQUALS},
    {":", RES_TOKEN_COLON},
    {",", RES_TOKEN_COMMA},
    {"{", RES_TOKEN_OPEN},
    {"}", RES_TOKEN_CLOSE},
    {"true", RES_TOKEN_BOOL},
    {"false", RES_TOKEN_BOOL},
    {"Include", RES_TOKEN_INCLUDE},
    {"Resource", RES_TOKEN_RESOURCE},
    {"Texture", RES_TOKEN_TEXTURE},
    {"Sound", RES_TOKEN_SOUND},
    {"Music", RES_TOKEN_MUSIC},
    {"Stream", RES_TOKEN_STREAM},
    {"Target", RES_TOKEN_TARGET},
    {"Sprite", RES_TOKEN_SPRITE},
    {"Animation", RES_TOKEN_ANIMATION},
    {"Font", RES_TOKEN_FONT},
    {"Particle", RES_TOKEN_PARTICLE},
    {"Distortion", RES_TOKEN_DISTORTION},
    {"StringTable", RES_TOKEN_STRINGTABLE},
    {"filename", RES_PARAM_FILENAME},
    {"resgroup", RES_PARAM_RESGROUP},
    {"mipmap", RES_PARAM_MIPMAP},
    {"amplify", RES_PARAM_AMPLIFY},
    {"size", RES_PARAM_SIZE},
    {"zbuffer", RES_PARAM_ZBUFFER},
    {"texture", RES_PARAM_TEXTURE},
    {"rect", RES_PARAM_RECT},
    {"hotspot", RES_PARAM_HOTSPOT},
    {"blendmode", RES_PARAM_BLENDMODE},
    {"color", RES_PARAM_COLOR},
    {"zorder", RES_PARAM_ZORDER},
    {"flip", RES_PARAM_FLIP},
    {"scale", RES_PARAM_SCALE},
    {"proportion", RES_PARAM_PROPORTION},
    {"rotation", RES_PARAM_ROTATION},
    {"frames", RES_PARAM_FRAMES},
    {"fps", RES_PARAM_FPS},
    {"mode", RES_PARAM_MODE},
    {"tracking", RES_PARAM_TRACKING},
    {"spacing", RES_PARAM_SPACING},
    {"sprite", RES_PARAM_SPRITE},
    {"mesh", RES_PARAM_MESH},
    {"min_limit", RES_PARAM_MIN_LIMIT},
    {"max_limit", RES_PARAM_MAX_LIMIT},
    {"COLORMUL", RES_VALUE_COLORMUL},
    {"COLORADD", RES_VALUE_COLORADD},
    {"ALPHABLEND", RES_VALUE_ALPHABLEND},
    {"ALPHAADD", RES_VALUE_ALPHAADD},
    {"ZWRITE", RES_VALUE_ZWRITE},
    {"NOZWRITE", RES_VALUE_NOZWRITE},
    {"FORWARD", RES_VALUE_FORWARD},
    {"REVERSE", RES_VALUE_REVERSE},
    {"PINGPONG", RES_VALUE_PINGPONG},
    {"NOPINGPONG", RES_VALUE_NOPINGPONG},
    {"LOOP", RES_VALUE_LOOP},
    {"NOLOOP", RES_VALUE_NOLOOP},
    {"CIRCLE", RES_VALUE_CIRCLE},
    {"RECT", RES_VALUE_RECT},
    {"ALPHA", RES_VALUE_ALPHA},
};

bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool IsHexLetter(char c)
{
    return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The signs listed here are also keywords. A ';' does not end a bare word; a comment opens only
// where a token could start.
bool EndsWord(char c)
{
    return c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '=' || c == '{' ||
           c == '}' || c == ':';
}
} // namespace

// The script name and the text are kept as pointers, so both must outlive the lexer. A null text
// reads as an empty script.
CResourceScriptLexer::CResourceScriptLexer(const char* scriptName, char* text)
    : m_engine(AcquireEngine(ENGINE_VERSION)), m_pos(text), m_scriptName(scriptName ? scriptName : "")
{
    if (!m_pos)
        m_pos = "";
}

CResourceScriptLexer::~CResourceScriptLexer()
{
    if (m_engine)
        m_engine->System_DropReference();
}

// A long token is cut to TOKEN_CAPACITY - 1 characters, but the length for Unget stays the full
// one, since m_pos has moved over the whole token.
void CResourceScriptLexer::SetToken(int code, const char* start, size_t length, size_t consumedForUnget)
{
    m_token = code;
    const size_t kept = length < TOKEN_CAPACITY - 1 ? length : TOKEN_CAPACITY - 1;
    std::memcpy(m_text, start, kept);
    m_text[kept] = '\0';
    m_ungetLength = consumedForUnget;
}

int CResourceScriptLexer::NextToken()
{
    for (;;)
    {
        const char c = *m_pos;
        if (c == ' ' || c == '\t' || c == '\r')
        {
            ++m_pos;
        }
        else if (c == '\n')
        {
            ++m_line;
            ++m_pos;
        }
        else if (c == ';')
        {
            // Stops in front of the line feed, so that the outer loop counts it.
            while (*m_pos != '\0' && *m_pos != '\n' && *m_pos != '\r')
                ++m_pos;
        }
        else
        {
            break;
        }
    }

    const char* start = m_pos;
    // The position does not move at the end, so further calls keep giving RES_TOKEN_EOF.
    if (*start == '\0')
    {
        SetToken(RES_TOKEN_EOF, start, 0, 0);
        return m_token;
    }

    if (IsNumberChar(*start))
    {
        const char* p = start;
        while (IsNumberChar(*p))
            ++p;
        int code = RES_TOKEN_NUMBER;
        if (IsHexLetter(*p))
        {
            while (IsHexLetter(*p))
                ++p;
            code = RES_TOKEN_STRING;
        }
        m_pos = p;
        SetToken(code, start, static_cast<size_t>(p - start), static_cast<size_t>(p - start));
        return m_token;
    }

    // Quoted text is taken before the keywords are tried, so a name that begins with a keyword can
    // be written in quotes. It ends at the line's end if no closing quote comes.
    if (*start == '"')
    {
        const char* p = start + 1;
        while (*p != '\0' && *p != '"' && *p != '\n' && *p != '\r')
            ++p;
        const size_t length = static_cast<size_t>(p - (start + 1));
        // The closing character is consumed; a line feed taken this way is not counted.
        m_pos = (*p != '\0') ? p + 1 : p;
        SetToken(RES_TOKEN_STRING, start + 1, length, length);
        return m_token;
    }

    // Case counts, and no word end is needed after a match: a bare "sizes" gives the keyword
    // "size" and then the text "s".
    for (const TKeyword& k : KEYWORDS)
    {
        const size_t n = std::strlen(k.text);
        if (std::strncmp(start, k.text, n) == 0)
        {
            m_pos = start + n;
            SetToken(k.code, start, n, n);
            return m_token;
        }
    }

    // At least one character is taken here, because blanks were skipped and the signs that end a
    // word matched as keywords above. A sign in EndsWord but not in the table would give empty
    // tokens without end.
    const char* p = start;
    while (!EndsWord(*p))
        ++p;
    m_pos = p;
    SetToken(RES_TOKEN_STRING, start, static_cast<size_t>(p - start), static_cast<size_t>(p - start));
    return m_token;
}

// Works once per token: the length is then 0, so a second call moves nothing. Blanks before the
// token are not gone back over, so line feeds are not counted twice. The token's code and text
// stay set.
void CResourceScriptLexer::Unget()
{
    m_pos -= m_ungetLength;
    m_ungetLength = 0;
}

int CResourceScriptLexer::TokenInt() const
{
    return engParseInt<int>(m_text);
}

float CResourceScriptLexer::TokenFloat() const
{
    return ReadLeadingFloat(m_text);
}

// Only the first letter is looked at, which is enough to tell the two RES_TOKEN_BOOL keywords
// apart; other text starting with t also gives true.
bool CResourceScriptLexer::TokenBool() const
{
    return m_text[0] == 't' || m_text[0] == 'T';
}

// The format's own digit mapping, not a number parse: any character gives a digit, and
// only the last eight digits stay.
uint32_t CResourceScriptLexer::TokenHex() const
{
    uint32_t value = 0;
    for (const char* p = m_text; *p != '\0'; ++p)
    {
        // Lower case falls through both steps when still high enough: 'a' (97) becomes 58 and
        // digit 10, while 'G' (71) becomes 64, gives 16 and is held at 15. The text "1aG" thus
        // yields 0x1AF.
        unsigned c = static_cast<unsigned char>(*p);
        if (c >= 'a')
            c -= 39;
        if (c >= 'A')
            c -= 7;
        unsigned digit = c - '0'; // below '0' wraps round and counts as 15 too
        if (digit > 15)
            digit = 15;
        value = (value << 4) | digit;
    }
    return value;
}

void CResourceScriptLexer::ReportError(const char* prefix, const char* suffix) const
{
    if (!m_engine)
        return;
    const char* found = m_text[0] != '\0' ? m_text : "<EOF>";
    m_engine->System_WriteLog("%s, line %d: %s'%s'%s", m_scriptName, m_line, prefix ? prefix : "", found,
                              suffix ? suffix : "");
    PlatformLogError("%s, line %d: %s'%s'%s", m_scriptName, m_line, prefix ? prefix : "", found, suffix ? suffix : "");
}
