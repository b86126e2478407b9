// The notebook on screen 2: its content files (pages by notebook key, dossiers with a
// placeholder, objects whose found parts the profile keeps as a text), page turning with its
// lock, the first pages pruned and the newest entry shown at opening, cards turned past blocked
// ones, the page picture and captions named by the entry, closing through OK only, and broken
// or missing files.
#include "JournalFixture.h"

#include "journal/CGlobalHelpDialog.h"
#include "gui/CButton.h"
#include "gui/IGuiGameLink.h"
#include "engine/CSprite.h"

#include <string>
#include <vector>

namespace notebook_test {

namespace
{
// The play screen's controls by name, as the game flow finds them.
class ScreenLink : public IGuiGameLink
{
public:
    // The screen number is fixed, so the link finds the controls that Load() puts beside the
    // dialog, such as NotepadBtn.
    CBaseGui* FindGameGui(const std::string& name) override { return g_GuiManager.FindControl(2, name.c_str()); }
};

// Shared by all tests of the file because the hook's lambda captures nothing; SetUp() sets it back
// to zero.
int s_ClosedCalls = 0;
} // namespace

class NotebookTest : public JournalTest
{
protected:
    // The base fixture goes first, and the link, hooks and game parameters are set on top of it.
    // All three are global, so a test must not rely on values left by the one before.
    void SetUp() override
    {
        JournalTest::SetUp();
        SetGuiGameLink(&link);
        s_ClosedCalls = 0;
        TNotebookHooks hooks;
        hooks.notebookClosed = [] { ++s_ClosedCalls; };
        SetNotebookHooks(hooks);
        // With no first pages listed, opening prunes nothing unless a test fills the list itself.
        g_GameParams.pages_notebook_first.clear();
    }
    // The link is a member of this fixture, so the global pointer to it is cleared before the
    // fixture goes away.
    void TearDown() override
    {
        SetGuiGameLink(nullptr);
        JournalTest::TearDown();
    }
    // The dossier text is written to a file even when it is empty, so by default the notebook
    // starts without dossiers. The params text is added to the dialog's own elements, where
    // options such as show_block_dossier belong.
    CGlobalHelpDialog* Load(const std::string& dossiers = "", const std::string& params = "")
    {
        const std::string dossierFile = sandbox.folder.Write("dossier.xml", dossiers);
        // The tests find these controls by name, so the names matter more than the positions. The
        // default text of Text_Field is the format of the page counter: the second of four cards
        // reads "2/4".
        const std::string inner = Inner(
            "notebook", Ctrl("BackGround", "BgBackGround", 1, 0, 0, 640, 480, "<manual_render>1</manual_render>") +
                            Ctrl("BackGround", "MainBackGround", 2, 100, 50, 320, 240, "<manual_render>1</manual_render>") +
                            Ctrl("Button", "button_next", 3, 600, 200, 32, 32) +
                            Ctrl("Button", "button_prev", 4, 8, 200, 32, 32) +
                            Ctrl("Button", "button_ok", 5, 300, 420, 64, 32) +
                            Ctrl("TextBox", "Text_Field", 6, 300, 380, 100, 20, "<default_text>%d/%d</default_text>") +
                            Ctrl("TextBox", "title", 7, 20, 10, 600, 30) + Ctrl("TextBox", "text", 8, 20, 300, 600, 60));
        // NotepadBtn lies on the play screen beside the dialog and not inside it, so the notebook
        // has to reach it through the link.
        LoadScreen(Ctrl("Button", "NotepadBtn", 1, 0, 0, 64, 64) +
                   Dialog("CGlobalHelpDialog", "notepad_dialog", inner,
                          "<path_dossier>" + dossierFile + "</path_dossier><title_notepad>title</title_notepad>"
                          "<text_notepad>text</text_notepad>" + params));
        return Find<CGlobalHelpDialog>("notepad_dialog");
    }
    // Pages whose pictures are spt_a ... and whose titles are page0 ...
    static std::string Pages(const std::string& res, int count)
    {
        // Page i takes the i-th letter, so page 2 has the picture spt_c, the title "page2" and the
        // text "text2". The count must not exceed the sprites defined in the resource text, or the
        // later pages get no picture.
        std::string out = "<pages><resources>" + res + "</resources>";
        for (int i = 0; i < count; ++i)
            out += std::string("<page><name>spt_") + static_cast<char>('a' + i) + "</name><title>page" +
                   std::to_string(i) + "</title><text>text" + std::to_string(i) + "</text></page>";
        return out + "</pages>";
    }
    void SetPages(CGlobalHelpDialog* notebook, int count)
    {
        const std::string text = Pages(sprites, count);
        ASSERT_TRUE(notebook->LoadContentFromText(0, text.c_str(), text.size(), "pages.xml"));
    }
    // A reference into the profile, so a test can assign a whole list of entries through it. An
    // entry is a page number, and its place in the list is the position the player turns to.
    std::vector<int>& Entries() { return profile->m_SaveLocation.GetNotebookEntries(); }
    // StartClosing() only begins the closing; the input update after it brings the dialog to the
    // closed state.
    void Close(CGlobalHelpDialog* notebook)
    {
        notebook->StartClosing();
        notebook->UpdateInput(0.016f);
    }

