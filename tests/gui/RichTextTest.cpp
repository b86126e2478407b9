// The rich text: word wrap to the text area, "@" breaks, colour spans cut onto the wrapped
// lines, the layout cache (its bound, and its key of text, width and font), the visible
// lines and their measures, and the wheel scrolling a layout's rich text in whole frames.
// The fonts are glyph tables without texture: 10 (or 5) pixels a character, 20 high.
#include "engine/CEngineFont.h"
#include "gui/CGuiManager.h"
#include "engine/CSprite.h"
#include "gui/CRichText.h"
#include "gui/IGuiGameLink.h"
#include "platform/PlatformNullWindow.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rich_text_test {

namespace
{
// Glyphs for a-z, A-Z, 0-9 and space, each `advance` pixels wide and 20 high.
std::string FontFile(int advance)
{
    std::string text = "[ENGFONT] test\n";
    const std::string size = "," + std::to_string(advance) + ",20,0,0\n";
    for (const char* set : {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789 "})
        for (const char* c = set; *c; ++c)
            text += std::string("Char=\"") + *c + "\",0,0" + size;
    return text;
}

std::vector<std::wstring> Texts(const CRichText& rich)
{
    std::vector<std::wstring> out;
    for (const TRichTextLine& line : rich.GetLines())
        out.push_back(line.text);
    return out;
}

// One location sprite, "picture".
class SpriteLink : public IGuiGameLink
{
public:
    CSprite* FindLocationSprite(const std::string& name) override { return name == "picture" ? &sprite : nullptr; }
    CSprite sprite{nullptr, 0.0f, 0.0f, 30.0f, 30.0f};
};

class RichTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wide = std::make_unique<CEngineFont>(folder.Write("wide.fnt", FontFile(10)).c_str(), false);
        narrow = std::make_unique<CEngineFont>(folder.Write("narrow.fnt", FontFile(5)).c_str(), false);
        ASSERT_EQ(wide->MeasureWidth(L"ab c"), 40.0f);
        ASSERT_EQ(narrow->MeasureWidth(L"ab c"), 20.0f);
        rich.mainEngineFont = wide.get();
    }

    void TearDown() override { manager.ReleaseCurrentScreen(); }

    ScratchFolder folder;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
    std::unique_ptr<CEngineFont> wide;
    std::unique_ptr<CEngineFont> narrow;
    CRichText rich;
};

TEST_F(RichTextTest, WrapsWordsToTheAreaAndBreaksAtTheAtSign)
{
    struct Case
    {
        const wchar_t* text;
        int width;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        {L"aaa bbb ccc", 80, {L"aaa bbb ", L"ccc"}},
        {L"aaa bbb ccc", 110, {L"aaa bbb ccc"}},
        {L"aaa bbb ccc", 30, {L"aaa ", L"bbb ", L"ccc"}},   // a word as wide as the area fits it
        {L"aaa bbb ccc", 29, {L"aaa bbb ccc"}},             // wider words stay where they start
        {L"aa    bb  ", 200, {L"aa bb"}},                   // runs of spaces make no empty words
        {L"@aa", 200, {L"", L"aa"}},                        // an "@" first gives an empty first line
        {L"aa @ @ bb", 200, {L"aa ", L"", L"bb"}},          // two in a row: one empty line
        {L"aa@", 200, {L"aa ", L""}},                       // an "@" last gives an empty last line
        {L"aa@bb", 200, {L"aa ", L"bb"}},                   // "@" also ends a word
        {L"abcdefghijkl xy", 50, {L"abcdefghijkl ", L"xy"}}, // too wide: stays, overflowing
        {L"xy abcdefghijkl", 50, {L"xy abcdefghijkl"}},
        {L"", 200, {}},
    };
    for (const Case& c : cases)
    {
        rich.SetSize(c.width, 100);
        rich.SetText(c.text);
        EXPECT_EQ(Texts(rich), c.lines) << "text \"" << std::wstring(c.text).size() << "\" chars, width " << c.width;
    }
}

TEST_F(RichTextTest, SpansFollowTheirGlyphsOntoTheWrappedLines)
{
    struct Piece
    {
        size_t line;
        int32_t first;
        int32_t last;
    };
    struct Case
    {
        const wchar_t* text;
        int width;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        // Starts in one line and ends two lines later: end of the first, all of the second,
        // start of the third.
        {L"aa #FFFF0000*bb cc dd* ee", 30, {{1, 0, 2}, {2, 0, 2}, {3, 0, 1}}},
        {L"aa #FFFF0000*bb cc dd* ee", 60, {{0, 3, 5}, {1, 0, 4}}},
        // The dropped "@" and the collapsed spaces do not shift the colours.
        {L"#FF00FF00*aa@bb*", 200, {{0, 0, 1}, {1, 0, 1}}},
        {L"aa    #FF00FF00*bb*", 200, {{0, 3, 4}}},
        {L"aaa bbb", 200, {}},
    };
    for (const Case& c : cases)
    {
        rich.SetSize(c.width, 100);
        rich.SetText(c.text);
        std::vector<Piece> got;
        for (size_t i = 0; i < rich.GetLines().size(); ++i)
            for (const TTextColorSpan& span : rich.GetLines()[i].spans)
                got.push_back({i, span.first, span.last});
        ASSERT_EQ(got.size(), c.pieces.size()) << "width " << c.width;
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_EQ(got[i].line, c.pieces[i].line) << "width " << c.width << " piece " << i;
            EXPECT_EQ(got[i].first, c.pieces[i].first) << "width " << c.width << " piece " << i;
            EXPECT_EQ(got[i].last, c.pieces[i].last) << "width " << c.width << " piece " << i;
        }
    }
}

