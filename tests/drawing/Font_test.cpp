// "[ENGFONT]" files: parsing, glyph codes, placement and measuring. Files without a Bitmap
// line give glyphs without texture, which is enough to see where each glyph lands.
#include "DrawingFixture.h"

#include "engine/CEngineFont.h"
#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CVfs.h"

namespace font_test {

using FontTest = DrawingTest;

namespace {

// The fields after the code are x, y, width, height, pre-spacing and post-spacing. "A" advances 1
// + 10 + 2 = 13, and 42 is hexadecimal for "B", which advances 8. The byte order mark, the mixed
// line ends, the blank second line and the spaces around "=" must all be tolerated.
const char* kBasic =
    "\xEF\xBB\xBF[ENGFONT] demo\r\n"
    "\r\n"
    "Char=\"A\", 0, 0, 10, 20, 1, 2\n"
    "Char=42,10,0,8,21,0,0\n"
    "Char = \" \" ,20,0,5,5,0,0\n"
    "Comment lines are ignored\n";

} // namespace

TEST_F(FontTest, QuotedAndHexadecimalCharacters)
{
    MemoryFiles()["fonts/a.fnt"] =
        "[ENGFONT]\nChar=41,1,2,3,4,5,6\nChar=\"\xD0\xB1\",0,0,1,1,0,0\nChar=D0B0,0,0,2,2,0,0\nChar=E9,0,0,3,3,0,0\n"
        "Char=\"\"\",0,0,4,4,0,0\nChar=\"x\",9,9\nChar=80000000,0,0,1,1,0,0\nChar=7FFFFFFF,0,0,1,1,0,0\n"
        "Char=\"\xF0\x9F\x98\x80\",0,0,1,1,0,0\nChar=zz,0,0,1,1,0,0\n";
    // The same glyph as code 41 in the first file, written as a quoted letter; the loop below
    // expects both spellings to give equal results.
    MemoryFiles()["fonts/b.fnt"] = "[ENGFONT]\nChar=\"A\",1,2,3,4,5,6\n";
    CEngineFont a("fonts/a.fnt", false);
    CEngineFont b("fonts/b.fnt", false);

    ASSERT_NE(a.GetGlyph(0x41), nullptr);
    ASSERT_NE(b.GetGlyph(0x41), nullptr);
    for (const CEngineFont* f : {&a, &b}) {
        const CSprite* g = f->GetGlyph(0x41);
        EXPECT_EQ(g->regionX, 1); EXPECT_EQ(g->regionY, 2);
        EXPECT_EQ(g->GetRegionWidth(), 3); EXPECT_EQ(g->GetRegionHeight(), 4);
        EXPECT_EQ(f->GetPreSpacing(0x41), 5);
        EXPECT_EQ(f->GetPostSpacing(0x41), 6);
    }
    EXPECT_NE(a.GetGlyph(0x431), nullptr); // quoted Cyrillic letter
    EXPECT_NE(a.GetGlyph(0x430), nullptr); // D0B0 is the UTF-8 of U+0430
    EXPECT_NE(a.GetGlyph(0xE9), nullptr);  // below 256: the code itself
    EXPECT_NE(a.GetGlyph('"'), nullptr);
    EXPECT_EQ(a.GetGlyph('x'), nullptr);   // fewer than six numbers
    // Ten Char lines go in and five glyphs come out: 0x41, 0x431, 0x430, 0xE9 and the quote
    // character.
    EXPECT_EQ(a.GetGlyphCount(), 5u);      // sign bit, bad UTF-8, beyond U+FFFF and "zz" skipped
    EXPECT_EQ(a.GetGlyphW(0x10041), a.GetGlyph(0x41)); // cut to 16 bits
    EXPECT_EQ(a.GetPreSpacing('q'), 0);
    EXPECT_EQ(a.GetHeight(), 4);
}

TEST_F(FontTest, RejectedAndMissingFilesGiveEmptyFonts)
{
    // The tag has to stand on the very first line; a blank line is accepted only after it.
    MemoryFiles()["empty_first.fnt"] = "\n[ENGFONT]\nChar=\"A\",0,0,1,1,0,0\n";
    MemoryFiles()["no_tag.fnt"] = "FONT\nChar=\"A\",0,0,1,1,0,0\n";
    // "B" is parsed before the texture fails to open, yet the font must end up without it too: a
    // failed Bitmap line empties the whole font.
    MemoryFiles()["no_texture.fnt"] = "[ENGFONT]\nChar=\"B\",0,0,1,1,0,0\nBitmap = missing_glyphs.png\nChar=\"A\",0,0,1,1,0,0\n";
    MemoryFiles()["truncated.fnt"] = "[ENGFONT]\nChar=\"A\",0,0,1";
    MemoryFiles()["blank.fnt"] = "";

    // The flag marks files that were read but whose first line lacks the tag. A missing file, a
    // missing texture and a cut-off Char line leave the font empty without that message.
    struct Case { const char* name; bool logged; } cases[] = {
        {"empty_first.fnt", true}, {"no_tag.fnt", true}, {"no_texture.fnt", false},
        {"truncated.fnt", false}, {"blank.fnt", true}, {"absent.fnt", false},
    };
    for (const Case& c : cases) {
        CEngineFont f(c.name, false);
        EXPECT_EQ(f.GetGlyphCount(), 0u) << c.name;
        EXPECT_EQ(f.GetTexture(), nullptr) << c.name;
        EXPECT_EQ(f.MeasureWidth(L"AB"), 0) << c.name;
        f.DrawText(0, 0, 0, L"AB"); // draws nothing, must not crash
        const std::string line = std::string("Font ") + c.name + " has incorrect format.";
        // The log grows through the loop, so the name in the message keeps an earlier case from
        // satisfying a later one.
        EXPECT_EQ(Log().find(line) != std::string::npos, c.logged) << c.name;
    }
}

TEST_F(FontTest, PenAdvanceWithScaleProportionAndTracking)
{
    MemoryFiles()["f.fnt"] = kBasic;
    CEngineFont f("f.fnt", false);
    f.SetScale(2);
    // Proportion applies to widths only: horizontally 2 * 0.5 = 1, while heights keep the full
    // factor 2.
    f.SetProportion(0.5f);
    f.SetTracking(1);
    float ox = 0, oy = 0;
    // The argument 0 is a character index, and ox, oy receive the pen position after that
    // character, so only the advance of "A" is in ox although "B" is drawn as well.
    f.DrawText(100, 50, 0, L"AB", 0, -1, &ox, &oy);
    EXPECT_EQ(ox, 100 + (1 + 10 + 2 + 1) * 1.0f);
    EXPECT_EQ(oy, 50);
    const CSprite* a = f.GetGlyph('A');
    EXPECT_EQ(a->quad.v[0].x, 101); // pre-spacing first
    EXPECT_EQ(a->quad.v[1].x, 111); // 10 wide
    EXPECT_EQ(a->quad.v[2].y, 90);  // twice its height
    // Tracking is added after the last character too: 14 for "A" and 8 + 1 for "B".
    EXPECT_EQ(f.MeasureWidth(L"AB"), (14 + 9) * 1.0f);
}

TEST_F(FontTest, AlignmentAndLineBreaks)
{
    MemoryFiles()["f.fnt"] = kBasic;
    CEngineFont f("f.fnt", false);
    // "A" measures 1 + 10 + 2 = 13 and "AB" 21; higher alignment bits are not read.
    struct Case { int align; const wchar_t* text; float firstX; } cases[] = {
        {0, L"A", 201}, {1, L"AB", 200 - 21 + 1}, {2, L"AB", 200 - 10 + 1}, {6, L"AB", 200 - 10 + 1},
    };
    // Right alignment puts "AB" at 200 - 21, centring at 200 - 10 because 21 / 2 is truncated; the
    // pre-spacing of "A" adds the final 1. Alignment 6 is binary 110, whose low two bits are 2, so
    // it centres as well.
    for (const Case& c : cases) {
        f.DrawText(200, 0, c.align, c.text);
        // A glyph's quad keeps the corners of its latest drawing, which is how these tests read
        // positions.
        EXPECT_EQ(f.GetGlyph('A')->quad.v[0].x, c.firstX) << c.align;
    }
    // Centred text of width 31 starts 15 pixels left (half width truncated).
    MemoryFiles()["g.fnt"] = "[ENGFONT]\nChar=\"W\",0,0,31,21,0,0\n";
    CEngineFont g("g.fnt", false);
    g.DrawText(100, 0, 2, L"W");
    EXPECT_EQ(g.GetGlyph('W')->quad.v[0].x, 85);

    // Height 21 at scale 1.5: lines 31 apart (31.5 truncated); each line aligned on its own.
    g.SetScale(1.5f);
    float ox = 0, oy = 0;
    // Index 3 is the "W" of the second line, since the line break counts as a character.
    g.DrawText(0, 10, 1, L"WW\nW", 3, -1, &ox, &oy);
    EXPECT_EQ(oy, 10 + 31);
    // The last "W" drawn is alone on its line, so it is shifted by one glyph width, 46.5. Aligning
    // by the wider first line would give -93.
    EXPECT_FLOAT_EQ(g.GetGlyph('W')->quad.v[0].x, -31 * 1.5f);
    EXPECT_FLOAT_EQ(g.GetGlyph('W')->quad.v[0].y, 41);
}

TEST_F(FontTest, HighlightRecoloursOneCharacterAndStops)
{
    MemoryFiles()["f.fnt"] = kBasic;
    CEngineFont f("f.fnt", false);
    f.SetTextColor(0xFF102030u);
    float ox = -1, oy = -1;
    // The pen starts at 0, "B" moves it to 8 and "A" to 21. The -1 values show that both results
    // are really written.
    f.DrawText(0, 0, 0, L"BAB", 1, 0x40, &ox, &oy);
    EXPECT_EQ(ox, 8 + 13); // stopped after the highlighted "A"
    EXPECT_EQ(f.GetGlyph('A')->GetColor(), 0xFF102030u); // colour back after drawing
    // A second "B" would have moved this quad to 21.
    EXPECT_EQ(f.GetGlyph('B')->quad.v[0].x, 0);         // the second B was not drawn
    // A character without glyph is skipped and does not move the pen.
    f.DrawText(0, 0, 0, L"?A", 1, -1, &ox, &oy);
    EXPECT_EQ(ox, 13);
}

TEST_F(FontTest, MeasuringLines)
{
    MemoryFiles()["f.fnt"] = kBasic;
    CEngineFont f("f.fnt", false);
    EXPECT_EQ(f.MeasureWidth(L"A\nAB"), 13);
    // With the flag set the widest line counts, in whichever place it stands; without it only the
    // first line is measured. The carriage return has no glyph and adds nothing.
    EXPECT_EQ(f.MeasureWidth(L"A\r\n\nAB", true), 21);
    EXPECT_EQ(f.MeasureWidth(L"AB\nA", true), 21);
    EXPECT_EQ(f.MeasureWidthA("AB\nA", true), 21);
    EXPECT_EQ(f.MeasureWidthA("A\xC3\xA9", false), 13); // bytes above 127 never match
    f.SetBlending(1);
    f.SetDepth(0.1f);
    EXPECT_EQ(f.GetGlyph('A')->quad.blend, 2u);
    EXPECT_EQ(f.GetGlyph('A')->quad.v[0].z, 0.5f);
}

TEST_F(FontTest, GlyphTextureIsNamedRelativeToTheFontFile)
{
    auto tex = std::make_unique<FakeTexture>();
    tex->width = 256;
    tex->height = 128;
    // The map takes ownership below; the raw pointer stays valid because the engine outlives the
    // font.
    FakeTexture* raw = tex.get();
    engine.files["Data\\Fonts\\glyphs.png"] = std::move(tex);
    // The blanks around the bitmap name are dropped and the font file's folder is put in front,
    // which must give exactly the key used above.
    MemoryFiles()["Data\\Fonts\\a.fnt"] = "[ENGFONT]\nBitmap= glyphs.png  \nChar=\"A\",64,32,16,16,0,0\n";
    {
        CEngineFont f("Data\\Fonts\\a.fnt", false);
        ASSERT_EQ(f.GetTexture(), RecordingEngine::Handle(raw));
        const CSprite* a = f.GetGlyph('A');
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetTexture(), f.GetTexture());
        // Coordinates are fractions of the texture: 64 / 256 = 0.25 and (32 + 16) / 128 = 0.375.
        EXPECT_FLOAT_EQ(a->quad.v[0].tx, 0.25f);
        EXPECT_FLOAT_EQ(a->quad.v[2].ty, 0.375f);

        f.SetTextColor(0x80FF8040u);
        f.DrawText(10, 20, 0, L"AxA");
        ASSERT_EQ(engine.quads.size(), 2u); // one quad per drawn glyph, none for "x"
        EXPECT_EQ(engine.quads[1].v[0].x, 26);
        EXPECT_EQ(engine.quads[1].v[0].col, 0x80FF8040u);
        EXPECT_EQ(engine.quads[0].tex, f.GetTexture());
        EXPECT_EQ(raw->releases, 0);
    }
    // Checked outside the block, since the release happens in the font's destructor.
    EXPECT_EQ(raw->releases, 1); // the font releases its texture
}