    ScreenLink link;
};

TEST_F(NotebookTest, FoundPartsComeBackFromTheProfileAndAreStoredOnePerPart)
{
    CGlobalHelpDialog* notebook = Load();
    ASSERT_NE(notebook, nullptr);
    const std::string objects = "<objects><resources>" + sprites + "</resources>"
                                "<object><subobject><name>a</name></subobject><subobject><name>b</name></subobject></object>"
                                "<object><subobject><name>c</name></subobject><subobject><name>b</name></subobject>"
                                "<subobject><name>d</name></subobject></object></objects>";
    ASSERT_TRUE(notebook->LoadContentFromText(2, objects.c_str(), objects.size(), "object.xml"));
    // The saved text holds one character per part, counted through the objects in file order. Here
    // it is shorter than the five parts: "1" marks the first a, "0" leaves b, and the three parts
    // with no character stay not found.
    notebook->ApplyObjectStates("10");
    const bool restored[] = {true, false, false, false, false};
    int i = 0;
    for (const auto& parts : notebook->objects)
        for (const TNotebookSubObject& part : parts)
            EXPECT_EQ(part.found, restored[i++]) << part.name;
    // Saving writes a character for every part, so the two characters read above become five.
    notebook->SaveObjectStates();
    EXPECT_EQ(profile->m_SaveLocation.m_TextA, "10000");

    // Only position 1 changes although position 3 has the same name, so 10000 becomes 11000. The
    // profile is up to date at once, without another call to SaveObjectStates().
    notebook->SetObjectFound("b"); // the first of the two parts named b
    EXPECT_EQ(profile->m_SaveLocation.m_TextA, "11000");
    // An unknown name and an empty one leave the stored text as it is.
    notebook->SetObjectFound("nobody");
    notebook->SetObjectFound("");
    EXPECT_EQ(profile->m_SaveLocation.m_TextA, "11000");
}

TEST_F(NotebookTest, ObjectPicturesOutliveThePagesGroup)
{
    CGlobalHelpDialog* notebook = Load();
    ASSERT_NE(notebook, nullptr);
    const std::string objects = "<objects><resources>" + sprites + "</resources><object><subobject><name>a</name>"
                                "<sprite_visible>spt_b</sprite_visible><x>12.5</x><y>7</y></subobject></object></objects>";
    // The object's picture comes from the resources named in its own file, not from those of the
    // pages.
    ASSERT_TRUE(notebook->LoadContentFromText(2, objects.c_str(), objects.size(), "object.xml"));
    SetPages(notebook, 2); // rebuilds the pages' group
    SetPages(notebook, 1);
    const TNotebookSubObject& part = notebook->objects.at(0).at(0);
    ASSERT_NE(part.visiblePicture, nullptr);
    // Reading the width goes through the stored pointer, so this depends on the sprite still being
    // alive after the pages were loaded twice.
    EXPECT_EQ(part.visiblePicture->GetRegionWidth(), 64.0f);
    EXPECT_FLOAT_EQ(part.x, 12.5f);
    // Section 2 draws the objects, so this also uses their pictures in a real render.
    notebook->section = 2;
    notebook->Render();
}

TEST_F(NotebookTest, APlaceholderGoesOnceTwoCardsAreOwnedAndMovesOnlyALaterCurrentCard)
{
    // The block_page element is what makes a card a placeholder; the others are ordinary cards.
    const auto card = [](const char* name, bool placeholder) {
        return std::string("<Dossier><name>") + name + "</name>" + (placeholder ? "<block_page>1</block_page>" : "") +
               "</Dossier>";
    };
    struct Case
    {
        const char* order; // P placeholder, A and B cards
        int owned;         // how many of A, B the profile owns
        int current;
        size_t count;
        int currentAfter;
    };
    // Removing the placeholder moves the current index only when it would otherwise point one card
    // too far. In "PAB" with B current, 2 becomes 1, and in "APB" with A current, 0 stays. In the
    // "ABP" case with index 2 the placeholder itself is current, so the last remaining card, 1,
    // takes over. With one owned card nothing is removed and the index stays 2.
    const Case cases[] = {{"PAB", 1, 2, 3, 2}, {"PAB", 2, 2, 2, 1}, {"APB", 2, 0, 2, 0},
                          {"APB", 2, 2, 2, 1}, {"ABP", 2, 2, 2, 1}, {"ABP", 2, 1, 2, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.order) + " current " + std::to_string(c.current));
        std::string file = "<Dossiers>";
        for (const char* p = c.order; *p; ++p)
            file += *p == 'P' ? card("P", true) : card(*p == 'A' ? "A" : "B", false);
        file += "</Dossiers>";
        // Cleared before loading, so the notebook starts with no owned card and the check for
        // three dossiers sees the placeholder still there. The cards are granted afterwards, and
        // RefreshDossiers() applies the change.
        profile->m_SaveLocation.m_Resources.clear();
        CGlobalHelpDialog* notebook = Load(file);
        ASSERT_NE(notebook, nullptr);
        ASSERT_EQ(notebook->dossiers.size(), 3u);
        SetCount("A", 1);
        if (c.owned == 2)
            SetCount("B", 1);
        // Set after the cards are granted and just before the refresh, so the refresh starts from
        // exactly this index.
        notebook->currentDossier = c.current;
        notebook->RefreshDossiers();
        EXPECT_EQ(notebook->dossiers.size(), c.count);
        EXPECT_EQ(notebook->currentDossier, c.currentAfter);
        // Checks that with two cards left it is the placeholder that went and not one of the owned
        // cards; the case with three cards passes trivially.
        EXPECT_FALSE(notebook->HasDossier("P") && c.count == 2);
        // Each case loads its own screen and dialog, so the old ones go first.
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
}

TEST_F(NotebookTest, HiddenBlockedCardsAreStepppedOverAndStillCounted)
{
    const std::string file = "<Dossiers><resources>" + sprites + "</resources>"
                             "<Dossier><name>A</name></Dossier><Dossier><name>B</name><sprite_active>spt_b</sprite_active></Dossier>"
                             "<Dossier><name>C</name></Dossier><Dossier><name>D</name></Dossier></Dossiers>";
    // B and D are granted before loading, because the notebook picks its first card while it
    // loads: A at index 0 is blocked, so it starts at 1.
    SetCount("B", 1);
    SetCount("D", 1);
    CGlobalHelpDialog* notebook = Load(file, "<show_block_dossier>0</show_block_dossier>");
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->dossiers.size(), 4u) << sandbox.Log();
    EXPECT_EQ(notebook->currentDossier, 1) << notebook->dossiers[1].active << notebook->showBlockedDossiers;
    notebook->SelectSection(1);
    notebook->OpenDialog();
    notebook->UpdateInput(0.016f);
    notebook->Render();
    // The counter uses the card's place among all four, so B at index 1 reads 2 although A before
    // it can't be reached.
    EXPECT_EQ(notebook->FindChild("Text_Field")->GetText(), L"2/4");
    EXPECT_EQ(notebook->FindChild("MainBackGround")->GetTrackCount(), 1);
    // From B at 1 the turn skips the blocked C at 2 and lands on D at 3.
    notebook->OnNextClicked();
    EXPECT_EQ(notebook->currentDossier, 3);
    // Longer than the half-second lock after a turn, so when the next click changes nothing the
    // reason is the missing card and not the lock.
    notebook->UpdateInput(0.6f);
    notebook->OnNextClicked(); // nothing active after D
    EXPECT_EQ(notebook->currentDossier, 3);
    notebook->UpdateInput(0.6f);
    notebook->OnPrevClicked();
    EXPECT_EQ(notebook->currentDossier, 1);
    // Only the blocked A lies before B, so there is nowhere to go back to even though the index is
    // not 0.
    EXPECT_FALSE(notebook->canGoBack);
}