TEST_F(RichTextTest, TheLayoutCacheIsBoundedAndKeyedByTextWidthAndFont)
{
    rich.SetSize(60, 100);
    rich.SetText(L"aaa bbb");
    EXPECT_EQ(Texts(rich), (std::vector<std::wstring>{L"aaa ", L"bbb"}));

    // A wider area or a narrower font wraps the same text again.
    rich.SetSize(200, 100);
    rich.LayoutLines();
    EXPECT_EQ(Texts(rich), (std::vector<std::wstring>{L"aaa bbb"}));
    rich.SetSize(60, 100);
    rich.mainEngineFont = narrow.get();
    rich.LayoutLines();
    EXPECT_EQ(Texts(rich), (std::vector<std::wstring>{L"aaa bbb"}));
    rich.mainEngineFont = wide.get();
    rich.LayoutLines();
    EXPECT_EQ(Texts(rich), (std::vector<std::wstring>{L"aaa ", L"bbb"}));

    // The same displayed text with other colours is another layout.
    rich.SetSize(300, 100);
    rich.SetText(L"#FFFF0000*hello* world");
    ASSERT_EQ(rich.GetLines().size(), 1u);
    EXPECT_EQ(rich.GetLines()[0].spans.size(), 1u);
    rich.SetText(L"hello world");
    ASSERT_EQ(rich.GetLines().size(), 1u);
    EXPECT_TRUE(rich.GetLines()[0].spans.empty());

    // Short texts are laid out every time and never stored.
    const size_t before = rich.GetCacheSize();
    rich.SetText(L"ab");
    EXPECT_EQ(rich.GetCacheSize(), before);

    rich.SetSize(300, 100);
    for (int i = 0; i < 3 * static_cast<int>(CRichText::kCacheCapacity); ++i)
        rich.SetText(L"text number " + std::to_wstring(i));
    EXPECT_EQ(rich.GetCacheSize(), CRichText::kCacheCapacity);
    EXPECT_EQ(Texts(rich).back(), L"text number " + std::to_wstring(3 * CRichText::kCacheCapacity - 1));

    // A copy keeps the lines and a cache of its own.
    std::unique_ptr<CBaseGui> copy(rich.CreateCopy());
    auto* other = dynamic_cast<CRichText*>(copy.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Texts(*other), Texts(rich));
    other->SetText(L"only in the copy");
    EXPECT_EQ(other->GetCacheSize(), CRichText::kCacheCapacity);
    EXPECT_EQ(Texts(rich).back(), L"text number " + std::to_wstring(3 * CRichText::kCacheCapacity - 1));
}

