// The dossier and mechanism sheets on screen 2: sheets by name from their files, the notebook
// opened on the card of the sheet, a click outside shrinking the sheet into the HUD's notebook
// button (but not the release of the click that showed it), the file read once, and broken
// files or undeclared sprites leaving the dialog without them.
#include "JournalFixture.h"

#include "journal/CDossierDialog.h"
#include "journal/CGlobalHelpDialog.h"
#include "journal/CMechanismDialog.h"
#include "journal/CDlgOpenPicture.h"
#include "gui/IGuiGameLink.h"

#include <string>

namespace dossier_dialog_test {

namespace
{
// Answers the dialogs' requests to the game during these tests: controls are looked up on screen
// 2, where the fixture's dialogs live, and calls to close the hint text are just counted.
class ScreenLink : public IGuiGameLink
{
public:
    CBaseGui* FindGameGui(const std::string& name) override { return g_GuiManager.FindControl(2, name.c_str()); }
    void CloseHintText(int) override { ++hintsClosed; }
    int hintsClosed = 0;
};
} // namespace

// Load builds one screen holding the notebook, its HUD button and both sheet dialogs, each reading
// a file the test supplies. The tests then show sheets by name and drive the mouse. The two
// dialogs share one code path, since CMechanismDialog is a CDossierDialog, so several tests run
// the same checks over both.
class DossierDialogTest : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        // The link is registered by address before any screen is loaded, so the dialogs can reach
        // it from their first Init on.
        SetGuiGameLink(&link);
    }
    void TearDown() override
    {
        // Taken off before the base teardown, so that nothing run there calls into a link about to
        // be destroyed with the fixture.
        SetGuiGameLink(nullptr);
        JournalTest::TearDown();
    }
    // The notebook with the cards "anna" and "ben" of both kinds, the HUD button at (900, 700),
    // the dossier and the mechanism dialogs over their files.
    void Load(const std::string& dossiers, const std::string& mechanisms)
    {
        // X is a placeholder tag. The same two cards serve both notebook files, and their order
        // matters: "anna" gets index 0 and "ben" index 1, which later tests compare against.
        const std::string cards = "<resources>" + sprites + "</resources>"
                                  "<X><name>anna</name></X><X><name>ben</name></X>";
        auto kind = [&](const char* root, const char* item) {
            std::string text = "<" + std::string(root) + ">" + cards + "</" + root + ">";
            // Each turn replaces one opening tag of 3 characters and searches again from the
            // start. It ends because the inserted tag does not contain the pattern; an item named
            // X would loop forever. The closing tags, 4 characters long, are handled in the same
            // way below.
            for (size_t at = text.find("<X>"); at != std::string::npos; at = text.find("<X>"))
                text.replace(at, 3, std::string("<").append(item).append(">"));
            for (size_t at = text.find("</X>"); at != std::string::npos; at = text.find("</X>"))
                text.replace(at, 4, std::string("</").append(item).append(">"));
            return text;
        };
        const std::string notebookDossiers = sandbox.folder.Write("nb_dossier.xml", kind("Dossiers", "Dossier"));
        const std::string notebookMechanisms = sandbox.folder.Write("nb_mechanism.xml", kind("Data", "Mechanism"));
        const std::string notebook =
            Inner("notebook", Ctrl("BackGround", "MainBackGround", 1, 0, 0, 320, 240, "<manual_render>1</manual_render>") +
                                  Ctrl("Button", "button_ok", 2, 300, 420, 64, 32));
        // Both dialogs get this same layout, including the notebook buttons of both kinds; a test
        // clicks the one that belongs to the dialog's own kind.
        const std::string sheet = Inner("sheet", Ctrl("BackGround", "MainBackGround", 1, 0, 0, 64, 64) +
                                                     Ctrl("Button", "BTN_DOSSIER", 2, 10, 300, 64, 32) +
                                                     Ctrl("Button", "BTN_MECHANISM", 3, 100, 300, 64, 32) +
                                                     Ctrl("Button", "BTN_CLOSE", 4, 200, 300, 64, 32));
        dossierFile = sandbox.folder.Write("dossier.xml", dossiers);
        mechanismFile = sandbox.folder.Write("mechanism.xml", mechanisms);
        // The button sits at the corner's origin with a size of 64 by 64. With the corner placed
        // at (900, 700), its centre is (932, 732), the point a sheet shrinks into.
        const std::string corner = Inner("corner", Ctrl("Button", "NotepadBtn", 1, 0, 0, 64, 64));
        LoadScreen("<ctrl><type>BackGround</type><name>notepad_corner</name><pos x=\"900\" y=\"700\"/><size x=\"0\" "
                   "y=\"0\"/><ext_path>" + corner + "</ext_path></ctrl>" +
                   Dialog("CGlobalHelpDialog", "notepad_dialog", notebook,
                          "<path_dossier>" + notebookDossiers + "</path_dossier><path_mechanism>" + notebookMechanisms +
                              "</path_mechanism>") +
                   Dialog("CDossierDialog", "DossierDialog", sheet, "<data_file>" + dossierFile + "</data_file>") +
                   Dialog("CMechanismDialog", "MechanismDialog", sheet, "<data_file>" + mechanismFile + "</data_file>"));
        // The lookups come after LoadScreen, which creates the dialogs. The tests assert the
        // pointers they are about to use, since a failed load would leave them null.
        dossier = Find<CDossierDialog>("DossierDialog");
        mechanism = Find<CMechanismDialog>("MechanismDialog");
        notebookDialog = Find<CGlobalHelpDialog>("notepad_dialog");
    }
    // Makes four sheets: "anna" and "ben" with declared sprites, one without a name element, and
    // "ghost", whose sprite is not declared. The last two are the edge cases; both are still
    // counted as sheets.
    std::string Sheets(const char* root, const char* item)
    {
        auto one = [&](const char* name, const char* sprite) {
            return std::string("<") + item + "><name>" + name + "</name><sprite_dialog>" + sprite + "</sprite_dialog></" +
                   item + ">";
        };
        return std::string("<") + root + "><resources>" + sprites + "</resources>" + one("anna", "spt_a") +
               one("ben", "spt_b") + "<" + item + "><sprite_dialog>spt_c</sprite_dialog></" + item + ">" +
               one("ghost", "spt_none") + "</" + root + ">";
    }
    void Click(CBaseGui* control)
    {
        // Five pixels in from the top left corner falls well inside the 64 by 32 buttons of the
        // sheet layout.
        const engVector at = control->GetPosition(true);
        driver->Click(static_cast<int>(at.x) + 5, static_cast<int>(at.y) + 5);
    }

    ScreenLink link;
    std::string dossierFile;
    std::string mechanismFile;
    CDossierDialog* dossier = nullptr;
    CMechanismDialog* mechanism = nullptr;
    CGlobalHelpDialog* notebookDialog = nullptr;
};

