// The profile files: ".prf" and "options.cfg" as bytes and on disk, their status words,
// the profile-name check, deletion that never follows links, the start-up scan with its
// quarantine, ranks, and adding and renaming profiles.
#include "data/TGameParams.h"
#include "platform/AtomicFile.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/CProfileSettingsFile.h"
#include "profiles/ProfileChecksum.h"
#include "profiles/ProfileNames.h"
#include "profiles/SaveLoadTSaveLocation.h"
#include "shell/ShellFlags.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

namespace profile_files_test {

namespace fs = std::filesystem;

namespace
{
// Serves two purposes: as input for round trips, and as a sentinel that must survive a refused
// read. map_extra is left alone because the file does not store it. A new stored setting needs a
// value here that differs from its default, and a line in ExpectSameStoredFields, or its loss goes
// unseen.
TProfileSettings NonDefaultSettings()
{
    TProfileSettings s;
    s.music_volume = 11;
    s.sound_volume = 22;
    s.sound_effects_volume = 33;
    s.sound_environment_volume = 44;
    s.sound_voice_volume = 55;
    s.full_screen = true;
    s.custom_cursor = false;
    s.relax_mode = true;
    s.play_back = true;
    s.reserved_value = -7;
    s.reserved_flags[0] = 0;
    s.reserved_flags[1] = 2;
    s.reserved_flags[2] = 0;
    s.reserved_flags[3] = 9;
    s.play_mode = 2;
    s.inventory_shown = true;
    s.wide_screen = true;
    s.difficulty = 3;
    s.sparkles_on_active_areas = false;
    s.sparkles_on_hidden_objects = false;
    s.special_effects = false;
    s.skip_puzzle = false;
    s.skip_recharge_time = 12.5f;
    s.hints_on = false;
    s.hint_recharge_time = 99.25f;
    s.tutorial_on = false;
    s.task_indication = false;
    s.map_hint = false;
    return s;
}

// Uses EXPECT and not ASSERT, so one run reports all the fields that differ. map_extra is absent
// on purpose of the format: two settings may differ in it and still count as the same here.
void ExpectSameStoredFields(const TProfileSettings& a, const TProfileSettings& b)
{
    EXPECT_EQ(a.music_volume, b.music_volume);
    EXPECT_EQ(a.sound_volume, b.sound_volume);
    EXPECT_EQ(a.sound_effects_volume, b.sound_effects_volume);
    EXPECT_EQ(a.sound_environment_volume, b.sound_environment_volume);
    EXPECT_EQ(a.sound_voice_volume, b.sound_voice_volume);
    EXPECT_EQ(a.full_screen, b.full_screen);
    EXPECT_EQ(a.custom_cursor, b.custom_cursor);
    EXPECT_EQ(a.relax_mode, b.relax_mode);
    EXPECT_EQ(a.play_back, b.play_back);
    EXPECT_EQ(a.reserved_value, b.reserved_value);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.reserved_flags[i], b.reserved_flags[i]) << i;
    EXPECT_EQ(a.play_mode, b.play_mode);
    EXPECT_EQ(a.inventory_shown, b.inventory_shown);
    EXPECT_EQ(a.wide_screen, b.wide_screen);
    EXPECT_EQ(a.difficulty, b.difficulty);
    EXPECT_EQ(a.sparkles_on_active_areas, b.sparkles_on_active_areas);
    EXPECT_EQ(a.sparkles_on_hidden_objects, b.sparkles_on_hidden_objects);
    EXPECT_EQ(a.special_effects, b.special_effects);
    EXPECT_EQ(a.skip_puzzle, b.skip_puzzle);
    EXPECT_EQ(a.skip_recharge_time, b.skip_recharge_time);
    EXPECT_EQ(a.hints_on, b.hints_on);
    EXPECT_EQ(a.hint_recharge_time, b.hint_recharge_time);
    EXPECT_EQ(a.tutorial_on, b.tutorial_on);
    EXPECT_EQ(a.task_indication, b.task_indication);
    EXPECT_EQ(a.map_hint, b.map_hint);
}

// A little-endian int32 patched into an image, the checksum made to match again.
std::string WithChecksum(std::string image)
{
    // Bytes 8 to 11 hold the checksum, lowest byte first, after four bytes of version length and
    // four of version text. The image must be at least 12 bytes long, since these positions are
    // written without a check. Broken images pass through here so that they fail for their content
    // and not for a stale sum.
    const uint32_t sum = ProfileChecksumOfTail(image);
    for (int i = 0; i < 4; ++i)
        image[8 + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);
    return image;
}

// Builds the length fields of the files by hand, lowest byte first: 4 gives 04 00 00 00. The cast
// to unsigned makes the shifts well defined for negative input, so -1 gives four FF bytes.
std::string Int32(int32_t v)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return out;
}

