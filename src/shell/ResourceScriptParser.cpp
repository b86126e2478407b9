/*
 * Turns the text of a resource script into descriptors held by the manager. ParseResourceScript
 * reads the file, walks its tokens with a lexer of its own and calls itself for includes; for a
 * declaration it checks the name and the base, then hands control to a block parser picked by kind
 * number. A block parser gives ParseBlock a descriptor type and a function that takes one
 * parameter, and ParseBlock creates, fills and inserts the descriptor. The lexer's position is the
 * state these functions share: each must leave it where the next one expects to read, which is why
 * tokens are often put back.
 */
#include "shell/ResourceScriptParser.h"

#include "engine/EngineRef.h"
#include "shell/CResourceManager.h"
#include "shell/CResourceScriptLexer.h"
#include "shell/ResDesc.h"

#include <cstring>
#include <iterator>
#include <type_traits>
#include <string>
#include <vector>

namespace
{
// Skips to the next directive or kind keyword (or the end) and puts it back.
void SkipToDirective(CResourceScriptLexer* lexer)
{
    int t;
    // Reads at least one token before testing, so the token that was current on entry is never the
    // one found. Putting the found token back lets the main loop read it as the start of the next
    // declaration, or as the end.
    do
    {
        t = lexer->NextToken();
    } while (!IsResDirectiveOrKind(t) && t != RES_TOKEN_EOF);
    lexer->Unget();
}

// Each value is preceded by one separator token that is read and ignored.
void NextValue(CResourceScriptLexer* lexer)
{
    // The separator is not checked, so a parameter with several values calls this once for each:
    // in "=0,0,32,32" the first call passes "=" and the others a comma. On return the value is the
    // current token, ready for a Token... conversion.
    lexer->NextToken();
    lexer->NextToken();
}

int ReadInt(CResourceScriptLexer* lexer)
{
    NextValue(lexer);
    return lexer->TokenInt();
}

float ReadFloat(CResourceScriptLexer* lexer)
{
    NextValue(lexer);
    return lexer->TokenFloat();
}

bool ReadBool(CResourceScriptLexer* lexer)
{
    NextValue(lexer);
    return lexer->TokenBool();
}

// A size checked before anything is made of it: above `limit` it is reported and the
// block is refused.
int32_t ReadSize(CResourceScriptLexer* lexer, const char* what, int32_t limit, bool* refused)
{
    // The limit itself is accepted: with 256, a value of 256 passes and 257 is refused. The flag
    // is only ever raised here, so a good second size does not undo a bad first one. The value is
    // returned either way, which lets the caller read on through the rest of the block.
    const int32_t value = ReadInt(lexer);
    if (value > limit)
    {
        const std::string suffix = " is larger than " + std::to_string(limit) + "; the resource is not declared.";
        lexer->ReportError(what, suffix.c_str());
        *refused = true;
    }
    return value;
}

uint32_t ReadHex(CResourceScriptLexer* lexer)
{
    NextValue(lexer);
    return lexer->TokenHex();
}

std::string ReadText(CResourceScriptLexer* lexer)
{
    NextValue(lexer);
    // The text is cut to the field length before it reaches the descriptor.
    return ResFieldText(lexer->TokenText());
}

// One row of a value list: the token and whether it sets or clears its bit. Opposite values share
// a bit, so when a list names both, the later one wins.
struct TListBit
{
    int token;
    int32_t bit;
    bool set;
};

// Pairs of a separator and a value for as long as the separator is "=" or ",".
void ParseBitList(CResourceScriptLexer* lexer, int32_t* bits, const TListBit* table, size_t count)
{
    for (;;)
    {
        // The list has no fixed length, so its end is found by reading one token too far. That
        // token belongs to the parameter loop, which must see it again to find the next parameter
        // or the closing brace.
        const int separator = lexer->NextToken();
        if (separator != RES_TOKEN_EQUALS && separator != RES_TOKEN_COMMA)
        {
            lexer->Unget();
            return;
        }
        const int value = lexer->NextToken();
        bool known = false;
        for (size_t i = 0; i < count; ++i)
        {
            // Only the bits that are named change; the others keep what the default or the base
            // resource gave them. An unknown value is reported and the list goes on after it.
            if (table[i].token == value)
            {
                if (table[i].set)
                    *bits |= table[i].bit;
                else
                    *bits &= ~table[i].bit;
                known = true;
                break;
            }
        }
        if (!known)
            lexer->ReportError("Unsupported value ", ".");
    }
}

void ParseBlendMode(CResourceScriptLexer* lexer, int32_t* blend)
{
    // With the default blend of 2, ALPHAADD clears bit 2 and gives 0, and a following ZWRITE sets
    // bit 4 and gives 4.
    static constexpr TListBit BLEND[] = {
        {RES_VALUE_COLORMUL, 1, false}, {RES_VALUE_COLORADD, 1, true}, {RES_VALUE_ALPHABLEND, 2, true},
        {RES_VALUE_ALPHAADD, 2, false}, {RES_VALUE_ZWRITE, 4, true},   {RES_VALUE_NOZWRITE, 4, false},
    };
    ParseBitList(lexer, blend, BLEND, std::size(BLEND));
}

void ParsePlayMode(CResourceScriptLexer* lexer, int32_t* mode)
{
    // With the default mode of 4, REVERSE and PINGPONG give 4 | 1 | 2 = 7; adding NOLOOP leaves 3.
    static constexpr TListBit MODE[] = {
        {RES_VALUE_FORWARD, 1, false},  {RES_VALUE_REVERSE, 1, true}, {RES_VALUE_PINGPONG, 2, true},
        {RES_VALUE_NOPINGPONG, 2, false}, {RES_VALUE_LOOP, 4, true},  {RES_VALUE_NOLOOP, 4, false},
    };
    ParseBitList(lexer, mode, MODE, std::size(MODE));
}

// The common frame of every block parser: base or defaults, then the parameter loop with
// `accept` answering whether it took the current parameter. A block whose `refused` flag
// is set by then is dropped whole.
template <class T, class Accept>
void ParseBlock(CResourceManager* manager, CResourceScriptLexer* lexer, int kind, const char* name, const char* baseName,
                Accept accept, const bool* refused = nullptr)
{
    // Owned by this function until InsertDesc hands it to the manager; the refused path has to
    // delete it.
    T* desc = new T();
    if (baseName && baseName[0] != '\0')
    {
        // The cast relies on each kind number being used with one descriptor type, so T and kind
        // must agree in every call of ParseBlock. It is also why a base has to be of the same
        // kind: a sprite cannot be the base of an animation.
        if (ResDesc* base = manager->LookupDesc(kind, baseName))
            *desc = *static_cast<T*>(base);
    }
    // The new descriptor starts without an object, whatever the base has already made. If the two
    // shared one, freeing it through one descriptor would leave the other with a dangling pointer.
    desc->handle = nullptr;
    // A texture keeps its engine handle in a field of its own, which the assignment copies from
    // the base, so it needs the same reset.
    if constexpr (std::is_same_v<T, RTexture>)
        desc->texture = nullptr;
    // Set after the copy, so that the new name stands whatever the assignment did with the base's.
    desc->SetName(name ? name : "");

    // Each pass has one parameter as the current token. When accept turns it down, the second call
    // reports it and skips its values, leaving the next token to be read by the loop condition.
    // The loop also ends on a missing '}', and the descriptor is then still inserted with what was
    // read.
    while (SkipToNextParameter(lexer, false))
    {
        if (!accept(*desc, lexer->Token()))
            SkipToNextParameter(lexer, true);
    }
    // Tested only after the loop, so a refused block is read to its end and its remaining
    // parameters are not mistaken for declarations.
    if (refused && *refused)
    {
        delete desc;
        return;
    }
    manager->InsertDesc(kind, desc);
}

template <class T>
bool AcceptFileParameters(T& desc, CResourceScriptLexer* lexer, int token)
{
    // Answering false must come without reading a token, because ParseBlock then puts the current
    // one back to report it. The other accept functions keep the same rule.
    switch (token)
    {
    case RES_PARAM_FILENAME: desc.fileName = ReadText(lexer); return true;
    case RES_PARAM_RESGROUP: desc.group = ReadInt(lexer); return true;
    default: return false;
    }
}

template <class T>
void ParseFileResourceBlock(CResourceManager* manager, CResourceScriptLexer* lexer, int kind, const char* name,
                            const char* baseName)
{
    ParseBlock<T>(manager, lexer, kind, name, baseName,
                  [lexer](T& d, int token) { return AcceptFileParameters(d, lexer, token); });
}

// Parameters that sprites and animations share.
bool ParseSpriteParameters(RSprite& d, CResourceScriptLexer* lexer, int token)
{
    switch (token)
    {
    case RES_PARAM_RESGROUP: d.group = ReadInt(lexer); return true;
    case RES_PARAM_TEXTURE: d.textureName = ReadText(lexer); return true;
    // The order of the reads is the order of the values in the script: position first, then size.
    case RES_PARAM_RECT:
        d.x = ReadFloat(lexer);
        d.y = ReadFloat(lexer);
        d.width = ReadFloat(lexer);
        d.height = ReadFloat(lexer);
        return true;
    case RES_PARAM_HOTSPOT:
        d.hotX = ReadFloat(lexer);
        d.hotY = ReadFloat(lexer);
        return true;
    case RES_PARAM_BLENDMODE: ParseBlendMode(lexer, &d.blend); return true;
    case RES_PARAM_COLOR: d.color = ReadHex(lexer); return true;
    case RES_PARAM_ZORDER: d.z = ReadFloat(lexer); return true;
    case RES_PARAM_FLIP:
        d.flipX = ReadBool(lexer);
        d.flipY = ReadBool(lexer);
        return true;
    default: return false;
    }
}

using BlockParser = void (*)(CResourceManager*, CResourceScriptLexer*, const char*, const char*);

// Indexed by kind number; the script kind has no block.
constexpr BlockParser BLOCK_PARSERS[RES_KIND_COUNT] = {
    nullptr,
    ParseResourceBlock,
    ParseTextureBlock,
    ParseSoundBlock,
    ParseMusicBlock,
    ParseStreamBlock,
    ParseTargetBlock,
    ParseSpriteBlock,
    ParseAnimationBlock,
    ParseFontBlock,
    ParseParticleBlock,
    ParseDistortionBlock,
    ParseStringTableBlock,
};
} // namespace

