// The resource-script tokeniser and parser: tokens and values of small inputs, and whole
// scripts with the declarations and the exact log lines they give.
#include "ResourceFixture.h"

#include "shell/CResourceManager.h"
#include "shell/CResourceScriptLexer.h"
#include "shell/ResDesc.h"

#include <utility>

namespace resource_script_test {

using ResourceScriptTest = ResourceTest;

namespace
{
using Tokens = std::vector<std::pair<int, std::string>>;

// Collects the kind and text of each token up to the end of input, leaving the end token out. The
// line number is read after the last token, so it tells how many line feeds the lexer counted over
// the whole input.
Tokens Lex(const std::string& input, int* lastLine = nullptr)
{
    // The lexer takes a writable char pointer, hence the copy. It is declared before the lexer so
    // that the buffer outlives it.
    std::string text = input;
    CResourceScriptLexer lexer("lex.res", text.data());
    Tokens out;
    // The bound of 100 tokens turns a lexer that never reaches the end into a failed comparison
    // instead of a hang.
    for (int guard = 0; guard < 100; ++guard)
    {
        const int t = lexer.NextToken();
        if (t == RES_TOKEN_EOF)
            break;
        out.emplace_back(t, lexer.TokenText());
    }
    if (lastLine)
        *lastLine = lexer.Line();
    return out;
}
} // namespace

// Pins down how unquoted text is split. Keywords match as prefixes and by case, so texture_wood
// becomes the keyword texture (32) and the string _wood, while Texture is 13; quoting keeps the
// name whole. The longer keyword wins, as ALPHABLEND over ALPHA. A semicolon opens a comment only
// where a token would begin, and a quote left open ends at the line end.
TEST_F(ResourceScriptTest, TokensOfSmallInputs)
{
    struct Case
    {
        const char* input;
        // Each pair is the numeric token kind and its text. The kinds are written as plain
        // numbers, so renumbering the token constants breaks this table.
        Tokens tokens;
    } cases[] = {
        {"Texture texture_wood", {{13, "Texture"}, {32, "texture"}, {3, "_wood"}}},
        {"\"texture_wood\"", {{3, "texture_wood"}}},
        {"00FF00FF", {{3, "00FF"}, {3, "00FF"}}},
        {"12AB 1.5-2 -3 .5", {{3, "12AB"}, {2, "1.5-2"}, {2, "-3"}, {2, ".5"}}},
        {"trueblue false", {{4, "true"}, {3, "blue"}, {4, "false"}}},
        {"a=b:c,d{}", {{3, "a"}, {5, "="}, {3, "b"}, {6, ":"}, {3, "c"}, {7, ","}, {3, "d"}, {8, "{"}, {9, "}"}}},
        {"ALPHABLEND ALPHA RECT rect Resource", {{55, "ALPHABLEND"}, {67, "ALPHA"}, {66, "RECT"}, {33, "rect"}, {12, "Resource"}}},
        {"StringTable Stream Sprite sprite spacing", {{23, "StringTable"}, {16, "Stream"}, {18, "Sprite"}, {47, "sprite"}, {46, "spacing"}}},
        {"min_limit max_limit mesh mipmap", {{49, "min_limit"}, {50, "max_limit"}, {48, "mesh"}, {28, "mipmap"}}},
        {"; comment { Texture\nword;still=x", {{3, "word;still"}, {5, "="}, {3, "x"}}},
        {"\"open string\nnext", {{3, "open string"}, {3, "next"}}},
        {"name\"quoted\"", {{3, "name\"quoted\""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lex(c.input), c.tokens) << c.input;

    int line = 0;
    Lex("a\n\n; x\r\nb \"c\nd\"", &line);
    EXPECT_EQ(line, 4); // the line feed that ends a quoted string is not counted

    // An overlong word is cut to 127 characters and the remaining 173 are dropped, not returned as
    // another token, so x comes next.
    const std::string longWord(300, 'w');
    const Tokens longTokens = Lex(longWord + " x");
    ASSERT_EQ(longTokens.size(), 2u);
    EXPECT_EQ(longTokens[0].second, std::string(127, 'w'));
    EXPECT_EQ(longTokens[1].second, "x");
}

// The readers interpret the text of the current token on demand, whatever its kind, and none of
// them reports an error: text that does not fit gives 0 or false.
TEST_F(ResourceScriptTest, ValueReadersAndUnget)
{
    struct Case
    {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
        // Each character adds one hex digit, and one that is not a hex digit counts as 15, so true
        // reads as F, F, F, E. Beyond eight digits the top ones fall out: 123456789 keeps
        // 0x23456789.
        uint32_t asHex;
    } cases[] = {
        {"FF00FF00", 0, 0.0f, false, 0xFF00FF00u},
        {"12AB", 12, 12.0f, false, 0x12ABu},
        {"-7.5", -7, -7.5f, false, 0xF7F5u}, // '-' and '.' count as 15
        {"true", 0, 0.0f, true, 0xFFFEu},
        {"True", 0, 0.0f, true, 0xFFFEu},
        {"1", 1, 1.0f, false, 1u},
        {"zz", 0, 0.0f, false, 0xFFu},
        {"fff", 0, 0.0f, false, 0xFFFu},
        {"123456789", 123456789, 123456789.0f, false, 0x23456789u},
    };
    for (const Case& c : cases)
    {
        // Quoting makes the whole text a single string token. Unquoted, FF00FF00 or true could be
        // split or taken for another kind.
        std::string text = std::string("\"") + c.text + "\"";
        CResourceScriptLexer lexer("v.res", text.data());
        lexer.NextToken();
        EXPECT_EQ(lexer.TokenInt(), c.asInt) << c.text;
        // The comparison tolerates rounding, as 123456789 has no exact float value.
        EXPECT_FLOAT_EQ(lexer.TokenFloat(), c.asFloat) << c.text;
        // Truth depends on a leading t or T, so even 1 is false.
        EXPECT_EQ(lexer.TokenBool(), c.asBool) << c.text;
        EXPECT_EQ(lexer.TokenHex(), c.asHex) << c.text;
    }

    std::string text = "rect \"abc\" x";
    CResourceScriptLexer lexer("u.res", text.data());
    lexer.NextToken();
    lexer.Unget();
    // An ungotten keyword is read again as the same keyword.
    EXPECT_EQ(lexer.NextToken(), RES_PARAM_RECT);
    lexer.NextToken();
    lexer.Unget(); // inside the quoted string, as the format always did
    EXPECT_EQ(lexer.NextToken(), RES_TOKEN_STRING);
    // The result matches going back three characters, the length of abc, from behind the closing
    // quote. That lands on b, and the rest is then read as an unquoted word with the quote mark in
    // it. Callers cannot rely on Unget to repeat a quoted token.
    EXPECT_STREQ(lexer.TokenText(), "bc\"");
}

TEST_F(ResourceScriptTest, ScriptsGiveTheirDiagnostics)
{
    UseScriptFiles(true);
    struct Case
    {
        const char* script;
        // The full list of expected lines in order; an extra message fails the case just as a
        // missing one does.
        std::vector<std::string> log;
        // Kind and name together identify a resource. In the last case a string table and a stream
        // are both called st without a clash.
        std::vector<std::pair<int, std::string>> declared;
        // Names that must not have slipped in, such as the brace taken as a name in the Texture {
        // } case.
        std::vector<std::pair<int, std::string>> notDeclared;
    } cases[] = {
        {"Texture texture_wood { filename = \"wood.png\" }\nTexture \"texture_wood\" { filename = \"wood.png\" }",
         {"t.res, line 1: Illegal resource syntax, '_wood' found; '{' expected."},
         {{RES_KIND_TEXTURE, "texture_wood"}},
         {{RES_KIND_TEXTURE, "texture"}}},
        {"hello Texture a {}\n", {"t.res, line 1: Unrecognized resource specificator 'hello'."}, {{RES_KIND_TEXTURE, "a"}}, {}},
        {"Texture a {}\nTexture a { filename = x }\nSprite a {}",
         {"t.res, line 2: Resource 'a' of the same type already has been defined."},
         {{RES_KIND_TEXTURE, "a"}, {RES_KIND_SPRITE, "a"}},
         {}},
        {"Sprite s : nobase { }", {"t.res, line 1: Base resource 'nobase' is not defined."}, {{RES_KIND_SPRITE, "s"}}, {}},
        {"Sprite s {\n  rect = 0, 0, 8, 8\n", {"t.res, line 3: '}' missed, '<EOF>' encountered."}, {{RES_KIND_SPRITE, "s"}}, {}},
        {"Sprite s { rect = 0,0,1,1\nTexture t {}",
         {"t.res, line 2: '}' missed, 'Texture' encountered."},
         {{RES_KIND_SPRITE, "s"}, {RES_KIND_TEXTURE, "t"}},
         {}},
        {"Texture t {\n bogus = 12 filename = \"a.png\" }",
         {"t.res, line 2: Unsupported resource parameter 'bogus'."},
         {{RES_KIND_TEXTURE, "t"}},
         {}},
        {"Sprite s { filename = \"a.png\" texture = tex }",
         {"t.res, line 1: Unsupported resource parameter 'filename'."},
         {{RES_KIND_SPRITE, "s"}},
         {}},
        {"Sprite s { blendmode = COLORADD, CIRCLE, ZWRITE }", {"t.res, line 1: Unsupported value 'CIRCLE'."}, {{RES_KIND_SPRITE, "s"}}, {}},
        {"Sprite s { color = 00FF00FF }", {"t.res, line 1: Unsupported resource parameter '00FF'."}, {{RES_KIND_SPRITE, "s"}}, {}},
        {"Include \"t.res\"\nTexture a {}", {"t.res, line 1: Script 't.res' already has been parsed."}, {{RES_KIND_TEXTURE, "a"}}, {}},
        {"Include \"inc.res\"\nInclude \"inc.res\"\nInclude \"none.res\"\nInclude",
         {"t.res, line 2: Script 'inc.res' already has been parsed.", "t.res, line 3: Script 'none.res' not found.",
          "t.res, line 4: Script '<EOF>' not found."},
         {{RES_KIND_SOUND, "click"}},
         {}},
        {"Texture { }", {"t.res, line 1: Illegal resource syntax, '}' found; '{' expected."}, {}, {{RES_KIND_TEXTURE, "{"}}},
        {"Music m { filename = song.mod amplify = 80 }\nTarget rt { size = 64, 32 zbuffer = true }\n"
         "Font f { filename = a.fnt tracking = 2 }\nParticle p { sprite = s }\nDistortion d { mesh = 4, 3 }\n"
         "StringTable st { filename = strings.txt }\nStream st { filename = a.ogg }\nResource r { filename = r.bin }",
         {},
         {{RES_KIND_MUSIC, "m"}, {RES_KIND_TARGET, "rt"}, {RES_KIND_FONT, "f"}, {RES_KIND_PARTICLE, "p"},
          {RES_KIND_DISTORTION, "d"}, {RES_KIND_STRINGTABLE, "st"}, {RES_KIND_STREAM, "st"}, {RES_KIND_RAW, "r"}},
         {}},
    };
    // The Include case finds click only if the included script declares into the same manager as
    // t.res.
    ScriptFiles()["inc.res"] = "Sound click { filename = click.wav }";
    for (const Case& c : cases)
    {
        // The cases reuse the name t.res, which is why the expected messages carry it and why the
        // script that includes t.res is including itself.
        ScriptFiles()["t.res"] = c.script;
        // A new manager for each case keeps declarations from one script out of the next, where
        // they would raise duplicate messages.
        CResourceManager manager("t.res");
        // The log has to be taken once per case, or its lines would show up in the following
        // comparison.
        EXPECT_EQ(TakeLog(), c.log) << c.script;
        for (const auto& [kind, name] : c.declared)
            EXPECT_NE(manager.LookupDesc(kind, name.c_str()), nullptr) << c.script << " / " << name;
        for (const auto& [kind, name] : c.notDeclared)
            EXPECT_EQ(manager.LookupDesc(kind, name.c_str()), nullptr) << c.script << " / " << name;
        // No script entries remain after construction, not even in the cases that use Include.
        EXPECT_TRUE(manager.GetKindMap(RES_KIND_SCRIPT)->empty());
    }

    // A top-level script that is missing is reported without a file and line prefix, since no
    // script is being read at that point.
    CResourceManager missing("missing.res");
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Script 'missing.res' not found."});
}

TEST_F(ResourceScriptTest, ParametersDefaultsAndBases)
{
    UseScriptFiles(true);
    ScriptFiles()["p.res"] =
        "Texture tex { filename = \"pics/a.png\" mipmap = 1 resgroup = 3 }\n"
        "Texture tex2 { mipmap = True }\n"
        "Sprite base { texture = tex rect = 1, 2, 30.5, 40 hotspot = 4, 5 blendmode = COLORADD, ZWRITE, ALPHAADD\n"
        "              color = FF00FF00 zorder = 0.25 flip = true, false resgroup = 2 color = 80FFFFFF }\n"
        "Sprite child : base { }\n"
        "Sprite plain { }\n"
        "Animation anim : base { frames = 8 fps = 24 mode = REVERSE, PINGPONG, NOLOOP min_limit = 1 max_limit = 2 }\n"
        "Animation anim2 { }\n"
        "Font f { filename = f.fnt scale = 2 proportion = 0.5 rotation = 1 tracking = 3 spacing = 1.5 blendmode = COLORADD }\n"
        "Music m { filename = m.mod }\n"
        "Target t { }\n"
        "Distortion d { texture = tex rect = 0,0,10,10 mesh = 5, 6 color = 11223344 zorder = 0.75 }\n"
        "Particle p { filename = fx.psi sprite = plain }\n";
    // The constructor parses the whole script, so the descriptors below are complete once it
    // returns.
    CResourceManager m("p.res");
    // The base of an animation must be an animation.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"p.res, line 7: Base resource 'base' is not defined."});

    auto* tex = static_cast<RTexture*>(m.LookupDesc(RES_KIND_TEXTURE, "tex"));
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->fileName, "pics/a.png");
    EXPECT_FALSE(tex->mipmap); // only text beginning with 't' or 'T' is true
    EXPECT_EQ(tex->group, 3);
    EXPECT_TRUE(static_cast<RTexture*>(m.LookupDesc(RES_KIND_TEXTURE, "tex2"))->mipmap);

    auto* base = static_cast<RSprite*>(m.LookupDesc(RES_KIND_SPRITE, "base"));
    // The body of child is empty, so whatever it holds beyond its name and the defaults was copied
    // from base. The loop below therefore expects the same values of both.
    auto* child = static_cast<RSprite*>(m.LookupDesc(RES_KIND_SPRITE, "child"));
    auto* plain = static_cast<RSprite*>(m.LookupDesc(RES_KIND_SPRITE, "plain"));
    // Casting a null pointer gives null, so testing after the casts still catches a failed lookup
    // before anything is dereferenced.
    ASSERT_TRUE(base && child && plain);
    for (const RSprite* s : {base, child})
    {
        EXPECT_EQ(s->textureName, "tex");
        EXPECT_EQ(s->x, 1.0f);
        EXPECT_EQ(s->y, 2.0f);
        EXPECT_EQ(s->width, 30.5f);
        EXPECT_EQ(s->height, 40.0f);
        EXPECT_EQ(s->hotX, 4.0f);
        EXPECT_EQ(s->hotY, 5.0f);
        // Flags apply in the order written: 2 with COLORADD is 3, ZWRITE makes it 7, and ALPHAADD
        // clears the 2, leaving 5.
        EXPECT_EQ(s->blend, 1 | 4); // from the default 2: add colour, depth writes, no alpha blend
        EXPECT_EQ(s->color, 0x80FFFFFFu); // written twice: the last wins
        EXPECT_EQ(s->z, 0.25f);
        EXPECT_TRUE(s->flipX);
        EXPECT_FALSE(s->flipY);
        EXPECT_EQ(s->group, 2);
        EXPECT_EQ(s->handle, nullptr);
    }
    // The name is the one thing here that a child does not take from its base.
    EXPECT_EQ(child->name, "child");
    // These are the sprite defaults: blend 2, opaque white, depth 0.5 and an empty size.
    EXPECT_EQ(plain->blend, 2);
    EXPECT_EQ(plain->color, 0xFFFFFFFFu);
    EXPECT_EQ(plain->z, 0.5f);
    EXPECT_EQ(plain->width, 0.0f);

    // The failed base does not discard the animation; it starts from the defaults and its own
    // parameters still apply.
    auto* anim = static_cast<RAnimation*>(m.LookupDesc(RES_KIND_ANIMATION, "anim"));
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->textureName, ""); // an animation's base is another animation, none here
    EXPECT_EQ(anim->frames, 8);
    EXPECT_EQ(anim->fps, 24.0f);
    // From the default 4, REVERSE adds 1, PINGPONG adds 2 and NOLOOP removes the 4, which leaves
    // 3.
    EXPECT_EQ(anim->mode, 1 | 2);
    EXPECT_EQ(anim->minDelay, 1.0f);
    EXPECT_EQ(anim->maxDelay, 2.0f);
    // An empty body shows the animation defaults: one frame, 12 frames per second, looping.
    auto* anim2 = static_cast<RAnimation*>(m.LookupDesc(RES_KIND_ANIMATION, "anim2"));
    EXPECT_EQ(anim2->frames, 1);
    EXPECT_EQ(anim2->fps, 12.0f);
    EXPECT_EQ(anim2->mode, 4);

    auto* font = static_cast<RFont*>(m.LookupDesc(RES_KIND_FONT, "f"));
    EXPECT_EQ(font->scale, 2.0f);
    EXPECT_EQ(font->proportion, 0.5f);
    EXPECT_EQ(font->rotation, 1.0f);
    EXPECT_EQ(font->tracking, 3.0f);
    EXPECT_EQ(font->spacing, 1.5f);
    // A font also begins with blend 2, and COLORADD brings it to 3.
    EXPECT_EQ(font->blend, 3);
    EXPECT_EQ(static_cast<RMusic*>(m.LookupDesc(RES_KIND_MUSIC, "m"))->amplify, 50);
    auto* target = static_cast<RTarget*>(m.LookupDesc(RES_KIND_TARGET, "t"));
    EXPECT_EQ(target->width, 256);
    EXPECT_EQ(target->height, 256);
    EXPECT_FALSE(target->zbuffer);
    auto* mesh = static_cast<RDistort*>(m.LookupDesc(RES_KIND_DISTORTION, "d"));
    EXPECT_EQ(mesh->columns, 5);
    EXPECT_EQ(mesh->rows, 6);
    EXPECT_EQ(mesh->color, 0x11223344u);
    EXPECT_EQ(mesh->z, 0.75f);
    // The descriptor keeps the sprite as a name; reading the script does not resolve it to an
    // object.
    EXPECT_EQ(static_cast<RParticle*>(m.LookupDesc(RES_KIND_PARTICLE, "p"))->spriteName, "plain");
}

// Sizes are checked while the script is read, up to 256 for either side of a mesh and 16384 for
// either side of a target. A larger one is logged and the whole resource is refused.
TEST_F(ResourceScriptTest, OversizedMeshesAndTargetsAreReportedAndNotDeclared)
{
    UseScriptFiles(true);
    // 300000 x 300000 nodes would ask for about 2 TB.
    ScriptFiles()["big.res"] = "Distortion huge { mesh = 300000, 300000 }\n"
                               "Distortion tall { mesh = 4, 257 zorder = 0.5 }\n"
                               "Distortion edge { mesh = 256, 256 }\n"
                               "Distortion child : huge { }\n"
                               "Target wide { size = 100000, 64 }\n"
                               "Target high { resgroup = 2 size = 64, 16385 zbuffer = true }\n"
                               "Target edge { size = 16384, 16384 }\n";
    CResourceManager m("big.res");
    // Both sides are checked separately, so huge is reported twice, once for each 300000, while
    // tall has one bad side and one message. As huge was never declared, child finds no base and
    // falls back to the defaults.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "big.res, line 1: Mesh size '300000' is larger than 256; the resource is not declared.",
                             "big.res, line 1: Mesh size '300000' is larger than 256; the resource is not declared.",
                             "big.res, line 2: Mesh size '257' is larger than 256; the resource is not declared.",
                             "big.res, line 4: Base resource 'huge' is not defined.",
                             "big.res, line 5: Target size '100000' is larger than 16384; the resource is not declared.",
                             "big.res, line 6: Target size '16385' is larger than 16384; the resource is not declared.",
                         }));
    EXPECT_EQ(m.LookupDesc(RES_KIND_DISTORTION, "huge"), nullptr);
    EXPECT_EQ(m.LookupDesc(RES_KIND_DISTORTION, "tall"), nullptr);
    // A refused name behaves like an undeclared one: null, with nothing allocated.
    EXPECT_EQ(m.ObtainDistortionMesh("huge"), nullptr);
    EXPECT_EQ(m.ObtainTarget("wide"), nullptr);
    EXPECT_EQ(m.ObtainTarget("high"), nullptr);
    // The limits themselves are allowed, and a block after a refused one is read normally.
    EXPECT_NE(m.ObtainDistortionMesh("edge"), nullptr);
    // With no base to copy, child has the default mesh size, which is small enough to be built.
    EXPECT_NE(m.ObtainDistortionMesh("child"), nullptr);
    auto* target = static_cast<RTarget*>(m.LookupDesc(RES_KIND_TARGET, "edge"));
    ASSERT_NE(target, nullptr);
    // The target is examined through its descriptor alone. Obtaining it would ask for 16384 x
    // 16384, about 268 million pixels.
    EXPECT_EQ(target->width, 16384);

    // A descriptor given an oversized mesh in code makes nothing either.
    auto* desc = static_cast<RDistort*>(m.LookupDesc(RES_KIND_DISTORTION, "child"));
    // The mesh of child was built above, so it has to be freed first; otherwise Get could hand
    // back the existing object without looking at the new size.
    desc->Free();
    // Writing the field directly goes around the check made while parsing, so Get has to test the
    // size itself before it allocates.
    desc->columns = 300000;
    EXPECT_EQ(desc->Get(&m), nullptr);
}

} // namespace resource_script_test
