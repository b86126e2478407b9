// The text control on whole frames: colour codes and their spans, where lines are anchored
// by the alignment, insets, offsets and scale, the typed-out effect on a controlled clock
// (start delay, glyph by glyph, restart on show), fonts by name, and copies that make an
// effect emitter of their own.
#include "gui/CGuiManager.h"
#include "gui/CText.h"
#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CResourceManager.h"
#include "shell/CVfs.h"
#include "media/CParticleManager.h"
#include "engine/CEngineFont.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace text_test {

namespace
{
class TextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Vfs = CreateVfs();
        CreateFontRegistry();
    }
    void TearDown() override
    {
        manager.ReleaseCurrentScreen();
        g_ParticleManager.DestroyAll();
        DestroyFontRegistry();
        delete g_Vfs;
        g_Vfs = nullptr;
    }

    // A screen with one text control "label" at (100, 50), 200 x 40, in the bitmap font
    // "main" unless `fontKey` says otherwise; `keys` are more elements of its ctrl.
    CText* Load(const std::string& keys, const std::string& fontKey = "<font_name>main</font_name>")
    {
        const std::string layout = folder.Write(
            "layout.xml", "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" +
                              folder.Write("screen.res", "; nothing\n") +
                              "</Resources>\n<pos x=\"0\" y=\"0\"/>\n<ctrls><ctrl><type>Text</type><name>label</name>"
                              "<pos x=\"100\" y=\"50\"/><size x=\"200\" y=\"40\"/>" + fontKey + keys + "</ctrl></ctrls></gui>\n");
        EXPECT_TRUE(manager.LoadInterfaceFile(1, layout.c_str()));
        manager.currentScreen = 1;
        auto* label = dynamic_cast<CText*>(manager.FindControl(1, "label"));
        EXPECT_NE(label, nullptr);
        driver.Frame(0.0f);
        return label;
    }

    ScratchFolder folder;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
};

using Span = std::tuple<uint32_t, int32_t, int32_t>; // colour, first, last

struct ColorCase
{
    const wchar_t* text;
    const wchar_t* shown;
    std::vector<Span> spans;
};

std::vector<Span> SpansOf(const CText& text)
{
    std::vector<Span> out;
    for (const TTextColorSpan& s : text.GetColorSpans())
        out.emplace_back(s.color, s.first, s.last);
    return out;
}

TEST_F(TextTest, ColourCodesBecomeSpansOfTheShownText)
{
    CText* label = Load("");
    ASSERT_NE(label, nullptr);
    const std::vector<ColorCase> cases = {
        {L"Find the #FFFF0000*red key*.", L"Find the red key.", {{0xFFFF0000u, 9, 15}}},
        // An open span runs to the end of the text.
        {L"x#FF00FF00*ab", L"xab", {{0xFF00FF00u, 1, 2}}},
        // Stars before any colour are text; later stars open and close with the last colour.
        {L"a*b#80112233*c*d*e*", L"a*bcde", {{0x80112233u, 3, 3}, {0x80112233u, 5, 5}}},
        // A "#" in the last nine characters cuts the text there.
        {L"50#", L"50", {}},
        {L"#FFFF0000", L"", {}},
        {L"ab#FFFF000", L"ab", {}},
        {L"ab#FFFF0000*cd", L"abcd", {{0xFFFF0000u, 2, 3}}},
        // "@" is shown but counts no glyph.
        {L"x@#FF0000FF*y*", L"x@y", {{0xFF0000FFu, 1, 1}}},
        {L"x#FF0000FF*y*", L"xy", {{0xFF0000FFu, 1, 1}}},
        // Digits end at the first character that is no hexadecimal digit.
        {L"#12G45678*z*", L"z", {{0x12u, 0, 0}}},
        {L"", L"", {}},
    };
    for (const ColorCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(std::wstring(c.text)));
        label->SetText(std::wstring(c.text));
        EXPECT_EQ(label->GetDisplayedText(), c.shown);
        EXPECT_EQ(SpansOf(*label), c.spans);
    }
    driver.Frame();
}

struct AnchorCase
{
    const char* label;
    const char* keys;
    float scale;
    int lineIndex;
    int lineCount;
    float x;
    // y from the top of the control: number of line heights plus pixels
    float yLines;
    float yPixels;
};