// Points the game at a scratch data folder and puts the process-wide state back afterwards. SetUp
// does not call Init: a test first lays out the files it wants found, then calls Init itself as a
// program start would.
class ProfileFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = g_GameParams;
        // The text is copied before setenv runs, as the pointer from getenv may not outlive a
        // change of the environment. hadData keeps a variable that was unset apart from one that
        // was set but empty, so TearDown can restore either.
        const char* old = std::getenv("XDG_DATA_HOME");
        oldData = old ? old : "";
        hadData = old != nullptr;
        setenv("XDG_DATA_HOME", folder.File("data").c_str(), 1);
        // Has to come after the environment has changed, so that the path worked out next comes
        // from the new value. TearDown keeps the same order.
        ResetGamePath();
        g_GameParams.publisher = "";
        g_GameParams.company = "";
        g_GameParams.game_tech_name = "Demo";
        g_GameParams.default_player_name = "Player";
        g_GameParams.advertiser_type = 0;
        // g_ProfileManager is global and would otherwise carry profiles, ranks and the current
        // name over from the test before.
        g_ProfileManager = CProfileManager();
        g_FirstRun = g_NewProfileNeeded = g_FirstProfileNeeded = false;
        root = folder.Path() / "data" / "Demo";
        profiles = root / "Profiles";
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when an ASSERT ended the test early. A write failure armed
        // by such a test is switched off here, before it can hit a write in the next one.
        FailAtomicWriteForTest(0);
        if (hadData)
            setenv("XDG_DATA_HOME", oldData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePath();
        g_GameParams = saved;
        g_ProfileManager = CProfileManager();
        g_FirstRun = g_NewProfileNeeded = g_FirstProfileNeeded = false;
        g_CheatMode = false;
    }
    // A profile written straight into the profile folder.
    void WriteProfile(const std::string& name, const TProfileSettings& s = TProfileSettings(),
                      const std::string& rank = "Rookie")
    {
        // Goes round the manager, which learns of the profile at its next Init. One name serves as
        // folder, file and stored name, because a file naming another profile than its folder
        // counts as broken.
        folder.Write("data/Demo/Profiles/" + name + "/" + name + ".prf", CProfileSettingsFile::Encode(name, rank, s));
    }

    ScratchFolder folder;
    // A copy of the whole structure, so a test may change any parameter, such as advertiser_type
    // or default_resources, without restoring it.
    TGameParams saved;
    std::string oldData;
    bool hadData = false;
    fs::path root, profiles;
};

TEST_F(ProfileFilesTest, SettingsFileRoundTripsEveryStoredField)
{
    const TProfileSettings s = NonDefaultSettings();
    const std::string image = CProfileSettingsFile::Encode("Ann \xC3\xA9", "Captain", s);
    // 12 bytes of version and checksum, then a length and 6 bytes of name (the last letter takes
    // two), then a length and 7 bytes of rank. The settings block so starts at byte 33, and
    // play_mode, 32 bytes into it, is byte 65.
    ASSERT_EQ(image.size(), 12u + 4 + 6 + 4 + 7 + CProfileSettingsFile::kSettingsBytes);
    EXPECT_EQ(image.substr(0, 8), Int32(4) + "11.5");
    // play_mode is one byte after the four reserved flags.
    EXPECT_EQ(image[12 + 4 + 6 + 4 + 7 + 24 + 4 + 4], 2);

    TProfileSettings read;
    read.map_extra = false; // not stored: left as it was
    std::wstring name;
    std::string rank;
    ASSERT_EQ(CProfileSettingsFile::Decode(image, &name, &rank, &read), CProfileSettingsFile::kRead);
    EXPECT_EQ(name, L"Ann \u00e9");
    EXPECT_EQ(rank, "Captain");
    ExpectSameStoredFields(read, s);
    EXPECT_FALSE(read.map_extra);

    // Through the profile's own file in its folder.
    CProfile profile;
    profile.m_Name = L"Ann \u00e9";
    profile.m_RankName = "Captain";
    profile.m_Settings = s;
    // Init has not run and the test makes no folders, so they have to come into being on the way
    // to this write. The path follows from m_Name alone.
    ASSERT_TRUE(profile.WriteProfileFile());
    const std::string path = (profiles / "Ann \xC3\xA9" / "Ann \xC3\xA9.prf").string();
    EXPECT_EQ(ScratchFolder::Read(path), image);
    CProfile again;
    ASSERT_TRUE(again.LoadProfileFile(path));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 0);
    EXPECT_EQ(again.m_Name, profile.m_Name);
    EXPECT_EQ(again.m_RankName, "Captain"); // an empty rank table changes no rank
    ExpectSameStoredFields(again.m_Settings, s);
}