TEST_F(NotebookTest, AnEmptySectionCountsNoPages)
{
    // No dossier yet: the counter reads "0/0", not page 1 of none.
    CGlobalHelpDialog* notebook = Load("<Dossiers><resources>" + sprites + "</resources></Dossiers>");
    ASSERT_NE(notebook, nullptr);
    ASSERT_TRUE(notebook->dossiers.empty());
    notebook->SelectSection(1);
    notebook->OpenDialog();
    notebook->UpdateInput(0.016f);
    notebook->Render();
    EXPECT_EQ(notebook->FindChild("Text_Field")->GetText(), L"0/0");
}

TEST_F(NotebookTest, ATurnLocksThePagesForHalfASecond)
{
    CGlobalHelpDialog* notebook = Load();
    ASSERT_NE(notebook, nullptr);
    SetPages(notebook, 3);
    Entries() = {0, 1, 2};
    notebook->OpenDialog();
    // Opening jumps to the newest entry, position 2 here, so the test returns to the start before
    // it turns.
    notebook->pagePosition = 0;
    notebook->OnNextClicked();
    // A quarter of a second is only half of the lock, so the next click is ignored and the
    // position stays 1.
    notebook->UpdateInput(0.25f);
    notebook->OnNextClicked(); // still locked
    EXPECT_EQ(notebook->pagePosition, 1);
    // Together with the 0.25 above this makes 0.51 s, just past the lock, so the next turn counts.
    notebook->UpdateInput(0.26f);
    notebook->OnNextClicked();
    EXPECT_EQ(notebook->pagePosition, 2);
    // Position 2 is the last of three entries, so the way forward closes as soon as the page is
    // reached.
    EXPECT_FALSE(notebook->canGoForward);
    EXPECT_TRUE(notebook->canGoBack);
}

