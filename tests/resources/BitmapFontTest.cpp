// BMFont XML fonts: reading, measuring, laying out, per-glyph colours, drawing through the
// recording device, and the font registry.
#include "ResourceFixture.h"

#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CFontText.h"
#include "shell/CVfs.h"
#include "engine/TEngineTexture.h"
#include "platform/NullGfxDevice.h"

#include <memory>

namespace bitmap_font_test {

namespace
{
class BitmapFontTest : public ResourceTest
{
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        g_Vfs = CreateVfs();
        page = folder.Write("fonts/page0.bmp", TinyBmp(64, 64));
        fontPath = folder.Write("fonts/demo.xml", FontXml(page));
    }
    void TearDown() override
    {
        delete g_Vfs;
        g_Vfs = nullptr;
        ResourceTest::TearDown();
    }

    static std::string FontXml(const std::string& pagePath)
    {
        return "<?xml version=\"1.0\"?>\n<font>\n"
               "  <info face=\"Demo\" size=\"32\"/>\n"
               "  <common lineHeight=\"36\" base=\"30\" scaleW=\"64\" scaleH=\"64\" pages=\"1\"/>\n"
               "  <pages><page id=\"0\" file=\"" + pagePath + "\"/><page file=\"no-id.png\"/></pages>\n"
               "  <chars count=\"5\">\n"
               "    <char id=\"65\" x=\"0\" y=\"0\" width=\"10\" height=\"20\" xoffset=\"1\" yoffset=\"2\" xadvance=\"12\" page=\"0\"/>\n"
               "    <char id=\"66\" x=\"10\" y=\"0\" width=\"7\" height=\"20\" xoffset=\"0\" yoffset=\"3\" xadvance=\"8\" page=\"0\"/>\n"
               "    <char id=\"67\" x=\"20\" y=\"0\" width=\"4\" height=\"4\" xadvance=\"5\" page=\"1\"/>\n"
               "    <char x=\"30\" xadvance=\"99\"/>\n"
               "    <char id=\"68\" xadvance=\"3.5\" page=\"0\"/>\n"
               "    <char id=\"68\" xadvance=\"4\" page=\"0\"/>\n"
               "  </chars>\n</font>\n";
    }

    std::string page;
    std::string fontPath;
};
} // namespace

TEST_F(BitmapFontTest, ReadsGlyphsAndMeasures)
{
    CBitmapFont font(fontPath);
    EXPECT_EQ(font.Path(), fontPath);
    EXPECT_EQ(font.PageCount(), 1u); // the page without "id" is not taken
    EXPECT_EQ(font.GlyphCount(), 4u);
    const TBitmapGlyph* a = font.FindGlyph(L'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->leftOffset, -1.0f);
    EXPECT_EQ(a->topOffset, -2.0f);
    EXPECT_NE(a->sprite, nullptr);
    EXPECT_NE(a->page, nullptr);
    const TBitmapGlyph* c = font.FindGlyph(L'C');
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite, nullptr); // page 1 does not exist
    EXPECT_EQ(font.FindGlyph(L'D')->advance, 4.0f); // the later glyph replaces the earlier
    EXPECT_EQ(font.FindGlyph(static_cast<wchar_t>(0x10041)), nullptr);

    EXPECT_EQ(font.GetTextWidth(L"AB", 2.0f), 40.0f);
    EXPECT_EQ(font.GetTextWidth(L"CA?", 1.0f), 17.0f); // no sprite still counts, no glyph counts 0
    EXPECT_EQ(font.GetHeight(2.0f, true), 60.0f);
    EXPECT_EQ(font.GetHeight(1.0f, false), 36.0f);

    struct Case
    {
        const char* name;
        std::string content;
        bool loads;
    } bad[] = {
        {"missing", "", false},
        {"wrongroot.xml", "<fnt><common lineHeight=\"9\"/></fnt>", false},
        {"garbage.xml", "\x01\x02 not xml", false},
        {"bare.xml", "<font/>", true},
        {"badnumbers.xml", "<font><common lineHeight=\"abc\" base=\"-\"/><chars><char id=\"x\" page=\"-1\"/></chars></font>", true},
    };
    for (const Case& b : bad)
    {
        const std::string path = b.content.empty() ? folder.File(b.name) : folder.Write(b.name, b.content);
        CBitmapFont f(path);
        EXPECT_EQ(f.GetTextWidth(L"ABC", 1.0f), 0.0f) << b.name;
        EXPECT_EQ(f.GetHeight(1.0f, false), 0.0f) << b.name;
        EXPECT_EQ(f.Path().empty(), !b.loads) << b.name;
        EXPECT_EQ(f.Load(path), b.loads) << b.name;
    }
    EXPECT_FALSE(font.Load(""));
}

