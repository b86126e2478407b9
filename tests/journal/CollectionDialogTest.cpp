// The collection dialog and the collection-info board on screen 2: the found collections first
// and a newly got one on its own page, the arrows, the text boxes of found pages, controls enabled
// by held resources, the board's buttons, popups and idle movies, and broken files.
#include "JournalFixture.h"

#include "journal/CCollectionDialog.h"
#include "journal/CCollectionInfoDialog.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"

#include <string>
#include <vector>

namespace collection_dialog_test {

// Runs the collection dialog and the collection board on real loaded screens and checks what they
// show for the resources held. The fixtures write an XML data file into the sandbox folder, wrap
// it with the needed controls into a dialog, load the screen and return the dialog found by name.
// The tests then change counts with SetCount and call the dialog again, because a changed count
// reaches the controls through a new ShowCollection, OpenDialog or UpdateButtons. The replay
// fixture builds on the collection fixture and swaps the dialog's two static callbacks for
// recorders. Those callbacks and the replay globals outlive a test, so its TearDown puts them
// back.
class CollectionDialogTest : public JournalTest
{
protected:
    // Collections c1 (spt_a / spt_b, with a text box on "caption"), c2 and c3 (spt_c / spt_d).
    CCollectionDialog* Load(const std::string& attributes = "", const std::string& extraCtrls = "")
    {
        std::string file = "<Collections " + attributes + ">";
        const char* names[] = {"c1", "c2", "c3"};
        for (const char* name : names)
        {
            file += std::string("<Collection name=\"") + name + "\">";
            // Building a std::string makes this a comparison of text, not of two pointers. The
            // adjacent literals join before the conditional picks one, so c1 gets sprites and a
            // text box while c2 and c3 get sprites alone. The text box leaves out the y of its
            // position and has a fractional width on purpose: a test below relies on both.
            file += name == std::string("c1") ? "<sprite_open>spt_a</sprite_open><sprite_close>spt_b</sprite_close>"
                                                "<textbox><ctrl>caption</ctrl><text>c1_text</text><font>main</font>"
                                                "<pos x=\"12\"/><size x=\"100.7\" y=\"20\"/><angle>90</angle></textbox>"
                                              : "<sprite_open>spt_c</sprite_open><sprite_close>spt_d</sprite_close>";
            file += "</Collection>";
        }
        file += "</Collections>";
        const std::string path = sandbox.folder.Write("collection_file.xml", file);
        const std::string inner =
            Inner("collections", Ctrl("BackGround", "MainImage", 1, 0, 0, 64, 64) + Ctrl("TextBox", "title_desc", 2, 0, 100, 80, 20) +
                                     Ctrl("TextBox", "caption", 3, 0, 200, 80, 20) + Ctrl("Button", "button_left", 4, 0, 300, 32, 32) +
                                     Ctrl("Button", "button_right", 5, 100, 300, 32, 32) + extraCtrls);
        LoadScreen(Dialog("CCollectionDialog", "CollectionDialog", inner, "<data_file>" + path + "</data_file>"));
        return Find<CCollectionDialog>("CollectionDialog");
    }
    // Reads the names in the dialog's present order, which is also its page order: index 0 is page
    // 0. The order changes when the dialog is shown, so call this after OpenDialog or
    // ShowCollection.
    static std::vector<std::string> Order(const CCollectionDialog* dialog)
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < dialog->CollectionCount(); ++i)
            names.push_back(dialog->CollectionAt(i).name);
        return names;
    }
};

TEST_F(CollectionDialogTest, FoundCollectionsComeFirstAndTheArrowsFollowThem)
{
    CCollectionDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    SetCount("c2", 1);
    dialog->OpenDialog();
    // With c2 alone held, it moves to the front, and c1 and c3 keep their order from the file
    // behind it.
    EXPECT_EQ(Order(dialog), (std::vector<std::string>{"c2", "c1", "c3"}));
    EXPECT_EQ(dialog->CurrentPage(), 0);
    EXPECT_TRUE(dialog->IsVisible());
    // The title counts from one while CurrentPage counts from zero, so page 0 of three reads 1/3.
    EXPECT_EQ(dialog->FindChild("title_desc")->GetText(), L"1/3");
    EXPECT_FALSE(dialog->FindChild("button_left")->IsEnabled());
    // The next page's collection is not found.
    EXPECT_FALSE(dialog->FindChild("button_right")->IsEnabled());
    // The found flag stays once set, even when the resource is gone.
    SetCount("c2", 0);
    // A null name shows the dialog again without asking for a particular collection. The count of
    // c2 is zero by now, yet it is still found at index 0.
    dialog->ShowCollection(nullptr);
    EXPECT_TRUE(dialog->CollectionAt(0).found);
}