TEST_F(NotebookTest, FirstPagesArePrunedOnceThePlayerHasMore)
{
    struct Case
    {
        std::vector<int> first;
        std::vector<int> entries;
        std::vector<int> after;
    };
    // Nothing is pruned while the player has only the first pages. With 2 added, 0 and 1 go. In
    // {1, 2, 0, 1} each first page is taken out once, at its first occurrence, so the later 1
    // stays and {2, 1} remains. A first page that is not among the entries, such as 5, removes
    // nothing.
    const Case cases[] = {{{0, 1}, {0, 1}, {0, 1}},
                          {{0, 1}, {0, 1, 2}, {2}},
                          {{0, 1}, {1, 2, 0, 1}, {2, 1}},
                          {{5}, {0, 1}, {0, 1}},
                          {{}, {3}, {3}}};
    CGlobalHelpDialog* notebook = Load();
    ASSERT_NE(notebook, nullptr);
    for (const Case& c : cases)
    {
        g_GameParams.pages_notebook_first = c.first;
        // Both notebooks get the same entries, because opening prunes the list of each key and not
        // just the one on show.
        profile->m_SaveLocation.m_NotebookEntries[0] = c.entries;
        profile->m_SaveLocation.m_NotebookEntries[1] = c.entries;
        // The same dialog serves all cases, so its state is set back by hand to let OpenDialog()
        // run from the start each time.
        notebook->state = CXDialog::kClosed;
        notebook->OpenDialog();
        EXPECT_EQ(profile->m_SaveLocation.m_NotebookEntries[0], c.after);
        EXPECT_EQ(profile->m_SaveLocation.m_NotebookEntries[1], c.after);
    }
}