TEST_F(ProfileFilesTest, BrokenSettingsFilesGiveTheirStatus)
{
    const std::string good = CProfileSettingsFile::Encode("Ann", "R", TProfileSettings());
    std::string otherVersion = good;
    // Byte 7 is the last character of the version text, which becomes "11.6".
    otherVersion[7] = '6';
    std::string flipped = good;
    // Changes one bit inside the settings block and leaves the old checksum, the one case here
    // that should end in status 3.
    flipped[good.size() - 3] ^= 0x40;
    // The length is truthful and the text merely longer, so everything behind it moves by one
    // byte. Status 2 shows that the version is judged before the checksum is looked for in its
    // usual place.
    std::string fifthCharacter = Int32(5) + "11.5x" + good.substr(8);
    // Bytes 12 to 15 are the name's length. The claim of 2147483632 bytes comes with a matching
    // checksum, so the length check itself has to refuse it, without an addition that overflows.
    std::string lyingName = WithChecksum(good.substr(0, 12) + Int32(0x7FFFFFF0) + good.substr(16));
    std::string negativeName = WithChecksum(good.substr(0, 12) + Int32(-1) + good.substr(16));
    std::string trailing = WithChecksum(good + "x");
    std::string unsafeName =
        WithChecksum(CProfileSettingsFile::Encode("../up", "R", TProfileSettings()));
    // The byte FF occurs nowhere in valid UTF-8.
    std::string badUtf8 = WithChecksum(CProfileSettingsFile::Encode("A\xFF", "R", TProfileSettings()));
    TProfileSettings nan;
    nan.skip_recharge_time = std::numeric_limits<float>::quiet_NaN();
    std::string nanTime = CProfileSettingsFile::Encode("Ann", "R", nan);

    struct Case
    {
        const char* what;
        std::string image;
        int32_t status;
    };
    // Status 1 stands for a file that cannot be read as a profile, 2 for another version and 3 for
    // a checksum that does not match. In this image the rank's length starts at byte 19 and the
    // settings block at byte 24; the cuts added after the table keep 20, 27, 34 bytes and so on.
    std::vector<Case> cases = {
        {"empty", "", 1},
        {"version length only", good.substr(0, 4), 1},
        {"no checksum", good.substr(0, 10), 1},
        {"other version", otherVersion, 2},
        {"fifth character", fifthCharacter, 2},
        {"changed byte", flipped, 3},
        {"name longer than the file", lyingName, 1},
        {"negative name length", negativeName, 1},
        {"bytes after the block", trailing, 1},
        {"unsafe name", unsafeName, 1},
        {"name not UTF-8", badUtf8, 1},
        {"recharge time not a number", nanTime, 1},
        {"oversized", std::string(CProfileSettingsFile::kMaxFileBytes + 1, 'x'), 1},
    };
    // Every truncation of the settings block, with a checksum that matches what remains.
    for (size_t cut = 20; cut < good.size(); cut += 7)
        cases.push_back({"truncated", WithChecksum(good.substr(0, cut)), 1});

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " (" + std::to_string(c.image.size()) + " bytes)");
        // The outputs start with recognisable values, so the checks after Decode prove that a
        // refused image changes none of them. Decode must therefore finish its checks before it
        // hands anything out.
        TProfileSettings s = NonDefaultSettings();
        std::wstring name = L"kept";
        std::string rank = "kept";
        EXPECT_EQ(CProfileSettingsFile::Decode(c.image, &name, &rank, &s), c.status);
        EXPECT_EQ(name, L"kept");
        ExpectSameStoredFields(s, NonDefaultSettings());

        // The same bytes go through a file as well: LoadProfileFile returns false and leaves in
        // SaveStatus the number that Decode returned.
        const std::string path = folder.Write("case.prf", c.image);
        CProfile profile;
        EXPECT_FALSE(profile.LoadProfileFile(path));
        EXPECT_EQ(g_ProfileManager.SaveStatus, c.status);
    }
    CProfile profile;
    EXPECT_FALSE(profile.LoadProfileFile(folder.File("missing.prf")));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 1);
    // Opening a folder for reading can succeed on Linux and fail only at the read, so a folder
    // under a profile's file name is a case of its own.
    fs::create_directories(folder.Path() / "dir.prf");
    EXPECT_FALSE(profile.LoadProfileFile(folder.File("dir.prf")));
    EXPECT_EQ(g_ProfileManager.SaveStatus, 1);
}

TEST_F(ProfileFilesTest, OptionsFileRoundTripsAndRefusesLyingLengths)
{
    ASSERT_TRUE(g_ProfileManager.Init());
    ASSERT_NE(g_ProfileManager.AddProfile(L"Zo\u00eb"), nullptr);
    // Choosing the current profile also writes "options.cfg", which the next line reads without
    // any call to WriteOptions. The three characters of the name are stored as four bytes.
    g_ProfileManager.SetCurrentProfile(L"Zo\u00eb");
    EXPECT_EQ(ScratchFolder::Read((profiles / "options.cfg").string()), Int32(4) + "Zo\xC3\xAB");
    EXPECT_EQ(g_ProfileManager.ReadOptions(), L"Zo\u00eb");
    // The same options again write nothing (a write would fail here); other bytes are written.
    FailAtomicWriteForTest(1);
    EXPECT_TRUE(g_ProfileManager.WriteOptions());
    // The armed failure was not used up, since nothing was written. Left on, it would make the
    // WriteOptions below fail.
    FailAtomicWriteForTest(0);
    folder.Write("data/Demo/Profiles/options.cfg", Int32(4) + "Zo\xC3\xAB" + "x");
    EXPECT_TRUE(g_ProfileManager.WriteOptions());
    EXPECT_EQ(ScratchFolder::Read((profiles / "options.cfg").string()), Int32(4) + "Zo\xC3\xAB");

    // A name read whole: a character across the first 4096 bytes is not split.
    std::string longName;
    // 2047 two-byte characters make 4094 bytes and the "a" makes 4095, so the last character takes
    // bytes 4096 and 4097. A reader working in blocks of 4096 would cut it in half.
    for (int i = 0; i < 2047; ++i)
        longName += "\xC3\xA9";
    longName += "a\xC3\xA9";
    std::wstring decoded;
    ASSERT_TRUE(CProfileManager::DecodeOptions(Int32(static_cast<int32_t>(longName.size())) + longName, &decoded));
    EXPECT_EQ(decoded, std::wstring(2047, L'\u00e9') + L"a\u00e9");

    // In turn: fewer than the four length bytes, a negative length, a length of 10 with 5 bytes
    // behind it, a length of 2 with 4 bytes behind it, and a truthful length with a slash in the
    // name. The first string needs its explicit count, as the literal would otherwise end at its
    // zero byte.
    for (const std::string& bad : {std::string("\x01\x00", 2), Int32(-1) + "abc", Int32(10) + "short",
                                   Int32(2) + "long", Int32(2) + "a/"}) {
        folder.Write("data/Demo/Profiles/options.cfg", bad);
        // The five inputs are 2, 7, 9, 8 and 6 bytes long, so the size alone tells which one
        // failed.
        EXPECT_EQ(g_ProfileManager.ReadOptions(), L"") << bad.size();
    }
    fs::remove(profiles / "options.cfg");
    EXPECT_FALSE(g_ProfileManager.OptionsFileExists());
    EXPECT_EQ(g_ProfileManager.ReadOptions(), L"");
    // A folder of that name does not count as an options file.
    fs::create_directories(profiles / "options.cfg");
    EXPECT_FALSE(g_ProfileManager.OptionsFileExists());
}

