// Profile services: the per-user game folder and its "Profiles" folder, names refused as
// folders, the cheat profile, new-profile settings and the developer save-point list.
#include "app/GlobalObjects.h"
#include "data/TGameParams.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/SavePoints.h"
#include "shell/CVfs.h"
#include "shell/ShellFlags.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace profile_services_test {

namespace
{
// Each test runs against its own data folder: SetUp points XDG_DATA_HOME into the scratch folder,
// and TearDown puts back the variable and the globals, so that no test sees the paths, cheat flags
// or save points of another.
class ProfileServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = g_GameParams;
        // The text is copied into oldData because the pointer from getenv may become invalid once
        // setenv changes the same variable.
        const char* old = std::getenv("XDG_DATA_HOME");
        oldData = old ? old : "";
        hadData = old != nullptr;
        setenv("XDG_DATA_HOME", folder.File("data").c_str(), 1);
        // Must follow setenv, so that the next path lookup starts from the scratch folder and not
        // from a path found earlier.
        ResetGamePath();
    }
    void TearDown() override
    {
        // A variable that was unset is removed again; writing back an empty text would leave it
        // set.
        if (hadData)
            setenv("XDG_DATA_HOME", oldData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePath();
        g_GameParams = saved;
        g_CheatMode = false;
        g_CheatModeForced = false;
        g_SavePoints.clear();
    }

    // Built before SetUp and destroyed after TearDown, so the folder exists as long as the
    // variable points into it.
    ScratchFolder folder;
    TGameParams saved;
    std::string oldData;
    bool hadData = false;
};

// The empty company adds no level to the path, so "Pub" and "Demo" follow each other directly
// below "data".
TEST_F(ProfileServicesTest, GameFolderAndProfilesFolderAreMade)
{
    g_GameParams.publisher = "Pub";
    g_GameParams.company = "";
    g_GameParams.game_tech_name = "Demo";
    CProfileManager manager;
    ASSERT_TRUE(manager.Init());
    std::filesystem::path game = folder.Path() / "data" / "Pub" / "Demo";
    EXPECT_TRUE(std::filesystem::is_directory(game / "Profiles"));
    EXPECT_EQ(GetGamePath(), game.wstring());

    CProfile* profile = manager.AddProfile(L"Anna");
    ASSERT_NE(profile, nullptr);
    // The folder text ends in a slash, so callers can append a file name to it; a null profile
    // gives an empty text.
    EXPECT_EQ(GetProfileFolder(profile), (game / "Profiles" / "Anna").wstring() + L"/");
    EXPECT_EQ(GetProfileFolder(nullptr), L"");
}

// A refused game name gives an empty path and makes Init fail. Joined to the data folder,
// "../escape" would land in "escape" beside it, which is where the test looks for a stray folder.
TEST_F(ProfileServicesTest, UnsafeFolderNamesAreRefused)
{
    g_GameParams.game_tech_name = "../escape";
    EXPECT_EQ(GetGamePath(), L"");
    CProfileManager manager;
    EXPECT_FALSE(manager.Init());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "escape"));

    // Without this reset the new game name might not be taken up. The same manager goes on
    // although its Init failed, so AddProfile has to work with the path found now.
    ResetGamePath();
    g_GameParams.game_tech_name = "Demo";
    // The message prints the length of the name, which tells the four apart: 5, 3, 0 and 2.
    for (const wchar_t* name : {L"../up", L"a/b", L"", L".."})
        EXPECT_EQ(manager.AddProfile(name), nullptr) << std::wstring(name).size();
    // Bob has to be accepted first; only then does refusing BOB show the check for duplicates.
    ASSERT_NE(manager.AddProfile(L"Bob"), nullptr);
    EXPECT_EQ(manager.AddProfile(L"BOB"), nullptr); // equal ignoring A to Z
}

TEST_F(ProfileServicesTest, NewProfilesTakeTheDefaultSettings)
{
    // Different values for the two volumes show up a mix-up between them while the settings are
    // copied.
    g_GameParams.default_settings.music_volume = 40;
    g_GameParams.default_settings.sound_envirinment_volume = 30;
    g_GameParams.default_settings.full_screen = true;
    CProfile profile;
    profile.InheritSettings();
    EXPECT_EQ(profile.m_Settings.music_volume, 40);
    EXPECT_EQ(profile.m_Settings.sound_environment_volume, 30);
    EXPECT_TRUE(profile.m_Settings.full_screen);
    // The volume is limited on setting: 150 becomes 100.
    profile.SetVolumeAndApply(150);
    EXPECT_EQ(profile.m_Settings.music_volume, 100);
}

TEST_F(ProfileServicesTest, CheatProfileName)
{
    struct Case
    {
        const wchar_t* name;
        bool allowed;
        bool forced;
        bool expected;
    };
    // The name must match exactly, including case and length, and counts only while cheats are
    // allowed. In the forced row the mode stays on even for an ordinary name.
    const Case cases[] = {
        {L"QWPdevmoda", true, false, true},   {L"QWPdevmoda", false, false, false},
        {L"qwpdevmoda", true, false, false},  {L"QWPdevmoda.extra", true, false, false},
        {L"Anna", true, true, true},          {L"Anna", true, false, false},
    };
    CProfileManager manager;
    for (const Case& c : cases)
    {
        g_GameParams.kzq_cheater_enabled = c.allowed;
        g_CheatModeForced = c.forced;
        // Starting each row from its own forced flag keeps the mode switched on by the first row
        // from leaking into the second.
        g_CheatMode = c.forced;
        manager.UpdateCheatMode(c.name);
        EXPECT_EQ(IsCheatModeOn(), c.expected) << std::wstring(c.name).size() << c.allowed << c.forced;
    }
}

