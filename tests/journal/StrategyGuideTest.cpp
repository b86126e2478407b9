// The strategy guide on screen 2: a file of several top-level elements (resources, contents,
// chapters), the pages and lines read after the first of each kind, the page's texts and its
// pictures on their buttons, wrapping pages by buttons and keys, the page kept in the profile,
// contents links under the cursor, the picture viewer, closing, and broken input.
#include "JournalFixture.h"

#include "journal/dialogs/CStrategyGuide.h"
#include "data/TSaveLocation.h"
#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CVfs.h"
#include "engine/CSprite.h"

#include <string>

namespace strategy_guide_test {

namespace
{
// Kept at file scope because the hook that raises it captures nothing. SetUp sets it back to 0 so
// that no test sees the closings of another.
int s_GuideClosed = 0;

// The argument is the path of a resource script. The text gives four pages: 0 the contents, 1 and
// 2 from chapter_one, 3 from chapter_two. The odd cases are deliberate: "nowhere" names no
// chapter, spt_missing is not declared, position 7 has no button, two pictures share position 1,
// and the tags p, note and part stand where li, page and chapter would be expected.
std::string GuideFile(const std::string& sprites)
{
    return "<?xml version=\"1.0\"?>\n<resources>" + sprites + "</resources>\n"
           "<toc><h2>contents</h2><ul><li>chapter_one</li><li>chapter_two</li><li>nowhere</li></ul></toc>\n"
           "<guide>"
           "<chapter><h2>chapter_one</h2>"
           "<page><img src=\"spt_a\" position=\"0\"/><img src=\"spt_missing\" position=\"1\"/>"
           "<ul><li>line_one</li><li>line_two</li><p>line_three</p></ul></page>"
           "<note><ul><li>second_page</li></ul></note></chapter>"
           "<part><h2>chapter_two</h2><page><img src=\"spt_b\" position=\"7\"/><img src=\"spt_c\" position=\"1\"/>"
           "<img src=\"spt_d\" position=\"1\"/><ul><li>last_page</li></ul></page></part>"
           "</guide>\n";
}
} // namespace

// Checks the guide dialog from parsing to mouse clicks. Load writes a guide text and the layouts
// around it to scratch files, loads the screen and returns the dialog; tests then open it and turn
// pages through its handlers or through driver input. The page number is stored in the profile,
// which outlives a screen, so a test can load the screen again and find the page kept. The virtual
// file system and the font registry are globals set up around the base fixture.
class StrategyGuideTest : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        // A file system that already exists is used as it is. The flag records that this test made
        // its own, so TearDown deletes only that one.
        if (!g_Vfs)
        {
            g_Vfs = CreateVfs();
            ownVfs = true;
        }
        CreateFontRegistry();
        s_GuideClosed = 0;
        TNotebookHooks hooks;
        hooks.guideClosed = [] { ++s_GuideClosed; };
        SetNotebookHooks(hooks);
    }
    void TearDown() override
    {
        // The base fixture is taken down first, and the fonts and the file system follow in the
        // reverse of the order in which SetUp made them.
        JournalTest::TearDown();
        DestroyFontRegistry();
        if (ownVfs)
        {
            delete g_Vfs;
            g_Vfs = nullptr;
        }
    }
    // The guide file has a fixed name, so a second call overwrites the first text. The returned
    // pointer belongs to the loaded screen: after a release and a new Load, use the new pointer. A
    // null descriptionFont leaves the font element out altogether.
    CStrategyGuide* Load(const std::string& guideText, const char* descriptionFont = "main")
    {
        const std::string file = sandbox.folder.Write("guide_pages.xml", guideText);
        // Only img0 has a cover, frame0, so the tests can see a frame follow its button. The names
        // given here must match those in the dialog's settings below, such as btn_image_0 naming
        // img0.
        const std::string inner = Inner(
            "guide",
            Ctrl("TextBox", "caption", 1, 20, 10, 400, 30) +
                Ctrl("TextBox", "description", 2, 20, 60, 400, 300,
                     std::string("<style>TS_MULTILINE</style>") +
                         (descriptionFont ? std::string("<font>") + descriptionFont + "</font>" : std::string())) +
                Ctrl("TextBox", "count", 3, 500, 10, 60, 30) +
                Ctrl("Button", "img0", 4, 440, 60, 64, 64, "<cover>frame0</cover>") +
                Ctrl("Button", "img1", 5, 440, 160, 64, 64) + Ctrl("Button", "next", 6, 560, 420, 32, 32) +
                Ctrl("Button", "prev", 7, 20, 420, 32, 32) + Ctrl("Button", "begin", 8, 300, 420, 32, 32) +
                Ctrl("Button", "button_close", 9, 600, 0, 32, 32) + Ctrl("BackGround", "frame0", 10, 430, 50, 84, 84) +
                Ctrl("Button", "button_notepad", 11, 600, 40, 32, 32));
        const std::string viewer = Inner("viewer", Ctrl("BackGround", "MainBackGround", 1, 0, 0, 10, 10));
        LoadScreen(Dialog("CStrategyGuide", "strategy_guide", inner,
                          "<data_file>" + file + "</data_file><text_caption>caption</text_caption>"
                          "<text_description>description</text_description><text_count>count</text_count>"
                          "<btn_image_0>img0</btn_image_0><btn_image_1>img1</btn_image_1><btn_next>next</btn_next>"
                          "<btn_prev>prev</btn_prev><btn_return_begin>begin</btn_return_begin>"
                          "<scale_image>50</scale_image><open_dialog>viewer</open_dialog>") +
                   Dialog("CXDialog", "viewer", viewer, ""));
        return Find<CStrategyGuide>("strategy_guide");
    }
    // The child's pointer is not checked, so the name has to be one from the layout in Load.
    static std::wstring Text(CStrategyGuide* guide, const char* child) { return guide->FindChild(child)->GetText(); }
    static bool Showing(CStrategyGuide* guide, const char* child) { return guide->FindChild(child)->IsVisible(); }
    // StoredPage yields a reference into the save location; this helper copies the value, while
    // one test below writes through it.
    int StoredPage() { return CStrategyGuide::StoredPage(profile->m_SaveLocation); }

    bool ownVfs = false;
};

