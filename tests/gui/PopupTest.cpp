// The hover popups and the tool tip: the popup file's templates, a popup that grows once
// and keeps its anchor while it is asked for every frame, restarts after a gap, the
// "popup|text id" form of a control's "tooltip", the placement inside the design screen,
// and the tool tip kept inside the design screen (not the window) with its parts stacked.
#include "gui/CGuiManager.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CToolTip.h"
#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/CVfs.h"
#include "data/TGameParams.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace popup_test {

namespace
{
// The 12 by 8 text delta and the -12 offset come back as plain numbers in the position and size
// checks below, so changing them here means working those out again.
const char* const kPopups = R"(<?xml version="1.0"?>
<PopupDialogs>
  <PopupDialog>
    <name>tip</name>
    <sprite>none</sprite>
    <font>small</font>
    <rect_top_left><x1>0</x1><y1>0</y1><x2>16</x2><y2>16</y2></rect_top_left>
    <rect_bottom_right><x1>48</x1><y1>48</y1><x2>16</x2><y2>16</y2></rect_bottom_right>
    <delta_text x="12" y="8"/>
    <offset>-12</offset>
  </PopupDialog>
  <PopupDialog><name>second</name><font>small</font></PopupDialog>
</PopupDialogs>
)";

class PopupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The font registry has to exist before Load, since a test expects registryFont to be set
        // with no frame drawn in between.
        g_Vfs = CreateVfs();
        CreateFontRegistry();
        g_LocalizationTable.Load("Data/Scripts/System/Localization.xml");
        g_GameParams.DesignWidth = 1024.0f;
        g_GameParams.DesignHeight = 768.0f;
        ASSERT_TRUE(popups.Load(folder.Write("PopupDialogs.xml", kPopups).c_str()));
        // A fatal failure here skips the test body, so the tests can index templates 0 and 1
        // without checking.
        ASSERT_EQ(popups.m_Templates.size(), 2u);
    }
    // Fixture members are destroyed after this runs, so popups and manager are torn down with the
    // registry already gone and g_Vfs null.
    void TearDown() override
    {
        DestroyFontRegistry();
        delete g_Vfs;
        g_Vfs = nullptr;
    }

    // One frame in which the popup is asked for (or not) and drawn.
    void Frame(bool ask, const char* tooltip = "tip|menu_play")
    {
        driver.Frame(0.05f);
        if (ask)
            popups.ShowTooltip(tooltip);
        // Drawn even when nothing was asked for, because the tests need a frame that passes
        // without a request.
        popups.Render();
    }

    ScratchFolder folder;
    CGuiManager manager;
    // Members initialise in declaration order, so manager has to stay above the driver that is
    // built from it.
    GuiFrameDriver driver{manager};
    CPopupDialogManager popups;
};

TEST_F(PopupTest, ReadsTheTemplatesAndRefusesOtherRoots)
{
    const CPopupDialog& tip = popups.m_Templates[0];
    EXPECT_EQ(tip.name, "tip");
    EXPECT_EQ(tip.rect_bottom_right.x1, 48.0f);
    EXPECT_EQ(tip.delta_text.x, 12.0f);
    EXPECT_EQ(tip.offset, -12.0f);
    EXPECT_NE(tip.registryFont, nullptr);
    EXPECT_EQ(tip.texture, nullptr); // no such sprite: frame without texture

    // A separate manager keeps the refused files away from the templates loaded in SetUp. The
    // three cases are a well-formed file with the wrong root, unclosed elements, and a file never
    // written.
    CPopupDialogManager other;
    EXPECT_FALSE(other.Load(folder.Write("bad.xml", "<?xml version=\"1.0\"?><Popups/>").c_str()));
    EXPECT_FALSE(other.Load(folder.Write("broken.xml", "<PopupDialogs><PopupDialog>").c_str()));
    EXPECT_FALSE(other.Load(folder.File("missing.xml").c_str()));
}