TEST_F(TextTest, LinesAreAnchoredByAlignmentInsetsAndScale)
{
    const std::vector<AnchorCase> cases = {
        {"left", "", 1.0f, 0, 0, 100.0f, 0.0f, 0.0f},
        {"right", "<align>1</align>", 1.0f, 0, 0, 300.0f, 0.0f, 0.0f},
        {"centre", "<align>2</align>", 1.0f, 0, 0, 200.0f, 0.0f, 0.0f},
        {"insets and offsets", "<shift_left>10</shift_left><shift_right>-20</shift_right><shift_top>4</shift_top>"
                               "<text_dx>3</text_dx><text_dy>5</text_dy><align>1</align>",
         1.0f, 0, 0, 100.0f + 10.0f + (200.0f - 20.0f - 10.0f) + 3.0f, 0.0f, 9.0f},
        // Right and centre align to the scaled width.
        {"right scaled", "<align>1</align>", 2.0f, 0, 0, 500.0f, 0.0f, 0.0f},
        {"centre scaled", "<align>2</align>", 2.0f, 0, 0, 300.0f, 0.0f, 0.0f},
        {"left scaled", "", 2.0f, 0, 0, 100.0f, 0.0f, 0.0f},
        {"second line", "<delta_h>3</delta_h>", 1.0f, 1, 0, 100.0f, 1.0f, 3.0f},
        // A block of two lines centred in the 40 pixel area: the second starts at the middle.
        {"centred block", "<align_y>2</align_y><delta_h>3</delta_h>", 1.0f, 1, 2, 100.0f, 0.0f, 20.0f},
        {"centred block, first line", "<align_y>2</align_y><delta_h>3</delta_h>", 1.0f, 0, 2, 100.0f, -1.0f, 17.0f},
    };
    for (const AnchorCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        CText* label = Load(c.keys);
        ASSERT_NE(label, nullptr);
        label->SetScale(c.scale);
        label->SetText(std::wstring(L"Anchor"));
        const float lineHeight = FindFont("main")->GetHeight(1.0f, false);
        const engVector at = label->GetLineOrigin(c.lineIndex, c.lineCount);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, 50.0f + c.yLines * lineHeight + c.yPixels);
        driver.Frame();
        manager.ReleaseCurrentScreen();
    }
}

struct EffectStep
{
    int frames; // 0.25 s frames since the text was set
    bool running;
    int glyph;
    float alpha;
};

TEST_F(TextTest, EffectWaitsForItsDelayThenTypesGlyphByGlyph)
{
    // 25.5 x 10 = 255 alpha a second: four frames of 0.25 s fade a glyph in, and the frame
    // after it has arrived the next glyph starts.
    CText* label = Load("<effect_on>1</effect_on><start_fx_time>1</start_fx_time><coeff_fx>25.5</coeff_fx>");
    ASSERT_NE(label, nullptr);
    label->SetText(std::wstring(L"abc"));
    ASSERT_TRUE(label->IsEffectRunning());
    ASSERT_EQ(label->GetEffectLines().size(), 1u);

    const std::vector<EffectStep> steps = {
        {3, true, 0, 0.0f},    // still waiting: nothing drawn, nothing typed
        {4, true, 0, 63.75f},  // the delay is over: the first glyph fades in
        {7, true, 0, 255.0f},
        {8, true, 1, 0.0f},    // the next glyph starts
        {13, true, 2, 0.0f},
        {18, true, 3, 0.0f},   // every glyph typed
        {19, false, 3, 0.0f},  // the effect ends; the text is drawn in full from now on
    };
    int done = 0;
    for (const EffectStep& step : steps)
    {
        SCOPED_TRACE(testing::Message() << "after frame " << step.frames);
        driver.Frames(step.frames - done, 0.25f);
        done = step.frames;
        EXPECT_EQ(label->IsEffectRunning(), step.running);
        const TTextEffectLine& line = label->GetEffectLines()[0];
        EXPECT_TRUE(line.active);
        EXPECT_EQ(line.glyphIndex, step.glyph);
        EXPECT_FLOAT_EQ(line.glyphAlpha, step.alpha);
    }
}

