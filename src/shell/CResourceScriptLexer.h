// The tokeniser of resource scripts (".res"): keywords are matched as prefixes in a fixed
// order, numbers may run on into hexadecimal letters, ';' starts a comment. One lexer per
// script being read; its problems go to the engine log with the script name and line.
#pragma once

#include <cstddef>
#include <cstdint>

class Engine;

// Token codes.
enum : int
{
    RES_TOKEN_EOF = 1,
    RES_TOKEN_NUMBER = 2,
    RES_TOKEN_STRING = 3,
    RES_TOKEN_BOOL = 4,
    RES_TOKEN_EQUALS = 5,
    RES_TOKEN_COLON = 6,
    RES_TOKEN_COMMA = 7,
    RES_TOKEN_OPEN = 8,
    RES_TOKEN_CLOSE = 9,
    // directive and kinds: kind number = code - RES_TOKEN_INCLUDE
    RES_TOKEN_INCLUDE = 11,
    RES_TOKEN_RESOURCE = 12,
    RES_TOKEN_TEXTURE = 13,
    RES_TOKEN_SOUND = 14,
    RES_TOKEN_MUSIC = 15,
    RES_TOKEN_STREAM = 16,
    RES_TOKEN_TARGET = 17,
    RES_TOKEN_SPRITE = 18,
    RES_TOKEN_ANIMATION = 19,
    RES_TOKEN_FONT = 20,
    RES_TOKEN_PARTICLE = 21,
    RES_TOKEN_DISTORTION = 22,
    RES_TOKEN_STRINGTABLE = 23,
    // parameters
    RES_PARAM_FILENAME = 26,
    RES_PARAM_RESGROUP = 27,
    RES_PARAM_MIPMAP = 28,
    RES_PARAM_AMPLIFY = 29,
    RES_PARAM_SIZE = 30,
    RES_PARAM_ZBUFFER = 31,
    RES_PARAM_TEXTURE = 32,
    RES_PARAM_RECT = 33,
    RES_PARAM_HOTSPOT = 34,
    RES_PARAM_BLENDMODE = 35,
    RES_PARAM_COLOR = 36,
    RES_PARAM_ZORDER = 37,
    RES_PARAM_FLIP = 38,
    RES_PARAM_SCALE = 39,
    RES_PARAM_PROPORTION = 40,
    RES_PARAM_ROTATION = 41,
    RES_PARAM_FRAMES = 42,
    RES_PARAM_FPS = 43,
    RES_PARAM_MODE = 44,
    RES_PARAM_TRACKING = 45,
    RES_PARAM_SPACING = 46,
    RES_PARAM_SPRITE = 47,
    RES_PARAM_MESH = 48,
    RES_PARAM_MIN_LIMIT = 49,
    RES_PARAM_MAX_LIMIT = 50,
    // values
    RES_VALUE_COLORMUL = 53,
    RES_VALUE_COLORADD = 54,
    RES_VALUE_ALPHABLEND = 55,
    RES_VALUE_ALPHAADD = 56,
    RES_VALUE_ZWRITE = 57,
    RES_VALUE_NOZWRITE = 58,
    RES_VALUE_FORWARD = 59,
    RES_VALUE_REVERSE = 60,
    RES_VALUE_PINGPONG = 61,
    RES_VALUE_NOPINGPONG = 62,
    RES_VALUE_LOOP = 63,
    RES_VALUE_NOLOOP = 64,
    RES_VALUE_CIRCLE = 65,
    RES_VALUE_RECT = 66,
    RES_VALUE_ALPHA = 67,
};

inline bool IsResDirectiveOrKind(int token)
{
    return token >= RES_TOKEN_INCLUDE && token <= RES_TOKEN_STRINGTABLE;
}
inline bool IsResParameter(int token)
{
    return token >= RES_PARAM_FILENAME && token <= RES_PARAM_MAX_LIMIT;
}

class CResourceScriptLexer
{
public:
    static constexpr size_t TOKEN_CAPACITY = 128; // tokens keep at most 127 characters

    // `text` is zero-terminated and must outlive the lexer; `scriptName` too.
    CResourceScriptLexer(const char* scriptName, char* text);
    ~CResourceScriptLexer();
    CResourceScriptLexer(const CResourceScriptLexer&) = delete;
    CResourceScriptLexer& operator=(const CResourceScriptLexer&) = delete;

    int NextToken();
    // The next NextToken reads the current token again (for a quoted string the read
    // position lands inside it, as the script format has always done).
    void Unget();

    int Token() const { return m_token; }
    const char* TokenText() const { return m_text; }
    int TokenInt() const;
    float TokenFloat() const;
    bool TokenBool() const;
    uint32_t TokenHex() const;
    int Line() const { return m_line; }
    const char* ScriptName() const { return m_scriptName; }

    // Logs "<script>, line <n>: <prefix>'<token>'<suffix>" ("<EOF>" for an empty token).
    void ReportError(const char* prefix, const char* suffix) const;

private:
    void SetToken(int code, const char* start, size_t length, size_t consumedForUnget);

    Engine* m_engine;
    int m_token = 0;
    char m_text[TOKEN_CAPACITY] = {};
    // Characters Unget steps back: the token's own length (quotes excluded), also when
    // the stored text had to be cut.
    size_t m_ungetLength = 0;
    const char* m_pos;
    const char* m_scriptName;
    int m_line = 1;
};
