// Engine files and settings: whole-file reads with and without hooks, paths against
// the program folder, listing, the INI file and the random generator.
#include "FakeEngine.h"
#include "support/ScratchFolder.h"

#include "engine/IniDocument.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace engine_files_test {

namespace
{
// Drives a FakeEngine through its public calls and compares results, error text and file contents
// with fixed expectations. ListAll drains a listing: the first call passes the mask and opens the
// search, later calls pass null until the engine answers null. The hook test learns what its hooks
// received through the global g_hooks, since plain functions carry no state. The INI tests share a
// fixture that names the settings file without creating it. The random tests step their own copy
// of the seed beside the engine, so a skipped or extra draw shows as a mismatch.
std::vector<std::string> ListAll(Engine& e, const std::string& mask, bool folders)
{
    std::vector<std::string> names;
    const char* name = folders ? e.Resource_ListFolders(mask.c_str()) : e.Resource_ListFiles(mask.c_str());
    while (name)
    {
        names.emplace_back(name);
        name = folders ? e.Resource_ListFolders(nullptr) : e.Resource_ListFiles(nullptr);
    }
    return names;
}

TEST(EngineFiles, BuildPathCompletesRelativeNamesAgainstTheProgramFolder)
{
    FakeEngine e;
    const std::string folder = e.Resource_BuildPath(nullptr);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // The program folder is expected to equal the working directory, with forward slashes and one
    // slash added at the end.
    EXPECT_EQ(folder, std::filesystem::current_path().generic_string() + "/");

    // Only relative names get the folder in front. A leading slash of either kind or a drive
    // letter marks a full path, where just the backslashes turn: "C:\Games\save.dat" becomes
    // "C:/Games/save.dat". An empty name gives the folder itself, as null does.
    const std::pair<const char*, std::string> cases[] = {
        {"Data/main.res", folder + "Data/main.res"},
        {"Data\\Scripts\\a.xml", folder + "Data/Scripts/a.xml"},
        {"/tmp/x\\y.txt", "/tmp/x/y.txt"},
        {"\\abs\\name", "/abs/name"},
        {"C:\\Games\\save.dat", "C:/Games/save.dat"},
        {"", folder},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(std::string(e.Resource_BuildPath(name)), expected) << name;
}

TEST(EngineFiles, ReadFileWithoutHookReadsTheWholeFileOrReportsIt)
{
    ScratchFolder dir;
    FakeEngine e;
    const std::string log = dir.File("files.log");
    e.System_SetText(ENGINE_LOG_FILE, log.c_str());
    // The explicit length 5 keeps the zero byte and the "cd" behind it; built from the bare
    // literal, the string would end after "ab".
    const std::string path = dir.Write("Sub/Data.bin", std::string("ab\0cd", 5));

    uint32_t size = 99;
    void* buffer = e.Resource_ReadFile(path.c_str(), &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::memcmp(buffer, "ab\0cd", 5), 0);
    e.Resource_ReleaseFile(buffer);

    // Data spell names in any case and with backslashes.
    const std::string spelled = dir.File("sub\\DATA.BIN");
    buffer = e.Resource_ReadFile(spelled.c_str(), &size);
    ASSERT_NE(buffer, nullptr);
    e.Resource_ReleaseFile(buffer);

    // An empty file is a success: the buffer is not null and the size is 0, which keeps it apart
    // from a failed read.
    dir.Write("empty.txt", "");
    size = 99;
    buffer = e.Resource_ReadFile(dir.File("empty.txt").c_str(), &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 0u);
    e.Resource_ReleaseFile(buffer);

    // A missing file and a folder fail in the same way, and the error quotes the path as it was
    // passed.
    for (const std::string& bad : {dir.File("missing.png"), dir.File("Sub")})
    {
        // The 7 is a marker: a failed read must leave the caller's size untouched.
        size = 7;
        EXPECT_EQ(e.Resource_ReadFile(bad.c_str(), &size), nullptr) << bad;
        EXPECT_EQ(size, 7u);
        EXPECT_EQ(std::string(e.System_GetErrorText()), "Can't load resource: " + bad);
    }
    EXPECT_NE(ScratchFolder::Read(log).find("Can't load resource: " + dir.File("missing.png")), std::string::npos);
    e.Resource_ReleaseFile(nullptr);
}

// Records what the hooks received. The name is copied into a string, so it can be checked after
// the engine's call has returned.
struct HookLog
{
    std::string loaded;
    void* freed = nullptr;
};
HookLog g_hooks;
// A static array that nobody may free. The hook reports 6 bytes, the letters without the closing
// zero.
char g_hookBuffer[] = "hooked";

void* LoadHook(const char* name, uint32_t* size)
{
    g_hooks.loaded = name;
    *size = 6;
    return g_hookBuffer;
}

// Notes the pointer and frees nothing, because the buffer is static.
void FreeHook(void* buffer)
{
    g_hooks.freed = buffer;
}

TEST(EngineFiles, HooksReplaceTheEnginesOwnReading)
{
    FakeEngine e;
    // The record is global and outlives a test, so it is cleared to keep results of an earlier run
    // out.
    g_hooks = {};
    e.System_SetLoadHook(ENGINE_LOAD_HOOK, LoadHook);
    e.System_SetFreeHook(ENGINE_FREE_HOOK, FreeHook);
    uint32_t size = 0;
    // No such file is created here; the read succeeds because the hook answers in place of the
    // disk.
    void* buffer = e.Resource_ReadFile("Data\\textures\\a.png", &size);
    // The hook's own pointer comes back, not a copy, so the release below must hand this same
    // pointer to the free hook.
    EXPECT_EQ(buffer, g_hookBuffer);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(g_hooks.loaded, "Data\\textures\\a.png"); // the name as given
    e.Resource_ReleaseFile(buffer);
    EXPECT_EQ(g_hooks.freed, g_hookBuffer);
}

TEST(EngineFiles, PacksAreNeverTheEnginesBusiness)
{
    FakeEngine e;
    // Adding is refused with and without the second argument, and dropping a pack that was never
    // added changes nothing.
    EXPECT_FALSE(e.Resource_AddPack("Packs\\pack.dat", nullptr));
    EXPECT_FALSE(e.Resource_AddPack("anything", "secret"));
    e.Resource_DropPack("Packs\\pack.dat");
    e.Resource_DropAllPacks();
    EXPECT_TRUE(e.m_packs.empty());
}

TEST(EngineFiles, ListingGivesEachMatchOnceThenNull)
{
    ScratchFolder dir;
    dir.Write("b.TXT", "1");
    dir.Write("a.txt", "2");
    dir.Write("c.dat", "3");
    dir.Write("noext", "4");
    dir.Write("shot000.jpg", "5");
    dir.Write("shot001.jpg", "6");
    dir.Write("shot01.jpg", "7");
    // A folder whose name fits "*.txt": it must stay out of the file listing and appear in the
    // folder listing.
    dir.Write("folder.txt/inner.txt", "8");
    dir.Write("Sub/x.txt", "9");
    FakeEngine e;

    // Matching ignores case, so "*.txt" finds b.TXT. The names come sorted, not in the order they
    // were written above.
    EXPECT_EQ(ListAll(e, dir.File("*.txt"), false), (std::vector<std::string>{"a.txt", "b.TXT"}));
    // Each question mark stands for exactly one character, so shot01.jpg, with two digits, is left
    // out.
    EXPECT_EQ(ListAll(e, dir.File("shot???.jpg"), false), (std::vector<std::string>{"shot000.jpg", "shot001.jpg"}));
    // The seven are the files directly in the folder, noext among them: "*.*" matches names
    // without a dot too. Files in subfolders do not count.
    EXPECT_EQ(ListAll(e, dir.File("*.*"), false).size(), 7u);
    EXPECT_EQ(ListAll(e, dir.File("*.txt"), true), (std::vector<std::string>{"folder.txt"}));
    // Capitals sort before small letters here, so "Sub" precedes "folder.txt". The entries for the
    // folder itself and its parent are not listed.
    EXPECT_EQ(ListAll(e, dir.File("*"), true), (std::vector<std::string>{"Sub", "folder.txt"}));
    // A folder of the mask spelled in another case is found all the same.
    EXPECT_EQ(ListAll(e, dir.File("SUB\\*.TXT"), false), (std::vector<std::string>{"x.txt"}));
    EXPECT_EQ(ListAll(e, dir.File("*.none"), false), std::vector<std::string>{});
    EXPECT_EQ(ListAll(e, dir.File("missing/*.*"), false), std::vector<std::string>{});

    // Without an open search, continuing gives nothing; a new mask restarts.
    EXPECT_EQ(e.Resource_ListFiles(nullptr), nullptr);
    EXPECT_STREQ(e.Resource_ListFiles(dir.File("c.*").c_str()), "c.dat");
    // The search for "c.*" has not been read to its end; the new mask replaces it, so the next
    // call continues "a.*" and finds nothing more.
    EXPECT_STREQ(e.Resource_ListFiles(dir.File("a.*").c_str()), "a.txt");
    EXPECT_EQ(e.Resource_ListFiles(nullptr), nullptr);
    EXPECT_EQ(e.Resource_ListFiles(nullptr), nullptr);
}

// Gives each test a fresh engine whose INI path points into its own scratch folder. The engine is
// declared after the folder and is therefore destroyed first.
class EngineIni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.File("settings.ini");
        e.System_SetText(ENGINE_INI_FILE, path.c_str());
        // The path must be accepted although no file exists there yet; the first write creates it.
        ASSERT_NE(e.System_GetText(ENGINE_INI_FILE), nullptr);
    }
    ScratchFolder dir;
    FakeEngine e;
    std::string path;
};

