// A profile's extras texts (written byte for byte as the golden file, read back), openings
// and their notices now or in their scene, the bonus chapter's closing dialogs and its
// companion profile. A profile's text sets only ids, opened flags and the group's own
// flags and pictures: names, files and parameters stay the data files'.
#include "extras/CExtrasManager.h"
#include "support/TestPaths.h"

#include "app/SceneSeams.h"
#include "data/TGameParams.h"
#include "extras/ExtrasFixture.h"
#include "engine/EngineKeys.h"
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "support/GuiFrameDriver.h"
#include "profiles/CProfileManager.h"
#include "profiles/SaveLoadTSaveLocation.h"
#include "scenes/CSceneManager.h"
#include "shell/ShellFlags.h"
#include "shell/CEventDispatcher.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace extras_state_test {

namespace
{
using ExtrasStateTest = ExtrasFixture;

// Runs the global extras manager against the sandbox profile Ann. The order matters: the
// definitions are loaded first, ReadStateFromProfile lays the profile's texts over them, and only
// then are elements opened. An opening changes the manager's state and the texts in
// m_ExtrasRecords, and its notice is shown at once or waits in the pending map until
// ProcessPendingOpenings finds the right scene and screen. The companion tests add game events,
// which create the second profile and queue its closing dialogs. Tests that set cheat flags, key
// handlers or register local controls undo that at their end.
std::string Golden(const char* name)
{
    return ScratchFolder::Read(TestSourceDir() + "/tests/extras/data/" + name);
}

// Each text is followed by the separator, the last one too, so the golden file has to end with it.
// The separators make the borders between texts part of the comparison, and an empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += text + "\n--\n";
    return all;
}

TEST_F(ExtrasStateTest, TheStateTextsAreWrittenAsTheGoldenAndReadBack)
{
    ASSERT_TRUE(LoadStandardGroups());
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    EnterScene(3);
    g_ExtrasManager.OpenElement(ET_WALLPAPERS, 1); // its notice waits for the main menu
    g_ExtrasManager.OpenElement(ET_FREE_SEARCH, 1);
    // A reference, not a copy: the check of texts[1] at the end sees what the later openings
    // wrote.
    const std::vector<std::string>& texts = sandbox.ann->m_SaveLocation.m_ExtrasRecords;
    EXPECT_EQ(Joined(texts), Golden("state_texts.txt"));

    // Read back: the same state and the same waiting notice, texts unchanged.
    const std::vector<std::string> written = texts;
    // Reading replaces the manager's state with what the texts hold, and writing it straight back
    // must reproduce them. Anything lost or reordered on the way shows up as a difference from the
    // copy.
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    g_ExtrasManager.WriteStateToProfile(sandbox.ann, g_ExtrasManager.GetStateGroups());
    EXPECT_EQ(sandbox.ann->m_SaveLocation.m_ExtrasRecords, written);
    EXPECT_EQ(g_ExtrasManager.GetPendingNotices().at(ET_WALLPAPERS), (std::vector<int>{1}));
    const TExtraGroup* walls = g_ExtrasManager.GetGroup(ET_WALLPAPERS, false);
    ASSERT_NE(walls, nullptr);
    EXPECT_TRUE(walls->elements[1].opened);
    EXPECT_EQ(walls->elements[1].spt_name, "wall_1"); // from the definitions
    // Notices wait in the order they came, joined by " | ".
    g_ExtrasManager.OpenElement(ET_WALLPAPERS, 1);
    g_ExtrasManager.OpenElement(ET_WALLPAPERS, 1);
    // One id was read back and two more came from opening the same element again. Repeats are
    // kept, not merged, so the list holds 1 three times.
    EXPECT_NE(texts[1].find("<pending_opening_ids ids=\"1 | 1 | 1\" />"), std::string::npos) << texts[1];
}