TEST_F(DossierDialogTest, SheetsAreFoundByTheirExactNamesAndTheFileIsReadOnce)
{
    Load(Sheets("Dossiers", "Dossier"), Sheets("Data", "Mechanism"));
    ASSERT_NE(dossier, nullptr);
    ASSERT_NE(mechanism, nullptr);
    // The cast gives the list a single element type; without it the braces would mix two pointer
    // types and not compile.
    for (CDossierDialog* dialog : {dossier, static_cast<CDossierDialog*>(mechanism)})
    {
        EXPECT_EQ(dialog->SheetCount(), 4u);
        EXPECT_TRUE(dialog->HasDossier("anna"));
        EXPECT_FALSE(dialog->HasDossier("Anna"));
        // A sheet stored under the empty name is never asked for.
        EXPECT_NE(dialog->SheetSprite(""), nullptr);
        EXPECT_FALSE(dialog->HasDossier(""));
        EXPECT_TRUE(dialog->HasDossier("ghost"));
        // Having a sheet does not mean having a picture: "ghost" is known by name but its sprite
        // is null, so code that draws a sheet has to allow for that.
        EXPECT_EQ(dialog->SheetSprite("ghost"), nullptr);
    }
    EXPECT_TRUE(mechanism->HasMechanism("ben"));
    EXPECT_NE(sandbox.Log().find("spt_none"), std::string::npos);

    // A second Init does not read the file again.
    sandbox.folder.Write("dossier.xml", "<Dossiers/>");
    dossier->Init();
    EXPECT_EQ(dossier->SheetCount(), 4u);
    // After a release it does.
    dossier->ReleaseResources();
    EXPECT_EQ(dossier->SheetCount(), 0u);
    // True with no sheets: the result says that the file was readable and had the right root, not
    // that it held anything.
    EXPECT_TRUE(dossier->LoadDossiers(dossierFile));
    EXPECT_EQ(dossier->SheetCount(), 0u);
}