TEST_F(EngineIni, ValuesWrittenAreReadBack)
{
    e.Ini_WriteInt("Video", "Width", 1024);
    e.Ini_WriteInt("Video", "Depth", -16);
    e.Ini_WriteFloat("Audio", "Volume", 0.75f);
    e.Ini_WriteString("Player", "Name", "Ann \xC3\xA9");
    e.Ini_WriteInt("Video", "Width", 1280); // replaces, never duplicates

    EXPECT_EQ(e.Ini_ReadInt("Video", "Width", 0), 1280);
    // Section and key names are compared without regard to case.
    EXPECT_EQ(e.Ini_ReadInt("video", "WIDTH", 0), 1280);
    EXPECT_EQ(e.Ini_ReadInt("Video", "Depth", 0), -16);
    // Exact comparison works because 0.75 has an exact binary form and the six decimals in the
    // file lose nothing of it.
    EXPECT_EQ(e.Ini_ReadFloat("Audio", "Volume", 0.0f), 0.75f);
    EXPECT_STREQ(e.Ini_ReadString("Player", "Name", "x"), "Ann \xC3\xA9");
    // Sections stand in the order of their first write. The replaced Width keeps its place before
    // Depth, and a new file gets plain line feeds.
    EXPECT_EQ(ScratchFolder::Read(path), "[Video]\nWidth=1280\nDepth=-16\n[Audio]\nVolume=0.750000\n"
                                         "[Player]\nName=Ann \xC3\xA9\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(EngineIni, MissingKeysGiveTheDefaultAndTextThatIsNoNumberGivesZero)
{
    // Each line probes one parsing rule: blanks around names, quotes, text in place of numbers, an
    // empty value, an exponent and a number too large for an int.
    dir.Write("settings.ini", "; comment\r\n[Game]\r\n Level = 7 \r\nName=\"Quoted  \"\r\nBad=abc\r\n"
                              "Part=12abc\r\nEmpty=\r\nRatio=2.5e1\r\nHuge=99999999999\r\n[Other]\r\nLevel=3\r\n");
    EXPECT_EQ(e.Ini_ReadInt("Game", "Level", -1), 7);
    EXPECT_EQ(e.Ini_ReadInt("Game", "Missing", -1), -1);
    EXPECT_EQ(e.Ini_ReadInt("Nope", "Level", -1), -1);
    EXPECT_EQ(e.Ini_ReadInt("Game", "Bad", -1), 0);
    // Reading stops at the first character that is no digit, so "12abc" gives 12, while "abc"
    // gives 0 rather than the default.
    EXPECT_EQ(e.Ini_ReadInt("Game", "Part", -1), 12);
    // For numbers an empty value counts as missing and gives the default; for strings, further
    // down, it is a value and gives "".
    EXPECT_EQ(e.Ini_ReadInt("Game", "Empty", -1), -1);
    // 99999999999 exceeds the int range and is held at the largest int instead of wrapping.
    EXPECT_EQ(e.Ini_ReadInt("Game", "Huge", -1), INT_MAX);
    EXPECT_EQ(e.Ini_ReadFloat("Game", "Ratio", -1.0f), 25.0f);
    EXPECT_EQ(e.Ini_ReadFloat("Game", "Bad", -1.0f), 0.0f);
    EXPECT_EQ(e.Ini_ReadFloat("Game", "Empty", -1.5f), -1.5f);
    // The quotes are removed on reading, and the two blanks inside them survive the trimming.
    EXPECT_STREQ(e.Ini_ReadString("Game", "Name", ""), "Quoted  ");
    EXPECT_STREQ(e.Ini_ReadString("Game", "Empty", "default"), "");
    EXPECT_STREQ(e.Ini_ReadString("Game", "Missing", "default"), "default");
    EXPECT_EQ(e.Ini_ReadInt("Other", "Level", 0), 3);

    // A write keeps every other line, comments and line ends included.
    e.Ini_WriteInt("Game", "Level", 8);
    e.Ini_WriteString("Game", "New", "v");
    // Only the Level line is rewritten, losing its blanks. The new key goes to the end of its own
    // section, before [Other], and takes the file's line ends.
    EXPECT_EQ(ScratchFolder::Read(path), "; comment\r\n[Game]\r\nLevel=8\r\nName=\"Quoted  \"\r\nBad=abc\r\n"
                                         "Part=12abc\r\nEmpty=\r\nRatio=2.5e1\r\nHuge=99999999999\r\nNew=v\r\n"
                                         "[Other]\r\nLevel=3\r\n");
}

TEST_F(EngineIni, WithoutAnIniFileWritesAreIgnoredAndReadsGiveTheDefault)
{
    e.System_SetText(ENGINE_INI_FILE, nullptr);
    EXPECT_EQ(e.System_GetText(ENGINE_INI_FILE), nullptr);
    e.Ini_WriteInt("A", "B", 1);
    e.Ini_WriteString("A", "C", "x");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(e.Ini_ReadInt("A", "B", 5), 5);
    EXPECT_EQ(e.Ini_ReadFloat("A", "B", 1.5f), 1.5f);
    EXPECT_STREQ(e.Ini_ReadString("A", "C", "dflt"), "dflt");
    // The default is copied into the engine's buffer.
    std::string dflt = "temporary";
    const char* got = e.Ini_ReadString("A", "C", dflt.c_str());
    dflt = "changed";
    // If the engine had returned the caller's pointer, this would read "changed".
    EXPECT_STREQ(got, "temporary");
}

TEST_F(EngineIni, ValuesWithLineBreaksStayOneEntry)
{
    e.Ini_WriteString("S", "K", "one\ntwo=2\r\n[X]");
    // Each break character becomes one blank, so the pair \r\n leaves two. Written as they are,
    // the breaks would have created a key "two" and a section [X].
    EXPECT_STREQ(e.Ini_ReadString("S", "K", ""), "one two=2  [X]");
    EXPECT_EQ(e.Ini_ReadInt("S", "two", -1), -1);
    EXPECT_EQ(e.Ini_ReadInt("X", "K", -1), -1);
}

TEST_F(EngineIni, AFileThatCannotBeWrittenIsReportedAndNothingElseChanges)
{
    const std::string log = dir.File("ini.log");
    e.System_SetText(ENGINE_LOG_FILE, log.c_str());
    const std::string missing = dir.File("no-such-folder/settings.ini");
    e.System_SetText(ENGINE_INI_FILE, missing.c_str());
    e.Ini_WriteInt("A", "B", 1);
    EXPECT_EQ(std::string(e.System_GetErrorText()), "Can't write INI file: " + missing);
    // The failed write leaves no value behind in memory either, and the missing folder is not
    // created.
    EXPECT_EQ(e.Ini_ReadInt("A", "B", 9), 9);
    EXPECT_FALSE(std::filesystem::exists(dir.File("no-such-folder")));

    // A folder where the file should be: the folder stays, the read gives the default.
    std::filesystem::create_directories(dir.Path() / "folder.ini");
    // The path is a temporary string, so the calls below depend on the engine keeping its own
    // copy.
    e.System_SetText(ENGINE_INI_FILE, dir.File("folder.ini").c_str());
    e.Ini_WriteString("A", "B", "x");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "folder.ini"));
    EXPECT_STREQ(e.Ini_ReadString("A", "B", "dflt"), "dflt");
    EXPECT_FALSE(std::filesystem::exists(dir.File("folder.ini.tmp")));
}