TEST_F(CollectionDialogTest, ANewlyGotCollectionShowsItsOwnPage)
{
    struct Case
    {
        const char* attributes;
        const char* shown;
        std::vector<std::string> order;
        int page;
    };
    // c1 and c3 are held, so the found pages are 0 and 1 and c2 comes last in every row. Without
    // the attribute a null name opens page 0; with show_last_found it opens page 1, the last found
    // one. In the last row the named c1 moves behind c3, so the order is c3, c1, c2 and the page
    // is again 1.
    const Case cases[] = {
        {"", "c3", {"c1", "c3", "c2"}, 1},
        {"", nullptr, {"c1", "c3", "c2"}, 0},
        {"show_last_found=\"1\"", nullptr, {"c1", "c3", "c2"}, 1},
        {"show_last_found=\"1\"", "c1", {"c3", "c1", "c2"}, 1},
    };
    for (const Case& c : cases)
    {
        CCollectionDialog* dialog = Load(c.attributes);
        ASSERT_NE(dialog, nullptr);
        SetCount("c1", 1);
        // A count above one marks a collection as found just as one does.
        SetCount("c3", 2);
        dialog->ShowCollection(c.shown);
        EXPECT_EQ(Order(dialog), c.order) << c.attributes << " " << (c.shown ? c.shown : "-");
        EXPECT_EQ(dialog->CurrentPage(), c.page) << c.attributes << " " << (c.shown ? c.shown : "-");
        // The next case loads the same screen again, so the shown dialog and the list of modal
        // dialogs must not carry over into it.
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
}

TEST_F(CollectionDialogTest, AFoundPageShowsItsTextBoxesAndOtherPagesEmptyThem)
{
    CCollectionDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    SetCount("c1", 1);
    SetCount("c2", 1);
    dialog->OpenDialog();
    ASSERT_EQ(Order(dialog).front(), "c1");
    CBaseGui* caption = dialog->FindChild("caption");
    EXPECT_FALSE(caption->GetText().empty());
    EXPECT_EQ(caption->GetPos().x, 12.0f);
    // The file gives x alone. The missing y is taken as 0 and replaces the control's own 200.
    EXPECT_EQ(caption->GetPos().y, 0.0f);
    // The width 100.7 is cut to a whole number, not rounded up to 101.
    EXPECT_EQ(caption->width, 100);
    // The file's angle is in degrees and the control's rotation in radians: 90 becomes about
    // 1.5708.
    EXPECT_NEAR(caption->GetRotation(), 3.14159265f / 2.0f, 1e-5f);
    EXPECT_TRUE(dialog->FindChild("button_right")->IsEnabled());
    dialog->ShowPage(1);
    // Page 1 is c2, which has no text box, so the caption written for c1 has to be emptied or it
    // would stay on the wrong page.
    EXPECT_TRUE(caption->GetText().empty());
    EXPECT_TRUE(dialog->FindChild("button_left")->IsEnabled());
    EXPECT_EQ(dialog->FindChild("title_desc")->GetText(), L"2/3");
    // Outside the list: the page stays.
    dialog->ShowPage(7);
    EXPECT_EQ(dialog->CurrentPage(), 1);
}

TEST_F(CollectionDialogTest, ControlsWithResourceNamesNeedEveryNamedResource)
{
    CCollectionDialog* dialog =
        Load("", Ctrl("Button", "reward", 6, 200, 0, 32, 32, "<resource_name> pearl | star </resource_name>"));
    ASSERT_NE(dialog, nullptr);
    CBaseGui* reward = dialog->FindChild("reward");
    ASSERT_NE(reward, nullptr);
    // Makes sure the loaded parameter still has blanks around the bar. The names must be trimmed
    // after the split, or "pearl " would not match the resource pearl.
    ASSERT_NE(reward->GetParam("resource_name").find(" | "), std::string::npos);
    SetCount("pearl", 1);
    dialog->ShowCollection(nullptr);
    // One of the two resources is not enough; the button waits until star is held as well.
    EXPECT_FALSE(reward->IsEnabled());
    SetCount("star", 3);
    dialog->ShowCollection(nullptr);
    EXPECT_TRUE(reward->IsEnabled());
}

TEST_F(CollectionDialogTest, WithoutCollectionsTheDialogStaysClosed)
{
    CCollectionDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    // The length is passed separately and must match the text: 13 characters for the first tag and
    // 11 for the cut one make 24. The failed load also drops the three collections read by Load.
    EXPECT_FALSE(dialog->LoadCollectionsFromText("<Collections><Collection", 24, "broken.xml"));
    EXPECT_EQ(dialog->CollectionCount(), 0u);
    dialog->OpenDialog();
    EXPECT_FALSE(dialog->IsVisible());
    // This text is well formed but has another root element, which is refused too and logged with
    // the file name given here.
    EXPECT_FALSE(dialog->LoadCollectionsFromText("<Other/>", 8, "other.xml"));
    EXPECT_NE(sandbox.Log().find("[collections] other.xml"), std::string::npos);
}

TEST_F(CollectionDialogTest, AClosedCollectionWithoutAPictureLeavesThePageAsItWas)
{
    CCollectionDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    const std::string text = "<Collections><Collection name=\"a\"><sprite_open>spt_a</sprite_open>"
                             "<sprite_close>spt_b</sprite_close></Collection><Collection name=\"b\">"
                             "<sprite_open>spt_c</sprite_open><sprite_close>spt_none</sprite_close></Collection></Collections>";
    // A sprite that can't be found is logged but does not fail the load, so both collections are
    // in the list.
    ASSERT_TRUE(dialog->LoadCollectionsFromText(text.c_str(), text.size(), "pictures.xml"));
    EXPECT_NE(sandbox.Log().find("spt_none"), std::string::npos);
    dialog->ShowCollection(nullptr);
    EXPECT_EQ(dialog->FindChild("title_desc")->GetText(), L"1/2");
    // Nothing is held, so b would need its closed picture, spt_none. The page change is given up
    // as a whole: number and title both stay on a.
    dialog->ShowPage(1);
    EXPECT_EQ(dialog->CurrentPage(), 0);
    EXPECT_EQ(dialog->FindChild("title_desc")->GetText(), L"1/2");
}

// The replay buttons: from the main menu they fill the replay request and start the menu's play
// without saving; in play they close the open dialogs and hand the game to the running game.
class CollectionReplayTest : public CollectionDialogTest
{
protected:
    void SetUp() override
    {
        CollectionDialogTest::SetUp();
        menuPlays = 0;
        replayed.clear();
        CCollectionDialog::playWithoutSaving = [] { ++menuPlays; };
        CCollectionDialog::replayInGame = [](int game) { replayed.push_back(game); };
        // An entry left from before lets the tests tell whether a click clears this list or leaves
        // it alone.
        g_ReturnToDialogs = {"extra_dialog"};
    }
    void TearDown() override
    {
        CCollectionDialog::playWithoutSaving = nullptr;
        CCollectionDialog::replayInGame = nullptr;
        g_SceneManager.m_SceneType = 0;
        g_ReplayLocation.clear();
        g_ReplayGame = g_ReplaySubLocation = g_ReplayStage = 0;
        // The parent is reset to -1, the value for no parent game, since 0 could be the number of
        // a game.
        g_ReplayParentGame = -1;
        g_ReturnToDialogs.clear();
        CollectionDialogTest::TearDown();
    }
    // The first button names a parent game. The second has none, and its game number ends in a
    // letter, to cover the default and the number reading.
    CCollectionDialog* LoadWithReplayButtons()
    {
        return Load("", Ctrl("Button", "button_minigame", 6, 200, 300, 32, 32,
                             "<location>Harbour</location><game>7</game><parent_game>3</parent_game>") +
                            Ctrl("Button", "button_bubbles", 7, 300, 300, 32, 32, "<location>Harbour</location><game>2x</game>"));
    }
    // Static, because the recording lambdas capture nothing and so have no fixture object to write
    // to. SetUp has to clear both, as they keep their values between tests.
    static inline int menuPlays = 0;
    static inline std::vector<int> replayed;
};

TEST_F(CollectionReplayTest, FromTheMainMenuTheButtonFillsTheReplayRequestAndStartsPlay)
{
    CCollectionDialog* dialog = LoadWithReplayButtons();
    ASSERT_NE(dialog, nullptr);
    // Scene type 1 selects the main menu path of the replay button; the in-play test leaves it at
    // 0.
    g_SceneManager.m_SceneType = 1;
    struct Case
    {
        const char* button;
        int game;
        int parent;
    };
    // A button without "parent_game" replays its game alone; numbers read as their leading digits.
    for (const Case& c : {Case{"button_minigame", 7, 3}, Case{"button_bubbles", 2, -1}})
    {
        SCOPED_TRACE(c.button);
        const int before = menuPlays;
        // The click of the previous round emptied the list, so it is filled again for the check
        // below to mean something.
        g_ReturnToDialogs = {"extra_dialog"};
        dialog->OnReplayButtonClicked(dialog->FindChild(c.button));
        EXPECT_EQ(menuPlays, before + 1);
        EXPECT_EQ(g_ReplayLocation, "Harbour");
        EXPECT_EQ(g_ReplaySubLocation, 0);
        EXPECT_EQ(g_ReplayGame, c.game);
        EXPECT_EQ(g_ReplayParentGame, c.parent);
        EXPECT_EQ(g_ReplayStage, 2);
        EXPECT_TRUE(g_ReturnToDialogs.empty()) << "an earlier replay's dialogs would reopen";
    }
    EXPECT_TRUE(replayed.empty());
    // A null button is ignored: the count stays at the 2 plays from the two cases above.
    dialog->OnReplayButtonClicked(nullptr);
    EXPECT_EQ(menuPlays, 2);
}

TEST_F(CollectionReplayTest, InPlayTheButtonClosesTheOpenDialogsAndReplaysInTheRunningGame)
{
    CCollectionDialog* dialog = LoadWithReplayButtons();
    ASSERT_NE(dialog, nullptr);
    SetCount("c1", 1);
    dialog->ShowCollection(nullptr);
    ASSERT_TRUE(dialog->IsVisible());
    ASSERT_EQ(g_GuiManager.GetTopModalDialog(), dialog);
    // The scene type is not 1 here, so the click goes to replayInGame, which receives the game
    // number 7 alone.
    dialog->OnReplayButtonClicked(dialog->FindChild("button_minigame"));
    EXPECT_EQ(g_GuiManager.GetTopModalDialog(), nullptr);
    EXPECT_EQ(replayed, std::vector<int>{7});
    EXPECT_EQ(menuPlays, 0);
    EXPECT_EQ(g_ReplayStage, 0);
    // Unlike the menu path, replaying in the running game keeps the list of dialogs to return to.
    EXPECT_EQ(g_ReturnToDialogs, std::vector<std::string>{"extra_dialog"});
}

class CollectionInfoTest : public JournalTest
{
protected:
    CCollectionInfoDialog* Load()
    {
        // Three entries cover the reading: held has a popup with text and picture plus an idle
        // movie, missing uses the item tag and a tooltip, and the last has no name. Equal minimum
        // and maximum delays make the wait of the idle movie exactly 1, so the test can count it
        // down.
        const std::string file =
            "<objects>"
            "<object name=\"held\"><parent_button_name>b1</parent_button_name>"
            "<open_dialog_on_click><dialog_name>info</dialog_name><text_ctrl>info_text</text_ctrl>"
            "<text_token>held_text</text_token><image_ctrl>info_image</image_ctrl><image_name>spt_b</image_name>"
            "</open_dialog_on_click><idle_movie name=\"wink\" start_delay_min=\"1\" start_delay_max=\"1\"/></object>"
            "<item name=\"missing\"><parent_button_name>b2</parent_button_name>"
            "<open_dialog_on_click><dialog_name>info</dialog_name><tooltip>tip|missing_tip</tooltip>"
            "</open_dialog_on_click></item>"
            "<object><parent_button_name>b1</parent_button_name></object>"
            "</objects>";
        const std::string path = sandbox.folder.Write("objects.xml", file);
        const std::string popup = Inner("popup", Ctrl("TextBox", "info_text", 1, 0, 0, 100, 20) +
                                                     Ctrl("BackGround", "info_image", 2, 0, 40, 64, 64));
        // The popup is a child of the board with its own inner layout and starts hidden. The
        // board's ok_id of 3 refers to the id of the ok button in this list.
        const std::string inner = Inner(
            "board", Ctrl("Button", "b1", 1, 0, 0, 64, 64) + Ctrl("Button", "b2", 2, 100, 0, 64, 64) +
                         Ctrl("Button", "ok", 3, 300, 400, 64, 32) +
                         "<ctrl><type>BackGround</type><name>info</name><id>4</id><pos x=\"200\" y=\"100\"/>"
                         "<size x=\"200\" y=\"200\"/><visible>0</visible><ext_path>" + popup + "</ext_path></ctrl>");
        LoadScreen(Dialog("CCollectionInfoDialog", "CollectionInfo_dialog", inner,
                          "<data_file>" + path + "</data_file><ok_id>3</ok_id>", 0, 0));
        return Find<CCollectionInfoDialog>("CollectionInfo_dialog");
    }
};

TEST_F(CollectionInfoTest, HeldObjectsOpenTheirPopupAndTheOkClosesThePopupFirst)
{
    CCollectionInfoDialog* board = Load();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->Objects().size(), 2u); // the object without a name is skipped
    EXPECT_TRUE(board->HasObject("held"));
    EXPECT_TRUE(board->HasObject("missing"));
    // Object names are compared with regard to case.
    EXPECT_FALSE(board->HasObject("Held"));
    SetCount("held", 1);
    board->OpenDialog();
    driver->Frames(3);
    CBaseGui* b1 = board->FindChild("b1");
    CBaseGui* b2 = board->FindChild("b2");
    EXPECT_TRUE(b1->IsEnabled());
    EXPECT_FALSE(b2->IsEnabled());

    // Not held: no popup.
    board->HandleClicks(110, 10, true);
    EXPECT_EQ(board->OpenPopup(), nullptr);
    board->HandleClicks(10, 10, true);
    CBaseGui* popup = board->FindChild("info");
    ASSERT_EQ(board->OpenPopup(), popup);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_FALSE(popup->FindDescendantByName("info_text")->GetText().empty());
    EXPECT_EQ(popup->FindDescendantByName("info_image")->GetTrackCount(), 1);

    // While it is open the buttons do not react.
    const engVector ok = board->FindChild("ok")->GetPosition(true);
    driver->Click(static_cast<int>(ok.x) + 5, static_cast<int>(ok.y) + 5);
    driver->Frames(30);
    EXPECT_EQ(board->OpenPopup(), nullptr);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_TRUE(board->IsVisible());
    // The same button now closes the board, as no popup is left open to take the click.
    driver->Click(static_cast<int>(ok.x) + 5, static_cast<int>(ok.y) + 5);
    driver->Frames(30);
    EXPECT_FALSE(board->IsVisible());
}