TEST_F(DossierDialogTest, AnUnknownNameOpensNothingAndAKnownOneShowsItsSheet)
{
    Load(Sheets("Dossiers", "Dossier"), Sheets("Data", "Mechanism"));
    ASSERT_NE(dossier, nullptr);
    dossier->ShowDossier("nobody");
    driver->Frames(3);
    EXPECT_FALSE(dossier->IsVisible());
    // The hint text is closed even though the name is unknown and nothing opens, so that step does
    // not depend on finding the sheet.
    EXPECT_EQ(link.hintsClosed, 1);

    dossier->ShowDossier("anna");
    driver->Frames(3);
    EXPECT_TRUE(dossier->IsVisible());
    EXPECT_EQ(dossier->CurrentSheet(), "anna");
    CBaseGui* background = dossier->FindChild("MainBackGround");
    // An assertion instead of an expectation, so the test stops here if the background did not get
    // exactly one track.
    ASSERT_EQ(background->GetTrackCount(), 1);
    EXPECT_EQ(background->width, 64);
    EXPECT_EQ(background->frameX, 0);
}

TEST_F(DossierDialogTest, TheNotebookButtonOpensTheNotebookOnTheCardOfTheSheet)
{
    Load(Sheets("Dossiers", "Dossier"), Sheets("Data", "Mechanism"));
    ASSERT_NE(notebookDialog, nullptr);
    struct Case
    {
        CDossierDialog* dialog;
        const char* button;
        int section;
    };
    // The button decides the notebook section: dossiers are section 1, mechanisms section 3.
    const Case cases[] = {{dossier, "BTN_DOSSIER", 1}, {mechanism, "BTN_MECHANISM", 3}};
    for (const Case& c : cases)
    {
        c.dialog->ShowDossier("ben");
        driver->Frames(3);
        Click(c.dialog->FindChild(c.button));
        driver->Frames(5);
        EXPECT_EQ(c.dialog->state, CXDialog::kClosed) << c.button;
        EXPECT_TRUE(notebookDialog->IsVisible()) << c.button;
        EXPECT_EQ(notebookDialog->section, c.section) << c.button;
        // "ben" is used because his index is 1; with "anna" an index left at its starting 0 could
        // pass unnoticed.
        EXPECT_EQ(c.section == 1 ? notebookDialog->currentDossier : notebookDialog->currentMechanism, 1) << c.button;
        // The notebook has to be closed again before the second case, or its being visible there
        // would prove nothing.
        notebookDialog->StartClosing();
        driver->Frames(3);
        ASSERT_FALSE(notebookDialog->IsVisible());
    }
}

