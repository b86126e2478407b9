// The palette: taking a brush, dipping it into a paint and setting it down in the big mode, the
// tutorial flags on the way, the small mode's reset, the fade-in of new paints, and files that
// are not palette files.
#include "MenuShopFixture.h"

#include "data/TGame.h"
#include "engine/engDesignMouse.h"
#include "journal/dialogs/CXPalette.h"
#include "journal/dialogs/IJournalDialogLink.h"
#include "scenes/SceneGlobals.h"

namespace palette_test {

namespace
{
// The palette at (100, 100); a star brush of type 1 at (20, 20) of the big mode with its painted
// look for paint 5, and the star paint 5 at (200, 20); stars are opaque in their middle.
const char kPalette[] =
    "<palette_desc><back_mini>spt_a</back_mini><back_big>spt_big_back</back_big>"
    "<position_mini x=\"0\" y=\"0\"/><position_big x=\"0\" y=\"0\"/>"
    "<Brushes size=\"1\"><element><type>1</type><mini_sprite>spt_star</mini_sprite><big_sprite>spt_star</big_sprite>"
    "<position_mini x=\"4\" y=\"4\"/><position_big x=\"20\" y=\"20\"/>"
    "<paints size=\"1\"><element><type>5</type><big_sprite>spt_star</big_sprite></element></paints>"
    "</element></Brushes>"
    "<Paints size=\"2\"><element><type>5</type><mini_sprite>spt_star</mini_sprite><big_sprite>spt_star</big_sprite>"
    "<position_mini x=\"30\" y=\"4\"/><position_big x=\"200\" y=\"20\"/></element>"
    "<element><type>6</type><mini_sprite>spt_star</mini_sprite><big_sprite>spt_star</big_sprite>"
    "<position_mini x=\"60\" y=\"4\"/><position_big x=\"300\" y=\"20\"/></element></Paints>"
    "</palette_desc>";

// Counts the palette's tutorial flags.
class FlagLink : public IJournalDialogLink
{
public:
    void PaletteTutorialFlag(int which) override { ++flags[which]; }
    int flags[2] = {0, 0};
};
} // namespace

class PaletteTest : public MenuShopTest
{
protected:
    void SetUp() override
    {
        MenuShopTest::SetUp();
        TSaveLocation& save = Ann()->m_SaveLocation;
        save.m_PaletteOn = true;
        save.m_PaletteFlag = true;
        save.m_PaletteItems = {1};
        save.m_PaletteItemsB = {5};
        const std::string file = sandbox.folder.Write("palette.xml", kPalette);
        LoadScreen(2, Ctrl("Palette", "main_palette", 1, 100, 100, 400, 300,
                           "<palette_xml>" + file + "</palette_xml>"));
        palette = Find<CXPalette>(2, "main_palette");
        ASSERT_NE(palette, nullptr);
        SetJournalDialogLink(&link);
        game.palette_on = true;
        g_CurrentGameDesc = &game;
    }
    void TearDown() override
    {
        g_CurrentGameDesc = nullptr;
        SetJournalDialogLink(nullptr);
        MenuShopTest::TearDown();
    }
    void Press(int x, int y)
    {
        driver->MoveMouse(x, y);
        driver->ButtonDown();
        Frames(1);
    }
    void Release()
    {
        driver->ButtonUp();
        Frames(1);
    }

