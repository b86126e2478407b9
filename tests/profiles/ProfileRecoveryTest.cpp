// A profile's files when they are damaged, or when reading or writing them fails this time:
// a damaged saved game goes to the quarantine and the game goes on from the previous
// generation (or from the start), while the profile keeps its settings; a read that fails
// keeps the profile listed and its saved game untouched; a stray settings file never
// writes over another player's; every failed save says why; and a failed restart of the
// bonus chapter loses nothing.
#include "data/TGameParams.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFileRead.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/CProfileSettingsFile.h"
#include "profiles/ESaveStatus.h"
#include "profiles/ISaveGameHost.h"
#include "profiles/SaveLoadTSaveLocation.h"
#include "shell/TextConversion.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace profile_recovery_test {

namespace
{
struct RecoveryHost final : ISaveGameHost
{
    bool savingDisabled = false;
    bool SavingDisabled() override { return savingDisabled; }
};

class ProfileRecoveryTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        saved = g_GameParams;
        const char* old = std::getenv("XDG_DATA_HOME");
        hadData = old != nullptr;
        oldData = old ? old : "";
        setenv("XDG_DATA_HOME", folder.File("data").c_str(), 1);
        ResetGamePath();
        g_GameParams.game_tech_name = "Demo";
        g_GameParams.default_player_name = "Player";
        g_GameParams.default_resources = {"coins:3"};
        Restart();
        SetSaveGameHost(&host);
        profiles = folder.Path() / "data" / "Demo" / "Profiles";
        quarantine = folder.Path() / "data" / "Demo" / "Quarantine";
    }
    void TearDown() override
    {
        FailAtomicWriteForTest(0);
        FailWholeFileReadForTest(0);
        SetSaveGameHost(nullptr);
        g_ProfileManager = CProfileManager();
        g_FirstRun = g_NewProfileNeeded = g_FirstProfileNeeded = false;
        if (hadData)
            setenv("XDG_DATA_HOME", oldData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePath();
        g_GameParams = saved;
    }
    // The program starting again: a fresh manager over the same folder.
    void Restart()
    {
        g_ProfileManager = CProfileManager();
        g_FirstRun = g_NewProfileNeeded = g_FirstProfileNeeded = false;
        ASSERT_TRUE(g_ProfileManager.Init());
    }
    // A player with settings of its own, an achievement, and two saved generations: money 1,
    // then money 2.
    CProfile* PlayedProfile(const std::wstring& name)
    {
        CProfile* profile = g_ProfileManager.AddProfile(name);
        EXPECT_NE(profile, nullptr);
        if (!profile)
            return nullptr;
        profile->m_Settings.music_volume = 37;
        EXPECT_TRUE(profile->WriteProfileFile());
        profile->m_SaveLocation.m_Achievements = {{"finder", 1}};
        for (int32_t money : {1, 2})
        {
            profile->m_SaveLocation.m_Money = money;
            EXPECT_TRUE(profile->SaveGame());
        }
        return profile;
    }
    std::string File(const std::string& relative) const { return (profiles / relative).string(); }

    ScratchFolder folder;
    TGameParams saved;
    RecoveryHost host;
    bool hadData = false;
    std::string oldData;
    fs::path profiles, quarantine;
};