TEST_F(BitmapFontTest, LaysOutOneLineWithGlyphColours)
{
    CBitmapFont font(fontPath);
    CFontText text(&font, L"AB\nCxA");
    ASSERT_EQ(text.Placements().size(), 4u); // the line feed and 'x' have no glyph
    const float xs[] = {0.0f, 12.0f, 20.0f, 25.0f};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(text.Placements()[i].x, xs[i]);
    EXPECT_EQ(text.Placements()[3].glyph, font.FindGlyph(L'A'));
    EXPECT_EQ(text.width, 37.0f);
    EXPECT_EQ(text.height, 36.0f);

    CFontText none(&font, L"xyz");
    EXPECT_TRUE(none.Placements().empty());
    EXPECT_TRUE(none.GlyphColors().empty());
    EXPECT_EQ(none.width, 0.0f);

    CFontText five(&font, L"ABCDA");
    five.SetGlyphColors(2, 100, 0xFF00FF00u);
    five.SetGlyphColors(5, 9, 0xFF0000FFu); // past the end: nothing
    EXPECT_EQ(five.GlyphColors(), (std::vector<uint32_t>{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u}));
    five.SetColor(0x80112233u); // only the glyphs in the old default change
    EXPECT_EQ(five.GlyphColors(), (std::vector<uint32_t>{0x80112233u, 0x80112233u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u}));
    five.SetText(L"AB"); // fewer glyphs: extra colours dropped
    EXPECT_EQ(five.GlyphColors(), (std::vector<uint32_t>{0x80112233u, 0x80112233u}));
    five.SetText(L"ABAB"); // new entries take the default
    EXPECT_EQ(five.GlyphColors().back(), 0x80112233u);
}

TEST_F(BitmapFontTest, ReleasedFontsDetachTheirTexts)
{
    auto font = std::make_unique<CBitmapFont>(fontPath);
    auto early = std::make_unique<CFontText>(font.get(), L"AB");
    CFontText late(font.get(), L"ABA");
    early.reset(); // unregisters itself
    font->Release();
    EXPECT_EQ(late.Font(), nullptr);
    EXPECT_TRUE(late.Placements().empty());
    EXPECT_EQ(font->GetTextWidth(L"AB", 1.0f), 0.0f);
    EXPECT_TRUE(font->Reload());
    EXPECT_EQ(late.Font(), nullptr); // stays detached
    late.SetFont(font.get());
    EXPECT_EQ(late.Placements().size(), 3u);
    font.reset(); // the destructor releases and detaches again
    EXPECT_EQ(late.Font(), nullptr);
    late.Render(engVector(0, 0), 0.0f, 1.0f, nullptr, nullptr);
}

