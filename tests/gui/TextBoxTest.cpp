// The text box on whole frames: wrapping at spaces, "@" breaks and the multi-line switch,
// colour spans, the placement of the block by the alignment flags, the line height, the
// spreading effect on a controlled clock, and copies that lay out lines of their own.
#include "gui/CGuiManager.h"
#include "gui/CText.h"
#include "gui/CTextBox.h"
#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CFontText.h"
#include "shell/CVfs.h"
#include "data/TGameParams.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace text_box_test {

namespace
{
class TextBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Vfs = CreateVfs();
        CreateFontRegistry();
        font = FindFont("main");
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override
    {
        g_GameParams.textbox_wrap_strings_by_symbol = false;
        manager.ReleaseCurrentScreen();
        DestroyFontRegistry();
        delete g_Vfs;
        g_Vfs = nullptr;
    }

    // A screen with one text box "box" at (100, 50); `keys` are more elements of its ctrl.
    CTextBox* Load(int boxWidth, int boxHeight, const std::string& keys)
    {
        const std::string layout = folder.Write(
            "layout.xml", "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" +
                              folder.Write("screen.res", "; nothing\n") +
                              "</Resources>\n<pos x=\"0\" y=\"0\"/>\n<ctrls><ctrl><type>TextBox</type><name>box</name>"
                              "<pos x=\"100\" y=\"50\"/><size x=\"" + std::to_string(boxWidth) + "\" y=\"" +
                              std::to_string(boxHeight) + "\"/><font>main</font>" + keys + "</ctrl></ctrls></gui>\n");
        EXPECT_TRUE(manager.LoadInterfaceFile(1, layout.c_str()));
        manager.currentScreen = 1;
        auto* box = dynamic_cast<CTextBox*>(manager.FindControl(1, "box"));
        EXPECT_NE(box, nullptr);
        driver.Frame(0.0f);
        return box;
    }

    float Width(const std::wstring& text) const { return font->GetTextWidth(text, 1.0f); }

    static std::vector<std::wstring> LineTexts(const CTextBox& box)
    {
        std::vector<std::wstring> out;
        for (const TTextBoxLine& line : box.GetLines())
            out.push_back(line.text->Text());
        return out;
    }

    ScratchFolder folder;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
    CBitmapFont* font = nullptr;
};

struct WrapCase
{
    const char* label;
    const wchar_t* text;
    const wchar_t* fits; // the box is as wide as this text plus one pixel
    bool multiLine;
    bool bySymbol;
    std::vector<std::wstring> lines;
};

TEST_F(TextBoxTest, WrapsAtSpacesAndBreaksByTheRules)
{
    const std::vector<WrapCase> cases = {
        {"wraps the word that does not fit", L"aaa bbb ccc", L"aaa bbb", true, false, {L"aaa bbb", L"ccc"}},
        {"one line without multi-line", L"aaa bbb ccc", L"aaa bbb", false, false, {L"aaa bbb"}},
        {"@ forces a break", L"aaa@bbb", L"aaa bbb ccc", true, false, {L"aaa", L"bbb"}},
        {"@ ends a single-line box", L"aaa@bbb", L"aaa bbb ccc", false, false, {L"aaa"}},
        {"last line split once at its last space", L"aaa bbb", L"aaa", true, false, {L"aaa", L"bbb"}},
        {"a long word stays on one line", L"abcdefghij", L"abc", true, false, {L"abcdefghij"}},
        {"colour code without its star is text", L"#FFFF0000x", L"#FFFF0000x yy", true, false, {L"#FFFF0000x"}},
        {"spaces trimmed from both ends", L"  aaa  ", L"aaa bbb", true, false, {L"aaa"}},
        {"by symbol breaks a long word", L"abcdef", L"abc", true, true, {L"abc", L"def"}},
        {"by symbol keeps a wide character alone", L"WWW", L"", true, true, {L"W", L"W", L"W"}},
    };
    for (const WrapCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        g_GameParams.textbox_wrap_strings_by_symbol = c.bySymbol;
        const int boxWidth = static_cast<int>(std::ceil(Width(c.fits))) + 1;
        CTextBox* box = Load(boxWidth, 200, c.multiLine ? "<style>TS_MULTILINE</style>" : "");
        ASSERT_NE(box, nullptr);
        box->SetText(std::wstring(c.text));
        EXPECT_EQ(LineTexts(*box), c.lines);
        manager.ReleaseCurrentScreen();
    }
}