// Has two modes. With unsupported false it reads the next token and answers true with it current,
// or false at the end of the block. With unsupported true it re-reads the rejected token, reports
// it, skips to something the loop can handle and puts that back, so that the next plain call
// decides what it means; this mode answers true in every case.
bool SkipToNextParameter(CResourceScriptLexer* lexer, bool unsupported)
{
    if (unsupported)
        lexer->Unget();
    bool report = unsupported;
    for (;;)
    {
        const int t = lexer->NextToken();
        if (t == RES_TOKEN_CLOSE)
        {
            if (unsupported)
            {
                // Put back so that the next plain call reads the '}' and ends the block;
                // swallowing it here would run the block on into the following text.
                lexer->Unget();
                return true;
            }
            return false;
        }
        // A directive or kind keyword here means the '}' is missing. It is put back because it
        // starts the next declaration, which the main loop can then still parse.
        if (IsResDirectiveOrKind(t) || t == RES_TOKEN_EOF)
        {
            lexer->Unget();
            if (unsupported)
                return true;
            lexer->ReportError("'}' missed, ", " encountered.");
            return false;
        }
        if (report)
        {
            lexer->ReportError("Unsupported resource parameter ", ".");
            // Passes over the separators and values of the rejected parameter. For an unknown
            // parameter followed by "= 5, 6" and then a known one, it stops at the known one. The
            // report is made once, since the flag is cleared before the loop goes round again.
            int s;
            do
            {
                s = lexer->NextToken();
            } while (!IsResParameter(s) && !IsResDirectiveOrKind(s) && s != RES_TOKEN_CLOSE && s != RES_TOKEN_EOF);
            lexer->Unget();
            report = false;
            continue;
        }
        if (unsupported)
            lexer->Unget();
        return true;
    }
}

void ParseResourceBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    ParseFileResourceBlock<RResource>(manager, lexer, RES_KIND_RAW, name, baseName);
}

void ParseSoundBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    ParseFileResourceBlock<REffect>(manager, lexer, RES_KIND_SOUND, name, baseName);
}

void ParseStreamBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    ParseFileResourceBlock<RStream>(manager, lexer, RES_KIND_STREAM, name, baseName);
}

void ParseStringTableBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    ParseFileResourceBlock<RStringTable>(manager, lexer, RES_KIND_STRINGTABLE, name, baseName);
}

void ParseTextureBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    // Handles its own parameter first and leaves the rest to the shared function, whose false
    // becomes the answer for an unknown one.
    ParseBlock<RTexture>(manager, lexer, RES_KIND_TEXTURE, name, baseName, [lexer](RTexture& d, int token) {
        if (token == RES_PARAM_MIPMAP)
        {
            d.mipmap = ReadBool(lexer);
            return true;
        }
        return AcceptFileParameters(d, lexer, token);
    });
}

void ParseMusicBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    ParseBlock<RMusic>(manager, lexer, RES_KIND_MUSIC, name, baseName, [lexer](RMusic& d, int token) {
        if (token == RES_PARAM_AMPLIFY)
        {
            d.amplify = ReadInt(lexer);
            return true;
        }
        return AcceptFileParameters(d, lexer, token);
    });
}

void ParseTargetBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    // The flag lives here because both the accept function, which raises it, and ParseBlock, which
    // reads it after the loop, need it. A size of 20000 by 256 raises it on the width, and the
    // target is dropped.
    bool refused = false;
    auto accept = [lexer, &refused](RTarget& d, int token) {
        switch (token)
        {
        case RES_PARAM_RESGROUP: d.group = ReadInt(lexer); return true;
        case RES_PARAM_SIZE:
            d.width = ReadSize(lexer, "Target size ", RES_TARGET_MAX_SIDE, &refused);
            d.height = ReadSize(lexer, "Target size ", RES_TARGET_MAX_SIDE, &refused);
            return true;
        case RES_PARAM_ZBUFFER: d.zbuffer = ReadBool(lexer); return true;
        default: return false;
        }
    };
    ParseBlock<RTarget>(manager, lexer, RES_KIND_TARGET, name, baseName, accept, &refused);
}

void ParseSpriteBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    ParseBlock<RSprite>(manager, lexer, RES_KIND_SPRITE, name, baseName,
                        [lexer](RSprite& d, int token) { return ParseSpriteParameters(d, lexer, token); });
}

void ParseAnimationBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    ParseBlock<RAnimation>(manager, lexer, RES_KIND_ANIMATION, name, baseName, [lexer](RAnimation& d, int token) {
        switch (token)
        {
        case RES_PARAM_FRAMES: d.frames = ReadInt(lexer); return true;
        case RES_PARAM_FPS: d.fps = ReadFloat(lexer); return true;
        case RES_PARAM_MODE: ParsePlayMode(lexer, &d.mode); return true;
        case RES_PARAM_MIN_LIMIT: d.minDelay = ReadFloat(lexer); return true;
        case RES_PARAM_MAX_LIMIT: d.maxDelay = ReadFloat(lexer); return true;
        // Whatever is not special to animations goes to the sprite parameters, which work on the
        // RSprite part of the descriptor.
        default: return ParseSpriteParameters(d, lexer, token);
        }
    });
}

void ParseFontBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    ParseBlock<RFont>(manager, lexer, RES_KIND_FONT, name, baseName, [lexer](RFont& d, int token) {
        switch (token)
        {
        case RES_PARAM_MIPMAP: d.mipmap = ReadBool(lexer); return true;
        case RES_PARAM_BLENDMODE: ParseBlendMode(lexer, &d.blend); return true;
        case RES_PARAM_COLOR: d.color = ReadHex(lexer); return true;
        case RES_PARAM_ZORDER: d.z = ReadFloat(lexer); return true;
        case RES_PARAM_SCALE: d.scale = ReadFloat(lexer); return true;
        case RES_PARAM_PROPORTION: d.proportion = ReadFloat(lexer); return true;
        case RES_PARAM_ROTATION: d.rotation = ReadFloat(lexer); return true;
        case RES_PARAM_TRACKING: d.tracking = ReadFloat(lexer); return true;
        case RES_PARAM_SPACING: d.spacing = ReadFloat(lexer); return true;
        default: return AcceptFileParameters(d, lexer, token);
        }
    });
}

void ParseParticleBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    ParseBlock<RParticle>(manager, lexer, RES_KIND_PARTICLE, name, baseName, [lexer](RParticle& d, int token) {
        if (token == RES_PARAM_SPRITE)
        {
            // Only the name is stored and nothing is looked up, so the parser accepts a sprite
            // that is declared later or not at all.
            d.spriteName = ReadText(lexer);
            return true;
        }
        return AcceptFileParameters(d, lexer, token);
    });
}

void ParseDistortionBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName)
{
    bool refused = false;
    auto accept = [lexer, &refused](RDistort& d, int token) {
        switch (token)
        {
        case RES_PARAM_RESGROUP: d.group = ReadInt(lexer); return true;
        case RES_PARAM_TEXTURE: d.textureName = ReadText(lexer); return true;
        case RES_PARAM_RECT:
            d.x = ReadFloat(lexer);
            d.y = ReadFloat(lexer);
            d.width = ReadFloat(lexer);
            d.height = ReadFloat(lexer);
            return true;
        case RES_PARAM_MESH:
            // Columns come first, then rows, each checked on its own, so two oversized values give
            // two reports.
            d.columns = ReadSize(lexer, "Mesh size ", RES_MESH_MAX_NODES, &refused);
            d.rows = ReadSize(lexer, "Mesh size ", RES_MESH_MAX_NODES, &refused);
            return true;
        case RES_PARAM_BLENDMODE: ParseBlendMode(lexer, &d.blend); return true;
        case RES_PARAM_COLOR: d.color = ReadHex(lexer); return true;
        case RES_PARAM_ZORDER: d.z = ReadFloat(lexer); return true;
        default: return false;
        }
    };
    ParseBlock<RDistort>(manager, lexer, RES_KIND_DISTORTION, name, baseName, accept, &refused);
}