TEST(IniDocumentRules, LookupFollowsPrivateProfileRules)
{
    IniDocument doc;
    doc.Parse("top=1\n[A]\nk=first\nk=second\n[ a ]\nj=2\n[B]\n;k=comment\nnoequals\n k \t= spaced \n[A]\nz=9\n");
    EXPECT_FALSE(doc.Get("", "top").has_value()); // keys before any section belong to none
    // Of two equal keys in a section the first wins.
    EXPECT_EQ(doc.Get("A", "k"), "first");
    // "[ a ]" is trimmed and matches "A" without regard to case, so it repeats that name and its
    // keys stay hidden, as do those of the last [A].
    EXPECT_FALSE(doc.Get("A", "j").has_value()); // only the first section of a name counts
    EXPECT_FALSE(doc.Get("A", "z").has_value());
    // Blanks and tabs around key and value are dropped, and the commented line above does not
    // count as the key.
    EXPECT_EQ(doc.Get("B", "K"), "spaced");
    EXPECT_FALSE(doc.Get("B", "noequals").has_value());
    EXPECT_FALSE(doc.Get("B", ";k").has_value());
}

TEST(EngineRandom, TheGeneratorIsTheClassicLinearCongruentialOne)
{
    FakeEngine e;
    e.Random_SetSeed(1);
    uint32_t seed = 1;
    for (int i = 0; i < 200; ++i)
    {
        // Unsigned arithmetic wraps at 32 bits, which is part of the sequence. From seed 1 the
        // first step gives 2745024; mixed with its own upper bits that is 2744979, so the first
        // draw from 0 to 99 is 79.
        seed = seed * 214013u + 2531011u;
        const uint32_t r = (seed >> 15) ^ seed;
        ASSERT_EQ(e.Random_NextInt(0, 99), static_cast<int>(r % 100u)) << i;
    }
    for (int i = 0; i < 50; ++i)
    {
        // The seed runs on from the loop above: whole and float draws advance the same state by
        // the same step.
        seed = seed * 214013u + 2531011u;
        // The upper 16 bits, 0 to 65535, are scaled to 0 to 1 and stretched over the range of 5
        // that starts at -2. The equality is exact, so the order of the float operations matters.
        const float expected = -2.0f + static_cast<float>(seed >> 16) * 1.5259022e-05f * (3.0f - -2.0f);
        ASSERT_EQ(e.Random_NextFloat(-2.0f, 3.0f), expected) << i;
    }

    e.Random_SetSeed(1);
    const int a = e.Random_NextInt(0, 99);
    e.Random_SetSeed(1);
    EXPECT_EQ(e.Random_NextInt(0, 99), a);
}

