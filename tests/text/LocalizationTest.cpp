// The localisation table (variants, missing tokens, the profile name, editing and saving)
// and the word table, read from files of a scratch folder through the file system.
#include "shell/CLocalizationTable.h"
#include "shell/CTranslateTable.h"
#include "shell/CVfs.h"
#include "engine/Engine.h"
#include "profiles/CProfileManager.h"
#include "shell/ShellHelpers.h"
#include "support/ScratchFolder.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace localization_test {

namespace
{
// Gives each test its own engine reference, file system and scratch folder. The googletest runner
// builds a new fixture object for every test, so files written by one test are not seen by the
// next. The globals g_Vfs and g_ProfileManager outlive the object, which is why TearDown has to
// put them back by hand.
class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        // A fixed seed puts the engine's generator in a known state, so whatever draws from it
        // repeats the same sequence on every run.
        engine->Random_SetSeed(2024);
        g_Vfs = CreateVfs();
    }
    // Undoes what SetUp and the tests left in globals. g_Vfs is set to null after the delete so
    // that no later code finds a dangling pointer. The profile name source is not reset here: a
    // test that sets one must clear it itself.
    void TearDown() override
    {
        delete g_Vfs;
        g_Vfs = nullptr;
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        engine->System_DropReference();
    }

    // Wraps the elements in a valid root and returns the path, ready to be passed to Load. The
    // size attribute stays 3 although kElements has nine Element entries; the sixth, "cyr", is
    // still found, so the attribute does not limit loading.
    std::string WriteLocalization(const std::string& name, const std::string& elements)
    {
        return folder.Write(name, "<?xml version=\"1.0\" ?>\n<Localization size=\"3\">\n" + elements + "</Localization>\n");
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
};

// Each row is one case. "three" has an empty Text between filled ones, which is skipped, while
// "emptytext" starts with an empty Text and is then treated as missing, even though "late"
// follows. The last two rows lack a token or use another element name.
const char* kElements =
    "<Element><Token>one</Token><Text>Only</Text></Element>\n"
    "<Element><Token>three</Token><Text>A</Text><Text>B</Text><Text></Text><Text>C</Text></Element>\n"
    "<Element><Token>dup</Token><Text>first</Text></Element>\n"
    "<Element><Token>dup</Token><Text>second</Text><Text>second too</Text></Element>\n"
    "<Element><Token>greet</Token><Text>Hello, __PROFILE_NAME__ and __PROFILE_NAME__</Text></Element>\n"
    "<Element><Token>cyr</Token><Text>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</Text></Element>\n"
    "<Element><Token>notext</Token></Element>\n"
    "<Element><Token>emptytext</Token><Text></Text><Text>late</Text></Element>\n"
    "<Element><Text>no token</Text></Element>\n"
    "<Other><Token>other</Token><Text>x</Text></Other>\n";
} // namespace