TEST_F(BitmapFontTest, DrawsGlyphsWithAlphaAndColours)
{
    NullGfxDevice device(800, 600);
    engine->Gfx_SetDevice(&device);
    {
        CBitmapFont font(fontPath);
        font.SetColor(0xFF102030u);
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        const int half = 128;
        font.RenderText(L"AxB", engVector(100, 50), 0.0f, &half, nullptr);
        font.RenderText(L"A", engVector(0, 0), 0.0f, nullptr, nullptr);
        CFontText text(&font, L"AB");
        text.SetGlyphColors(1, 2, 0x40AABBCCu);
        const int cap = 128;
        text.Render(engVector(10, 10), 0.0f, 2.0f, &cap, nullptr);
        engine->Gfx_CloseScene();

        std::vector<GfxVertex> corners; // the top-left corner of every quad drawn
        for (const GfxDrawRecord& d : device.Draws())
        {
            if (d.kind != GfxPrimitive::Quads)
                continue;
            for (int q = 0; q < d.count; ++q)
                corners.push_back(d.vertices[static_cast<size_t>(q) * 4]);
        }
        ASSERT_EQ(corners.size(), 5u);
        // RenderText: the alpha fades the text, the font colour gives red, green and blue.
        EXPECT_EQ(corners[0].colour, 0x80102030u);
        EXPECT_EQ(corners[1].colour, 0x80102030u);
        EXPECT_FLOAT_EQ(corners[0].x, 101.0f); // pen + xoffset
        EXPECT_FLOAT_EQ(corners[0].y, 52.0f);
        EXPECT_FLOAT_EQ(corners[1].x, 112.0f); // 'x' has no glyph and does not move the pen
        EXPECT_FLOAT_EQ(corners[1].y, 53.0f);
        EXPECT_EQ(corners[2].colour, 0xFF102030u);
        // CFontText: the cap limits alpha 255 to 128 and keeps a smaller alpha.
        EXPECT_EQ(corners[3].colour, 0x80FFFFFFu);
        EXPECT_EQ(corners[4].colour, 0x40AABBCCu);
        EXPECT_FLOAT_EQ(corners[3].x, 12.0f); // scale 2: offset doubled
        EXPECT_FLOAT_EQ(corners[4].x, 34.0f);
    }
    engine->Gfx_SetDevice(nullptr);
}