TEST_F(ProfileFilesTest, ProfileNamesAreCheckedWhereTheyEnter)
{
    struct Case
    {
        std::wstring name;
        bool safe;
    };
    // The name with a zero inside is built with its count of 5, or it would shrink to "nul" and
    // pass. The limit counts UTF-8 bytes: half of it plus one two-byte letters is over, although
    // the number of characters is far below. A lone surrogate has no UTF-8 form.
    const Case cases[] = {
        {L"Ann", true},
        {L"Zo\u00eb", true},
        {L"Ann.extra", true},
        {L"with space", true},
        {std::wstring(kMaxProfileNameBytes, L'x'), true},
        {L"", false},
        {L".", false},
        {L"..", false},
        {L"../up", false},
        {L"a/b", false},
        {L"a\\b", false},
        {L"tab\there", false},
        {L"line\n", false},
        {std::wstring(L"nul\0x", 5), false},
        {L"del\x7F", false},
        {std::wstring(kMaxProfileNameBytes + 1, L'x'), false},
        {std::wstring(kMaxProfileNameBytes / 2 + 1, L'\u00e9'), false}, // too many bytes
        {std::wstring(1, static_cast<wchar_t>(0xD800)), false},
    };
    ASSERT_TRUE(g_ProfileManager.Init());
    // The check, the conversion to a path and AddProfile must agree on each name. A refusal also
    // has to give a message, and an accepted name must leave the message empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "name of " << c.name.size() << " units, safe " << c.safe);
        std::wstring message;
        EXPECT_EQ(CheckProfileName(c.name, &message), c.safe);
        EXPECT_EQ(message.empty(), c.safe);
        EXPECT_EQ(ProfileNameForPath(c.name).empty(), !c.safe);
        std::wstring refused;
        const CProfile* added = g_ProfileManager.AddProfile(c.name, &refused);
        EXPECT_EQ(added != nullptr, c.safe);
        EXPECT_EQ(refused.empty(), c.safe);
    }
    // Only the safe names made folders, all inside "Profiles", beside the first start's
    // "Player".
    size_t made = 0;
    for (const auto& entry : fs::directory_iterator(profiles))
        made += entry.is_directory() ? 1 : 0;
    // Five accepted names from the table and "Player" make six. "options.cfg" lies in the same
    // folder but is no directory, so it is not counted.
    EXPECT_EQ(made, 6u);
    // "Profiles" must be the sole entry here: a name like "../up", joined to the profile folder
    // unchecked, would have left its folder beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);

    // A name that exists is refused, ignoring the case of A to Z only.
    std::wstring message;
    EXPECT_EQ(g_ProfileManager.AddProfile(L"ANN", &message), nullptr);
    EXPECT_FALSE(message.empty());
    // Z and O match their small letters, but the capital E with two dots is outside A to Z and
    // stays different from the small one, so this counts as a new name.
    EXPECT_NE(g_ProfileManager.AddProfile(L"ZO\u00cb"), nullptr);
    EXPECT_EQ(g_ProfileManager.CreateProfile(nullptr, "R"), nullptr);
    EXPECT_EQ(g_ProfileManager.CreateProfile(L"New", nullptr), nullptr);
}