void ParseResourceScript(CResourceManager* manager, CResourceScriptLexer* includer, const char* name)
{
    if (!manager)
        return;
    const std::string scriptName = ResFieldText(name ? name : "");
    // A script counts as parsed once its descriptor exists under the cut name. A repeated include
    // is reported through the including lexer; a repeated top-level call returns silently.
    if (manager->LookupDesc(RES_KIND_SCRIPT, scriptName.c_str()))
    {
        if (includer)
            includer->ReportError("Script ", " already has been parsed.");
        return;
    }

    EngineRef engine;
    if (!engine.get())
        return;
    uint32_t size = 0;
    void* data = engine->Resource_ReadFile(name ? name : "", &size);
    if (!data)
    {
        // Returns before the script is registered, so a later request for the same name tries the
        // file again.
        if (includer)
            includer->ReportError("Script ", " not found.");
        else
            engine->System_WriteLog("Script '%s' not found.", name ? name : "");
        return;
    }
    // The extra zero byte ends the text for the lexer, and an empty file becomes an empty text.
    // The size is widened before the 1 is added, so that the sum does not wrap where size_t is
    // wider than 32 bits. The copy also lets the file data be released before parsing starts.
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    std::memcpy(text.data(), data, size);
    engine->Resource_ReleaseFile(data);

    // Registered before its text is parsed: a script that includes itself, directly or through
    // another, is then found by the lookup above and reported instead of recursing without end.
    RScript* script = new RScript();
    script->SetName(scriptName);
    manager->InsertDesc(RES_KIND_SCRIPT, script);

    CResourceScriptLexer lexer(scriptName.c_str(), text.data());
    for (;;)
    {
        int t = lexer.NextToken();
        if (t == RES_TOKEN_EOF)
            break;
        if (t == RES_TOKEN_INCLUDE)
        {
            lexer.NextToken();
            // The name follows the directive without a separator. This lexer is passed on as the
            // includer, so a missing or repeated script is reported from here, and parsing resumes
            // after the name.
            const std::string included = lexer.TokenText();
            ParseResourceScript(manager, &lexer, included.c_str());
            continue;
        }
        if (!IsResDirectiveOrKind(t))
        {
            lexer.ReportError("Unrecognized resource specificator ", ".");
            SkipToDirective(&lexer);
            continue;
        }

        // The kind keywords must follow RES_TOKEN_INCLUDE in the order of the kind numbers: the
        // token 7 after it gives 7, RES_KIND_SPRITE. Kind 0 is the include itself, handled above,
        // so the null entry of BLOCK_PARSERS is not reached.
        const int kind = t - RES_TOKEN_INCLUDE;
        lexer.NextToken();
        const std::string resourceName = ResFieldText(lexer.TokenText());
        // The first definition wins; the later one is skipped without parsing its block. The same
        // name may be used again for another kind.
        if (manager->LookupDesc(kind, resourceName.c_str()))
        {
            lexer.ReportError("Resource ", " of the same type already has been defined.");
            SkipToDirective(&lexer);
            continue;
        }
        std::string baseName;
        t = lexer.NextToken();
        if (t == RES_TOKEN_COLON)
        {
            lexer.NextToken();
            // A base must already be declared, earlier in this script or in one parsed before. An
            // unknown base is reported, but the block is still parsed, starting from the defaults.
            if (manager->LookupDesc(kind, lexer.TokenText()))
                baseName = lexer.TokenText();
            else
                lexer.ReportError("Base resource ", " is not defined.");
            t = lexer.NextToken();
        }
        if (t == RES_TOKEN_OPEN)
        {
            BLOCK_PARSERS[kind](manager, &lexer, resourceName.c_str(), baseName.c_str());
        }
        else
        {
            lexer.ReportError("Illegal resource syntax, ", " found; '{' expected.");
            SkipToDirective(&lexer);
        }
    }
}
