// The journal and its page viewer on screen 2: the widget file (style flags, looks shifted past
// unknown sprites, resource widgets), hover and clicks on overlapping widgets, the layer switch,
// the viewer filled from a widget's children and emptied before the journal frees them, the
// journal held open while its movie plays, and the viewer's paging and number text.
#include "JournalFixture.h"

#include "journal/Notepad.h"
#include "journal/Viewer.h"
#include "journal/Widget.h"
#include "gui/CButton.h"
#include "gui/CTextBox.h"
#include "shell/CResourceManager.h"
#include "engine/CSprite.h"

#include <memory>
#include <string>
#include <vector>

namespace journal_viewer_test {

namespace
{
// One sprite per letter, repeats allowed: "aaa" gives a widget three looks with the same picture,
// so its area is the same in each look and only the look index changes.
std::string Sprites(const std::string& names)
{
    std::string out = "<sprites>";
    for (char c : names)
        out += std::string("<sprite>spt_") + c + "</sprite>";
    return out + "</sprites>";
}
} // namespace

// The journal and its viewer are built on one screen and joined by name: dlg_viewer names the
// viewer, and the other tags name the journal's own child controls. Widget texts go into a
// separate data file with its own resources. Both dialogs stand at (100, 50), so a root widget at
// (10, 20) ends up at (110, 70) on the screen.
class JournalDialogTest : public JournalTest
{
protected:
    // A journal at (100, 50) over a viewer, from the widget text (the file's root holds it).
    Notepad* LoadJournal(const std::string& widgets, const std::string& extra = "")
    {
        const std::string file = sandbox.folder.Write(
            "widgets.xml", "<notepad><resources>" + sprites + "</resources>" + widgets + "</notepad>");
        const std::string viewerInner =
            Inner("viewer", Ctrl("Button", "prev", 1, 0, 0, 32, 32) + Ctrl("Button", "next", 2, 40, 0, 32, 32) +
                                Ctrl("TextBox", "number", 3, 80, 0, 100, 20, "<default_text>%d/%d</default_text>"));
        const std::string journalInner =
            Inner("journal", Ctrl("BackGround", "back", 1, 0, 0, 10, 10) + Ctrl("Button", "layer", 2, 600, 0, 32, 32) +
                                 Ctrl("Button", "skip", 3, 600, 40, 32, 32));
        // The viewer is listed before the journal that refers to it, and extra is appended to the
        // journal's own tags.
        LoadScreen(Dialog("Viewer", "viewer", viewerInner,
                          "<btn_prev>prev</btn_prev><btn_next>next</btn_next><tb_number>number</tb_number>") +
                   Dialog("Notepad", "journal", journalInner,
                          "<data_file>" + file + "</data_file><dlg_viewer>viewer</dlg_viewer><render>back</render>"
                          "<check_layer>layer</check_layer><skip_movie>skip</skip_movie>" + extra));
        return Find<Notepad>("journal");
    }
    Viewer* TheViewer() { return Find<Viewer>("viewer"); }
};

TEST_F(JournalDialogTest, StyleNamesAddTheirBitsWhereverTheyStand)
{
    struct Case
    {
        const char* text;
        uint64_t bits;
    };
    // Each name has a bit of its own: 10 is 2 + 8, 17 is 1 + 16, and 4 stands alone. The names are
    // found as plain substrings with their case respected, so separators and letters around them
    // make no difference.
    const Case cases[] = {{"WS_RESOURCE | WS_OPENVIEWER", 10}, {"WS_OPENVIEWER,WS_RESOURCE", 10},
                          {"xxWS_PLAYMOVIEyy", 4},          {"WS_IGNOREINTERSECT WS_ACTIVATE_WIDGET", 17},
                          {"ws_resource", 0},                {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseWidgetStyle(c.text), c.bits) << c.text;
}

TEST_F(JournalDialogTest, UnknownSpritesShiftTheLooksAndRootsMoveWithTheDialog)
{
    Notepad* journal = LoadJournal("<widget name=\"root\"><pos x=\"10\" y=\"20\"/>"
                                   "<sprites><sprite>spt_missing</sprite><sprite>spt_b</sprite><sprite>spt_c</sprite></sprites>"
                                   "<angle>90</angle></widget>");
    ASSERT_NE(journal, nullptr);
    ASSERT_EQ(journal->roots.size(), 1u) << sandbox.Log();
    const Widget& root = *journal->roots[0];
    // Three sprites are listed but the unknown one leaves no gap: spt_b moves up to look 0 and
    // spt_c to look 1.
    ASSERT_EQ(root.sprites.size(), 2u);
    EXPECT_EQ(root.sprites[0]->regionX, 64.0f); // spt_b
    // Look 1 is the one at rest, so the shift decides which picture the widget shows; here it is
    // spt_c.
    EXPECT_EQ(root.CurrentSprite(), root.sprites[1]);
    EXPECT_FLOAT_EQ(root.x, 110.0f);
    EXPECT_FLOAT_EQ(root.y, 70.0f);
    // The file gives degrees and the widget keeps radians: 90 becomes half of pi.
    EXPECT_NEAR(root.angle, 1.5707963f, 1e-5f);
}

TEST_F(JournalDialogTest, TabTextsAreDrawnOnTheirTabsWhereverTheJournalIs)
{
    // A tab's text lies at its tab plus its offset, in the journal's place, child tabs too.
    Notepad* journal = LoadJournal(
        "<widget name=\"root\"><pos x=\"10\" y=\"20\"/>" + Sprites("b") +
        "<text><default_text>tab</default_text><font>main</font><size x=\"80\" y=\"30\"/><pos_offset x=\"2\" y=\"6\"/></text>"
        "<childs><widget name=\"child\"><pos x=\"5\" y=\"40\"/>" + Sprites("c") +
        "<text><default_text>tab</default_text><font>main</font><size x=\"80\" y=\"30\"/></text></widget></childs></widget>");
    ASSERT_NE(journal, nullptr);
    ASSERT_EQ(journal->roots.size(), 1u) << sandbox.Log();
    Widget& root = *journal->roots[0];
    // One condition on purpose: it stops at the first false part, so the child is touched only
    // when there is exactly one.
    ASSERT_TRUE(root.textBox && root.children.size() == 1 && root.children[0]->textBox);
    // The text boxes get their places while drawing, so the positions below can be read only after
    // this call.
    root.Render();
    // The tab is at 100 + 10 and 50 + 20, and the offset (2, 6) makes (112, 76). The child adds
    // (5, 40) to its parent's (110, 70) and has no offset, which gives (115, 110).
    EXPECT_FLOAT_EQ(root.textBox->pos.x, 112.0f);
    EXPECT_FLOAT_EQ(root.textBox->pos.y, 76.0f);
    EXPECT_FLOAT_EQ(root.children[0]->textBox->pos.x, 115.0f);
    EXPECT_FLOAT_EQ(root.children[0]->textBox->pos.y, 110.0f);
}

TEST_F(JournalDialogTest, TheLastOfOverlappingChildrenTakesHoverAndClick)
{
    // The two children stand 10 pixels apart with 64 x 64 sprites and name different layers, so
    // the layer reached tells which of them took the click.
    Notepad* journal = LoadJournal(
        "<widget name=\"layer0\"><style>WS_IGNOREINTERSECT</style><childs>"
        "<widget name=\"under\"><pos x=\"0\" y=\"0\"/>" + Sprites("aaa") + "<style>WS_ACTIVATE_WIDGET</style>"
        "<parameters><param>layer1</param></parameters></widget>"
        "<widget name=\"over\"><pos x=\"10\" y=\"10\"/>" + Sprites("aaa") + "<style>WS_ACTIVATE_WIDGET</style>"
        "<parameters><param>layer2</param></parameters></widget>"
        "</childs></widget><widget name=\"layer1\"/><widget name=\"layer2\"/>");
    ASSERT_NE(journal, nullptr);
    Widget& root = *journal->roots[0];
    root.UpdateHover(130.0f, 80.0f); // inside both
    // Just one child is hovered at a time: the later one goes to look 2, and the earlier one stays
    // at look 1 although the pointer is on it too.
    EXPECT_FALSE(root.children[0]->hovered);
    EXPECT_EQ(root.children[0]->lookIndex, 1u);
    EXPECT_TRUE(root.children[1]->hovered);
    EXPECT_EQ(root.children[1]->lookIndex, 2u);
    EXPECT_EQ(root.FindHovered(), root.children[1].get());

    journal->OpenDialog();
    // Gives the journal time to finish opening before the click is sent.
    driver->Frames(20);
    driver->Click(130, 80);
    // "layer2" is the third root, so its index is 2; the widget below would have led to 1.
    EXPECT_EQ(journal->currentLayer, 2);
}

TEST_F(JournalDialogTest, AResourceWidgetWithoutTheResourceShowsLookZeroAndShieldsItsChildren)
{
    const std::string tree = "<widget name=\"shell\"><style>WS_RESOURCE</style>" + Sprites("abc") +
                             "<childs><widget name=\"inner\">" + Sprites("abc") + "</widget></childs></widget>";
    struct Case
    {
        int count;
        bool active;
        unsigned look;
        bool childHovered;
    };
    // With none of the resource the widget is inactive, shows look 0 and keeps the pointer from
    // its child. With two it rests at look 1 and the child is reached.
    for (const Case c : {Case{0, false, 0, false}, Case{2, true, 1, true}})
    {
        SCOPED_TRACE(c.count);
        // The widget's name is also the resource's name. The count is set before the journal
        // opens, since the active state is expected right after the opening.
        SetCount("shell", c.count);
        Notepad* journal = LoadJournal(tree);
        ASSERT_NE(journal, nullptr);
        journal->OpenDialog();
        Widget& root = *journal->roots[0];
        EXPECT_EQ(root.active, c.active);
        EXPECT_EQ(root.lookIndex, c.look);
        // Neither widget has a position, so both lie at the dialog's corner and this point is on
        // the two of them.
        root.UpdateHover(120.0f, 60.0f);
        EXPECT_EQ(root.children[0]->hovered, c.childHovered);
        EXPECT_EQ(root.FindHovered() != nullptr, c.childHovered);
        // Each round builds the screen again. The opened journal goes with its screen, so its
        // place on the global modal list is cleared as well.
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
}

TEST_F(JournalDialogTest, TheLayerSwitchTogglesBetweenTheFirstTwoLayers)
{
    Notepad* journal = LoadJournal("<widget name=\"a\"/><widget name=\"b\"/><widget name=\"c\"/>");
    ASSERT_NE(journal, nullptr);
    // From the third layer the switch goes back to the first, not on to a next one.
    const int steps[][2] = {{0, 1}, {1, 0}, {2, 0}};
    for (const auto& step : steps)
    {
        journal->currentLayer = step[0];
        journal->OnCheckLayer();
        EXPECT_EQ(journal->currentLayer, step[1]) << step[0];
    }
}

TEST_F(JournalDialogTest, AViewerWidgetGivesOnePagePerParameterAndOneTextListPerActiveChild)
{
    Notepad* journal = LoadJournal(
        "<widget name=\"book\">" + Sprites("aaa") + "<style>WS_OPENVIEWER</style><childs>"
        "<widget name=\"one\"><parameters><param>spt_a</param><param>spt_b</param></parameters>"
        "<static_text_list><static_text><text>first</text></static_text></static_text_list></widget>"
        "<widget name=\"locked\"><style>WS_RESOURCE</style><parameters><param>spt_d</param></parameters></widget>"
        "<widget name=\"two\"><parameters><param>spt_c</param><param>spt_unknown</param></parameters></widget>"
        "</childs></widget>");
    ASSERT_NE(journal, nullptr);
    journal->OpenDialog(); // "locked" has no resource: inactive
    Widget& book = *journal->roots[0];
    // A direct call stands for the click, so no pointer position or hover is involved.
    journal->ClickWidget(&book, 0.0f, 0.0f);
    Viewer* viewer = TheViewer();
    ASSERT_NE(viewer, nullptr);
    // "one" gives spt_a and spt_b, "two" gives spt_c, and the unknown sprite adds no page;
    // "locked" is inactive and is passed over with its spt_d.
    ASSERT_EQ(viewer->pages.size(), 3u);
    ASSERT_EQ(viewer->textLists.size(), 2u);
    // The viewer holds the addresses of the widgets' own lists, not copies, and child "two" counts
    // although it has no texts. This is why the viewer must be emptied before the widgets are
    // freed.
    EXPECT_EQ(viewer->textLists[0], &book.children[0]->staticTexts);
    EXPECT_EQ(viewer->textLists[1], &book.children[2]->staticTexts);
    EXPECT_NE(viewer->state, CXDialog::kClosed);

    // The journal's next file replaces the widgets and the group: the viewer lets go first.
    journal->LoadFile(sandbox.folder.Write("other.xml", "<notepad/>"));
    EXPECT_TRUE(viewer->pages.empty());
    EXPECT_TRUE(viewer->textLists.empty());
    // Drawing without any page has to be possible, as an open viewer can be emptied at this point.
    viewer->RenderPage(engVector(0.0f, 0.0f));
}

TEST_F(JournalDialogTest, TheJournalStaysOpenWhileItsMovieIsAttached)
{
    Notepad* journal = LoadJournal("<widget name=\"film\">" + Sprites("aaa") +
                                   "<style>WS_PLAYMOVIE</style><parameters><param>no_such_movie</param></parameters></widget>");
    ASSERT_NE(journal, nullptr);
    journal->OpenDialog();
    driver->Frames(20);
    journal->ClickWidget(journal->roots[0].get(), 0.0f, 0.0f);
    // The movie object is attached even though its name is unknown, and the skip button appears
    // with it.
    ASSERT_NE(journal->movie, nullptr);
    EXPECT_TRUE(journal->skipControl->IsVisible());
    // The request is turned down while the movie is attached, whether or not it is really playing.
    journal->CloseNow(0);
    EXPECT_NE(journal->state, CXDialog::kClosed);
    journal->UpdateInput(0.016f); // the undeclared movie is not running: it goes
    EXPECT_EQ(journal->movie, nullptr);
    EXPECT_FALSE(journal->skipControl->IsVisible());
}

TEST_F(JournalDialogTest, BrokenJournalFilesLeaveAnEmptyJournal)
{
    Notepad* journal = LoadJournal("");
    ASSERT_NE(journal, nullptr);
    const char* texts[] = {"", "<notepad", "<other><widget/></other>", "<notepad><widget><childs><widget>"};
    for (const char* text : texts)
    {
        EXPECT_FALSE(journal->LoadFromText(text, std::char_traits<char>::length(text), "bad.xml")) << text;
        // The last text breaks off inside a nested widget: what was read up to there is not kept.
        EXPECT_TRUE(journal->roots.empty());
    }
    EXPECT_FALSE(journal->LoadFile(sandbox.folder.File("absent.xml")));
    EXPECT_NE(sandbox.Log().find("absent.xml"), std::string::npos);
}

// The viewer stands alone here, without a journal: the tests hand it pages through Fill() and turn
// them by direct calls.
class ViewerTest : public JournalTest
{
protected:
    // The format becomes the number box's default text. The loop tag is written only when asked
    // for, so the other cases test the viewer's default.
    Viewer* LoadViewer(bool loop, const char* format = "%d/%d")
    {
        const std::string inner =
            Inner("viewer", Ctrl("Button", "prev", 1, 0, 0, 32, 32) + Ctrl("Button", "next", 2, 40, 0, 32, 32) +
                                Ctrl("TextBox", "number", 3, 80, 0, 100, 20,
                                     std::string("<default_text>") + format + "</default_text>"));
        LoadScreen(Dialog("Viewer", "viewer", inner,
                          std::string("<btn_prev>prev</btn_prev><btn_next>next</btn_next><tb_number>number</tb_number>") +
                              (loop ? "<loop>1</loop>" : "")));
        return Find<Viewer>("viewer");
    }
    void Fill(Viewer* viewer, int count)
    {
        resources = std::make_unique<CResourceManager>(sprites.c_str());
        viewer->ClearPages();
        for (int i = 0; i < count; ++i)
            viewer->AddPage(resources->ObtainSprite("spt_a"));
        // A null page is offered after the real ones and must be ignored: Fill(viewer, 3) still
        // counts three pages.
        viewer->AddPage(nullptr);
    }
    // Kept in the fixture because the viewer's pages point to sprites obtained from it, which must
    // last beyond Fill().
    std::unique_ptr<CResourceManager> resources;
};

TEST_F(ViewerTest, PagingStopsAtTheEndsOrWrapsInLoopMode)
{
    struct Case
    {
        bool loop;
        std::vector<int> moves; // +1 next, -1 previous
        int index;
    };
    // With three pages, three steps forward stay at index 2 without loop and come round to 0 with
    // it; one step back from 0 stays at 0 or goes to 2.
    const Case cases[] = {{false, {1, 1, 1}, 2}, {false, {-1}, 0},    {false, {1, -1, -1}, 0},
                          {true, {1, 1, 1}, 0},  {true, {-1}, 2},     {true, {1, 1, -1}, 1}};
    for (const Case& c : cases)
    {
        Viewer* viewer = LoadViewer(c.loop);
        ASSERT_NE(viewer, nullptr);
        Fill(viewer, 3);
        viewer->OpenDialog();
        for (int move : c.moves)
            move > 0 ? viewer->NextPage() : viewer->PrevPage();
        EXPECT_EQ(viewer->pageIndex, c.index) << c.loop << " after " << c.moves.size();
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
}

TEST_F(ViewerTest, ButtonsAndNumberFollowThePageWithoutLoop)
{
    Viewer* viewer = LoadViewer(false);
    ASSERT_NE(viewer, nullptr);
    Fill(viewer, 3);
    viewer->OpenDialog();
    // The text counts from 1 while pageIndex counts from 0.
    EXPECT_EQ(viewer->numberText->GetText(), L"1/3");
    EXPECT_FALSE(viewer->prevButton->IsEnabled());
    // The state is checked beside IsEnabled() because the button must also look disabled.
    EXPECT_EQ(viewer->prevButton->state, CButton::Disabled);
    EXPECT_TRUE(viewer->nextButton->IsEnabled());
    viewer->NextPage();
    viewer->NextPage();
    EXPECT_EQ(viewer->numberText->GetText(), L"3/3");
    EXPECT_TRUE(viewer->prevButton->IsEnabled());
    EXPECT_EQ(viewer->nextButton->state, CButton::Disabled);

    Fill(viewer, 0);
    viewer->Refresh();
    // The viewer stood on the third page before it was emptied, so the index has gone back to 0
    // and is shown as 1, over a count of 0.
    EXPECT_EQ(viewer->numberText->GetText(), L"1/0");
    EXPECT_FALSE(viewer->prevButton->IsEnabled());
    EXPECT_FALSE(viewer->nextButton->IsEnabled());
}

TEST_F(ViewerTest, TheNumberFormatTakesTwoIntegersAndNothingElse)
{
    struct Case
    {
        const char* format;
        const char* shown;
    };
    // The format comes from a layout file, so only integer fields are filled. A field of another
    // kind is dropped without using up a number, which is why "%s%d" still shows the 2. A third %d
    // finds no number left and adds nothing, and a lone percent sign vanishes.
    const Case cases[] = {{"%d/%d", "2/5"},          {"Page %d of %d (%%)", "Page 2 of 5 (%)"},
                          {"%s%d", "2"},             {"%n%d", "2"},
                          {"%d%d%d", "25"},          {"%03d", "002"},
                          {"%x|%p|%f", "||"},        {"%", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatTwoNumbers(c.format, 2, 5, 128), c.shown) << c.format;
    // The width is held to 99 characters, however large the number in the format.
    EXPECT_EQ(FormatTwoNumbers("%99999999d", 2, 5, 128).size(), 99u);
    // The limit of 128 leaves room for 127 characters, so the long text is cut and the number
    // after it is lost.
    EXPECT_EQ(FormatTwoNumbers(std::string(300, 'x') + "%d", 2, 5, 128).size(), 127u);
}

} // namespace journal_viewer_test