TEST_F(FontTest, RotatedTextTurnsThePenAboutTheStart)
{
    MemoryFiles()["f.fnt"] = "[ENGFONT]\nChar=\"A\",0,0,10,10,0,0\n";
    CEngineFont f("f.fnt", false);
    f.SetRotation(1.5707964f);
    f.DrawText(100, 100, 0, L"AA");
    ASSERT_EQ(engine.quads.size(), 2u);
    // The second glyph's pen point lies 10 pixels below the first (clockwise quarter turn).
    EXPECT_NEAR(engine.quads[1].v[0].x, 100, 1e-4f);
    // Unrotated, the second glyph would start at 110, 100. The tolerance is needed because the
    // cosine of a float quarter turn is not exactly zero.
    EXPECT_NEAR(engine.quads[1].v[0].y, 110, 1e-4f);
}

TEST_F(FontTest, HugeNumbersAreHarmless)
{
    MemoryFiles()["huge.fnt"] = "[ENGFONT]\nChar=\"A\",0,0,99999999999999,99999999999,-99999999999,0\n";
    CEngineFont f("huge.fnt", false);
    ASSERT_NE(f.GetGlyph('A'), nullptr);
    // The width is held at the largest int instead of wrapping round.
    EXPECT_EQ(f.GetGlyph('A')->GetRegionWidth(), 2147483647.0f);
    // This scale times the width exceeds the float range. Only the number of quads is checked, 3
    // for the first text and 2 for the second, not where they land.
    f.SetScale(1e30f);
    f.DrawText(0, 0, 2, L"AA\nA");
    f.DrawText(0, 0, 1, L"A\nA");
    EXPECT_EQ(engine.quads.size(), 5u);
}