std::string RandomBytes(size_t size)
{
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

TEST_F(ProfileRecoveryTest, ADamagedSaveGoesAsideAndTheGameGoesOnFromTheLastSoundOne)
{
    enum class Previous
    {
        kSound,
        kDamaged,
        kMissing
    };
    struct Case
    {
        const char* what;
        std::string (*damage)(const std::string& save);
        Previous previous;
        int32_t status;
    };
    const auto random = [](const std::string& save) { return RandomBytes(save.size()); };
    const auto flipped = [](const std::string& save) {
        std::string bytes = save;
        bytes[bytes.size() / 2] ^= 0x10;
        return bytes;
    };
    const auto cut = [](const std::string& save) { return save.substr(0, save.size() - 5); };
    const auto otherVersion = [](const std::string& save) {
        std::string bytes = save;
        bytes[6] = '6';
        return bytes;
    };
    const Case cases[] = {
        {"random bytes, sound previous", random, Previous::kSound, kSaveStatusVersion},
        {"one byte changed, sound previous", flipped, Previous::kSound, kSaveStatusChecksum},
        {"cut short, sound previous", cut, Previous::kSound, kSaveStatusChecksum},
        {"other version, damaged previous", otherVersion, Previous::kDamaged, kSaveStatusVersion},
        {"one byte changed, no previous", flipped, Previous::kMissing, kSaveStatusChecksum},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(profiles);
        fs::remove_all(quarantine);
        Restart();
        ASSERT_NE(PlayedProfile(L"Ann"), nullptr);
        const std::string prf = ScratchFolder::Read(File("Ann/Ann.prf"));
        const std::string save = ScratchFolder::Read(File("Ann/Ann.save"));
        folder.Write("data/Demo/Profiles/Ann/Ann.save", c.damage(save));
        if (c.previous == Previous::kDamaged)
            folder.Write("data/Demo/Profiles/Ann/Ann.save.previous", flipped(save));
        if (c.previous == Previous::kMissing)
            fs::remove(File("Ann/Ann.save.previous"));

        testing::internal::CaptureStderr();
        Restart();
        const std::string told = testing::internal::GetCapturedStderr();
        const CProfile* ann = g_ProfileManager.FindProfile(L"Ann");
        ASSERT_NE(ann, nullptr) << "the profile stays in the list";
        EXPECT_EQ(ann->m_Settings.music_volume, 37);
        EXPECT_EQ(ScratchFolder::Read(File("Ann/Ann.prf")), prf);
        EXPECT_EQ(g_ProfileManager.m_BrokenProfiles, (std::map<std::wstring, int32_t>{{L"Ann", c.status}}));
        // Said on standard error: which file, why, and where it went.
        EXPECT_NE(told.find(File("Ann/Ann.save") + "\" is damaged"), std::string::npos) << told;
        EXPECT_NE(told.find((quarantine / "Ann" / "Ann.save").string()), std::string::npos) << told;
        EXPECT_TRUE(fs::is_regular_file(quarantine / "Ann" / "Ann.save"));
        EXPECT_FALSE(fs::exists(File("Ann/Ann.save")));
        if (c.previous == Previous::kSound)
        {
            EXPECT_EQ(ann->m_SaveLocation.m_Money, 1);
            EXPECT_EQ(ann->m_SaveLocation.m_Achievements, (std::map<std::string, int32_t>{{"finder", 1}}));
        }
        else
        {
            // Nothing of a damaged file is taken: the game starts again, with the start resources.
            EXPECT_EQ(ann->m_SaveLocation.m_Money, 0);
            EXPECT_TRUE(ann->m_SaveLocation.m_Achievements.empty());
            EXPECT_EQ(ann->m_SaveLocation.GetResourceCount("coins"), 3);
            EXPECT_NE(told.find("starts again"), std::string::npos) << told;
        }
        if (c.previous == Previous::kDamaged)
        {
            EXPECT_TRUE(fs::is_regular_file(quarantine / "Ann" / "Ann.save.previous"));
        }

        // Play goes on: the next save and the next start are sound.
        ASSERT_TRUE(g_ProfileManager.FindProfile(L"Ann")->SaveGame());
        Restart();
        EXPECT_TRUE(g_ProfileManager.m_BrokenProfiles.empty());
        EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann")->m_SaveLocation.m_Money, c.previous == Previous::kSound ? 1 : 0);
    }
}

// A kill between the two renames of a save leaves the previous generation and no newest.
TEST_F(ProfileRecoveryTest, AMissingNewestSaveReadsThePreviousOneSilently)
{
    ASSERT_NE(PlayedProfile(L"Ann"), nullptr);
    fs::rename(File("Ann/Ann.save"), File("Ann/Ann.save.previous"));
    Restart();
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann")->m_SaveLocation.m_Money, 2);
    EXPECT_TRUE(g_ProfileManager.m_BrokenProfiles.empty());
    EXPECT_FALSE(fs::exists(quarantine));
}

TEST_F(ProfileRecoveryTest, AReadThatFailsKeepsTheProfileListedAndItsGameUntouched)
{
    ASSERT_NE(PlayedProfile(L"Ann"), nullptr);
    const std::string prf = ScratchFolder::Read(File("Ann/Ann.prf"));
    const std::string save = ScratchFolder::Read(File("Ann/Ann.save"));

    // The saved game's read fails (the rank table and the ".prf" are read first): the profile
    // is listed, and saves wait for a read that works, so that the game on disk is never
    // replaced.
    FailWholeFileReadForTest(3);
    Restart();
    CProfile* ann = g_ProfileManager.FindProfile(L"Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->m_Settings.music_volume, 37);
    EXPECT_TRUE(g_ProfileManager.m_BrokenProfiles.empty());
    EXPECT_FALSE(fs::exists(quarantine));
    ann->m_SaveLocation.m_Money = 99;
    EXPECT_FALSE(ann->SaveGame());
    EXPECT_EQ(g_ProfileManager.SaveStatus, kSaveStatusSaveRefused);
    EXPECT_EQ(ScratchFolder::Read(File("Ann/Ann.save")), save);
    ASSERT_TRUE(ann->LoadGame());
    EXPECT_EQ(ann->m_SaveLocation.m_Money, 2);
    EXPECT_TRUE(ann->SaveGame());

    // The ".prf" read fails (after the rank table's): the profile is missed this time, but stays
    // where it is.
    fs::remove(File("Ann/Ann.save"));
    folder.Write("data/Demo/Profiles/Ann/Ann.save", save);
    FailWholeFileReadForTest(2);
    Restart();
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann"), nullptr);
    EXPECT_TRUE(g_ProfileManager.m_BrokenProfiles.empty());
    EXPECT_FALSE(fs::exists(quarantine));
    EXPECT_EQ(ScratchFolder::Read(File("Ann/Ann.prf")), prf);
    EXPECT_EQ(ScratchFolder::Read(File("Ann/Ann.save")), save);
    Restart();
    ASSERT_NE(g_ProfileManager.FindProfile(L"Ann"), nullptr);
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann")->m_SaveLocation.m_Money, 2);
}

// A settings file that names another player than its folder's is refused before anything
// is written: the player it names keeps its file byte for byte, and none is made.
TEST_F(ProfileRecoveryTest, AStraySettingsFileLeavesThePlayerItNamesAlone)
{
    for (const char* named : {"Dee", "Zed"})
    {
        SCOPED_TRACE(named);
        fs::remove_all(profiles);
        fs::remove_all(quarantine);
        Restart();
        CProfile* dee = g_ProfileManager.AddProfile(L"Dee");
        ASSERT_NE(dee, nullptr);
        dee->m_Settings.music_volume = 12;
        dee->m_Settings.difficulty = 2;
        ASSERT_TRUE(dee->WriteProfileFile());
        const std::string deeFile = ScratchFolder::Read(File("Dee/Dee.prf"));
        TProfileSettings other;
        other.music_volume = 90;
        folder.Write("data/Demo/Profiles/Eve/Eve.prf", CProfileSettingsFile::Encode(named, "R", other));

        Restart();
        EXPECT_EQ(ScratchFolder::Read(File("Dee/Dee.prf")), deeFile);
        EXPECT_EQ(g_ProfileManager.FindProfile(L"Dee")->m_Settings.music_volume, 12);
        EXPECT_FALSE(fs::exists(profiles / "Zed"));
        EXPECT_EQ(g_ProfileManager.FindProfile(L"Zed"), nullptr);
        EXPECT_EQ(g_ProfileManager.FindProfile(L"Eve"), nullptr);
        EXPECT_EQ(g_ProfileManager.m_BrokenProfiles, (std::map<std::wstring, int32_t>{{L"Eve", 1}}));
        EXPECT_TRUE(fs::is_regular_file(quarantine / "Eve" / "Eve.prf"));
    }
}

TEST_F(ProfileRecoveryTest, EveryFailedSaveSaysWhyAndKeepsWhatWasSaved)
{
    CProfile* ann = PlayedProfile(L"Ann");
    ASSERT_NE(ann, nullptr);
    g_ProfileManager.m_Ranks = {{"Low", 0}, {"High", 100}};
    ann->m_RankName = "Low";
    ASSERT_TRUE(ann->WriteProfileFile());
    const std::string save = ScratchFolder::Read(File("Ann/Ann.save"));
    const std::string prf = ScratchFolder::Read(File("Ann/Ann.prf"));
    ann->m_SaveLocation.m_Score = 500; // a save would raise the rank

    struct Case
    {
        const char* what;
        void (*arrange)(ProfileRecoveryTest&, CProfile&);
        int32_t status;
        bool saveWritten;
    };
    const Case cases[] = {
        {"saving is off", [](ProfileRecoveryTest& t, CProfile&) { t.host.savingDisabled = true; },
         kSaveStatusSavingDisabled, false},
        {"the saved game did not read", [](ProfileRecoveryTest&, CProfile& p) { p.m_SavedGameUnread = true; },
         kSaveStatusSaveRefused, false},
        {"the save cannot be written", [](ProfileRecoveryTest&, CProfile&) { FailAtomicWriteForTest(1); },
         kSaveStatusWriteFailed, false},
        {"the settings file cannot be written", [](ProfileRecoveryTest&, CProfile&) { FailAtomicWriteForTest(2); },
         kSaveStatusWriteFailed, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.arrange(*this, *ann);
        EXPECT_FALSE(ann->SaveGame());
        EXPECT_EQ(g_ProfileManager.SaveStatus, c.status);
        EXPECT_EQ(ann->m_RankName, "Low");
        EXPECT_EQ(ScratchFolder::Read(File("Ann/Ann.prf")), prf);
        EXPECT_EQ(ScratchFolder::Read(File("Ann/Ann.save")) == save, !c.saveWritten);
        host.savingDisabled = false;
        ann->m_SavedGameUnread = false;
        FailAtomicWriteForTest(0);
        folder.Write("data/Demo/Profiles/Ann/Ann.save", save);
    }
    // A folder in the file's place.
    fs::remove(File("Ann/Ann.save"));
    fs::create_directories(File("Ann/Ann.save"));
    EXPECT_FALSE(ann->SaveGame());
    EXPECT_EQ(g_ProfileManager.SaveStatus, kSaveStatusCannotOpen);
    fs::remove(File("Ann/Ann.save"));
    ASSERT_TRUE(ann->SaveGame());
    EXPECT_EQ(ann->m_RankName, "High");
}

TEST_F(ProfileRecoveryTest, ABonusChapterWithoutASoundGameStartsAgainFromItsSnapshot)
{
    ASSERT_NE(PlayedProfile(L"Ann"), nullptr);
    CProfile* extra = g_ProfileManager.AddProfile(L"Ann.extra");
    ASSERT_NE(extra, nullptr);
    TSaveLocation snapshot;
    snapshot.m_LocationName = "bonus_room";
    snapshot.m_Money = 7;
    std::wstring snapshotPath;
    Utf8ToWide(File("Ann.extra/data.record"), &snapshotPath);
    ASSERT_TRUE(SaveLoadTSaveLocation(snapshotPath, snapshot, false));
    extra->m_SaveLocation.m_Money = 8;
    ASSERT_TRUE(extra->SaveGame());
    folder.Write("data/Demo/Profiles/Ann.extra/Ann.extra.save", "damaged");

    Restart();
    const CProfile* companion = g_ProfileManager.FindProfile(L"Ann.extra");
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->m_SaveLocation.m_Money, 7);
    EXPECT_EQ(companion->m_SaveLocation.m_LocationName, "bonus_room");
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann")->m_SaveLocation.m_Money, 2);
    Restart(); // saved at once: the next start reads the same
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann.extra")->m_SaveLocation.m_Money, 7);

    // Without a snapshot the companion goes to the quarantine; its owner stays.
    folder.Write("data/Demo/Profiles/Ann.extra/Ann.extra.save", "damaged");
    fs::remove(File("Ann.extra/data.record"));
    Restart();
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann.extra"), nullptr);
    EXPECT_TRUE(fs::is_directory(quarantine / "Ann.extra"));
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann")->m_SaveLocation.m_Money, 2);
}

// The old companion stays until the new one exists: a creation that fails leaves it, its
// game and its snapshot as they were.
TEST_F(ProfileRecoveryTest, AFailedRestartOfTheBonusChapterLosesNothing)
{
    CProfile* owner = PlayedProfile(L"Ann");
    ASSERT_NE(owner, nullptr);
    // A second companion that differs only in case: the one found first ("ANN.extra")
    // cannot be made anew while "Ann.extra" holds the name.
    for (const wchar_t* name : {L"ANN.extra", L"Ann.extra"})
    {
        CProfile* companion = g_ProfileManager.AddProfile(name);
        if (!companion)
        {
            CProfile made;
            ASSERT_TRUE(made.Init(name, "Recruit"));
            companion = &(g_ProfileManager.m_Profiles[name] = made);
        }
        companion->m_SaveLocation.m_Money = 5;
        ASSERT_TRUE(companion->SaveGame());
        TSaveLocation snapshot;
        snapshot.m_Money = 1;
        std::wstring path;
        std::string leaf;
        WideToUtf8(name, &leaf);
        Utf8ToWide(File(leaf + "/data.record"), &path);
        ASSERT_TRUE(SaveLoadTSaveLocation(path, snapshot, false));
    }
    owner = g_ProfileManager.FindProfile(L"Ann");
    ASSERT_EQ(g_ProfileManager.FindExtraProfile(L"Ann")->m_Name, L"ANN.extra");
    const std::string save = ScratchFolder::Read(File("ANN.extra/ANN.extra.save"));
    const std::string record = ScratchFolder::Read(File("ANN.extra/data.record"));
    const std::string prf = ScratchFolder::Read(File("ANN.extra/ANN.extra.prf"));

    g_ProfileManager.RestartExtraGame(owner);
    const CProfile* kept = g_ProfileManager.FindExtraProfile(L"Ann");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->m_Name, L"ANN.extra");
    EXPECT_EQ(kept->m_SaveLocation.m_Money, 5);
    EXPECT_EQ(ScratchFolder::Read(File("ANN.extra/ANN.extra.save")), save);
    EXPECT_EQ(ScratchFolder::Read(File("ANN.extra/data.record")), record);
    EXPECT_EQ(ScratchFolder::Read(File("ANN.extra/ANN.extra.prf")), prf);

    // With one companion the restart goes through; the snapshot stays, the thumbnail goes.
    g_ProfileManager.DeleteProfile(L"ANN.extra");
    folder.Write("data/Demo/Profiles/Ann.extra/screen", "old picture");
    const std::string snapshotBytes = ScratchFolder::Read(File("Ann.extra/data.record"));
    g_ProfileManager.RestartExtraGame(g_ProfileManager.FindProfile(L"Ann"));
    const CProfile* fresh = g_ProfileManager.FindExtraProfile(L"Ann");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_SaveLocation.m_Money, 1);
    EXPECT_EQ(fresh->m_SaveLocation.m_Achievements, (std::map<std::string, int32_t>{{"finder", 1}}));
    EXPECT_EQ(ScratchFolder::Read(File("Ann.extra/data.record")), snapshotBytes);
    EXPECT_FALSE(fs::exists(File("Ann.extra/screen")));
}
} // namespace

} // namespace profile_recovery_test