TEST_F(DossierDialogTest, AClickOutsideShrinksTheSheetIntoTheNotebookButtonButNotTheOpeningClick)
{
    Load(Sheets("Dossiers", "Dossier"), Sheets("Data", "Mechanism"));
    ASSERT_NE(dossier, nullptr);
    // Shrinking into the button overwrites closeEffect with 2, so the configured value is kept
    // here to check at the end that the next sheet gets it back.
    const int closeEffect = dossier->closeEffect;
    // The press that gave the sheet comes before it, the release after it is shown.
    driver->MoveMouse(600, 600);
    // The press and release are split around ShowDossier to rebuild a click that gives the player
    // a sheet. The release arrives outside the new sheet and would close it at once if the dialog
    // did not require the press as well.
    driver->ButtonDown();
    driver->Frame();
    dossier->ShowDossier("ben");
    driver->ButtonUp();
    driver->Frames(3);
    EXPECT_TRUE(dossier->IsVisible());
    EXPECT_TRUE(dossier->IsPointerOutside());

    driver->Click(600, 600);
    driver->Frame();
    EXPECT_EQ(dossier->closeEffect, 2);
    // The target is the centre of the HUD button: 900 + 64 / 2 = 932 across and 700 + 64 / 2 = 732
    // down.
    EXPECT_FLOAT_EQ(dossier->zoomOrigin.x, 932.0f);
    EXPECT_FLOAT_EQ(dossier->zoomOrigin.y, 732.0f);
    // Closing by shrinking takes several frames, so visibility is tested after enough of them for
    // the effect to finish.
    driver->Frames(60);
    EXPECT_FALSE(dossier->IsVisible());
    // The notebook's card follows the sheet; the notebook stays closed.
    EXPECT_EQ(notebookDialog->currentDossier, 1);
    EXPECT_FALSE(notebookDialog->IsVisible());

    // The next sheet closes the configured way again.
    dossier->ShowDossier("anna");
    EXPECT_EQ(dossier->closeEffect, closeEffect);
}

TEST_F(DossierDialogTest, CloseWithoutAHudButtonStillShrinksTowardThePreviousPoint)
{
    Load(Sheets("Dossiers", "Dossier"), Sheets("Data", "Mechanism"));
    ASSERT_NE(dossier, nullptr);
    // Renaming hides the button from the dialog's lookup by name while leaving the rest of the
    // screen as it was.
    g_GuiManager.FindControlOrChild(2, "NotepadBtn")->name = "gone";
    dossier->ShowDossier("anna");
    driver->Frames(3);
    // A point no control here is centred on: finding it unchanged after the click shows that the
    // missing button left the origin alone, while the effect was still switched to 2.
    dossier->zoomOrigin = engVector(5.0f, 6.0f);
    Click(dossier->FindChild("BTN_CLOSE"));
    EXPECT_EQ(dossier->closeEffect, 2);
    EXPECT_FLOAT_EQ(dossier->zoomOrigin.x, 5.0f);
    driver->Frames(60);
    EXPECT_FALSE(dossier->IsVisible());
}

TEST_F(DossierDialogTest, BrokenFilesLeaveTheDialogWithoutSheets)
{
    // Two different failures at once: the dossier text stops before its closing tags, and the
    // mechanism text is well formed but has the dossier root instead of "Data".
    Load("<Dossiers><Dossier><name>x</name>", "<Dossiers/>");
    ASSERT_NE(dossier, nullptr);
    EXPECT_EQ(dossier->SheetCount(), 0u);
    EXPECT_EQ(mechanism->SheetCount(), 0u);
    const char* cases[] = {"", "<Data/>", "<Dossiers><Dossier><name>y</name></Dossier></Dossiers>"};
    // The loader takes the text with an explicit length, here 0, and has to refuse it as
    // unreadable.
    EXPECT_FALSE(dossier->LoadDossiersFromText(cases[0], 0, "empty.xml"));
    EXPECT_FALSE(dossier->LoadDossiersFromText(cases[1], std::char_traits<char>::length(cases[1]), "other.xml"));
    // No "resources": the sheet is kept without a picture, and opens nothing visible but itself.
    ASSERT_TRUE(dossier->LoadDossiersFromText(cases[2], std::char_traits<char>::length(cases[2]), "bare.xml"));
    EXPECT_TRUE(dossier->HasDossier("y"));
    EXPECT_EQ(dossier->SheetSprite("y"), nullptr);
    dossier->ShowDossier("y");
    driver->Frames(3);
    EXPECT_TRUE(dossier->IsVisible());
    const std::string log = sandbox.Log();
    EXPECT_NE(log.find("[dossier]"), std::string::npos);
    EXPECT_NE(log.find("[mechanism]"), std::string::npos);
}