TEST_F(ExtrasStateTest, ANewProfileGetsTheDefinitionsWithoutNotices)
{
    ASSERT_TRUE(LoadStandardGroups());
    CProfile* bob = g_ProfileManager.AddProfile(L"Bob");
    ASSERT_NE(bob, nullptr);
    // Adding the profile already writes its texts, one for each kind in the standard definitions,
    // before it has ever been current.
    EXPECT_EQ(bob->m_SaveLocation.m_ExtrasRecords.size(), 6u);
    EXPECT_EQ(Joined(bob->m_SaveLocation.m_ExtrasRecords).find("pending"), std::string::npos);
    // A profile without texts has them written when it becomes current.
    bob->m_SaveLocation.m_ExtrasRecords.clear();
    g_ProfileManager.SetCurrentProfile(L"Bob");
    EXPECT_EQ(bob->m_SaveLocation.m_ExtrasRecords.size(), 6u);
    // Making Bob current also loads his state into the manager, not just the texts into his
    // profile.
    EXPECT_NE(g_ExtrasManager.GetGroup(ET_MUSIC, false), nullptr);
}

TEST_F(ExtrasStateTest, AMissingOrBrokenTextGivesThatKindItsDefinitionsAndWritingKeepsIt)
{
    ASSERT_TRUE(LoadStandardGroups());
    std::vector<std::string>& texts = sandbox.ann->m_SaveLocation.m_ExtrasRecords;
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    // The full number of kinds is the measure for every round below, however few texts were
    // stored.
    const size_t kinds = g_ExtrasManager.GetStateGroups().size();
    // The stored lists hold one or two texts, so there must be more than one kind for the test to
    // mean anything.
    ASSERT_GT(kinds, 1u);
    // Both lists are built before the first pass overwrites texts, so texts[0] is still a good
    // text when it is copied. The first case has only an empty text, the second a broken one in
    // front of a good one.
    for (const std::vector<std::string>& stored : {std::vector<std::string>{""},
                                                   std::vector<std::string>{"<Group", texts[0]}})
    {
        texts = stored;
        g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
        EXPECT_EQ(g_ExtrasManager.GetStateGroups().size(), kinds);
        g_ExtrasManager.WriteStateToProfile(sandbox.ann, g_ExtrasManager.GetStateGroups());
        const std::vector<std::string> once = texts;
        // Writing fills the gaps: one or two stored texts become one for each kind.
        EXPECT_EQ(once.size(), kinds);
        g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
        g_ExtrasManager.WriteStateToProfile(sandbox.ann, g_ExtrasManager.GetStateGroups());
        // A second round of reading and writing must change nothing; otherwise the texts would
        // drift a little with each load.
        EXPECT_EQ(texts, once);
    }
}