TEST_F(FontTest, GlyphsBelowAndAbove256AndARepeatedCode)
{
    MemoryFiles()["w.fnt"] = "[ENGFONT]\nChar=\"A\",0,0,10,10,1,2\nChar=\"\xD0\xB1\",0,0,7,7,3,4\n"
                             "Char=\"A\",0,0,5,5,0,0\n";
    CEngineFont f("w.fnt", false);
    EXPECT_EQ(f.GetGlyphCount(), 2u);
    ASSERT_NE(f.GetGlyph('A'), nullptr);
    EXPECT_EQ(f.GetGlyph('A')->GetRegionWidth(), 5.0f); // the later line wins
    // The repeated line replaces the spacing along with the size, and the count stays at 2.
    EXPECT_EQ(f.GetPreSpacing('A'), 0.0f);
    ASSERT_NE(f.GetGlyphW(0x431), nullptr);
    EXPECT_EQ(f.GetPreSpacing(0x431), 3.0f);
    EXPECT_EQ(f.GetPostSpacing(0x10431), 4.0f); // spacing looks at the low 16 bits
    // The codes lie on both sides of 256 and of 0x431, with extremes at either end, where a wrong
    // bound or index would show.
    for (int code : {-1, 0, int('B'), 255, 256, 0x430, 0x432, 0xFFFF, 0x7FFFFFFF})
        EXPECT_EQ(f.GetGlyph(code), nullptr) << code;
    // "A" gives 5, the Cyrillic letter 3 + 7 + 4 = 14, and "x" nothing, so 19.
    EXPECT_EQ(f.MeasureWidth(L"A\u0431x"), 5.0f + 3.0f + 7.0f + 4.0f);
}