TEST_F(NotebookTest, OpeningShowsTheNewestEntryOnlyWhenEntriesCameInSinceTheLastClose)
{
    CGlobalHelpDialog* notebook = Load();
    ASSERT_NE(notebook, nullptr);
    SetPages(notebook, 3);
    // Two entries and none seen yet, so opening goes to the last position, 1.
    Entries() = {0, 1};
    notebook->OpenDialog();
    EXPECT_EQ(notebook->pagePosition, 1);
    notebook->OnPrevClicked();
    EXPECT_EQ(notebook->pagePosition, 0);
    Close(notebook);
    EXPECT_EQ(notebook->state, CXDialog::kClosed);
    // Closing records how many entries there were. The next opening compares against this number:
    // 2 against 2 keeps the page, 3 against 2 goes to the new one.
    EXPECT_EQ(notebook->seenEntries, 2);

    notebook->OpenDialog();
    EXPECT_EQ(notebook->pagePosition, 0); // where the player left it
    Close(notebook);
    profile->m_SaveLocation.AddNotebookEntry(2); // also switches the notebook to its pages
    notebook->OpenDialog();
    EXPECT_EQ(notebook->pagePosition, 2);
    EXPECT_EQ(notebook->section, 0);
}

TEST_F(NotebookTest, TheEntryNamesThePicturesTitleAndText)
{
    CGlobalHelpDialog* notebook = Load();
    ASSERT_NE(notebook, nullptr);
    SetPages(notebook, 3);
    // The entry's value, not its position, selects the page: position 0 holds 2, so page 2 is
    // shown.
    Entries() = {2, 0};
    notebook->OpenDialog();
    // Writing the position directly bypasses the buttons, so the picture and the captions have to
    // be refreshed by hand.
    notebook->pagePosition = 0;
    notebook->RefreshBackground();
    notebook->RefreshCaptions();
    CBaseGui* background = notebook->FindChild("MainBackGround");
    ASSERT_NE(background->GetCurrentSprite(), nullptr);
    EXPECT_EQ(background->GetCurrentSprite()->regionX, 128.0f); // spt_c
    EXPECT_EQ(notebook->FindChild("title")->GetText(), L"page2");
    EXPECT_EQ(notebook->FindChild("text")->GetText(), L"text2");

    // The valid pages are 0 to 2.
    Entries() = {7}; // no such page: nothing shown, nothing read past the pages
    notebook->RefreshBackground();
    EXPECT_EQ(background->GetCurrentSprite(), nullptr);
}

TEST_F(NotebookTest, OnlyOkClosesAndTheHudButtonAndTheGameHearOfIt)
{
    CGlobalHelpDialog* notebook = Load();
    ASSERT_NE(notebook, nullptr);
    notebook->OpenDialog();
    // Gives the opening time to finish, so the refused closings below are not simply requests made
    // too early.
    driver->Frames(10);
    // Neither of the general ways of closing a dialog works on the notebook, and the game's hook
    // is not called for them.
    notebook->CloseNow(0);
    notebook->CloseDialog(0, false);
    driver->Frames(10);
    EXPECT_NE(notebook->state, CXDialog::kClosed);
    EXPECT_EQ(s_ClosedCalls, 0);

    CBaseGui* ok = notebook->FindChild("button_ok");
    // The absolute position plus 10 falls inside the 64 x 32 button, so the click goes through the
    // ordinary mouse path.
    const engVector at = ok->GetPosition(true);
    driver->Click(static_cast<int>(at.x) + 10, static_cast<int>(at.y) + 10);
    driver->Frames(10);
    EXPECT_EQ(notebook->state, CXDialog::kClosed);
    EXPECT_EQ(s_ClosedCalls, 1);
    // Closing hides and disables the notebook's button on the play screen, which lies outside the
    // dialog.
    CBaseGui* hudButton = Find<CBaseGui>("NotepadBtn");
    EXPECT_FALSE(hudButton->IsVisible());
    EXPECT_FALSE(hudButton->IsEnabled());
}