TEST_F(TextTest, ShowingAgainRestartsTheEffect)
{
    CText* label = Load("<effect_on>1</effect_on><start_fx_time>2</start_fx_time><coeff_fx>25.5</coeff_fx>");
    ASSERT_NE(label, nullptr);
    label->SetText(std::wstring(L"ab"));
    driver.Frames(14, 0.25f);
    ASSERT_EQ(label->GetEffectLines()[0].glyphIndex, 1);

    // Shown while shown: the typing goes on.
    label->SetVisible(true);
    EXPECT_EQ(label->GetEffectLines()[0].glyphIndex, 1);

    label->SetVisible(false);
    driver.Frames(4, 0.25f);
    label->SetVisible(true);
    EXPECT_TRUE(label->IsEffectRunning());
    EXPECT_FLOAT_EQ(label->GetDelayLeft(), 2.0f);
    EXPECT_EQ(label->GetEffectLines()[0].glyphIndex, 0);
    driver.Frames(7, 0.25f);
    EXPECT_EQ(label->GetEffectLines()[0].glyphIndex, 0);
    EXPECT_EQ(label->GetEffectLines()[0].glyphAlpha, 0.0f);
}

TEST_F(TextTest, WithoutTheEffectTheTextIsWholeAtOnce)
{
    CText* label = Load("<start_fx_time>2</start_fx_time>");
    ASSERT_NE(label, nullptr);
    label->SetText(std::wstring(L"abc"));
    EXPECT_FALSE(label->IsEffectRunning());
    driver.Frames(3);
    EXPECT_FALSE(label->IsEffectRunning());
}

TEST_F(TextTest, FontsByNameAndTheActiveFont)
{
    CText* label = Load("<second_font_name>small</second_font_name>");
    ASSERT_NE(label, nullptr);
    CBitmapFont* mainFont = FindFont("main");
    CBitmapFont* smallFont = FindFont("small");
    EXPECT_EQ(label->GetActiveBitmapFont(), mainFont);
    label->SelectMainFont(false);
    EXPECT_EQ(label->GetActiveBitmapFont(), smallFont);
    label->bitmapFontOverride = mainFont;
    EXPECT_EQ(label->GetActiveBitmapFont(), mainFont);
    manager.ReleaseCurrentScreen();

    // A name that is no font leaves the control without one: it draws nothing.
    CText* none = Load("<font_name>no such font</font_name>");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetActiveBitmapFont(), nullptr);
    EXPECT_EQ(none->GetActiveEngineFont(), nullptr);
    none->SetText(std::wstring(L"abc"));
    driver.Frames(2);
}

// A second font of the other kind is the one drawn while it is selected: an engine font
// beside a bitmap main font (the profile list's chosen row), and a bitmap font beside an
// engine main font.
TEST_F(TextTest, TheSelectedSecondFontIsDrawnWhateverItsKind)
{
    const std::string script = folder.Write(
        "main.res", "Font \"fnt_main\" { filename = \"Data/Fonts/fnt_main.fnt\" color = \"FFFFFFFF\" }\n"
                    "Font \"fnt_gold\" { filename = \"Data/Fonts/fnt_main.fnt\" color = \"FFFFC040\" }\n");
    CResourceManager resources(script.c_str());
    CResourceManager* savedResources = g_MainResources;
    g_MainResources = &resources;
    CBitmapFont* bitmap = FindFont("main");
    CEngineFont* gold = resources.ObtainFont("fnt_gold");
    CEngineFont* engineMain = resources.ObtainFont("fnt_main");
    ASSERT_NE(gold, nullptr);
    struct Case
    {
        const char* label;
        const char* mainKey;
        const char* secondKey;
        CBitmapFont* mainBitmap;
        CEngineFont* mainEngine;
        CBitmapFont* secondBitmap;
        CEngineFont* secondEngine;
    };
    const Case cases[] = {
        {"bitmap main, engine second", "<font_name>main</font_name>", "<second_font_name>fnt_gold</second_font_name>",
         bitmap, nullptr, nullptr, gold},
        {"engine main, bitmap second", "<font_name>fnt_main</font_name>", "<second_font_name>main</second_font_name>",
         nullptr, engineMain, bitmap, engineMain},
    };
    for (const Case& c : cases)
    {
        CText* label = Load(c.secondKey, c.mainKey);
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->GetActiveBitmapFont(), c.mainBitmap) << c.label;
        if (!c.mainBitmap)
        {
            EXPECT_EQ(label->GetActiveEngineFont(), c.mainEngine) << c.label;
        }
        label->SelectMainFont(false);
        EXPECT_EQ(label->GetActiveBitmapFont(), c.secondBitmap) << c.label;
        if (!c.secondBitmap)
        {
            EXPECT_EQ(label->GetActiveEngineFont(), c.secondEngine) << c.label;
        }
        label->SelectMainFont(true);
        EXPECT_EQ(label->GetActiveBitmapFont(), c.mainBitmap) << c.label;
        manager.ReleaseCurrentScreen();
    }
    g_MainResources = savedResources;
}