TEST_F(ExtrasStateTest, AProfilesTextSetsOnlyIdsFlagsAndTheGroupsPictures)
{
    ASSERT_TRUE(LoadStandardGroups());
    sandbox.ann->m_SaveLocation.m_ExtrasRecords = {
        // a hostile text: names, files, parameters, text boxes and group settings
        R"(<Group type="ET_WALLPAPERS" enabled="1" enabled_image_spt_name="other" anim_name="evil">
  <element id="0" enabled="1" spt_name="x" save_filename="../../.bashrc" location="Elsewhere" enable_dialog="1">
    <textbox><text>T</text></textbox><sprite><spt_name>s</spt_name></sprite><gui_ctrl><name>n</name></gui_ctrl>
    <open_dialog_params><open_in_scene>escAuthorizeScene</open_in_scene></open_dialog_params>
  </element>
  <pending_opening_ids ids=" 4 |x| 7 |" />
</Group>)",
        R"(<Group type="ET_NOTHING"><element id="0" enabled="1"/></Group>)",
        R"(<Group type="ET_MUSIC"><element id="0" enabled="1")",
    };
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    const TExtraGroup* walls = g_ExtrasManager.GetGroup(ET_WALLPAPERS, false);
    ASSERT_NE(walls, nullptr);
    // The group's picture name is taken from the text, while the unknown anim_name is not even
    // kept as a parameter.
    EXPECT_EQ(walls->enabled_image_spt_name, "other");
    EXPECT_EQ(walls->GetParam("anim_name"), nullptr);
    const TExtraElement& element = walls->elements[0];
    EXPECT_TRUE(element.opened);
    // From here on the values must be those of the definitions, although the text offers another
    // one for each. Of the element's attributes only the id, which finds the definition, and the
    // opened flag count.
    EXPECT_EQ(element.spt_name, "wall_0");
    EXPECT_EQ(element.save_filename, "wall0.png");
    EXPECT_EQ(element.GetParam("location"), nullptr);
    EXPECT_FALSE(element.notify);
    EXPECT_EQ(element.open_in_scene, 3);
    EXPECT_TRUE(element.text_boxes.empty());
    EXPECT_TRUE(element.sprites.empty());
    EXPECT_TRUE(element.gui_ctrl.empty());
    // The list " 4 |x| 7 |" is split at the bars and trimmed: 4 and 7 stay, x is dropped with a
    // log line, and the empty piece after the last bar is ignored.
    EXPECT_EQ(g_ExtrasManager.GetPendingNotices().at(ET_WALLPAPERS), (std::vector<int>{4, 7}));
    // The unknown kind and the broken text are skipped, each with a line; the broken
    // kind starts from its definitions.
    EXPECT_NE(g_ExtrasManager.GetGroup(ET_MUSIC, false), nullptr);
    EXPECT_NE(Log().find("has no extras text of kind"), std::string::npos);
    EXPECT_NE(Log().find("pending notice id \"x\""), std::string::npos);
    EXPECT_NE(Log().find("an extras text of the profile Ann is not a group of a known kind"), std::string::npos);
    // No profile is lost: the state is written whole and the game saves and loads.
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann"), sandbox.ann);
    g_ExtrasManager.WriteStateToProfile(sandbox.ann, g_ExtrasManager.GetStateGroups());
    // A copy is needed, because LoadGame fills the same vector again from disk and the two are
    // then compared.
    const std::vector<std::string> written = sandbox.ann->m_SaveLocation.m_ExtrasRecords;
    ASSERT_TRUE(sandbox.ann->SaveGame());
    ASSERT_TRUE(sandbox.ann->LoadGame());
    EXPECT_EQ(sandbox.ann->m_SaveLocation.m_ExtrasRecords, written);
}

// An id that is not a number would pass for element 0 without its data; it is left out with
// a line, the elements beside it are read, and writing and reading again keep the texts.
TEST_F(ExtrasStateTest, AnElementWhoseIdIsNotANumberIsLeftOutAndTheRestRead)
{
    ASSERT_TRUE(LoadStandardGroups());
    // A lone sign, a letter and nothing at all: three texts that contain no digits.
    for (const char* id : {"+", "x", ""})
    {
        SCOPED_TRACE(id);
        // The faulty element stands between two good ones and is marked opened, while element 0 is
        // not. Were its id read as 0, element 0 would come out opened or appear twice.
        sandbox.ann->m_SaveLocation.m_ExtrasRecords = {std::string(R"(<Group type="ET_WALLPAPERS" enabled="1">)") +
                                                       R"(<element id="0" enabled="0"/><element id=")" + id +
                                                       R"(" enabled="1"/><element id="1" enabled="1"/></Group>)"};
        g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
        const TExtraGroup* walls = g_ExtrasManager.GetGroup(ET_WALLPAPERS, false);
        ASSERT_NE(walls, nullptr);
        // Fatal, because both elements are indexed next. Two means that the faulty one was dropped
        // and the one after it was still read.
        ASSERT_EQ(walls->elements.size(), 2u);
        EXPECT_EQ(walls->elements[0].id, 0);
        EXPECT_FALSE(walls->elements[0].opened);
        EXPECT_EQ(walls->elements[0].save_filename, "wall0.png");
        EXPECT_EQ(walls->elements[1].id, 1);
        EXPECT_TRUE(walls->elements[1].opened);
        EXPECT_NE(Log().find("has the id \"" + std::string(id) + "\", not a number; left out"), std::string::npos);

        g_ExtrasManager.WriteStateToProfile(sandbox.ann, g_ExtrasManager.GetStateGroups());
        // After the first write the faulty element is gone from the text as well, so another round
        // has to give the same texts.
        const std::vector<std::string> once = sandbox.ann->m_SaveLocation.m_ExtrasRecords;
        g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
        g_ExtrasManager.WriteStateToProfile(sandbox.ann, g_ExtrasManager.GetStateGroups());
        EXPECT_EQ(sandbox.ann->m_SaveLocation.m_ExtrasRecords, once);
    }
}