TEST_F(LocalizationTest, VariantsAreAllReachableAndSingleTextsFixed)
{
    CLocalizationTable table;
    table.Load(WriteLocalization("Localization.xml", kElements).c_str());

    std::map<std::wstring, int> seen;
    // With three variants drawn evenly, the chance that 300 draws miss a given one is (2/3)^300,
    // which is practically zero.
    for (int i = 0; i < 300; ++i)
        ++seen[table.GetText("three")];
    // The size has to be checked before the lookups below, because operator[] inserts a zero entry
    // for an absent key and would change the count.
    EXPECT_EQ(seen.size(), 3u); // the empty "Text" is no variant
    EXPECT_GT(seen[L"A"], 0);
    EXPECT_GT(seen[L"B"], 0);
    EXPECT_GT(seen[L"C"], 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(table.GetText("one"), L"Only");

    // The later of two elements wins, with all of its texts.
    std::map<std::wstring, int> dup;
    for (int i = 0; i < 100; ++i)
        ++dup[table.GetText("dup")];
    EXPECT_EQ(dup.size(), 2u);
    // count() looks the key up without inserting it. The two entries expected above are "second"
    // and "second too".
    EXPECT_EQ(dup.count(L"first"), 0u);

    // The file holds UTF-8 and GetText returns wide characters: the bytes D0 9F become 0x10 * 64 +
    // 0x1F = U+041F, so twelve bytes give six characters.
    EXPECT_EQ(table.GetText("cyr"), L"\u041f\u0440\u0438\u0432\u0435\u0442");
}

TEST_F(LocalizationTest, MissingAndMalformedTokensShowThemselves)
{
    CLocalizationTable table;
    table.Load(WriteLocalization("Localization.xml", kElements).c_str());
    // A token without a usable text comes back as itself, widened character by character, which is
    // exact because these tokens are ASCII. "ONE" shows that the lookup respects case, and "other"
    // that only elements named Element are read.
    for (const char* token : {"notext", "emptytext", "other", "unknown_key", "ONE", ""})
        EXPECT_EQ(table.GetText(token), std::wstring(token, token + std::strlen(token))) << token;
    // A null token has no characters to show, so the result is an empty string.
    EXPECT_EQ(table.GetText(nullptr), L"");

    CProfile profile;
    profile.m_Name = L"Ann";
    // The map key must equal the profile's own name, as SetCurrentProfile is given that name to
    // select it.
    g_ProfileManager.m_Profiles[profile.m_Name] = profile;
    g_ProfileManager.SetCurrentProfile(L"Ann");
    SetProfileNameSource(&CurrentProfileName);
    // The table was loaded before this profile existed, so the placeholder is replaced when the
    // text is fetched, not during Load. Both occurrences are replaced.
    EXPECT_EQ(table.GetText("greet"), L"Hello, Ann and Ann");
    EXPECT_EQ(table.GetText("hi __PROFILE_NAME__"), L"hi __PROFILE_NAME__"); // a missing token is not expanded

    // The source is a global setting that TearDown leaves alone; without this call later tests
    // would start with it still set.
    SetProfileNameSource(nullptr);

    // A second load replaces everything; a missing file leaves the table empty.
    table.Load(folder.File("none.xml").c_str());
    EXPECT_EQ(table.GetText("one"), L"one");
}

TEST_F(LocalizationTest, BadFilesGiveAnEmptyTable)
{
    std::string deep;
    // The tags are never closed, so the nesting reaches 100000 levels, which must be refused
    // rather than followed down.
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    // Three different failures: text that is no XML, well-formed XML whose root has the wrong name
    // although it holds a valid entry for "one", and nesting that is too deep.
    const std::string files[] = {
        folder.Write("garbage.xml", "not xml at all <<<"),
        folder.Write("wrongroot.xml", "<Words><Element><Token>one</Token><Text>x</Text></Element></Words>"),
        folder.Write("deep.xml", "<Localization>" + deep),
    };
    for (const std::string& path : files)
    {
        CLocalizationTable table;
        // A good file is loaded first, so that "one" has a text. Getting the bare token afterwards
        // proves that a failed load drops the old entries instead of keeping them.
        table.Load(WriteLocalization("ok.xml", kElements).c_str());
        table.Load(path.c_str());
        EXPECT_EQ(table.GetText("one"), L"one") << path;
    }
}

TEST_F(LocalizationTest, EditedTextsWinAndAreSavedWellFormed)
{
    CLocalizationTable table;
    table.Load(WriteLocalization("Localization.xml", kElements).c_str());
    // The editing list lies over the loaded table. Only the first Text of an element is used here,
    // so "three" no longer varies between calls, as the twenty fetches below check.
    table.LoadForEditing(WriteLocalization("edit.xml",
                                           "<Element><Token>three</Token><Text>edited</Text><Text>ignored</Text></Element>\n"
                                           "<Element><Token>a&amp;b</Token><Text>x &lt; y &amp; z</Text></Element>\n")
                             .c_str());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(table.GetText("three"), L"edited");
    // SetText takes UTF-8, while GetText returns wide characters: C3 A9 becomes U+00E9.
    EXPECT_TRUE(table.SetText("three", "new \xC3\xA9 text"));
    EXPECT_EQ(table.GetText("three"), L"new \u00e9 text");
    EXPECT_FALSE(table.SetText("one", "nope")); // not in the editing file
    // A refused SetText leaves the loaded text as it was.
    EXPECT_EQ(table.GetText("one"), L"Only");
    EXPECT_FALSE(table.SetText(nullptr, "x"));
    EXPECT_FALSE(table.SetText("three", nullptr));

    const std::string out = (folder.Path() / "out").generic_string();
    // Save does not create its target folder, so the folder must exist before the call.
    std::filesystem::create_directories(out);
    ASSERT_TRUE(table.Save(out.c_str()));
    const std::string saved = ScratchFolder::Read(out + "/Localization.xml");
    // Only the editing list is written, not the tokens of the loaded table. "a&b" comes out before
    // "three" although the editing file has them the other way round, the ignored second Text is
    // gone, and size is 256 whatever the number of entries.
    EXPECT_EQ(saved, "<?xml version=\"1.0\" ?>\n"
                     "<Localization size=\"256\">\n"
                     "\t<Element>\n\t\t<Token>a&amp;b</Token>\n\t\t<Text>x &lt; y &amp; z</Text>\n\t</Element>\n"
                     "\t<Element>\n\t\t<Token>three</Token>\n\t\t<Text>new \xC3\xA9 text</Text>\n\t</Element>\n"
                     "</Localization>\n");
    // Needs xmllint on the search path and a POSIX shell. The single quotes keep a path with
    // spaces in one piece; exit status 0 means the file is well formed.
    EXPECT_EQ(std::system(("xmllint --noout '" + out + "/Localization.xml'").c_str()), 0);
    // The temporary file must not remain beside the result once Save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(out + "/Localization.xml.tmp"));

    // The saved file reads back as the same texts.
    CLocalizationTable again;
    again.Load((out + "/Localization.xml").c_str());
    // Escaping has to survive the round trip in the token as well as in the text: "a&amp;b" is
    // found again as "a&b".
    EXPECT_EQ(again.GetText("a&b"), L"x < y & z");

    // A second editing file replaces the first list: its tokens are not written again.
    table.LoadForEditing(WriteLocalization("edit2.xml", "").c_str());
    EXPECT_FALSE(table.SetText("three", "x"));
    // An empty editing list still counts as success and writes a root without elements over the
    // earlier file.
    ASSERT_TRUE(table.Save(out.c_str()));
    EXPECT_EQ(ScratchFolder::Read(out + "/Localization.xml"),
              "<?xml version=\"1.0\" ?>\n<Localization size=\"256\">\n</Localization>\n");
}

TEST_F(LocalizationTest, SaveReportsFilesThatCannotBeWritten)
{
    CLocalizationTable table;
    table.LoadForEditing(WriteLocalization("edit.xml", "<Element><Token>t</Token><Text>v</Text></Element>").c_str());
    const std::filesystem::path out = folder.Path() / "out";
    std::filesystem::create_directories(out);

    EXPECT_FALSE(table.Save((folder.Path() / "no_such_folder").generic_string().c_str()));
    EXPECT_FALSE(table.Save(nullptr));

    // Writing runs out of space: the old file stays as it was.
    folder.Write("out/Localization.xml", "old");
    // Makes the write inside Save fail on purpose. The content "old" written just before shows
    // that the target is replaced only after a complete write.
    FailAtomicWriteForTest(1);
    EXPECT_FALSE(table.Save(out.generic_string().c_str()));
    EXPECT_EQ(ScratchFolder::Read((out / "Localization.xml").string()), "old");

    // The final name is taken by a folder: the rename fails and nothing is left over.
    std::filesystem::remove(out / "Localization.xml");
    // A file cannot be renamed over a folder, so Save gets as far as its last step and fails
    // there. The regular file had to be removed first, because a folder cannot be created under a
    // name in use.
    std::filesystem::create_directories(out / "Localization.xml" / "inside");
    EXPECT_FALSE(table.Save(out.generic_string().c_str()));
    // Counts the direct entries of the folder, without descending. The one expected is the
    // Localization.xml folder itself; a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), std::filesystem::directory_iterator()), 1);
}

TEST_F(LocalizationTest, WordTableReadsChildElementsOnly)
{
    CTranslateTable words;
    EXPECT_FALSE(words.LoadFile(nullptr));
    EXPECT_FALSE(words.LoadFile(folder.File("missing.xml").c_str()));
    // A well-formed file is still refused when its root is not the expected one.
    EXPECT_FALSE(words.LoadFile(folder.Write("bad.xml", "<Words/>").c_str()));
    const std::string path = folder.Write(
        "Translate.xml", "<Translates>"
                         "<Word><title>GameTitle</title><value>Demo \xC3\xA9</value></Word>"
                         "<Word title='Score' value='attr'/>"
                         "<Word><title>Time</title></Word>"
                         "<Word><title>GameTitle2</title><value>x</value></Word>"
                         "<Word><title>GameTitle2</title><value>later</value></Word>"
                         "</Translates>");
    // The table that refused three files above loads normally afterwards, so a failed load does
    // not spoil the object.
    EXPECT_TRUE(words.LoadFile(path.c_str()));
    EXPECT_EQ(words.GetText("GameTitle"), L"Demo \u00e9");
    EXPECT_EQ(words.GetAnsiText("GameTitle"), "Demo \xC3\xA9");
    // The attributes of this Word are ignored, so it reads like a word that is absent. Unlike
    // CLocalizationTable, this table answers a missing word with an empty string, not with the
    // key.
    EXPECT_EQ(words.GetText("Score"), L"");
    EXPECT_EQ(words.GetText("Time"), L"");
    // Of two words with the same title the later one wins.
    EXPECT_EQ(words.GetText("GameTitle2"), L"later");
    EXPECT_EQ(words.GetText("gametitle"), L"");
    EXPECT_EQ(words.GetAnsiText("missing"), "");
}

} // namespace localization_test