TEST_F(TextTest, CopyMakesAnEmitterOfItsOwn)
{
    g_ParticleManager.DestroyAll();
    ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile("Data/Scripts/Particles/magic.xml"));
    const size_t before = g_ParticleManager.LiveCount();
    CText* label = Load("<fx_particle>dialog_sparkle</fx_particle><effect_on>1</effect_on>");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetEffectEmitter(), -1);
    EXPECT_EQ(g_ParticleManager.LiveCount(), before + 1);
    {
        std::unique_ptr<CBaseGui> copy(label->CreateCopy());
        auto* copied = dynamic_cast<CText*>(copy.get());
        ASSERT_NE(copied, nullptr);
        EXPECT_NE(copied->GetEffectEmitter(), -1);
        EXPECT_NE(copied->GetEffectEmitter(), label->GetEffectEmitter());
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2);
    }
    EXPECT_EQ(g_ParticleManager.LiveCount(), before + 1);
    label->SetText(std::wstring(L"still drawn"));
    driver.Frames(2);
    manager.ReleaseCurrentScreen();
    EXPECT_EQ(g_ParticleManager.LiveCount(), before);
}

// The engine font of the main resources: "font" chooses it by name, and the typed-out
// effect's emitter stands just after the glyph being typed.
TEST_F(TextTest, EngineFontDrawsTheEffectWithItsEmitterAfterTheTypedGlyph)
{
    const std::string script =
        folder.Write("main.res", "Font \"fnt_main\" { filename = \"Data/Fonts/fnt_main.fnt\" color = \"FFFFFFFF\" }\n");
    CResourceManager resources(script.c_str());
    CResourceManager* savedResources = g_MainResources;
    g_MainResources = &resources;
    g_ParticleManager.DestroyAll();
    ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile("Data/Scripts/Particles/magic.xml"));

    CText* label = Load("<effect_on>1</effect_on><coeff_fx>25.5</coeff_fx><fx_particle>dialog_sparkle</fx_particle>"
                        "<particle_dx>4</particle_dx>",
                        "<font>fnt_main</font>");
    ASSERT_NE(label, nullptr);
    CEngineFont* font = resources.ObtainFont("fnt_main");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(label->GetActiveEngineFont(), font);
    EXPECT_EQ(label->GetActiveBitmapFont(), nullptr);
    label->SetFont("no such font"); // not an engine font: the font stays
    EXPECT_EQ(label->GetActiveEngineFont(), font);

    label->SetText(std::wstring(L"Wide"));
    driver.Frame(0.25f);
    ASSERT_TRUE(label->IsEffectRunning());
    engVector emitter(-1.0f, -1.0f);
    g_ParticleManager.GetEmitterPosition(label->GetEffectEmitter(), &emitter);
    EXPECT_FLOAT_EQ(emitter.x, 100.0f + font->MeasureWidth(L"W") + 4.0f);
    EXPECT_FLOAT_EQ(emitter.y, 50.0f);

    driver.Frames(30, 0.25f);
    EXPECT_FALSE(label->IsEffectRunning());
    EXPECT_EQ(label->GetEffectLines()[0].glyphIndex, 4);
    manager.ReleaseCurrentScreen();
    g_ParticleManager.DestroyAll();
    g_MainResources = savedResources;
}
} // namespace

} // namespace text_test