TEST_F(FontTest, RegistryRemembersAMissingFontUntilItsListIsRead)
{
    // A destructor clears the global even when a failed ASSERT leaves the test early. Declared
    // before the registry, the scope is destroyed after it, so the file system outlives the
    // registry.
    struct VfsScope
    {
        VfsScope() { g_Vfs = CreateVfs(); }
        ~VfsScope()
        {
            delete g_Vfs;
            g_Vfs = nullptr;
        }
    } vfs;
    const std::string path = scratch.File("fonts/late.xml");
    CFontRegistry registry;
    EXPECT_EQ(registry.Find(path), nullptr);
    scratch.Write("fonts/late.xml", "<font/>");
    EXPECT_EQ(registry.Find(path), nullptr); // not looked for on disk again
    // The view stops one character before its string does, so the name looked up must come from
    // the view's length and not from a terminating zero.
    EXPECT_EQ(registry.Find(std::string_view(path).substr(0, path.size() - 1)), nullptr);

    // Loading a list that names the path lifts the remembered miss. The font can then be found by
    // name and by path, and both lead to a single entry.
    ASSERT_TRUE(registry.LoadFile(scratch.Write("fonts.xml", "<fonts><font name=\"late\" path=\"" + path + "\"/></fonts>")));
    CBitmapFont* font = registry.Find(path);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(registry.Find("late"), font);
    EXPECT_EQ(registry.Entries().size(), 1u);
}

} // namespace font_test