TEST_F(DossierDialogTest, AFileThatCannotBeReadOrHasAnotherRootIsLoggedOnceInItsKindsWords)
{
    // The mechanism file already fails while the screen loads and logs its own path. The cases
    // below use other source names, so those earlier lines do not disturb the count of one per
    // message.
    Load(Sheets("Dossiers", "Dossier"), "<Dossiers/>");
    ASSERT_NE(dossier, nullptr);
    const std::string missing = sandbox.folder.File("missing.xml");
    struct Case
    {
        const char* what;
        CDossierDialog* dialog;
        const char* text; // null: the missing file is loaded
        const char* source;
        std::string logged;
    };
    const Case cases[] = {
        {"a missing file", mechanism, nullptr, nullptr,
         "[mechanism] " + missing + ": the file cannot be read; the dialog has no sheets"},
        {"broken XML", dossier, "<Dossiers><Dossier>", "broken.xml",
         "[dossier] broken.xml: the file cannot be read; the dialog has no sheets"},
        {"another root", dossier, "<Data><Dossier><name>anna</name></Dossier></Data>", "other.xml",
         "[dossier] other.xml: the root is not \"Dossiers\"; the dialog has no sheets"},
        {"the other kind's root", mechanism, "<Dossiers/>", "sheets.xml",
         "[mechanism] sheets.xml: the root is not \"Data\"; the dialog has no sheets"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A null text selects loading from disk, so the missing file goes through LoadDossiers
        // while the other cases feed the parser directly.
        const bool read = c.text ? c.dialog->LoadDossiersFromText(c.text, std::char_traits<char>::length(c.text), c.source)
                                 : c.dialog->LoadDossiers(missing);
        EXPECT_FALSE(read);
        // A failed load also drops what was there before: the dossier dialog held four sheets from
        // Load, and the broken text leaves it with 0.
        EXPECT_EQ(c.dialog->SheetCount(), 0u);
        const std::string log = sandbox.Log();
        // The second search starts one character past the first hit, so it finds a repeat only. If
        // the message is absent, npos + 1 wraps to 0 and the repeat search finds nothing either,
        // leaving just the first expectation to fail.
        const size_t first = log.find(c.logged);
        EXPECT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find(c.logged, first + 1), std::string::npos) << "logged twice:\n" << log;
    }
}

TEST_F(DossierDialogTest, ThePictureClosesOnAnyClickButNotOnTheOneThatOpenedIt)
{
    LoadScreen(Dialog("CDlgOpenPicture", "picture_dialog", Inner("picture", Ctrl("BackGround", "MainBackGround", 1, 0, 0, 64, 64)), ""));
    auto* picture = Find<CDlgOpenPicture>("picture_dialog");
    ASSERT_NE(picture, nullptr);
    driver->MoveMouse(120, 70);
    // The button goes down before the picture opens and up after it, at the same point, so the
    // picture sees a release without a press of its own. The full click that follows has both and
    // closes it.
    driver->ButtonDown();
    driver->Frame();
    picture->OpenDialog();
    driver->ButtonUp();
    driver->Frames(3);
    EXPECT_TRUE(picture->IsVisible());
    driver->Click(120, 70);
    driver->Frames(30);
    EXPECT_FALSE(picture->IsVisible());
}

} // namespace dossier_dialog_test