TEST_F(TextBoxTest, ColourSpansColourTheirGlyphsAcrossLines)
{
    CTextBox* box = Load(static_cast<int>(Width(L"aaa bbb")) + 1, 200, "<style>TS_MULTILINE</style>");
    ASSERT_NE(box, nullptr);
    box->SetColor(0xFF00FF00u);
    box->SetText(L"a#FFFF0000*aa bbb@cc*c");
    ASSERT_EQ(LineTexts(*box), (std::vector<std::wstring>{L"aaa bbb", L"ccc"}));
    const uint32_t green = 0xFF00FF00u;
    const uint32_t red = 0xFFFF0000u;
    EXPECT_EQ(box->GetLines()[0].text->GlyphColors(), (std::vector<uint32_t>{green, red, red, red, red, red, red}));
    EXPECT_EQ(box->GetLines()[1].text->GlyphColors(), (std::vector<uint32_t>{red, red, green}));

    // A new box colour recolours what had the old one; the spans keep theirs.
    box->SetColor(0xFF0000FFu);
    EXPECT_EQ(box->GetLines()[1].text->GlyphColors(), (std::vector<uint32_t>{red, red, 0xFF0000FFu}));
}

struct PlaceCase
{
    const char* style;
    int lineCount;
    const char* lineHeight;
    float x;        // of line 0
    float y;        // of line 0
};

TEST_F(TextBoxTest, PlacesTheBlockByTheAlignment)
{
    const int boxWidth = 300;
    const int boxHeight = 100;
    const float w = Width(L"abc") / (font->GetScale() + 0.001f);
    const float fontHeight = font->GetHeight(1.0f, false);
    const std::vector<PlaceCase> cases = {
        {"TS_ALIGNLEFT TS_ALIGNTOP", 1, "", 0.0f, 0.0f},
        {"TS_ALIGNRIGHT", 1, "", boxWidth - w, 0.0f},
        {"TS_ALIGNHCENTER TS_ALIGNVCENTER", 1, "", std::floor((boxWidth - w) * 0.5f),
         std::floor((boxHeight - fontHeight) * 0.5f)},
        {"TS_ALIGNBOTTOM", 2, "", 0.0f, boxHeight - 2 * fontHeight},
        {"TS_ALIGNBOTTOM", 2, "<line_height>30</line_height>", 0.0f, boxHeight - 60.0f},
        {"TS_ALIGNBOTTOM", 2, "<line_height>1</line_height>", 0.0f, boxHeight - 2 * fontHeight},
        {"TS_ALIGNBOTTOM", 2, "<line_height>0</line_height>", 0.0f, boxHeight - 2 * fontHeight},
        // A block taller than the box starts at the top whatever the alignment.
        {"TS_ALIGNBOTTOM", 5, "<line_height>30</line_height>", 0.0f, 0.0f},
    };
    for (const PlaceCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.style) + " " + c.lineHeight);
        CTextBox* box = Load(boxWidth, boxHeight,
                             std::string("<style>TS_MULTILINE ") + c.style + "</style>" + c.lineHeight);
        ASSERT_NE(box, nullptr);
        std::wstring text = L"abc";
        for (int i = 1; i < c.lineCount; ++i)
            text += L"@abc";
        box->SetText(text);
        ASSERT_EQ(box->GetLines().size(), static_cast<size_t>(c.lineCount));
        EXPECT_FLOAT_EQ(box->GetLines()[0].x, c.x);
        EXPECT_FLOAT_EQ(box->GetLines()[0].y, c.y);
        if (c.lineCount > 1)
        {
            EXPECT_FLOAT_EQ(box->GetLines()[1].y - box->GetLines()[0].y, box->GetLineHeight());
        }
        manager.ReleaseCurrentScreen();
    }
}