    CXPalette* palette = nullptr;
    FlagLink link;
    TGame game;
};

TEST_F(PaletteTest, ABrushIsTakenDippedAndSetDown)
{
    Frames(1);
    EXPECT_FALSE(palette->smallMode);
    // The brush's middle: control (100, 100) + its place (20, 20) + half the star.
    Press(152, 152);
    EXPECT_EQ(palette->dragState, CXPalette::kBrushTaken);
    EXPECT_EQ(palette->brush, &palette->desc.Brushes[0]);
    EXPECT_EQ(palette->grab.x, 32.0f);
    Release();
    // Over the paint: the carried brush, placed at the mouse minus the grab, overlaps it.
    Press(332, 152);
    EXPECT_EQ(palette->dragState, CXPalette::kBrushPainted);
    ASSERT_NE(palette->paint, nullptr);
    EXPECT_EQ(palette->paint->type, 5);
    EXPECT_EQ(link.flags[0], 1);
    Release();
    // A click on the big background away from every paint sets the brush down.
    Press(300, 350);
    EXPECT_EQ(palette->dragState, CXPalette::kBrushSetDown);
    Release();
    // Taken again from its place, it keeps its paint.
    Press(152, 152);
    EXPECT_EQ(palette->dragState, CXPalette::kBrushPainted);
    EXPECT_EQ(palette->paint->type, 5);
    Release();
    // The small mode forgets the drag but keeps the references.
    game.palette_on = false;
    Frames(1);
    EXPECT_TRUE(palette->smallMode);
    EXPECT_EQ(palette->dragState, CXPalette::kIdle);
    EXPECT_NE(palette->brush, nullptr);
}

// What the painting games see of it: where the owned brush and paints are pressed, the phase,
// the brush's picture and grab, the selection once the brush carries a paint, and a dropped
// brush.
TEST_F(PaletteTest, ThePaintingGamesSeeItsPhaseBrushAndSelection)
{
    Frames(1);
    IPaintingPalette* seen = FindPaintingPalette();
    ASSERT_EQ(seen, static_cast<IPaintingPalette*>(palette));
    engVector brushAt;
    engVector paintAt;
    ASSERT_TRUE(seen->ItemPoint(false, 1, &brushAt));
    ASSERT_TRUE(seen->ItemPoint(true, 5, &paintAt));
    EXPECT_EQ(brushAt, engVector(152.0f, 152.0f));
    EXPECT_EQ(paintAt, engVector(332.0f, 152.0f));
    EXPECT_FALSE(seen->ItemPoint(true, 6, &paintAt)) << "paint 6 is not owned";
    int selection[2] = {-1, -1};
    EXPECT_FALSE(seen->GetSelection(selection));
    EXPECT_EQ(seen->BrushPicture(), nullptr);

    Press(static_cast<int>(brushAt.x), static_cast<int>(brushAt.y));
    Release();
    EXPECT_EQ(seen->PalettePhase(), IPaintingPalette::kBrushTaken);
    EXPECT_NE(seen->BrushPicture(), nullptr);
    EXPECT_EQ(seen->BrushGrab(), engVector(32.0f, 32.0f));
    EXPECT_FALSE(seen->ItemPoint(false, 1, &brushAt)) << "the brush in hand is not in its place";
    EXPECT_FALSE(seen->BrushCarriesPaint());
    Press(static_cast<int>(paintAt.x), static_cast<int>(paintAt.y));
    Release();
    EXPECT_EQ(seen->PalettePhase(), IPaintingPalette::kBrushPainted);
    EXPECT_TRUE(seen->BrushCarriesPaint());
    ASSERT_TRUE(seen->GetSelection(selection));
    EXPECT_EQ(selection[0], 1);
    EXPECT_EQ(selection[1], 5);
    seen->SetMayPaint(false);
    EXPECT_FALSE(palette->drawDrag);
    seen->DropBrush();
    EXPECT_EQ(seen->PalettePhase(), IPaintingPalette::kIdle);
    EXPECT_FALSE(seen->BrushCarriesPaint());
    EXPECT_EQ(seen->BrushPicture(), nullptr);
}

TEST_F(PaletteTest, APressOnEmptySpaceDropsATakenBrush)
{
    Press(152, 152);
    Release();
    ASSERT_EQ(palette->dragState, CXPalette::kBrushTaken);
    Press(600, 360);
    EXPECT_EQ(palette->dragState, CXPalette::kIdle);
    EXPECT_EQ(palette->brush, nullptr);
    EXPECT_EQ(link.flags[0], 0);
}

TEST_F(PaletteTest, WithoutPaintsOrAnEnabledPaletteTheMouseIsIgnored)
{
    Ann()->m_SaveLocation.m_PaletteItemsB.clear();
    Press(152, 152);
    EXPECT_EQ(palette->dragState, CXPalette::kIdle);
    Release();
    Ann()->m_SaveLocation.m_PaletteItemsB = {5};
    Ann()->m_SaveLocation.m_PaletteOn = false;
    Press(152, 152);
    EXPECT_EQ(palette->dragState, CXPalette::kIdle);
    EXPECT_FALSE(palette->HitTestRect(152.0f, 152.0f));
    Release();
    Ann()->m_SaveLocation.m_PaletteOn = true;
    EXPECT_TRUE(palette->HitTestRect(152.0f, 152.0f));
}

TEST_F(PaletteTest, ANewPaintFadesInAndRaisesTheFirstPaintFlag)
{
    game.palette_on = false;
    Frames(2);
    ASSERT_TRUE(palette->smallMode);
    EXPECT_EQ(palette->paintsSeen, 1u);
    Ann()->m_SaveLocation.m_PaletteItemsB.push_back(6);
    // Nothing rises in the first two seconds.
    driver->Frames(30, 0.05f);
    EXPECT_EQ(link.flags[1], 0);
    EXPECT_EQ(palette->fadeAlpha, 0.0f);
    // Then 4 per paint drawn per frame (two paints): 251 is passed within 32 frames.
    driver->Frames(12, 0.05f);
    EXPECT_EQ(link.flags[1], 1);
    driver->Frames(40, 0.05f);
    EXPECT_EQ(palette->paintsSeen, 2u);
    EXPECT_EQ(palette->fadeAlpha, 0.0f);
    EXPECT_EQ(link.flags[1], 1);
}

TEST_F(PaletteTest, AFileThatIsNoPaletteLeavesNothingToHit)
{
    const char* files[] = {"", "<palette><back_big>spt_big_back</back_big></palette>", "<palette_desc><Brushes size=\"9\">"};
    for (const char* file : files)
    {
        EXPECT_FALSE(palette->LoadPaletteText(file, std::char_traits<char>::length(file), "bad.xml"));
        EXPECT_TRUE(palette->desc.Brushes.empty());
        EXPECT_FALSE(palette->HitTestRect(152.0f, 152.0f));
        Frames(1);
    }
    EXPECT_NE(sandbox.Log().find("Palette: bad.xml is not a palette file"), std::string::npos);
    EXPECT_FALSE(palette->LoadPalette(sandbox.folder.File("absent.xml")));
}

} // namespace palette_test