TEST_F(NotebookTest, EachContentFileThatCannotBeReadIsLoggedOnceByItsKind)
{
    CGlobalHelpDialog* notebook = Load();
    ASSERT_NE(notebook, nullptr);
    const std::string missing = sandbox.folder.File("missing.xml");
    using Loader = bool (CGlobalHelpDialog::*)(const std::string&);
    struct Case
    {
        Loader load;
        const char* kind;
    };
    // All four loaders get the same missing path, and the kind in each message keeps their log
    // lines apart for the search.
    const Case files[] = {{&CGlobalHelpDialog::LoadPages, "pages"},
                          {&CGlobalHelpDialog::LoadDossiers, "dossier"},
                          {&CGlobalHelpDialog::LoadObjects, "object"},
                          {&CGlobalHelpDialog::LoadMechanisms, "mechanism"}};
    // The log is read anew on each call, so it includes the latest failure. A second search
    // starting one character after the first hit finds a repeated line.
    auto loggedOnce = [&](const std::string& line) {
        const std::string log = sandbox.Log();
        const size_t first = log.find(line);
        EXPECT_NE(first, std::string::npos) << line << "\n" << log;
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged twice: " << line;
    };
    for (const Case& c : files)
    {
        EXPECT_FALSE((notebook->*c.load)(missing)) << c.kind;
        loggedOnce("[notebook] " + missing + ": the " + c.kind + " file cannot be read");
    }
    // The elements are never closed, so the XML itself fails to parse, and the message names no
    // kind.
    const char* broken = "<objects><object>";
    EXPECT_FALSE(notebook->LoadContentFromText(2, broken, std::char_traits<char>::length(broken), "broken.xml"));
    loggedOnce("[notebook] broken.xml: the file cannot be read");
    // This is well-formed XML, so it passes the parser and is refused for its root, with a
    // different message.
    const char* other = "<pages/>";
    EXPECT_FALSE(notebook->LoadContentFromText(2, other, std::char_traits<char>::length(other), "other.xml"));
    loggedOnce("[notebook] other.xml: the root is not \"objects\"; nothing is read");
    EXPECT_TRUE(notebook->pages.empty());
    EXPECT_TRUE(notebook->objects.empty());
}

TEST_F(NotebookTest, BrokenFilesAndUnknownSpritesLeaveTheNotebookWithoutThem)
{
    // A broken dossier file does not stop the dialog from being created; it only leaves the list
    // empty.
    CGlobalHelpDialog* notebook = Load("<Dossiers><Dossier><name>x</name>");
    ASSERT_NE(notebook, nullptr);
    EXPECT_TRUE(notebook->dossiers.empty());
    struct Case
    {
        int which;
        const char* text;
    };
    // The first number selects the kind of content, and each kind accepts only its own root. An
    // objects file with the right root is still refused when its one object has no parts, an empty
    // text fails, and 7 is no kind at all.
    const Case cases[] = {{0, "<pages><page>"}, {0, "<book/>"}, {1, "<Data/>"}, {2, "<objects><object/></objects>"},
                          {3, "<Dossiers/>"},   {2, ""},       {7, "<pages/>"}};
    for (const Case& c : cases)
        EXPECT_FALSE(notebook->LoadContentFromText(c.which, c.text, std::char_traits<char>::length(c.text), "bad.xml"))
            << c.which << " " << c.text;
    EXPECT_TRUE(notebook->pages.empty());
    EXPECT_TRUE(notebook->objects.empty());

    const std::string pages = "<pages><resources>" + sprites + "</resources><page><name>spt_nothing</name></page></pages>";
    // An unknown sprite name does not reject the file: the page is kept with a null picture and
    // the name goes to the log.
    ASSERT_TRUE(notebook->LoadContentFromText(0, pages.c_str(), pages.size(), "pages.xml"));
    EXPECT_EQ(notebook->pages.at(0).picture, nullptr);
    EXPECT_NE(sandbox.Log().find("spt_nothing"), std::string::npos);
    // The only entry is the page without a picture, so opening and rendering have to cope with the
    // null pointer.
    Entries() = {0};
    notebook->OpenDialog();
    notebook->Render();

    struct Key
    {
        int key;
        const char* file;
    };
    // Only the keys 0 and 1 have a pages file; the next key gives an empty path.
    for (const Key k : {Key{0, "Data/Scripts/Notepad/pages.xml"}, Key{1, "Data/Scripts/Notepad2/pages.xml"}, Key{2, ""}})
        EXPECT_EQ(CGlobalHelpDialog::PagesFileForKey(k.key), k.file);
}

} // namespace notebook_test