TEST_F(TextBoxTest, SpreadEffectRunsForItsTimeOnEachNewText)
{
    CTextBox* box = Load(300, 100, "<time_effect>0.5</time_effect><text_effect>1</text_effect>");
    ASSERT_NE(box, nullptr);
    box->SetText(L"abc");
    EXPECT_TRUE(box->IsEffectRunning());
    driver.Frames(2, 0.2f);
    EXPECT_TRUE(box->IsEffectRunning());
    EXPECT_NEAR(box->GetEffectElapsed(), 0.4f, 1e-5f);
    driver.Frame(0.2f);
    EXPECT_FALSE(box->IsEffectRunning());

    // The same text again does not restart it; a new one does.
    box->SetText(L"abc");
    EXPECT_FALSE(box->IsEffectRunning());
    box->SetText(L"abcd");
    EXPECT_TRUE(box->IsEffectRunning());
    EXPECT_EQ(box->GetEffectElapsed(), 0.0f);
}

TEST_F(TextBoxTest, CopyLaysOutLinesOfItsOwn)
{
    CTextBox* box = Load(300, 100, "<style>TS_MULTILINE TS_ALIGNRIGHT</style>");
    ASSERT_NE(box, nullptr);
    box->SetText(L"abc@de");
    std::unique_ptr<CBaseGui> copy(box->CreateCopy());
    auto* copied = dynamic_cast<CTextBox*>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(LineTexts(*copied), LineTexts(*box));
    for (size_t i = 0; i < box->GetLines().size(); ++i)
    {
        EXPECT_NE(copied->GetLines()[i].text.get(), box->GetLines()[i].text.get());
        EXPECT_FLOAT_EQ(copied->GetLines()[i].x, box->GetLines()[i].x);
    }
    manager.ReleaseCurrentScreen();
    // The copy outlives the original and still draws.
    copied->Render();
    EXPECT_EQ(copied->GetLines().size(), 2u);
}

TEST_F(TextBoxTest, UnknownFontLeavesTheBoxEmpty)
{
    CTextBox* box = Load(300, 100, "");
    ASSERT_NE(box, nullptr);
    box->SetText(L"abc");
    box->SetFont("no such font");
    EXPECT_EQ(box->GetBitmapFont(), nullptr);
    EXPECT_TRUE(box->GetLines().empty());
    driver.Frame();
    box->SetFont("main");
    EXPECT_EQ(LineTexts(*box), (std::vector<std::wstring>{L"abc"}));
}
// The fonts are shared: a label in the box's font drawn at a third of its size (a dialog that
// scales in) leaves the font as it was, so a text laid out after it is placed at full size.
TEST_F(TextBoxTest, ATextDrawnSmallInTheSameFontDoesNotShiftLinesLaidOutAfterIt)
{
    const std::string layout = folder.Write(
        "two.xml", "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + folder.Write("two.res", "; nothing\n") +
                       "</Resources>\n<pos x=\"0\" y=\"0\"/>\n<ctrls>"
                       "<ctrl><type>Text</type><name>label</name><pos x=\"0\" y=\"0\"/><size x=\"200\" y=\"40\"/>"
                       "<font_name>main</font_name></ctrl>"
                       "<ctrl><type>TextBox</type><name>box</name><pos x=\"100\" y=\"50\"/><size x=\"300\" y=\"100\"/>"
                       "<font>main</font><style>TS_ALIGNHCENTER</style></ctrl></ctrls></gui>\n");
    ASSERT_TRUE(manager.LoadInterfaceFile(1, layout.c_str()));
    manager.currentScreen = 1;
    auto* label = dynamic_cast<CText*>(manager.FindControl(1, "label"));
    auto* box = dynamic_cast<CTextBox*>(manager.FindControl(1, "box"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(box, nullptr);
    label->SetText(std::wstring(L"Label"));
    label->SetScale(0.3f);
    driver.Frame();
    box->SetText(L"abc");
    ASSERT_EQ(box->GetLines().size(), 1u);
    EXPECT_FLOAT_EQ(font->GetScale(), 1.0f);
    EXPECT_FLOAT_EQ(box->GetLines()[0].x, std::floor((300 - Width(L"abc") / 1.001f) * 0.5f));
}
} // namespace

} // namespace text_box_test