TEST_F(ExtrasStateTest, ANoticeForTheMainMenuWaitsAndIsSavedWhenShown)
{
    ASSERT_TRUE(LoadStandardGroups());
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    // The dialog is added with 1 here, where the notice belongs to scene 1; the tests whose notice
    // shows in scene 3 pass 2.
    CXDialog* notice = AddNoticeDialog(1);
    EnterScene(3);
    g_ExtrasManager.OpenElement(ET_WALLPAPERS, 1);
    // Processing in the wrong scene must leave the notice waiting and not discard it.
    g_ExtrasManager.ProcessPendingOpenings(0.016f);
    EXPECT_TRUE(noticesFilled.empty());
    // The opening itself has put the waiting id into the profile's text, so a save made now
    // carries it.
    EXPECT_NE(Joined(sandbox.ann->m_SaveLocation.m_ExtrasRecords).find("<pending_opening_ids ids=\"1\" />"),
              std::string::npos);
    ASSERT_TRUE(sandbox.ann->SaveGame());

    // The game is loaded again (the program restarted): the notice still waits.
    sandbox.ann->m_SaveLocation.m_ExtrasRecords.clear();
    ASSERT_TRUE(sandbox.ann->LoadGame());
    EXPECT_EQ(g_ExtrasManager.GetPendingNotices().at(ET_WALLPAPERS), (std::vector<int>{1}));

    // The menu's intro screen has no notice: it keeps waiting.
    EnterScene(1);
    const int menuScreen = g_GuiManager.currentScreen;
    // The scene is already right and only the screen differs. Both have to fit before a notice is
    // taken from the queue.
    g_GuiManager.currentScreen = 4;
    g_ExtrasManager.ProcessPendingOpenings(0.016f);
    EXPECT_EQ(g_ExtrasManager.GetPendingNotices().count(ET_WALLPAPERS), 1u);
    g_GuiManager.currentScreen = menuScreen;
    g_ExtrasManager.ProcessPendingOpenings(0.016f);
    // The pair is the element's id and then its kind: element 1 of kind 1, the wallpapers. The
    // concept art case in the next test, {0, 3}, shows the order.
    EXPECT_EQ(noticesFilled, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(notice->state, CXDialog::kOpening);
    EXPECT_TRUE(g_ExtrasManager.GetPendingNotices().empty());
    // The shown notice left the profile's text, and the save on disk.
    EXPECT_EQ(Joined(sandbox.ann->m_SaveLocation.m_ExtrasRecords).find("pending"), std::string::npos);
    // The test has not saved since the notice was shown. If "pending" is missing after this load,
    // showing the notice wrote the save itself; without that, the player would get the same notice
    // after each restart.
    sandbox.ann->m_SaveLocation.m_ExtrasRecords.clear();
    ASSERT_TRUE(sandbox.ann->LoadGame());
    EXPECT_EQ(Joined(sandbox.ann->m_SaveLocation.m_ExtrasRecords).find("pending"), std::string::npos);
}

TEST_F(ExtrasStateTest, ANoticeOfTheCurrentSceneShowsAtOnceAndTheNextClosesIt)
{
    ASSERT_TRUE(LoadStandardGroups());
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    CXDialog* notice = AddNoticeDialog(2);
    EnterScene(3);
    g_ExtrasManager.OpenElement(ET_CONCEPT_ART, 0);
    // Filled inside OpenElement, with no call of ProcessPendingOpenings, because the element's
    // scene is the current one.
    EXPECT_EQ(noticesFilled, (std::vector<std::pair<int, int>>{{0, 3}}));
    // No frames run here to finish the opening, so the dialog is put into its open state by hand.
    notice->state = CXDialog::kOpen;
    g_ExtrasManager.OpenElement(ET_CONCEPT_ART, 0); // opened again: shown again
    EXPECT_EQ(noticesFilled.size(), 2u);
    EXPECT_NE(notice->state, CXDialog::kOpen); // closed at once, then opened anew
    // No element of that id, or no such kind: nothing opens, nothing is shown.
    g_ExtrasManager.OpenElement(ET_CONCEPT_ART, 7);
    // Kind names are compared with their case, so this one matches no kind and is ignored just
    // like the id 7 above.
    g_ExtrasManager.OpenElementByKindName("ET_concept_art", 0);
    EXPECT_EQ(noticesFilled.size(), 2u);
}

TEST_F(ExtrasStateTest, OpenAllOpensEveryElementOnce)
{
    ASSERT_TRUE(LoadStandardGroups());
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    AddNoticeDialog(2);
    EnterScene(3);
    g_ExtrasManager.OpenAll();
    // Checked for every group, so a kind that is added to the definitions later is covered as
    // well.
    for (const auto& [kind, group] : g_ExtrasManager.GetStateGroups())
        EXPECT_EQ(group.CountOpened(), group.GetElementCount()) << kind;
    EXPECT_EQ(noticesFilled.size(), 1u); // the concept art; the wallpaper's waits
    // Only element 1 has a notice waiting, although OpenAll opened the other wallpapers too: an
    // element without a notice of its own is opened silently.
    EXPECT_EQ(g_ExtrasManager.GetPendingNotices().at(ET_WALLPAPERS), (std::vector<int>{1}));
}

// The cheat mode's keys, pressed as the game gets them: U opens the bonus chapter and makes its
// companion, Y opens every element; neither without the cheat mode or while a profile's
// dialog shows.
TEST_F(ExtrasStateTest, TheCheatKeysOpenTheChapterOrEveryElement)
{
    ASSERT_TRUE(LoadStandardGroups());
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    GuiFrameDriver driver(g_GuiManager);
    // The keys are handled in the scene manager's update, which the driver does not run by itself.
    // Without this hook a press would have no effect, and the checks that nothing happens would
    // pass for the wrong reason.
    driver.afterGuiUpdate = [](float dt) { g_SceneManager.Update(dt); };
    SetExtrasCheatKeys(&OpenExtrasByCheatKey);
    CXDialog naming;
    // The dialog is recognised by its name and has to be visible to block the keys. It is a local
    // object, so it must be unregistered before the function ends.
    naming.name = "new_profile_dialog";
    g_GuiManager.RegisterControl(&naming);
    // The frame is part of the press, because the key is acted on during the update and not when
    // it is recorded.
    const auto press = [&](int key) {
        driver.PressKey(key);
        driver.Frame();
    };
    const auto opened = [](int kind) { return g_ExtrasManager.GetGroup(kind, false)->CountOpened(); };

    press('U');
    EXPECT_EQ(opened(ET_EXTRA_GAMEPLAY), 0) << "without the cheat mode";
    SetCheatMode(true);
    // The mode is on now, so only the visible dialog can be holding the key back.
    press('U');
    EXPECT_EQ(opened(ET_EXTRA_GAMEPLAY), 0) << "while the new profile's dialog shows";
    naming.SetVisible(false);
    press('U');
    EXPECT_EQ(opened(ET_EXTRA_GAMEPLAY), 1);
    EXPECT_EQ(opened(ET_WALLPAPERS), 0);
    // The cheat key makes the companion at once; no main menu event is sent here.
    EXPECT_NE(g_ProfileManager.FindProfile(L"Ann.extra"), nullptr);
    press('Y');
    for (const auto& [kind, group] : g_ExtrasManager.GetStateGroups())
        EXPECT_EQ(group.CountOpened(), group.GetElementCount()) << kind;

    // The mode and the key handler are global, and leaving them set would change the tests that
    // run afterwards.
    SetCheatMode(false);
    SetExtrasCheatKeys(nullptr);
    g_GuiManager.UnregisterControl(naming.uniqueId);
}

// The scene manager's developer keys, typed into a text field that holds the focus (the profile
// list's new name), are its text: none acts until the field's editing ends.
TEST_F(ExtrasStateTest, TheCheatKeysDoNotActWhileATextFieldIsEdited)
{
    ASSERT_TRUE(LoadStandardGroups());
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    GuiFrameDriver driver(g_GuiManager);
    driver.afterGuiUpdate = [](float dt) { g_SceneManager.Update(dt); };
    SetExtrasCheatKeys(&OpenExtrasByCheatKey);
    SetCheatMode(true);
    CEditField field;
    field.name = "new_name";
    g_GuiManager.RegisterControl(&field);
    const auto opened = [](int kind) { return g_ExtrasManager.GetGroup(kind, false)->CountOpened(); };
    struct TKeyCase
    {
        int key;
        const char* what;
        // Reads the visible effect of the key. It is asked once after typing, when it must be
        // false, and once after the field is released, when it must be true.
        std::function<bool()> acted;
    };
    // The order matters: Y opens every extra, the bonus chapter included. If it came before U, the
    // chapter would already be open when the U case expects it closed.
    const TKeyCase cases[] = {
        {'U', "the bonus chapter opens", [&] { return opened(ET_EXTRA_GAMEPLAY) == 1; }},
        {VK_F10, "the objects' states show", [] { return g_ShowObjectStates; }},
        {'Y', "every extra opens", [&] { return opened(ET_WALLPAPERS) == g_ExtrasManager.GetGroup(ET_WALLPAPERS, false)->GetElementCount(); }},
    };
    for (const TKeyCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        field.BeginEdit();
        // Confirms that the field really holds the focus; otherwise the check that the key does
        // nothing would say little about text entry.
        ASSERT_TRUE(g_GuiManager.TextFieldFocused());
        driver.PressKey(c.key);
        driver.Frame();
        EXPECT_FALSE(c.acted()) << "typed into the field";
        field.EndEdit();
        EXPECT_FALSE(g_GuiManager.TextFieldFocused());
        // Idle frames separate the two presses, so the second is a press of its own and not a
        // leftover of the typed one.
        driver.Frames(2);
        driver.PressKey(c.key);
        driver.Frame();
        EXPECT_TRUE(c.acted()) << "once the field no longer edits";
    }
    // The F10 case has switched this global on, so it is put back along with the cheat settings.
    g_ShowObjectStates = false;
    SetCheatMode(false);
    SetExtrasCheatKeys(nullptr);
    g_GuiManager.UnregisterControl(field.uniqueId);
}

class ExtrasCompanionTest : public ExtrasFixture
{
protected:
    // Gives Ann a state whose values differ from those a fresh companion should have. That way
    // each check can tell a copied value from a reset one.
    void OpenChapter()
    {
        ASSERT_TRUE(LoadStandardGroups());
        g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
        TSaveLocation& state = sandbox.ann->m_SaveLocation;
        state.m_LocationName = "Harbour";
        state.m_CurrentPlayer = 1;
        state.m_GameFinished = true;
        // Indexing alone creates the entry, so the list is not empty and its clearing in the
        // companion can be seen.
        state.m_SubLocations[0];
        state.GetInventory(0).m_Items.AddItem("key", -1, 1, 0, 0);
        // The entries 0, 4 and 1 meet the first pages 0 and 1 set on the next line. Only 4 should
        // be left in the companion.
        state.m_NotebookEntries[0] = {0, 4, 1};
        g_GameParams.pages_notebook_first = {0, 1};
        g_GameParams.save_gui_objects = {"NotepadBtn"};
        state.m_Achievements["coins"] = 1;
        // Opened last, when the state is complete. This only opens the chapter; the companion
        // follows with the main menu event.
        g_ExtrasManager.OpenElement(ET_EXTRA_GAMEPLAY, 0);
    }
    void MainMenuCreated()
    {
        // The argument has to be pushed before Send, because the handlers read it while the event
        // is being delivered.
        g_EventDispatcher.PushArgument("1");
        g_EventDispatcher.Send(EVENT_KIND_GAME, 23, EVENT_ANY_SOURCE);
    }
};

TEST_F(ExtrasCompanionTest, TheCompanionIsMadeOnceFromThePlayersState)
{
    OpenChapter();
    // Two counts are kept because they must differ afterwards: CountProfiles stays the same, as a
    // companion is not a player, while the list of profiles grows by one.
    const int players = g_ProfileManager.CountProfiles();
    const size_t profiles = g_ProfileManager.m_Profiles.size();
    MainMenuCreated();
    CProfile* companion = g_ProfileManager.FindProfile(L"Ann.extra");
    ASSERT_NE(companion, nullptr);
    const TSaveLocation& state = companion->m_SaveLocation;
    // Location, current player, finished flag, sublocations and items start afresh for the
    // chapter. Achievements and extras texts are carried over from the player.
    EXPECT_EQ(state.m_LocationName, "Chapter");
    EXPECT_EQ(state.m_CurrentPlayer, 0);
    EXPECT_FALSE(state.m_GameFinished);
    EXPECT_TRUE(state.m_SubLocations.empty());
    // The inventory itself must exist, or at() would throw; only its items are gone.
    EXPECT_TRUE(state.m_Inventories.at(0).m_Items.items.empty());
    EXPECT_EQ(state.m_NotebookEntries.at(0), (std::vector<int>{4}));
    // A control listed in save_gui_objects gets a stored state in the companion, and that state
    // hides it.
    EXPECT_FALSE(state.m_ControlStates.at("NotepadBtn").m_Property.visible);
    EXPECT_EQ(state.m_Achievements.at("coins"), 1);
    EXPECT_EQ(state.m_ExtrasRecords, sandbox.ann->m_SaveLocation.m_ExtrasRecords);
    // The player's profile is untouched and saved; the snapshot lies beside the companion.
    EXPECT_EQ(sandbox.ann->m_SaveLocation.m_LocationName, "Harbour");
    EXPECT_EQ(sandbox.ann->m_SaveLocation.GetInventory(0).m_Items.items.size(), 1u);
    const std::string record = ProfilesFolderPath() + "/Ann.extra/data.record";
    ASSERT_TRUE(std::filesystem::exists(record));
    TSaveLocation snapshot;
    // Widened character by character, which holds for a path in ASCII.
    std::wstring wide(record.begin(), record.end());
    // Reads the file into the empty snapshot; the location checked next can therefore only come
    // from disk.
    ASSERT_TRUE(SaveLoadTSaveLocation(wide, snapshot, true));
    EXPECT_EQ(snapshot.m_LocationName, "Chapter");

    // Made once: the menu again, or the companion current, changes nothing.
    companion->m_SaveLocation.m_LocationName = "Played";
    MainMenuCreated();
    g_ProfileManager.SetCurrentProfile(L"Ann.extra");
    MainMenuCreated();
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann.extra")->m_SaveLocation.m_LocationName, "Played");
    // With the companion current, the menu event must not make a companion of the companion.
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann.extra.extra"), nullptr);
    EXPECT_EQ(g_ProfileManager.CountProfiles(), players);
    EXPECT_EQ(g_ProfileManager.m_Profiles.size(), profiles + 1); // no profile lost, one made
}

TEST_F(ExtrasCompanionTest, OnlyTheFirstOpenedChapterCountsAndItNeedsALocation)
{
    // Element 0 has no location and element 1 has one, so the result shows which of them was
    // chosen.
    ASSERT_TRUE(LoadList({Group("g.xml", R"(<Group type="ET_EXTRA_GAMEPLAY">
  <element id="0"/><element id="1" location="Chapter"/></Group>)")}));
    g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
    // Opened in reverse order. The first opened element in the list counts, not the one opened
    // first: that is element 0, and without a location it gives no companion, even though element
    // 1 would have.
    g_ExtrasManager.OpenElement(ET_EXTRA_GAMEPLAY, 1);
    g_ExtrasManager.OpenElement(ET_EXTRA_GAMEPLAY, 0);
    MainMenuCreated();
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann.extra"), nullptr);
}

TEST_F(ExtrasCompanionTest, TheChaptersClosingDialogOpensInItsSceneForTheCompanionOnly)
{
    OpenChapter();
    MainMenuCreated();
    CXDialog* end = AddNoticeDialog(1);
    // The dialog is found by this name when the queue is processed, so it has to be set before the
    // closing dialogs are due.
    end->name = "chapter_end_dialog";
    // The player's own profile finishing the last location queues nothing.
    g_EventDispatcher.Send(EVENT_KIND_GAME, 24, EVENT_ANY_SOURCE);
    EXPECT_TRUE(g_ExtrasManager.GetGameEndQueue().empty());

    g_ProfileManager.SetCurrentProfile(L"Ann.extra");
    g_EventDispatcher.Send(EVENT_KIND_GAME, 24, EVENT_ANY_SOURCE);
    // The event has already queued element 0. Asking again must not add it twice, or the dialog
    // would open a second time.
    g_ExtrasManager.QueueGameEndDialogs(nullptr); // queued once
    EXPECT_EQ(g_ExtrasManager.GetGameEndQueue(), (std::vector<int>{0}));
    EnterScene(3);
    g_ExtrasManager.ProcessPendingOpenings(0.016f);
    // In scene 3 the entry stays in the queue and the dialog stays closed; only scene 1 lets it
    // open.
    EXPECT_EQ(end->state, CXDialog::kClosed);
    EnterScene(1);
    g_ExtrasManager.ProcessPendingOpenings(0.016f);
    EXPECT_EQ(end->state, CXDialog::kOpening);
    EXPECT_TRUE(g_ExtrasManager.GetGameEndQueue().empty());
}

TEST_F(ExtrasCompanionTest, AShownNoticeLeavesTheCompanionsTextsToo)
{
    OpenChapter();
    EnterScene(3);
    // Has to come before the menu event, because the companion takes over the texts as they are at
    // its creation.
    g_ExtrasManager.OpenElement(ET_WALLPAPERS, 1);
    MainMenuCreated(); // the companion copies the waiting notice
    CProfile* companion = g_ProfileManager.FindProfile(L"Ann.extra");
    ASSERT_NE(companion, nullptr);
    // Shows that the notice really was copied; without this the final check could pass on a
    // companion that never had it.
    ASSERT_NE(Joined(companion->m_SaveLocation.m_ExtrasRecords).find("pending"), std::string::npos);
    AddNoticeDialog(1);
    EnterScene(1);
    g_ExtrasManager.ProcessPendingOpenings(0.016f);
    EXPECT_EQ(noticesFilled.size(), 1u);
    // Showing the notice once clears it from both profiles, so the player does not see it again
    // after switching to the companion.
    EXPECT_EQ(Joined(companion->m_SaveLocation.m_ExtrasRecords).find("pending"), std::string::npos);
    // The player's state is the current one again.
    EXPECT_TRUE(g_ExtrasManager.GetGroup(ET_WALLPAPERS, false)->elements[1].opened);
    // Cleaning the companion's texts must not leave it as the current profile or its state in the
    // manager.
    EXPECT_EQ(g_ProfileManager.GetCurrentProfile(), sandbox.ann);
}
} // namespace

} // namespace extras_state_test