// Only SavePoint elements become entries, in file order. One without a name is kept with an empty
// name, and Other is skipped.
TEST_F(ProfileServicesTest, SavePointList)
{
    std::string path = folder.Write("save_points.xml",
        "<SavePoints><SavePoint name=\"one\" path=\"points/1/\"/><SavePoint path=\"points/2/\"/>"
        "<Other/></SavePoints>");
    ASSERT_TRUE(LoadSavePoints(path.c_str()));
    ASSERT_EQ(g_SavePoints.size(), 2u);
    EXPECT_EQ(g_SavePoints[0].name, "one");
    EXPECT_EQ(g_SavePoints[0].path, "points/1/");
    EXPECT_EQ(g_SavePoints[1].name, "");

    // Without a current profile there is nothing to step.
    EXPECT_FALSE(SelectNextSavePoint());
    EXPECT_FALSE(SelectPreviousSavePoint());
    EXPECT_FALSE(ApplySavePoint(0));
    EXPECT_EQ(FindCurrentSavePoint(nullptr), -1);

    // A second load replaces the list.
    ASSERT_TRUE(LoadSavePoints(path.c_str()));
    EXPECT_EQ(g_SavePoints.size(), 2u);

    // The cases are a null path (the empty entry), a wrong root element and a missing file. The
    // good load before each one fills the list, so finding it empty proves that a failed load
    // clears it.
    for (const std::string& bad : {std::string(), folder.Write("bad.xml", "<Points/>"), folder.File("missing.xml")})
    {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(LoadSavePoints(path.c_str()));
        EXPECT_FALSE(LoadSavePoints(bad.empty() ? nullptr : bad.c_str()));
        EXPECT_TRUE(g_SavePoints.empty());
    }
    EXPECT_FALSE(SelectNextSavePoint());
    EXPECT_TRUE(InitSavePoints()); // the demo list
}

// Walks the whole route: a saved game is copied into save-point folders, the list is loaded, and
// each step brings the prepared score back into the current profile.
TEST_F(ProfileServicesTest, SavePointsStepThroughTheListAndApplyToTheCurrentProfile)
{
    g_GameParams.game_tech_name = "Demo";
    g_ProfileManager = CProfileManager();
    g_Vfs = CreateVfs();
    ASSERT_TRUE(g_ProfileManager.Init());
    // Init alone has to supply a current profile, since the test adds none.
    CProfile* player = g_ProfileManager.GetCurrentProfile();
    ASSERT_NE(player, nullptr);
    const std::wstring folderName = GetProfileFolder(player);
    const std::filesystem::path profile(folderName);
    const std::string save = (profile / "Player.save").string();

    // One prepared state without tags serves all three points; the first has a thumbnail.
    player->m_SaveLocation.m_Score = 42;
    // The score of 42 goes to disk here and is set to 0 in memory below, so a 42 seen after a step
    // can only come from a point's file.
    ASSERT_TRUE(player->SaveGame());
    const std::string points = folder.File("points");
    folder.Write("points/a/point.save", ScratchFolder::Read(save));
    folder.Write("points/a/screen", "thumb");
    folder.Write("points/b/point.save", ScratchFolder::Read(save));
    // "two" and "three" share one folder, so telling index 1 from index 2 takes more than
    // comparing saved contents. "gone" names a folder that is not there.
    folder.Write("list.xml", "<SavePoints><SavePoint name=\"one\" path=\"" + points + "/a/\"/>"
                             "<SavePoint name=\"two\" path=\"" + points + "/b/\"/>"
                             "<SavePoint name=\"three\" path=\"" + points + "/b/\"/>"
                             "<SavePoint name=\"gone\" path=\"" + points + "/missing/\"/></SavePoints>");
    ASSERT_TRUE(LoadSavePoints(folder.File("list.xml").c_str()));
    player->m_SaveLocation.m_Score = 0;

    struct Step
    {
        bool next;
        int32_t expected;
    };
    // From none the next key goes to the first; each key then steps by one.
    const Step steps[] = {{true, 0}, {true, 1}, {true, 2}, {false, 1}, {false, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << (step.next ? "next" : "previous") << " to " << step.expected);
        EXPECT_TRUE(step.next ? SelectNextSavePoint() : SelectPreviousSavePoint());
        // Fetched again after each step, so the checks do not rely on the earlier pointer.
        CProfile* current = g_ProfileManager.GetCurrentProfile();
        EXPECT_EQ(FindCurrentSavePoint(current), step.expected);
        EXPECT_EQ(current->m_Score, 42);
    }
    // The last step ended on the first point, whose thumbnail must now lie in the profile folder.
    EXPECT_EQ(ScratchFolder::Read((profile / "screen").string()), "thumb");
    // A point without its "point.save" is not applied; the profile's save stays.
    const std::string before = ScratchFolder::Read(save);
    // Index 3 exists but has no files, 4 is one past the end, and -1 is below the start.
    EXPECT_FALSE(ApplySavePoint(3));
    EXPECT_FALSE(ApplySavePoint(4));
    EXPECT_FALSE(ApplySavePoint(-1));
    EXPECT_EQ(ScratchFolder::Read(save), before);
    // Back from the first wraps to the last, which cannot be applied: nothing changes.
    EXPECT_TRUE(SelectPreviousSavePoint());
    // The step above returned true although nothing was applied, so its result does not tell
    // whether the position changed.
    EXPECT_EQ(FindCurrentSavePoint(g_ProfileManager.GetCurrentProfile()), 0);

    // The test owns this object. The pointer is cleared after the delete so that later tests do
    // not meet a dangling one.
    delete g_Vfs;
    g_Vfs = nullptr;
    g_ProfileManager = CProfileManager();
}
} // namespace

} // namespace profile_services_test