TEST(EngineRandom, RangesAtTheEdges)
{
    FakeEngine e;
    e.Random_SetSeed(12345);
    for (int i = 0; i < 1000; ++i)
    {
        EXPECT_EQ(e.Random_NextInt(5, 5), 5);
        EXPECT_EQ(e.Random_NextInt(5, 3), 5); // max below min gives min
        const int v = e.Random_NextInt(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
        // The span max - min + 1 is 2 to the power 32 here, which wraps to 0 in 32 bits.
        e.Random_NextInt(INT_MIN, INT_MAX); // the whole span: no division by zero
        // This span, 2 to the power 31 plus 1, no longer fits a signed int. Only the upper bound
        // needs a check, since no int lies below INT_MIN.
        const int wide = e.Random_NextInt(INT_MIN, 0);
        EXPECT_LE(wide, 0);
        const float f = e.Random_NextFloat(0.0f, 1.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    // The largest draw rounds to max itself in float, never beyond it.
    EXPECT_EQ(65535.0f * 1.5259022e-05f, 1.0f);

    // Seed 0 takes the millisecond clock.
    e.now = 4242;
    e.Random_SetSeed(0);
    uint32_t seed = 4243; // the fake clock moves by one per read
    seed = seed * 214013u + 2531011u;
    // The wide range keeps most bits of the mixed seed in the result, so a different clock value
    // would hardly pass unnoticed.
    EXPECT_EQ(e.Random_NextInt(0, 1 << 30), static_cast<int>(((seed >> 15) ^ seed) % ((1u << 30) + 1u)));
}
}

} // namespace engine_files_test
