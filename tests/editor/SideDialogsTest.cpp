// The object dialog's side windows as models: the script editor writes back exactly the file it
// read, with its own line ends and the whole text, and refuses what it cannot save safely; the
// key choice narrows and widens the tag set; the dialog-text editor edits a token's stored text;
// the iterated-objects window adds and removes entries.
#include "editor/CDialogTextEditor.h"
#include "editor/CIterateObjectsDialog.h"
#include "editor/CScriptEditor.h"
#include "editor/CTagsDialog.h"

#include "scenes/CWorldObjectRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/CVfs.h"
#include "shell/XmlInputLimits.h"
#include "engine/Engine.h"
#include "data/TActivateObj.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFileRead.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace side_dialogs_test {

namespace
{
// A game folder of its own as the working folder: data paths are relative to it.
class ScriptEditorTest : public ::testing::Test
{
protected:
    ScratchFolder folder;
    ScopedWorkingFolder inside{folder.Path()};
};

TEST_F(ScriptEditorTest, SavingWritesTheWholeTextBackWithTheFilesOwnLineEnds)
{
    const std::string longLine(5000, 'x');
    struct Case
    {
        const char* what;
        std::string onDisk;
        std::string shown;      // the editor's text after opening
        std::string appended;   // typed at the end of it
        std::string saved;      // the file afterwards
    };
    const Case cases[] = {
        {"line feeds", "<a>\n<b/>\n</a>\n", "<a>\n<b/>\n</a>\n", "<c/>", "<a>\n<b/>\n</a>\n<c/>\n"},
        {"carriage returns and line feeds stay single", "<a>\r\n<b/>\r\n</a>", "<a>\n<b/>\n</a>", "\n<c/>",
         "<a>\r\n<b/>\r\n</a>\r\n<c/>\r\n"},
        {"a final line end is not doubled", "one\n", "one\n", "", "one\n"},
        {"a lone carriage return is a line end", "one\rtwo", "one\ntwo", "", "one\ntwo\n"},
        {"Cyrillic text", "<t>Сундук</t>", "<t>Сундук</t>", "", "<t>Сундук</t>\n"},
        {"a text longer than a conversion buffer", longLine, longLine, "Ж", longLine + "Ж\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        folder.Write("Data/Scripts/script.xml", c.onDisk);
        CScriptEditor editor;
        ASSERT_TRUE(editor.Open("data/scripts/SCRIPT.xml")) << "the resolver matches any letter case";
        EXPECT_TRUE(editor.CanSave());
        EXPECT_EQ(editor.Text(), c.shown);
        editor.Text() += c.appended;
        EXPECT_EQ(editor.Save(), CScriptEditor::SaveResult::Saved);
        EXPECT_EQ(ScratchFolder::Read(folder.File("Data/Scripts/script.xml")), c.saved);
        EXPECT_TRUE(editor.Message().empty());
    }
}

TEST_F(ScriptEditorTest, WhatCannotBeSavedSafelyLeavesEveryFileAsItWas)
{
    const std::string kept = "<kept/>\n";
    folder.Write("script.xml", kept);
    std::filesystem::create_directories(folder.Path() / "Data");
    folder.Write("cp1251.xml", std::string("<t>\xD1\xF3\xED\xE4\xF3\xEA</t>\n"));
    // Files the other windows refuse to name are refused here too.
    folder.Write("Data/C:x.xml", kept);
    folder.Write("Data/x\x7f.xml", kept);
    // Larger than any script the game reads (the file holds no data blocks).
    folder.Write("huge.xml", "");
    std::filesystem::resize_file(folder.File("huge.xml"), XML_MAX_BYTES + 1);

    // Paths that leave the game's folder, and files that are not there or are no script, open
    // nothing to save.
    for (const std::string& path :
         std::vector<std::string>{"", "../script.xml", "a/../../script.xml", folder.File("script.xml"), "C:\\x.xml",
                                  "Data/C:x.xml", "Data/x\x7f.xml", "missing.xml", "Data", "huge.xml"})
    {
        SCOPED_TRACE(path);
        CScriptEditor editor;
        EXPECT_FALSE(editor.Open(path));
        EXPECT_FALSE(editor.CanSave());
        EXPECT_FALSE(editor.Message().empty());
        editor.Text() = "<written/>";
        EXPECT_EQ(editor.Save(), CScriptEditor::SaveResult::NotOpened);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing.xml"))) << "saving made a file it never read";
    EXPECT_EQ(ScratchFolder::Read(folder.File("Data/C:x.xml")), kept);

    // A read that fails on the way opens nothing: a part of the file must never be saved as all.
    FailWholeFileReadForTest(1);
    CScriptEditor cut;
    EXPECT_FALSE(cut.Open("script.xml"));
    FailWholeFileReadForTest(0);
    EXPECT_EQ(cut.Save(), CScriptEditor::SaveResult::NotOpened);

    // Text in another encoding is shown, never repaired into the file.
    CScriptEditor other;
    ASSERT_TRUE(other.Open("cp1251.xml"));
    EXPECT_FALSE(other.CanSave());
    EXPECT_FALSE(other.Message().empty());
    EXPECT_EQ(other.Save(), CScriptEditor::SaveResult::ReadOnly);
    EXPECT_EQ(ScratchFolder::Read(folder.File("cp1251.xml")), "<t>\xD1\xF3\xED\xE4\xF3\xEA</t>\n");

    // An emptied text writes nothing; a write that fails keeps the old file and says so.
    CScriptEditor editor;
    ASSERT_TRUE(editor.Open("script.xml"));
    editor.Text().clear();
    EXPECT_EQ(editor.Save(), CScriptEditor::SaveResult::EmptyText);
    EXPECT_EQ(ScratchFolder::Read(folder.File("script.xml")), kept);
    editor.Text() = "<changed/>";
    FailAtomicWriteForTest(1);
    EXPECT_EQ(editor.Save(), CScriptEditor::SaveResult::WriteFailed);
    FailAtomicWriteForTest(0);
    EXPECT_EQ(editor.Message(), "Ошибка записи файла!");
    EXPECT_EQ(ScratchFolder::Read(folder.File("script.xml")), kept);
    EXPECT_EQ(editor.Save(), CScriptEditor::SaveResult::Saved) << "the edit is still there to save again";
    EXPECT_EQ(ScratchFolder::Read(folder.File("script.xml")), "<changed/>\n");
}

TEST(ScriptEditorUtf8, TellsWellFormedTextFromOtherBytes)
{
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {"plain", true}, {"Сундук", true}, {"\xF0\x9F\x90\x9F", true},
        {"\xD1", false},              // cut short
        {"\xC0\xAF", false},          // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xD1\xF3\xED\xE4", false},  // code page 1251
        {"\x80", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(CScriptEditor::IsUtf8(text), ok) << text;
}

TEST(TagsDialogTest, MovingKeysNarrowsAndWidensTheTagSet)
{
    const std::set<std::string> keys{"layer", "name", "sprite", "states"};
    std::set<std::string> tags;
    CTagsDialog dialog(tags, keys);
    // An empty tag set shows every key: nothing can be moved left.
    EXPECT_TRUE(dialog.Hidden().empty());
    EXPECT_EQ(dialog.Shown(), std::vector<std::string>(keys.begin(), keys.end()));
    dialog.SelectShown(0, true);
    dialog.RemoveSelected();
    EXPECT_TRUE(tags.empty());

    tags = {"name"};
    CTagsDialog narrowed(tags, keys);
    EXPECT_EQ(narrowed.Shown(), std::vector<std::string>{"name"});
    EXPECT_EQ(narrowed.Hidden(), (std::vector<std::string>{"layer", "sprite", "states"}));
    narrowed.SelectHidden(0, true);
    narrowed.SelectHidden(2, true);
    narrowed.SelectHidden(9, true); // no such row
    narrowed.AddSelected();
    EXPECT_EQ(tags, (std::set<std::string>{"layer", "name", "states"}));
    EXPECT_EQ(narrowed.Hidden(), std::vector<std::string>{"sprite"});
    EXPECT_FALSE(narrowed.IsShownSelected(0)) << "the lists start unselected after a move";

    for (size_t i = 0; i < narrowed.Shown().size(); ++i)
        narrowed.SelectShown(i, true);
    narrowed.RemoveSelected();
    EXPECT_TRUE(tags.empty());
    EXPECT_EQ(narrowed.Shown().size(), keys.size()) << "removing the last key shows every key again";
}

class DialogTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        g_Vfs = CreateVfs();
        const std::string texts = folder.Write(
            "Localization.xml",
            "<?xml version=\"1.0\"?>\n<Localization>\n"
            "<Element><Token>hint_door</Token><Text>Hello __PROFILE_NAME__, the door</Text></Element>\n"
            "<Element><Token>hint_edge</Token><Text>The edge</Text></Element>\n"
            "</Localization>\n");
        table.LoadForEditing(texts.c_str());
        folder.Write("hint.xml", "<?xml version=\"1.0\"?>\n<Desc><Dialog><list_text size=\"3\">"
                                 "<item>hint_door|the door</item><item>hint_edge</item><item>hint_other</item>"
                                 "</list_text></Dialog></Desc>\n");
    }
    void TearDown() override
    {
        delete g_Vfs;
        g_Vfs = nullptr;
        engine->System_DropReference();
    }
    Engine* engine = nullptr;
    ScratchFolder folder;
    ScopedWorkingFolder inside{folder.Path()}; // the game's folder, where the rows' paths lead
    CLocalizationTable table;
    const std::string dialogFile = "hint.xml";
};

TEST_F(DialogTextTest, TheFirstTokensStoredTextShowsAtOnceAndOkReplacesIt)
{
    CDialogTextEditor editor(table);
    ASSERT_TRUE(editor.Open(dialogFile));
    EXPECT_EQ(editor.Tokens(), (std::vector<std::string>{"hint_door", "hint_edge", "hint_other"}));
    EXPECT_EQ(editor.Chosen(), 0);
    EXPECT_EQ(editor.Text(), "Hello __PROFILE_NAME__, the door") << "OK at once must not empty or expand it";
    EXPECT_TRUE(editor.Accept());
    EXPECT_EQ(table.GetStoredText("hint_door"), L"Hello __PROFILE_NAME__, the door");

    editor.Choose(1);
    EXPECT_EQ(editor.Text(), "The edge");
    editor.Text() = "Край причала";
    EXPECT_TRUE(editor.Accept());
    EXPECT_EQ(table.GetStoredText("hint_edge"), L"Край причала");
    ASSERT_TRUE(table.Save(folder.Path().c_str()));
    EXPECT_NE(ScratchFolder::Read(folder.File("Localization.xml")).find("<Text>Край причала</Text>"), std::string::npos);

    // A token the location's texts lack changes nothing and says so.
    editor.Choose(2);
    editor.Text() = "new";
    EXPECT_FALSE(editor.Accept());
    EXPECT_FALSE(editor.Message().empty());
    EXPECT_FALSE(table.IsEditable("hint_other"));
}

TEST_F(DialogTextTest, FilesThatAreNoDialogDescriptionOrLieOutsideTheGameFolderOfferNoTokens)
{
    folder.Write("other.xml", "<?xml version=\"1.0\"?>\n<Scene><Dialog/></Scene>\n");
    folder.Write("broken.xml", "<Desc><Dialog>");
    // A dialog description, but named by paths that leave the game's folder.
    const std::string outside = folder.File("hint.xml");
    const std::string climbing = "../" + folder.Path().filename().string() + "/hint.xml";
    for (const std::string& path : {std::string("other.xml"), std::string("broken.xml"), std::string("missing.xml"),
                                    std::string(), outside, climbing})
    {
        SCOPED_TRACE(path);
        CDialogTextEditor editor(table);
        EXPECT_FALSE(editor.Open(path));
        EXPECT_TRUE(editor.Tokens().empty());
        EXPECT_EQ(editor.Chosen(), -1);
        EXPECT_FALSE(editor.Message().empty());
        editor.Text() = std::string("x");
        EXPECT_FALSE(editor.Accept());
    }
    EXPECT_EQ(table.GetStoredText("hint_edge"), L"The edge");
}

TEST(IterateObjectsDialogTest, EntriesAreAddedAtOnceAndRemovedByNameAndNumber)
{
    std::vector<TActivateObj> list{TActivateObj{"gate", 3, 7}};
    CIterateObjectsDialog dialog(&list, {"rope", "gate", "rope"});
    EXPECT_EQ(dialog.Names(), (std::vector<std::string>{"gate", "rope"}));

    EXPECT_FALSE(dialog.Add("", "2"));
    EXPECT_FALSE(dialog.Add("rope", ""));
    EXPECT_TRUE(dialog.Add("rope", "2"));
    EXPECT_TRUE(dialog.Add("rope", "2"));
    EXPECT_TRUE(dialog.Add("gate", "x")); // not a number: game 0
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].type, "rope");
    EXPECT_EQ(list[1].game_n, 2);
    EXPECT_EQ(list[1].special_iter, -1);
    EXPECT_EQ(list[3].game_n, 0);

    EXPECT_FALSE(dialog.Remove("rope", "3"));
    EXPECT_TRUE(dialog.Remove("rope", "2")) << "both equal entries go";
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].special_iter, 7) << "the other entries stay as they were";

    CIterateObjectsDialog none(nullptr, {});
    EXPECT_FALSE(none.Add("rope", "1"));
}

TEST(IterateObjectsDialogTest, OffersEveryDescriptionTheRegistryKnowsOnce)
{
    g_WorldObjectRegistry.AddObjectDesc("rope", "tool", "Data/rope.xml");
    g_WorldObjectRegistry.AddObjectDesc("gate", "door", "Data/gate.xml");
    g_WorldObjectRegistry.AddObjectDesc("rope", "tool", "Data/rope2.xml");
    EXPECT_EQ(CIterateObjectsDialog::KnownDescriptionNames(), (std::vector<std::string>{"gate", "rope"}));
    g_WorldObjectRegistry.ClearDescriptions();
}
} // namespace
} // namespace side_dialogs_test