TEST_F(StrategyGuideTest, TheTopLevelElementsGiveTheContentsThenEveryElementAfterTheFirstPage)
{
    CStrategyGuide* guide = Load(GuideFile(sprites));
    ASSERT_NE(guide, nullptr);
    // Contents, page, note and the page under part make four. The log is printed on failure
    // because it may name the element that was refused.
    ASSERT_EQ(guide->pages.size(), 4u) << sandbox.Log();
    EXPECT_NE(guide->resources, nullptr);
    const TGuidePage& contents = *guide->pages[0];
    EXPECT_EQ(contents.title, L"contents");
    ASSERT_EQ(contents.lines.size(), 3u);
    // Being a link depends on standing in the contents, not on having a target: this third line is
    // "nowhere", which no chapter matches.
    EXPECT_TRUE(contents.lines[2]->is_link);
    const TGuidePage& first = *guide->pages[1];
    EXPECT_EQ(first.title, L"chapter_one");
    ASSERT_EQ(first.lines.size(), 3u) << "an element after the first li is one more line";
    EXPECT_EQ(first.lines[2]->text, L"line_three");
    EXPECT_FALSE(first.lines[0]->is_link);
    EXPECT_EQ(guide->pages[2]->title, L"chapter_one") << "an element after the first page is one more page";
    EXPECT_EQ(guide->pages[3]->title, L"chapter_two") << "an element after the first chapter is one more chapter";
    ASSERT_EQ(guide->pages[3]->images.size(), 3u);
    // Parsing keeps the position as written; only showing the page decides that there is no button
    // for 7.
    EXPECT_EQ(guide->pages[3]->images[0]->position, 7);

    // Without contents the first chapter's first page comes first, and no line is a link.
    CStrategyGuide plain;
    const std::string text = "<guide><chapter><h2>h</h2><page><ul><li>x</li></ul></page></chapter></guide>";
    // Reads from memory into a guide that belongs to no screen, so parsing needs no layout.
    ASSERT_TRUE(plain.LoadGuideFromText(text.c_str(), text.size(), "plain.xml"));
    ASSERT_EQ(plain.pages.size(), 1u);
    EXPECT_EQ(plain.pages[0]->title, L"h");
    EXPECT_FALSE(plain.pages[0]->lines[0]->is_link);
}