TEST_F(CollectionInfoTest, IdleMoviesWaitForTheObjectAndComeBackAfterTheirEnd)
{
    CCollectionInfoDialog* board = Load();
    ASSERT_NE(board, nullptr);
    // The idle movies depend on the button state, so UpdateButtons has to run before
    // UpdateIdleMovies, here and again after the count changes.
    board->UpdateButtons();
    board->UpdateIdleMovies(5.0f);
    EXPECT_FALSE(board->Objects()[0].played); // its button is not active
    SetCount("held", 1);
    board->UpdateButtons();
    // The 5.0 passed while the button was inactive did not use up the delay. Now 0.5 is short of
    // 1, and the further 0.6 brings the sum to 1.1 and starts the movie.
    board->UpdateIdleMovies(0.5f);
    EXPECT_FALSE(board->Objects()[0].played);
    board->UpdateIdleMovies(0.6f);
    EXPECT_TRUE(board->Objects()[0].played);
    // The argument is pushed before the event is sent and names the movie that ended. Another name
    // leaves this object's movie marked as played.
    g_EventDispatcher.PushArgument("other");
    g_EventDispatcher.Send(EVENT_KIND_GAME, 22, EVENT_ANY_SOURCE);
    EXPECT_TRUE(board->Objects()[0].played);
    g_EventDispatcher.PushArgument("wink");
    g_EventDispatcher.Send(EVENT_KIND_GAME, 22, EVENT_ANY_SOURCE);
    EXPECT_FALSE(board->Objects()[0].played);
    // The end of its own movie clears the mark and sets a fresh delay, again 1, so the movie can
    // play once more.
    EXPECT_FLOAT_EQ(board->Objects()[0].delayLeft, 1.0f);
}

TEST_F(CollectionInfoTest, ABrokenFileLeavesAnEmptyBoard)
{
    CCollectionInfoDialog* board = Load();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->LoadObjectsFromText("<objects><object", 16, "broken.xml"));
    EXPECT_TRUE(board->Objects().empty());
    // The root element's name is matched by case as well: Objects is not objects.
    EXPECT_FALSE(board->LoadObjectsFromText("<Objects/>", 10, "other.xml"));
    board->OpenDialog();
    // This point lies on b1, which opened a popup in the test above; with no objects loaded the
    // click finds nothing to open.
    board->HandleClicks(10, 10, true);
    EXPECT_EQ(board->OpenPopup(), nullptr);
    EXPECT_NE(sandbox.Log().find("[collection info] other.xml"), std::string::npos);
}

} // namespace collection_dialog_test