TEST_F(PopupTest, APopupAskedForEveryFrameGrowsOnceAndKeepsItsAnchor)
{
    // A reference, not a copy: the frames change the template's own state, and that is what the
    // checks read.
    CPopupDialog& tip = popups.m_Templates[0];
    driver.MoveMouse(300, 400);
    Frame(true);
    EXPECT_EQ(tip.currentText, L"Play");
    EXPECT_EQ(tip.anchor.x, 300.0f);
    // The first frame already counts its own time: 0.05 s of the 0.2 s growth is 0.25.
    EXPECT_FLOAT_EQ(tip.fade, 0.25f);
    Frame(true);
    Frame(true);
    Frame(true);
    EXPECT_EQ(tip.fade, 1.0f); // 0.2 s
    // Copied by value before the mouse moves, so a corner that followed the mouse would differ
    // from it.
    const engVector corner = tip.corner;
    driver.MoveMouse(500, 200);
    Frame(true);
    EXPECT_EQ(tip.anchor.x, 300.0f);
    EXPECT_EQ(tip.corner.x, corner.x);
    EXPECT_EQ(tip.corner.y, corner.y);
    // The box ends 12 above the anchor and is centred on it.
    EXPECT_FLOAT_EQ(tip.quads[8].v[2].y, 400.0f - 12.0f);
    // The midpoint of quad 0's left edge and quad 2's right edge gives the centre without knowing
    // how wide "Play" is in the font.
    EXPECT_FLOAT_EQ((tip.quads[0].v[0].x + tip.quads[2].v[1].x) / 2.0f, 300.0f);

    // A frame without a request hides it; the next starts again at the new mouse.
    Frame(false);
    EXPECT_TRUE(tip.currentText.empty());
    Frame(true);
    // 500 is the mouse position set earlier, which the popup ignored while it was still up.
    EXPECT_EQ(tip.anchor.x, 500.0f);
    EXPECT_FLOAT_EQ(tip.fade, 0.25f);

    // Another text restarts it too.
    Frame(true);
    Frame(true, "tip|menu_exit");
    EXPECT_EQ(tip.currentText, L"Exit");
    // The frame before had brought the fade to 0.5, so carrying on would give 0.75; 0.25 shows a
    // fresh start.
    EXPECT_FLOAT_EQ(tip.fade, 0.25f);
}

TEST_F(PopupTest, SpecWithoutBarAndUnknownNamesShowNothing)
{
    CPopupDialog& tip = popups.m_Templates[0];
    Frame(true, "tip");
    EXPECT_TRUE(tip.currentText.empty());
    // The whole spec is kept as the requested name, although without a bar there is no text to
    // show.
    EXPECT_EQ(popups.m_RequestedName, "tip");
    Frame(true, "nobody|menu_play");
    EXPECT_TRUE(tip.currentText.empty());
    EXPECT_TRUE(popups.m_Templates[1].currentText.empty());
}

TEST_F(PopupTest, PlacementKeepsTheBoxInsideTheDesignScreen)
{
    struct Case
    {
        float anchorX, anchorY, textWidth;
        float expectedX, expectedY;
    };
    // Box: 2 x 12 + text wide, 2 x 8 + 20 high.
    const Case cases[] = {
        {500.0f, 400.0f, 176.0f, 500.0f, 400.0f},   // inside: unchanged
        {1014.0f, 400.0f, 176.0f, 924.0f, 400.0f},  // 10 from the right edge, 200 wide
        {5.0f, 10.0f, 176.0f, 100.0f, 18.0f},       // top-left corner
        {500.0f, 400.0f, 1176.0f, 600.0f, 400.0f},  // wider than the screen: centred at BW / 2
    };
    for (const Case& c : cases)
    {
        // Layout moves the anchor it is given, so each case works on its own copy of the template.
        CPopupDialog popup = popups.m_Templates[0];
        popup.anchor = engVector(c.anchorX, c.anchorY);
        popup.fade = 1.0f;
        // With a 176 wide text the box is 200 wide, so an anchor at 1014 moves to 1024 - 100 =
        // 924. Near the top, 10 becomes 18, half of the 36 height. For the 1200 wide box the right
        // edge would ask for 424 and the left edge for 600; the left edge wins.
        popup.Layout(c.textWidth, 20.0f, 1024.0f, 768.0f);
        EXPECT_FLOAT_EQ(popup.anchor.x, c.expectedX) << c.anchorX;
        EXPECT_FLOAT_EQ(popup.anchor.y, c.expectedY) << c.anchorY;
        EXPECT_FLOAT_EQ(popup.corner.x, c.expectedX - (24.0f + c.textWidth) / 2.0f);
        EXPECT_FLOAT_EQ(popup.textRect.x2, 24.0f + c.textWidth);
    }
}

TEST_F(PopupTest, ATextOfTwoLinesSeparatedByCrLfCountsThree)
{
    CPopupDialog& tip = popups.m_Templates[0];
    const float line = tip.registryFont->LineHeight();
    tip.Render(engVector(500, 400), L"a\r\nb", 1.0f);
    // The carriage return and the line feed each end a line, giving "a", an empty line and "b".
    // The 16 is the 8 margin above and below.
    EXPECT_FLOAT_EQ(tip.textRect.y2, 16.0f + 3.0f * line);
}

class ToolTipTest : public ::testing::Test
{
protected:
    ScratchFolder folder;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
};