TEST_F(StrategyGuideTest, APageFillsItsTextsAndShowsItsPicturesOnTheirButtons)
{
    CStrategyGuide* guide = Load(GuideFile(sprites));
    ASSERT_NE(guide, nullptr);
    guide->OpenDialog();
    driver->Frames(3);
    EXPECT_EQ(Text(guide, "caption"), L"contents");
    // Each line ends with "@", the last one included.
    EXPECT_EQ(Text(guide, "description"), L"chapter_one@chapter_two@nowhere@");
    // The count shows the page index plus one, so index 0 reads "1".
    EXPECT_EQ(Text(guide, "count"), L"1");
    EXPECT_FALSE(Showing(guide, "img0"));
    EXPECT_FALSE(Showing(guide, "frame0"));

    // Calling the handler directly updates the texts at once; no frame is needed before the
    // checks.
    guide->OnNextClicked();
    EXPECT_EQ(Text(guide, "count"), L"2");
    EXPECT_EQ(Text(guide, "description"), L"line_one@line_two@line_three@");
    ASSERT_TRUE(Showing(guide, "img0"));
    EXPECT_TRUE(Showing(guide, "frame0")) << "the cover shows with its button";
    CBaseGui* img0 = guide->FindChild("img0");
    ASSERT_NE(img0->GetCurrentSprite(), nullptr);
    EXPECT_EQ(img0->GetCurrentSprite()->regionX, 0.0f); // spt_a
    EXPECT_EQ(img0->GetTrackCount(), 3);
    EXPECT_FALSE(Showing(guide, "img1")) << "an undeclared sprite is left out";
    EXPECT_NE(sandbox.Log().find("spt_missing"), std::string::npos);

    // From index 1 the first call goes to 0 and the second wraps to 3, shown as "4".
    guide->OnPrevClicked();
    guide->OnPrevClicked(); // wraps to the last page
    EXPECT_EQ(Text(guide, "count"), L"4");
    EXPECT_FALSE(Showing(guide, "img0")) << "position 7 has no button";
    ASSERT_TRUE(Showing(guide, "img1"));
    // Both spt_c and spt_d ask for position 1; the region at 192 is that of spt_d, which comes
    // later in the file.
    EXPECT_EQ(guide->FindChild("img1")->GetCurrentSprite()->regionX, 192.0f) << "the later picture of a slot wins";

    driver->Frames(2);
    EXPECT_FLOAT_EQ(guide->FindChild("img1")->GetScale(), 1.0f) << "picture buttons rest at scale 1 between frames";
}