TEST_F(RichTextTest, VisibleLinesAndTheirMeasures)
{
    rich.SetSize(100, 90); // four lines of 20 fit
    rich.SetText(L"a@bb@ccc@dddd@e@f@g@h@i@j");
    EXPECT_EQ(rich.GetLines().size(), 10u);
    EXPECT_EQ(rich.GetVisibleLineCount(), 4);
    EXPECT_EQ(rich.GetTextHeight(), 200.0f);
    float w = 0.0f;
    float h = 0.0f;
    rich.MeasureVisibleText(&w, &h);
    EXPECT_EQ(w, 50.0f); // "dddd " is the widest of the first four
    EXPECT_EQ(h, 80.0f);
    rich.ScrollLines(4);
    rich.MeasureVisibleText(&w, &h);
    EXPECT_EQ(w, 20.0f); // "e ".."h "

    // A new text starts at its first line again, so that it is not scrolled out of sight.
    rich.SetText(L"one line");
    EXPECT_EQ(rich.GetFirstLine(), 0);
    EXPECT_EQ(rich.GetVisibleLineCount(), 1);

    CRichText fontless;
    fontless.SetSize(100, 90);
    fontless.SetText(L"some text");
    EXPECT_TRUE(fontless.GetLines().empty());
    EXPECT_EQ(fontless.GetVisibleLineCount(), 0);
    fontless.MeasureVisibleText(&w, &h);
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(h, 0.0f);
}

TEST_F(RichTextTest, TheWheelScrollsOneLinePerStepWithinTheText)
{
    const std::string resources = folder.Write("screen.res", "; nothing\n");
    const std::string layout = folder.Write(
        "layout.xml", "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + resources +
                          "</Resources>\n<pos x=\"0\" y=\"0\"/>\n<ctrls><ctrl><type>RichText</type><name>rt</name>"
                          "<pos x=\"10\" y=\"10\"/><size x=\"100\" y=\"80\"/>"
                          "<default_text>#FFFF0000*red* text</default_text></ctrl></ctrls></gui>\n");
    ASSERT_TRUE(manager.LoadInterfaceFile(1, layout.c_str()));
    manager.currentScreen = 1;
    auto* text = dynamic_cast<CRichText*>(manager.FindControl(1, "rt"));
    ASSERT_NE(text, nullptr);
    text->mainEngineFont = wide.get();

    // Init lays the text out again without losing the colours of the default text.
    float w = 0.0f;
    float h = 0.0f;
    text->MeasureVisibleText(&w, &h);
    ASSERT_EQ(Texts(*text), (std::vector<std::wstring>{L"red text"}));
    ASSERT_EQ(text->GetLines()[0].spans.size(), 1u);
    EXPECT_EQ(text->GetLines()[0].spans[0].first, 0);
    EXPECT_EQ(text->GetLines()[0].spans[0].last, 2);

    text->SetText(L"l0@l1@l2@l3@l4@l5@l6@l7@l8@l9");
    driver.Frame();
    ASSERT_EQ(text->GetVisibleLineCount(), 4);
    struct Step
    {
        int notches; // positive turns up, toward earlier lines
        int32_t first;
    };
    const Step steps[] = {
        {-1, 1}, {-1, 2}, {1, 1}, {1, 0},
        {1, 0},  // not above the first line
        {-5, 5}, {-1, 6},
        {-1, 6}, // not past the last page
        {3, 3},
    };
    for (const Step& step : steps)
    {
        driver.Window().PushWheel(step.notches, 500, 500); // anywhere on the screen
        driver.Frame();
        EXPECT_EQ(text->GetFirstLine(), step.first) << "after " << step.notches;
    }
}

} // namespace

namespace
{
TEST_F(RichTextTest, ALocationSpriteStandsInForTheTextAndAnUnknownNameClearsIt)
{
    SpriteLink link;
    SetGuiGameLink(&link);
    rich.SetSize(100, 40);
    rich.SetText(L"shown without a sprite");
    EXPECT_TRUE(rich.SetSpriteByName("picture"));
    EXPECT_EQ(rich.GetSprite(), &link.sprite);
    rich.Render(); // the sprite alone, no line
    EXPECT_FALSE(rich.SetSpriteByName("missing"));
    EXPECT_EQ(rich.GetSprite(), nullptr);
    rich.Render();
    SetGuiGameLink(nullptr);
}
} // namespace

} // namespace rich_text_test