TEST_F(ProfileFilesTest, DeletingAProfileNeverFollowsLinks)
{
    ASSERT_TRUE(g_ProfileManager.Init());
    const std::string outside = folder.Write("outside/keep.txt", "keep");
    ASSERT_NE(g_ProfileManager.AddProfile(L"Ann"), nullptr);
    folder.Write("data/Demo/Profiles/Ann/sub/file", "x");
    // The links cover a folder and a file at the top level and a folder one level down, so a
    // deletion that guards just its first level would still empty "outside".
    fs::create_symlink(folder.Path() / "outside", profiles / "Ann" / "link_to_folder");
    fs::create_symlink(outside, profiles / "Ann" / "link_to_file");
    fs::create_symlink(folder.Path() / "outside", profiles / "Ann" / "sub" / "deep_link");
    EXPECT_TRUE(g_ProfileManager.DeleteProfile(L"Ann"));
    // exists on a plain path follows a link and reports on its target. symlink_status asks about
    // the entry itself, so even a dangling link left behind would be seen.
    EXPECT_FALSE(fs::exists(fs::symlink_status(profiles / "Ann")));
    EXPECT_EQ(ScratchFolder::Read(outside), "keep");
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann"), nullptr);

    // A link in the profile folder's place: the link goes, its target stays.
    CProfile* bob = g_ProfileManager.AddProfile(L"Bob");
    ASSERT_NE(bob, nullptr);
    // The manager still holds Bob in memory while his folder is swapped for a link. Both the write
    // and the deletion below therefore have to look at the disk anew.
    fs::remove_all(profiles / "Bob");
    fs::create_symlink(folder.Path() / "outside", profiles / "Bob");
    EXPECT_FALSE(bob->WriteProfileFile()); // never written through the link
    EXPECT_FALSE(fs::exists(folder.Path() / "outside" / "Bob.prf"));
    EXPECT_TRUE(g_ProfileManager.DeleteProfile(L"Bob"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(profiles / "Bob")));
    EXPECT_EQ(ScratchFolder::Read(outside), "keep");
    EXPECT_TRUE(fs::is_directory(profiles));

    // "Thumbs.db" stays, and so does its folder.
    ASSERT_NE(g_ProfileManager.AddProfile(L"Cy"), nullptr);
    folder.Write("data/Demo/Profiles/Cy/Thumbs.db", "t");
    // The result is false because the folder is still there, yet the deletion is not undone: the
    // profile's own file is gone.
    EXPECT_FALSE(g_ProfileManager.DeleteProfile(L"Cy"));
    EXPECT_TRUE(fs::exists(profiles / "Cy" / "Thumbs.db"));
    EXPECT_FALSE(fs::exists(profiles / "Cy" / "Cy.prf"));
    EXPECT_FALSE(g_ProfileManager.DeleteProfile(L"Nobody"));
}

TEST_F(ProfileFilesTest, FirstStartMakesTheDefaultProfileAndTheNextStartLoadsIt)
{
    // Must be set before Init, which creates the default profile and gives it these resources. The
    // entry is a name, a colon and a count, checked below as 3 coins.
    g_GameParams.default_resources = {"coins:3"};
    ASSERT_TRUE(g_ProfileManager.Init());
    EXPECT_TRUE(g_FirstRun);
    EXPECT_TRUE(g_FirstProfileNeeded);
    EXPECT_FALSE(g_NewProfileNeeded);
    CProfile* first = g_ProfileManager.GetCurrentProfile();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Name, L"Player");
    EXPECT_EQ(first->m_RankName, "Apprentice"); // the lowest rank of the rank table
    EXPECT_EQ(first->m_SaveLocation.GetResourceCount("coins"), 3);
    EXPECT_EQ(g_ProfileManager.ReadOptions(), L"Player");
    first->m_Settings.music_volume = 77;
    ASSERT_TRUE(first->WriteProfileFile());

    // Stands in for a new program start: a fresh manager and cleared flags, with the files on disk
    // kept. Without clearing, g_FirstRun would still be true from the first Init.
    g_ProfileManager = CProfileManager();
    g_FirstRun = g_FirstProfileNeeded = false;
    WriteProfile("Bob");
    ASSERT_TRUE(g_ProfileManager.Init());
    EXPECT_FALSE(g_FirstRun);
    EXPECT_EQ(g_ProfileManager.m_Profiles.size(), 2u);
    // Bob comes first in order, so the current profile can only be Player because "options.cfg"
    // names him. The volume of 77 then shows that his settings came from disk.
    EXPECT_EQ(g_ProfileManager.m_CurrentName, L"Player");
    EXPECT_EQ(g_ProfileManager.GetCurrentProfile()->m_Settings.music_volume, 77);
    EXPECT_TRUE(g_ProfileManager.m_BrokenProfiles.empty());

    // "options.cfg" naming a profile that is gone: the first one, written back.
    folder.Write("data/Demo/Profiles/options.cfg", CProfileManager::EncodeOptions(L"Gone"));
    g_ProfileManager = CProfileManager();
    ASSERT_TRUE(g_ProfileManager.Init());
    // The profiles are kept in order of name, which puts Bob before Player.
    EXPECT_EQ(g_ProfileManager.m_CurrentName, L"Bob");
    EXPECT_EQ(g_ProfileManager.ReadOptions(), L"Bob");

    // Advertiser type 1 makes no profile; with "options.cfg" kept a new one is asked for.
    fs::remove_all(profiles / "Bob");
    fs::remove_all(profiles / "Player");
    g_ProfileManager = CProfileManager();
    g_FirstRun = g_FirstProfileNeeded = g_NewProfileNeeded = false;
    g_GameParams.advertiser_type = 1;
    ASSERT_TRUE(g_ProfileManager.Init());
    EXPECT_EQ(g_ProfileManager.GetCurrentProfile(), nullptr);
    EXPECT_TRUE(g_NewProfileNeeded);
    EXPECT_FALSE(g_FirstProfileNeeded);
}