TEST_F(BitmapFontTest, RegistryFindsByNameOrPathInFileOrder)
{
    const std::string other = folder.Write("fonts/other.xml", FontXml(page));
    folder.Write("Data/Scripts/fonts/fonts.xml",
                 "<fonts>\n"
                 "  <font name=\"fnt_main\" path=\"" + fontPath + "\"/>\n"
                 "  <font name=\"" + other + "\" path=\"" + fontPath + "\"/>\n"
                 "  <font name=\"second\" path=\"" + other + "\"/>\n"
                 "  <font name=\"fnt_main\" path=\"" + other + "\"/>\n"
                 "  <font name=\"no_path\"/>\n"
                 "</fonts>\n");
    ScopedWorkingFolder cwd(folder.Path());
    CFontRegistry* registry = CreateFontRegistry();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(CreateFontRegistry(), registry);
    EXPECT_EQ(registry->Entries().size(), 4u);

    CBitmapFont* main = FindFont("fnt_main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Path(), fontPath);
    EXPECT_EQ(FindFont(fontPath), main); // the first entry's path
    // A name that is also a later entry's path: the earlier entry in file order answers.
    CBitmapFont* byOther = FindFont(other);
    ASSERT_NE(byOther, nullptr);
    EXPECT_NE(byOther, main);
    EXPECT_EQ(byOther->Path(), fontPath);
    CBitmapFont* second = FindFont("second");
    EXPECT_NE(second, byOther);
    EXPECT_EQ(second->Path(), other);
    EXPECT_EQ(FindFont("no_path"), nullptr);
    EXPECT_EQ(FindFont(""), nullptr);
    EXPECT_EQ(FindFont(folder.File("fonts/missing.xml")), nullptr);

    // A readable file that no entry names becomes an entry of its own, even without glyphs.
    const std::string loose = folder.Write("fonts/loose.xml", "<notafont/>");
    CBitmapFont* looseFont = FindFont(loose);
    ASSERT_NE(looseFont, nullptr);
    EXPECT_EQ(FindFont(loose), looseFont);
    EXPECT_EQ(registry->Entries().size(), 5u);
    DestroyFontRegistry();
    EXPECT_EQ(FindFont("fnt_main"), nullptr);
}

// A registered font whose file is broken draws nothing: the player's log says which font and
// why, once, however often it is asked for. A name the registry does not know is no such
// failure (callers go on to the resource manager's fonts) and is not reported.
TEST_F(BitmapFontTest, ABrokenRegisteredFontIsReportedOnceAndAnUnknownNameNotAtAll)
{
    folder.Write("fonts/garbled.xml", "<font><common lineHeight=\"10\"");
    folder.Write("fonts/other_root.xml", "<glyphs/>");
    folder.Write("fonts/no_page.xml", FontXml("fonts/gone_0.bmp"));
    const struct
    {
        const char* name;
        const char* path;
        const char* why;
    } cases[] = {
        {"missing", "fonts/absent.xml", "Font missing: fonts/absent.xml cannot be read; its texts are not drawn."},
        {"garbled", "fonts/garbled.xml", "Font garbled: fonts/garbled.xml does not parse ("},
        {"other_root", "fonts/other_root.xml", "Font other_root: fonts/other_root.xml holds no font description;"},
        {"no_page", "fonts/no_page.xml", "Font no_page: fonts/no_page.xml has a page that cannot be read (fonts/gone_0.bmp)"},
    };
    std::string registry = "<fonts>\n";
    for (const auto& c : cases)
        registry += std::string("  <font name=\"") + c.name + "\" path=\"" + c.path + "\"/>\n";
    folder.Write("Data/Scripts/fonts/fonts.xml", registry + "</fonts>\n");
    ScopedWorkingFolder cwd(folder.Path());
    ASSERT_NE(CreateFontRegistry(), nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        CBitmapFont* font = FindFont(c.name);
        FindFont(c.name);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_NE(font, nullptr);
        EXPECT_FALSE(font->LoadProblem().empty());
        const size_t at = said.find(c.why);
        EXPECT_NE(at, std::string::npos) << said;
        EXPECT_EQ(said.find("Font " + std::string(c.name), at + 1), std::string::npos) << "reported twice: " << said;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(FindFont("fnt_main"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A whole font has nothing to report.
    EXPECT_EQ(CBitmapFont(fontPath).LoadProblem(), "");
    DestroyFontRegistry();
}

TEST_F(BitmapFontTest, PagesResolveBesideTheDescriptionThenFromTheRoot)
{
    // A font in a folder of its own, as font tools write it, and pages elsewhere.
    for (const char* file : {"Data/Own/font_0.bmp", "font_0.bmp", "Data/Own/pages/font_1.bmp", "Data/Fonts/root_0.bmp",
                             "Data/up_0.bmp", "abs_0.bmp"})
        folder.Write(file, TinyBmp(32, 32));
    const struct
    {
        const char* name;
        std::string page;     // as the description spells it
        std::string expected; // the texture's file name; empty: no page
    } cases[] = {
        {"beside, before the root", "font_0.bmp", "Data/Own/font_0.bmp"},
        {"beside, other case and backslashes", "Pages\\FONT_1.BMP", "Data/Own/Pages\\FONT_1.BMP"},
        {"from the root", "Data/Fonts/root_0.bmp", "Data/Fonts/root_0.bmp"},
        {"absolute", folder.File("abs_0.bmp"), folder.File("abs_0.bmp")},
        {"no climbing out of the folder", "../up_0.bmp", ""},
        {"no climbing with backslashes", "pages\\..\\..\\up_0.bmp", ""},
        {"missing", "gone_0.bmp", ""},
    };
    ScopedWorkingFolder cwd(folder.Path());
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string description = "Data/Own/font" + std::to_string(index++) + ".xml";
        folder.Write(description, "<font><common lineHeight=\"10\" base=\"8\"/><pages><page id=\"0\" file=\"" + c.page +
                                      "\"/></pages><chars><char id=\"65\" width=\"4\" height=\"4\" xadvance=\"5\" "
                                      "page=\"0\"/></chars></font>");
        CBitmapFont font(description);
        ASSERT_EQ(font.PageCount(), 1u);
        const TBitmapGlyph* a = font.FindGlyph(L'A');
        ASSERT_NE(a, nullptr);
        if (c.expected.empty())
        {
            EXPECT_EQ(a->page, nullptr);
            EXPECT_EQ(a->sprite, nullptr);
            continue;
        }
        ASSERT_NE(a->page, nullptr);
        EXPECT_EQ(a->page->fileName, c.expected);
        EXPECT_NE(a->sprite, nullptr);
    }
}

} // namespace bitmap_font_test