TEST_F(StrategyGuideTest, ButtonsAndKeysTurnAndWrapAndTheProfileKeepsThePage)
{
    CStrategyGuide* guide = Load(GuideFile(sprites));
    ASSERT_NE(guide, nullptr);
    guide->OpenDialog();
    driver->Frames(3);
    struct Step
    {
        int key;
        unsigned page;
    };
    // Each step starts from the page the last one left. Key 39 goes forward and wraps from 3 to 0,
    // 37 goes back and wraps from 0 to 3, 36 goes to the first page and 35 to the last. The final
    // 37 goes from 3 to 2, which sets up the click below.
    const Step steps[] = {{39, 1}, {39, 2}, {39, 3}, {39, 0}, {37, 3}, {36, 0}, {35, 3}, {37, 2}};
    for (const Step& step : steps)
    {
        driver->PressKey(step.key);
        driver->Frame();
        EXPECT_EQ(guide->currentPage, step.page) << "key " << step.key;
        // The page is stored at every turn, not just when the guide closes.
        EXPECT_EQ(StoredPage(), static_cast<int>(step.page));
    }
    CBaseGui* next = guide->FindChild("next");
    const engVector at = next->GetPosition(true);
    // Five pixels in from the corner lies well inside the 32 by 32 button. The click moves the
    // guide from page 2 to 3.
    driver->Click(static_cast<int>(at.x) + 5, static_cast<int>(at.y) + 5);
    driver->Frames(2);
    EXPECT_EQ(guide->currentPage, 3u);

    guide->CloseNow(0);
    driver->Frames(5);
    EXPECT_EQ(s_GuideClosed, 1);
    EXPECT_FALSE(guide->IsVisible());

    // The stored page survives a new load of the screen and comes back at opening.
    g_GuiManager.ReleaseCurrentScreen();
    // The old pointer died with the released screen, so it has to be replaced before any further
    // use.
    guide = Load(GuideFile(sprites));
    ASSERT_NE(guide, nullptr);
    // Checked before opening: loading the guide must not reset the stored page.
    EXPECT_EQ(StoredPage(), 3);
    guide->OpenDialog();
    driver->Frames(2);
    EXPECT_EQ(Text(guide, "caption"), L"chapter_two");

    // A stored page beyond the guide shows nothing until next brings it back.
    guide->CloseNow(1);
    driver->Frames(3);
    // Writes through the returned reference. Only four pages exist, so 9 is out of range.
    CStrategyGuide::StoredPage(profile->m_SaveLocation) = 9;
    guide->OpenDialog();
    driver->Frames(2);
    // The caption is still the one from before closing, because an out-of-range page does not
    // touch the texts.
    EXPECT_EQ(Text(guide, "caption"), L"chapter_two");
    guide->OnNextClicked();
    // Next goes to 0 from any page past the end. A plain remainder would give 10 % 4 = 2, so this
    // check tells the two apart.
    EXPECT_EQ(guide->currentPage, 0u);
    EXPECT_EQ(Text(guide, "caption"), L"contents");
}

TEST_F(StrategyGuideTest, AContentsLineUnderTheCursorJumpsToTheFirstPageOfItsChapter)
{
    CStrategyGuide* guide = Load(GuideFile(sprites));
    ASSERT_NE(guide, nullptr);
    guide->OpenDialog();
    driver->Frames(3);
    CBitmapFont* font = FindFont("main");
    ASSERT_NE(font, nullptr);
    const float line = font->GetHeight(1.0f, false);
    ASSERT_GT(line, 0.0f);
    const engVector at = guide->FindChild("description")->GetPosition(true);
    EXPECT_EQ(guide->LineAt(at.x + 5, at.y + 0.5f * line), 0);
    EXPECT_EQ(guide->LineAt(at.x + 5, at.y + 2.5f * line), 2);
    EXPECT_EQ(guide->LineAt(at.x + 5, at.y + 3.5f * line), -1) << "below the page's lines";
    EXPECT_EQ(guide->LineAt(at.x - 5, at.y + 0.5f * line), -1);

    struct Case
    {
        float lineCentre;
        unsigned page;
    };
    for (const Case c : {Case{0.5f, 1}, Case{1.5f, 3}, Case{2.5f, 0}})
    {
        // Every case must start on the contents page, as the case before may have jumped to a
        // chapter.
        guide->OnReturnBeginClicked();
        driver->MoveMouse(static_cast<int>(at.x) + 5, static_cast<int>(at.y + c.lineCentre * line));
        // Move, press and release get a frame each, so the guide sees them as separate steps.
        driver->Frame();
        driver->ButtonDown();
        driver->Frame();
        driver->ButtonUp();
        driver->Frame();
        EXPECT_EQ(guide->currentPage, c.page) << "line at " << c.lineCentre;
    }
    // Text lines of a chapter's page are no links.
    guide->OnNextClicked();
    // The cursor still rests on the third line from the last case, and page 1 has a third line
    // too, so the click does hit text.
    driver->ButtonDown();
    driver->Frame();
    driver->ButtonUp();
    driver->Frame();
    EXPECT_EQ(guide->currentPage, 1u);
}