TEST_F(ToolTipTest, StaysInsideTheDesignScreenWhateverTheWindowSize)
{
    g_GameParams.DesignWidth = 1024.0f;
    g_GameParams.DesignHeight = 768.0f;
    // The window is larger than the design screen both ways, so clamping to it would show: x =
    // 1500 would stop at 1600 - 256 = 1344 instead of 1024 - 256 = 768.
    g_GameParams.default_window_width = 1600;
    g_GameParams.default_window_height = 900;
    struct Case
    {
        float x, y, expectedX, expectedY;
    };
    const Case cases[] = {
        {-5.0f, 700.0f, 0.0f, 668.0f}, {300.0f, 200.0f, 300.0f, 200.0f}, {1000.0f, -3.0f, 768.0f, 0.0f},
        {1500.0f, 850.0f, 768.0f, 668.0f}};
    CToolTip tip;
    tip.SetSize(256, 100);
    for (const Case& c : cases)
    {
        tip.MoveTo(c.x, c.y);
        EXPECT_EQ(tip.pos.x, c.expectedX) << c.x;
        EXPECT_EQ(tip.pos.y, c.expectedY) << c.y;
    }
}

TEST_F(ToolTipTest, StacksItsPartsAndOpensWithoutTheModalList)
{
    const std::string res = folder.Write("tip.res", "; nothing\n");
    const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + res + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    const std::string child = folder.Write(
        "child.xml", head +
                         "<ctrls>\n"
                         "<ctrl><type>BackGround</type><name>up</name><id>1</id><size x=\"200\" y=\"20\"/></ctrl>\n"
                         "<ctrl><type>BackGround</type><name>middle</name><id>2</id><size x=\"200\" y=\"150\"/></ctrl>\n"
                         "<ctrl><type>BackGround</type><name>down</name><id>3</id><size x=\"200\" y=\"20\"/></ctrl>\n"
                         "<ctrl><type>Text</type><name>title_text</name><id>4</id><size x=\"180\" y=\"20\"/></ctrl>\n"
                         "<ctrl><type>Text</type><name>desc_text</name><id>5</id><pos x=\"10\" y=\"30\"/><size x=\"180\" y=\"40\"/></ctrl>\n"
                         "</ctrls></gui>\n");
    // The tip starts hidden and disabled, so its visibility after OpenDialog is a real change. Its
    // parts come from the child file through ext_path.
    const std::string layout = folder.Write(
        "layout.xml", head + "<ctrls><ctrl><class_name>CToolTip</class_name><type>Dialog</type><name>tip</name>"
                             "<size x=\"200\" y=\"100\"/><visible>0</visible><enable>0</enable><ext_path>" +
                             child + "</ext_path></ctrl></ctrls></gui>\n");
    ASSERT_TRUE(manager.LoadInterfaceFile(1, layout.c_str()));
    manager.currentScreen = 1;
    // The cast succeeds only if class_name, not the Dialog type, decided which class was made.
    auto* tip = dynamic_cast<CToolTip*>(manager.FindControl(1, "tip"));
    ASSERT_NE(tip, nullptr);
    // The part pointers are checked after one frame, which takes no time so that nothing timed
    // advances.
    driver.Frame(0.0f);
    ASSERT_NE(tip->middle, nullptr);
    ASSERT_NE(tip->descText, nullptr);
    EXPECT_EQ(tip->extraText, nullptr);
    tip->SetExtraText(L"ignored"); // no such child: nothing
    EXPECT_EQ(tip->middleHeight, 100.0f);

    tip->OpenDialog();
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_TRUE(g_ModalDialogs.empty());
    tip->SetTitleText(L"Title");
    tip->SetDescText(L"Description");
    EXPECT_EQ(tip->titleText->GetText(), L"Title");
    // 70 matches the description's y of 30 plus its height of 40.
    EXPECT_EQ(tip->middleHeight, 70.0f);
    // A point just inside the corner still misses, so the open tip does not claim the mouse there.
    EXPECT_FALSE(tip->HitTestRect(tip->pos.x + 1.0f, tip->pos.y + 1.0f));
    // middleHeight changed at once, but the parts' own sizes and positions are checked only after
    // frames have run.
    driver.Frames(2, 0.05f);
    EXPECT_EQ(tip->up->pos.y, 0.0f);
    EXPECT_EQ(tip->middle->height, 70);
    EXPECT_EQ(tip->middle->pos.y, 19.0f);
    // Each part overlaps the one above by a pixel: middle starts at 20 - 1 = 19, and down at 19 +
    // 70 - 1 = 88.
    EXPECT_EQ(tip->down->pos.y, 19.0f + 69.0f);

    tip->CloseNow(1);
    EXPECT_FALSE(tip->IsVisible());
    EXPECT_FALSE(tip->IsEnabled());
    // Comes last, because tip points to a control of this screen.
    manager.ReleaseCurrentScreen();
}
} // namespace

} // namespace popup_test