TEST_F(ProfileFilesTest, WithoutAGameFolderStartUpStopsAndWritesNothing)
{
    const char* home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    unsetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset the data folder would come from HOME. A relative HOME must not be
    // used, or the files would depend on the working folder.
    setenv("HOME", "relative/home", 1);
    ResetGamePath();
    EXPECT_FALSE(g_ProfileManager.Init());
    EXPECT_EQ(GetGamePath(), L"");
    EXPECT_EQ(ProfilesFolderPath(), "");
    g_ProfileManager.CreateProfile(L"Ann", "R"); // kept in memory, written nowhere
    CProfile orphan;
    orphan.m_Name = L"Ann";
    EXPECT_FALSE(orphan.WriteProfileFile());
    EXPECT_FALSE(fs::exists("relative"));
    // An empty game path with "/Profiles" put behind it would name a folder at the root of the
    // file system.
    EXPECT_FALSE(fs::exists("/Profiles"));
    // TearDown restores XDG_DATA_HOME but not HOME, so that happens here. Only EXPECT checks stand
    // above, so this is reached even when one fails; an ASSERT would return early and leave HOME
    // changed for later tests.
    if (home)
        setenv("HOME", oldHome.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(ProfileFilesTest, BrokenProfilesGoToTheQuarantineAndHealthyOwnersStay)
{
    fs::create_directories(profiles);
    WriteProfile("Ann");
    folder.Write("data/Demo/Profiles/Ann.extra/Ann.extra.prf", "broken");
    WriteProfile("Bob");
    std::string bad = CProfileSettingsFile::Encode("Bob.extra", "R", TProfileSettings());
    // The version text starts at byte 4, so byte 5 turns "11.5" into "12.5" and gives status 2
    // further down.
    bad[5] = '2';
    folder.Write("data/Demo/Profiles/Bob.extra/Bob.extra.prf", bad);
    folder.Write("data/Demo/Profiles/Cy/Cy.prf", WithChecksum(CProfileSettingsFile::Encode("Cy", "R", TProfileSettings()) + "\x01"));
    // Healthy in itself, but its owner Cy is broken, so it has to go aside with him. It does not
    // appear among the broken profiles, because its own file reads well.
    WriteProfile("Cy.extra");
    WriteProfile("Dee");
    // A game state that does not read goes aside alone: the profile stays and starts again.
    WriteProfile("Fay");
    folder.Write("data/Demo/Profiles/Fay/Fay.save", "not a save");
    // A file that names another profile than its folder.
    folder.Write("data/Demo/Profiles/Eve/Eve.prf", CProfileSettingsFile::Encode("Dee", "R", TProfileSettings()));

    ASSERT_TRUE(g_ProfileManager.Init());
    std::vector<std::wstring> names;
    for (const auto& entry : g_ProfileManager.m_Profiles)
        names.push_back(entry.first);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Ann", L"Bob", L"Dee", L"Fay"}));
    // Status 4 marks a game state that does not read. Fay is the one name found both here and
    // among the loaded profiles; Eve gets 1 although her file is well formed, because it names
    // Dee.
    const std::map<std::wstring, int32_t> expected = {
        {L"Ann.extra", 1}, {L"Bob.extra", 2}, {L"Cy", 1}, {L"Eve", 1}, {L"Fay", 4}};
    EXPECT_EQ(g_ProfileManager.m_BrokenProfiles, expected);

    // Nothing deleted: the broken folders, and the companion of a broken owner, moved whole.
    const fs::path quarantine = root / "Quarantine";
    for (const char* moved : {"Ann.extra", "Bob.extra", "Cy", "Cy.extra", "Eve"}) {
        EXPECT_FALSE(fs::exists(profiles / moved)) << moved;
        EXPECT_TRUE(fs::is_directory(quarantine / moved)) << moved;
    }
    EXPECT_EQ(ScratchFolder::Read((quarantine / "Fay" / "Fay.save").string()), "not a save");
    EXPECT_TRUE(fs::exists(profiles / "Fay" / "Fay.prf"));
    EXPECT_EQ(ScratchFolder::Read((quarantine / "Ann.extra" / "Ann.extra.prf").string()), "broken");
    EXPECT_TRUE(fs::exists(profiles / "Ann" / "Ann.prf"));
    // Taking the list hands it over and empties it, so the same broken profiles are not reported
    // twice.
    EXPECT_EQ(g_ProfileManager.TakeBrokenProfiles(), expected);
    EXPECT_TRUE(g_ProfileManager.m_BrokenProfiles.empty());

    // A second broken Cy goes beside the first.
    folder.Write("data/Demo/Profiles/Cy/Cy.prf", "again");
    g_ProfileManager = CProfileManager();
    ASSERT_TRUE(g_ProfileManager.Init());
    // The name "Cy" is taken in the quarantine, so a number is added and the earlier folder stays
    // as it was.
    EXPECT_TRUE(fs::is_directory(quarantine / "Cy 2"));
    EXPECT_EQ(g_ProfileManager.m_Profiles.size(), 4u);
}

TEST_F(ProfileFilesTest, RanksFollowTheScoreAndAnEmptyTableGivesNoName)
{
    // The table is out of order, has two ranks at 100, and its last rank has no minimum score.
    // That one is left out, so three ranks are loaded, and the lowest is found by score and not by
    // place in the file.
    folder.Write("ranks.xml", "<Ranks><Rank><Name>Mid</Name><MinScores>100</MinScores></Rank>"
                              "<Rank><Name>Low</Name><MinScores>0</MinScores></Rank>"
                              "<Rank><Name>Mid2</Name><MinScores>100</MinScores></Rank>"
                              "<Rank><Name>Skipped</Name></Rank></Ranks>");
    ASSERT_TRUE(g_ProfileManager.LoadRankTable(folder.File("ranks.xml").c_str()));
    ASSERT_EQ(g_ProfileManager.m_Ranks.size(), 3u);
    EXPECT_EQ(g_ProfileManager.FirstRankName(), "Low");
    CProfile profile;
    profile.m_RankName = "old";
    // The order matters, as the rank carries over from one score to the next. At -5 no rank is
    // reached and "old" stays; 99 still gives "Low"; at 100 two ranks fit and the later one in the
    // file wins.
    for (const auto& [score, rank] : std::vector<std::pair<int32_t, std::string>>{
             {-5, "old"}, {0, "Low"}, {99, "Low"}, {100, "Mid2"}, {5000, "Mid2"}}) {
        profile.m_Score = score;
        profile.UpdateRank();
        EXPECT_EQ(profile.m_RankName, rank) << score;
    }
    // A failed load drops the ranks of the earlier table instead of keeping them. UpdateRank then
    // has nothing to choose from, so even a score of 100000 leaves "Mid2".
    EXPECT_FALSE(g_ProfileManager.LoadRankTable(folder.File("missing.xml").c_str()));
    EXPECT_TRUE(g_ProfileManager.m_Ranks.empty());
    EXPECT_EQ(g_ProfileManager.FirstRankName(), "");
    profile.m_Score = 100000;
    profile.UpdateRank();
    EXPECT_EQ(profile.m_RankName, "Mid2");
}

TEST_F(ProfileFilesTest, RenamingCarriesTheFilesAndTheCompanion)
{
    ASSERT_TRUE(g_ProfileManager.Init());
    ASSERT_NE(g_ProfileManager.AddProfile(L"Ann"), nullptr);
    ASSERT_NE(g_ProfileManager.AddProfile(L"Ann.extra"), nullptr);
    ASSERT_NE(g_ProfileManager.AddProfile(L"Bob"), nullptr);
    // Files named after the profile must change their names along with the folder, while "screen"
    // and "data.record" keep theirs. The ".previous" copies must come along too.
    folder.Write("data/Demo/Profiles/Ann/Ann.save", "state");
    folder.Write("data/Demo/Profiles/Ann/Ann.save.previous", "state before");
    folder.Write("data/Demo/Profiles/Ann/screen", "png");
    folder.Write("data/Demo/Profiles/Ann.extra/data.record", "snapshot");
    folder.Write("data/Demo/Profiles/Ann.extra/data.record.previous", "snapshot before");

    EXPECT_FALSE(g_ProfileManager.RenameProfile(L"Ann", L"bob")); // taken, ignoring case
    EXPECT_FALSE(g_ProfileManager.RenameProfile(L"Ann", L"../x"));
    EXPECT_FALSE(g_ProfileManager.RenameProfile(L"Nobody", L"Cy"));
    ASSERT_TRUE(g_ProfileManager.RenameProfile(L"Ann", L"Cy"));
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann"), nullptr);
    // FindExtraProfile takes the owner's name and finds the companion, here the profile
    // "Cy.extra".
    ASSERT_NE(g_ProfileManager.FindExtraProfile(L"Cy"), nullptr);
    EXPECT_EQ(ScratchFolder::Read((profiles / "Cy" / "Cy.save").string()), "state");
    EXPECT_EQ(ScratchFolder::Read((profiles / "Cy" / "Cy.save.previous").string()), "state before");
    EXPECT_EQ(ScratchFolder::Read((profiles / "Cy" / "screen").string()), "png");
    EXPECT_EQ(ScratchFolder::Read((profiles / "Cy.extra" / "data.record").string()), "snapshot");
    EXPECT_EQ(ScratchFolder::Read((profiles / "Cy.extra" / "data.record.previous").string()), "snapshot before");
    EXPECT_TRUE(fs::exists(profiles / "Cy.extra" / "Cy.extra.prf"));
    EXPECT_FALSE(fs::exists(profiles / "Ann"));
    EXPECT_FALSE(fs::exists(profiles / "Ann.extra"));

    // Only the case changes: the profile takes its new name.
    ASSERT_TRUE(g_ProfileManager.RenameProfile(L"Cy", L"cy"));
    EXPECT_TRUE(g_ProfileManager.m_Profiles.count(L"cy"));
    EXPECT_EQ(ScratchFolder::Read((profiles / "cy" / "cy.save").string()), "state");

    // A copy that fails leaves the old profile whole.
    FailAtomicWriteForTest(2);
    // With 2 the first write goes through and the next one fails, so the rename breaks off
    // halfway. The old files may be removed only once the copies are complete, and the half-made
    // "Dee" folder has to be cleared away.
    EXPECT_FALSE(g_ProfileManager.RenameProfile(L"cy", L"Dee"));
    EXPECT_TRUE(g_ProfileManager.m_Profiles.count(L"cy"));
    EXPECT_EQ(ScratchFolder::Read((profiles / "cy" / "cy.save").string()), "state");
    EXPECT_FALSE(fs::exists(profiles / "Dee"));
}

// The extras companion starts anew from its snapshot with the owner's achievements, extras
// and settings; the snapshot stays for the next restart; without one nothing changes.
TEST_F(ProfileFilesTest, RestartingTheExtrasGameStartsTheCompanionFromItsSnapshot)
{
    ASSERT_TRUE(g_ProfileManager.Init());
    // This pointer is used after another profile has been added, so a profile must keep its
    // address while the manager's collection grows.
    CProfile* owner = g_ProfileManager.AddProfile(L"Ann");
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(g_ProfileManager.AddProfile(L"Ann.extra"), nullptr);
    owner->m_Settings = NonDefaultSettings();
    owner->m_SaveLocation.m_Achievements = {{"finder", 3}};
    owner->m_SaveLocation.m_ExtrasRecords = {"<extra id=\"1\"/>"};

    // Without a snapshot: nothing changes.
    g_ProfileManager.FindExtraProfile(L"Ann")->m_SaveLocation.m_Money = 77;
    g_ProfileManager.RestartExtraGame(owner);
    EXPECT_EQ(g_ProfileManager.FindExtraProfile(L"Ann")->m_SaveLocation.m_Money, 77);

    TSaveLocation snapshot;
    snapshot.m_Money = 5;
    snapshot.m_LocationName = "start";
    std::wstring snapshotPath;
    const std::string snapshotFile = (profiles / "Ann.extra" / "data.record").string();
    snapshotPath.assign(snapshotFile.begin(), snapshotFile.end());
    // The false asks for saving rather than loading, so this call writes the snapshot that the
    // restart reads.
    ASSERT_TRUE(SaveLoadTSaveLocation(snapshotPath, snapshot, false));
    const std::string snapshotBytes = ScratchFolder::Read(snapshotFile);
    // Set in the live companion and different from the snapshot's "start". After the restart the
    // money is the snapshot's 5 but the location name is still "bonus_room", so that one value is
    // carried over from the companion.
    g_ProfileManager.FindExtraProfile(L"Ann")->m_SaveLocation.m_LocationName = "bonus_room";

    g_ProfileManager.RestartExtraGame(owner);
    // The companion is looked up again rather than kept from before, so the test does not depend
    // on the restart reusing the same object.
    const CProfile* companion = g_ProfileManager.FindExtraProfile(L"Ann");
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->m_SaveLocation.m_Money, 5);
    EXPECT_EQ(companion->m_SaveLocation.m_LocationName, "bonus_room");
    EXPECT_EQ(companion->m_SaveLocation.m_Achievements, owner->m_SaveLocation.m_Achievements);
    EXPECT_EQ(companion->m_SaveLocation.m_ExtrasRecords, owner->m_SaveLocation.m_ExtrasRecords);
    ExpectSameStoredFields(companion->m_Settings, owner->m_Settings);
    EXPECT_EQ(ScratchFolder::Read(snapshotFile), snapshotBytes);
    EXPECT_TRUE(fs::exists(profiles / "Ann.extra" / "Ann.extra.save"));
    // There is nothing to compare here: the check is that a null owner is accepted without a
    // crash.
    g_ProfileManager.RestartExtraGame(nullptr);
}

TEST_F(ProfileFilesTest, AFailedWriteLeavesTheOldFilesWhole)
{
    ASSERT_TRUE(g_ProfileManager.Init());
    CProfile* ann = g_ProfileManager.AddProfile(L"Ann");
    ASSERT_NE(ann, nullptr);
    g_ProfileManager.SetCurrentProfile(L"Ann");
    const std::string prf = ScratchFolder::Read((profiles / "Ann" / "Ann.prf").string());
    const std::string options = ScratchFolder::Read((profiles / "options.cfg").string());

    ann->m_Settings.music_volume = 5;
    FailAtomicWriteForTest(1);
    EXPECT_FALSE(ann->WriteProfileFile());
    EXPECT_EQ(ScratchFolder::Read((profiles / "Ann" / "Ann.prf").string()), prf);
    // The armed failure was used up by Ann's write, so Bob can be added normally, and it has to be
    // armed again for the options.
    ASSERT_NE(g_ProfileManager.AddProfile(L"Bob"), nullptr);
    // The name is set directly because SetCurrentProfile would write the options itself. It now
    // differs from the stored one, so WriteOptions cannot skip the write and runs into the
    // failure.
    g_ProfileManager.m_CurrentName = L"Bob";
    FailAtomicWriteForTest(1);
    EXPECT_FALSE(g_ProfileManager.WriteOptions());
    EXPECT_EQ(ScratchFolder::Read((profiles / "options.cfg").string()), options);
    // "Ann.prf" must be the only entry, so the failed write has left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(profiles / "Ann"), fs::directory_iterator()), 1);
}
} // namespace

} // namespace profile_files_test