TEST_F(StrategyGuideTest, WithoutAFontHeightNoLineIsHit)
{
    // The null font leaves the description without a line height, so a point inside the box cannot
    // be turned into a line number.
    CStrategyGuide* guide = Load(GuideFile(sprites), nullptr);
    ASSERT_NE(guide, nullptr);
    guide->OpenDialog();
    driver->Frames(2);
    const engVector at = guide->FindChild("description")->GetPosition(true);
    EXPECT_EQ(guide->LineAt(at.x + 5, at.y + 5), -1);
    driver->MoveMouse(static_cast<int>(at.x) + 5, static_cast<int>(at.y) + 5);
    driver->ButtonDown();
    driver->Frame();
    EXPECT_EQ(guide->currentPage, 0u);
}

TEST_F(StrategyGuideTest, APictureClickShowsThePictureInTheViewer)
{
    CStrategyGuide* guide = Load(GuideFile(sprites));
    ASSERT_NE(guide, nullptr);
    guide->OpenDialog();
    guide->OnNextClicked();
    driver->Frames(2);
    // The handler gets the clicked control and finds the picture from it, so any child can be
    // passed in.
    guide->OnImageClicked(guide->FindChild("img0"));
    auto* viewer = Find<CXDialog>("viewer");
    driver->Frames(2);
    ASSERT_TRUE(viewer->IsVisible());
    CSprite* shown = viewer->FindChild("MainBackGround")->GetCurrentSprite();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->regionW, 64.0f);
    // The layout made this background 10 by 10; it takes the size of the picture shown.
    EXPECT_EQ(viewer->FindChild("MainBackGround")->width, 64);
    // A button without a picture opens nothing.
    viewer->CloseNow(1);
    driver->Frames(2);
    // The count is a text box and carries no picture.
    guide->OnImageClicked(guide->FindChild("count"));
    driver->Frames(2);
    EXPECT_FALSE(viewer->IsVisible());
}

TEST_F(StrategyGuideTest, MissingBrokenOrPictureLessFilesGiveALogLineAndAGuideWithoutThem)
{
    struct Case
    {
        const char* text;
        size_t pages;
    };
    // In order: an empty file, one cut off in the middle, a wrong root, and a sound guide without
    // resources. The last still gives its page, as only the pictures need the resources.
    const Case cases[] = {{"", 0},
                          {"<guide><chapter>", 0},
                          {"<other/>", 0},
                          {"<guide><chapter><page><img src=\"spt_a\"/></page></chapter></guide>", 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The log grows over all cases. Searching from its old length keeps a message of an
        // earlier case from passing for this one.
        const size_t logged = sandbox.Log().size();
        CStrategyGuide* guide = Load(c.text);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->pages.size(), c.pages);
        if (c.pages == 0)
        {
            EXPECT_NE(sandbox.Log().find("[guide]", logged), std::string::npos) << sandbox.Log();
        }
        guide->OpenDialog();
        // With no pages there is nothing to wrap around, and turning must leave the index at 0.
        // With one page, both calls wrap back to it.
        guide->OnNextClicked();
        guide->OnPrevClicked();
        driver->Frames(3);
        if (c.pages > 0)
        {
            EXPECT_FALSE(Showing(guide, "img0")) << "no resources, no pictures";
        }
        EXPECT_EQ(guide->currentPage, 0u);
        g_GuiManager.ReleaseCurrentScreen();
    }
    CStrategyGuide guide;
    // An empty name and a file that does not exist are both reported by the return value.
    EXPECT_FALSE(guide.LoadGuide(""));
    EXPECT_FALSE(guide.LoadGuide(sandbox.folder.File("absent.xml")));
}

} // namespace strategy_guide_test
