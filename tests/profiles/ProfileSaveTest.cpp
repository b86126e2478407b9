// Saving and loading a profile's game state: the gate of saving, the score after saves,
// the level mode's rank, storing a running game into its sub-location record.
#include "data/IStoredGame.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "data/TSubLocation.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/CProfileSettingsFile.h"
#include "profiles/FullSaveLocation.h"
#include "profiles/ISaveGameHost.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace profile_save_test {

namespace
{
// Answers the save code's questions with values the tests can trace. Panning offset (30, -2) must
// turn up in a record's m_Positions and counter score 66 in its m_ValueA, while the three fields
// are switched by single tests.
struct TestHost final : ISaveGameHost
{
    bool savingDisabled = false;
    int32_t player = 0;
    // With -1 SaveLevelGame goes through; the level mode test sets 3 and expects a refusal.
    int32_t replayedLevel = -1;
    bool SavingDisabled() override { return savingDisabled; }
    int32_t CurrentPlayer() override { return player; }
    int32_t ReplayedLevel() override { return replayedLevel; }
    engVector PanningOffset() override { return engVector(30.0f, -2.0f); }
    int32_t ScoreCounterScore() override { return 66; }
};

// A running game with fixed answers. StoreGameState asks it for its tables and has it write its
// scene texts into a record; changing sceneText or mapB between two calls shows which store an
// entry came from.
struct FakeGame final : IStoredGame
{
    bool hiddenObject = true;
    std::string sceneText = "<Scene/>";
    std::set<std::string> names = {"n"};
    // Only "cup", whose 3 equals the number of the game stored in
    // StoringAGameFillsItsSubLocationRecord, is expected in m_GivenObjects; "other" with 9 must
    // stay out.
    std::map<std::string, int32_t> objects = {{"cup", 3}, {"other", 9}};
    std::map<int32_t, int32_t> mapB = {{1, 2}};
    std::map<int32_t, int32_t> mapC;

    bool IsHiddenObjectGame() const override { return hiddenObject; }
    const std::set<std::string>& GetNameSet() const override { return names; }
    int32_t GetValue1() const override { return 4; }
    int32_t GetValue2() const override { return 5; }
    bool GetFlag() const override { return true; }
    std::string GetProgressText() const override { return "(1/2)"; }
    const std::map<std::string, int32_t>& GetObjectTable() const override { return objects; }
    const std::map<int32_t, int32_t>& GetNumberMapB() const override { return mapB; }
    const std::map<int32_t, int32_t>& GetNumberMapC() const override { return mapC; }
    // Leaves m_SceneText2 alone, so when a test finds it equal to m_SceneText1, StoreGameState has
    // filled it.
    void SaveState(TSaveSubLocation& r) override
    {
        r.m_SceneText1 = sceneText;
        r.m_SceneText3 = sceneText;
    }
    // The "field:" prefix tells this text apart from SaveState's, though both go into
    // m_SceneText1.
    void SaveFieldState(TSaveSubLocation& r) override { r.m_SceneText1 = "field:" + sceneText; }
    // Writes nothing, so the return-to-game case can check only that an entry exists, not its
    // text.
    void SaveReturnState(TSaveSubLocation&) override {}
};

// Gives each test its own data folder with one profile, Ann. The manager, the game parameters, the
// host pointer and the environment are global to the process, so TearDown has to undo what SetUp
// and the tests change in them.
class ProfileSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = g_GameParams;
        // The value is copied into a string because setenv may invalidate the pointer getenv
        // returned. hadData keeps "not set" apart from "set to empty", which TearDown restores
        // differently.
        const char* old = std::getenv("XDG_DATA_HOME");
        hadData = old != nullptr;
        oldData = old ? old : "";
        setenv("XDG_DATA_HOME", folder.File("data").c_str(), 1);
        ResetGamePath();
        g_GameParams.game_tech_name = "Demo";
        // A failed assertion ends SetUp, but TearDown still runs. What it needs for restoring is
        // therefore recorded above this line.
        ASSERT_TRUE(g_ProfileManager.Init());
        SetSaveGameHost(&host);
        ann = g_ProfileManager.AddProfile(L"Ann");
        ASSERT_NE(ann, nullptr);
    }
    void TearDown() override
    {
        // The host is a member of the fixture, so the global pointer must be dropped before the
        // fixture is destroyed.
        SetSaveGameHost(nullptr);
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        if (hadData)
            setenv("XDG_DATA_HOME", oldData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePath();
        g_GameParams = saved;
    }
    // Narrows character by character, which is right for ASCII paths only; profile names in these
    // tests must stay ASCII.
    std::string FileOf(const std::wstring& path) const
    {
        return std::string(path.begin(), path.end());
    }

    ScratchFolder folder;
    TGameParams saved;
    TestHost host;
    bool hadData = false;
    std::string oldData;
    // Owned by the manager; it dangles once TearDown clears m_Profiles.
    CProfile* ann = nullptr;
};
} // namespace

TEST_F(ProfileSaveTest, SavedStateLoadsBackAndSetsTheScore)
{
    ann->m_SaveLocation = MakeFullSaveLocation(2);
    ASSERT_TRUE(ann->SaveGame());
    // The profile's own score was never set here: a successful save copies it from the saved
    // state.
    EXPECT_EQ(ann->m_Score, 4200);
    EXPECT_TRUE(std::filesystem::is_regular_file(FileOf(ann->SaveFilePath())));

    // This profile is not in the manager and has only a name, which is enough for LoadGame to find
    // the file.
    CProfile copy;
    copy.m_Name = L"Ann";
    ASSERT_TRUE(copy.LoadGame());
    EXPECT_EQ(copy.m_Score, 4200);
    EXPECT_TRUE(copy.m_SaveLocation == ann->m_SaveLocation);

    CProfile none;
    none.m_Name = L"Nobody";
    // Starts at 9 to show that a failed load resets the score to 0 rather than leaving it.
    none.m_Score = 9;
    EXPECT_FALSE(none.LoadGame());
    EXPECT_EQ(g_ProfileManager.SaveStatus, 6);
    EXPECT_EQ(none.m_Score, 0);

    // A name that would lead out of the profile's folder yields an empty path, and both saving and
    // loading fail.
    CProfile unsafe;
    unsafe.m_Name = L"../Ann";
    EXPECT_FALSE(unsafe.SaveGame());
    EXPECT_FALSE(unsafe.LoadGame());
    EXPECT_EQ(unsafe.SaveFilePath(), L"");
}

TEST_F(ProfileSaveTest, DisabledSavingWritesNothingButLoadsStillRun)
{
    ann->m_SaveLocation.m_Score = 10;
    ASSERT_TRUE(ann->SaveGame());
    const std::string before = ScratchFolder::Read(FileOf(ann->SaveFilePath()));

    host.savingDisabled = true;
    // From here memory says 20 and the disk 10, so each check below can tell which one was used.
    ann->m_SaveLocation.m_Score = 20;
    EXPECT_FALSE(ann->SaveGame());
    EXPECT_FALSE(ann->SaveLoadGame(false));
    TSubLocation sub;
    sub.n = 1;
    TGame game;
    FakeGame running;
    // With a running game attached, the refusal cannot come from a missing game, which
    // StoreGameState also refuses.
    game.runtimeGame = &running;
    EXPECT_FALSE(ann->StoreGameState(nullptr, &sub, &game, false));
    // The refusal comes before the state in memory is touched: not even an empty record is added.
    EXPECT_TRUE(ann->m_SaveLocation.m_SubLocations.empty());
    EXPECT_EQ(ScratchFolder::Read(FileOf(ann->SaveFilePath())), before);
    EXPECT_EQ(ann->m_Score, 10);

    EXPECT_TRUE(ann->LoadGame());
    EXPECT_EQ(ann->m_SaveLocation.m_Score, 10);
}

TEST_F(ProfileSaveTest, ScoreChangesOnlyAfterASuccessfulSaveOfThatProfile)
{
    CProfile* bob = g_ProfileManager.AddProfile(L"Bob");
    ASSERT_NE(bob, nullptr);
    g_ProfileManager.SetCurrentProfile(L"Bob");
    // Bob is current and holds a score no save produces, so a save that updated the current
    // profile instead of its own would show.
    bob->m_Score = 77;

    ann->m_Score = 5;
    ann->m_SaveLocation.m_Score = 300;
    ASSERT_TRUE(ann->SaveGame());
    EXPECT_EQ(ann->m_Score, 300);
    EXPECT_EQ(bob->m_Score, 77); // the current profile is another one

    // A save that cannot write keeps the score it had.
    const std::string folderOfAnn = FileOf(GetProfileFolder(ann));
    std::filesystem::remove_all(folderOfAnn);
    // The path is joined without a separator, so it relies on GetProfileFolder ending in one. The
    // old folder goes first because a regular Ann.save is already there.
    std::filesystem::create_directories(folderOfAnn + "Ann.save"); // a folder where the file goes
    ann->m_SaveLocation.m_Score = 999;
    EXPECT_FALSE(ann->SaveGame());
    // 999 stays in the state in memory, but m_Score keeps the 300 of the last save that worked.
    EXPECT_EQ(ann->m_Score, 300);
    EXPECT_EQ(bob->m_Score, 77);
}

// Nothing reads a level-mode save back, so none is written: a level sets the rank from the
// score and writes the ".prf", and the adventure's save stays as it was.
TEST_F(ProfileSaveTest, TheLevelModeWritesOnlyTheRank)
{
    ann->m_SaveLocation = MakeFullSaveLocation(1);
    ASSERT_TRUE(ann->SaveGame());
    const std::string adventure = ScratchFolder::Read(FileOf(ann->SaveFilePath()));
    const std::filesystem::path folderOfAnn(FileOf(GetProfileFolder(ann)));
    // Lists the names in Ann's folder, so that comparing the sets shows a file added or removed.
    const auto files = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folderOfAnn))
            names.insert(entry.path().filename().string());
        return names;
    };
    const std::set<std::string> before = files();

    g_ProfileManager.m_Ranks = {{"Low", 0}, {"High", 100}};
    // The rank comes from this field: 150 reaches the threshold of 100, hence "High".
    ann->m_Score = 150;
    ASSERT_TRUE(ann->SaveLevelGame());
    EXPECT_EQ(ann->m_RankName, "High");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(ScratchFolder::Read(FileOf(ann->SaveFilePath())), adventure);
    std::wstring name;
    std::string rank;
    TProfileSettings settings;
    // Decoding the bytes on disk proves the rank was written, not just set in memory.
    ASSERT_EQ(CProfileSettingsFile::Decode(ScratchFolder::Read((folderOfAnn / "Ann.prf").string()), &name, &rank,
                                           &settings),
              CProfileSettingsFile::kRead);
    EXPECT_EQ(rank, "High");

    host.replayedLevel = 3;
    // A score of 0 would give "Low", so a rank still "High" shows that the refused call did not
    // recompute it.
    ann->m_Score = 0;
    EXPECT_FALSE(ann->SaveLevelGame());
    EXPECT_EQ(ann->m_RankName, "High");
    // TearDown does not empty the rank table, so it is done here for the tests that follow.
    g_ProfileManager.m_Ranks.clear();
}

// An open place (the description's default) is not a finished one: the map shows a finished
// place's closing text and no longer starts its game. Finishing sticks across a fresh read of
// the description, as after the program is started again.
TEST_F(ProfileSaveTest, OnlyAFinishedSubLocationIsStoredAsFinished)
{
    g_ProfileManager.SetCurrentProfile(L"Ann");
    TLocation location;
    location.TechName = "Castle";
    TSubLocation sub;
    sub.n = 0;
    // The test means something only while the default is open: that flag must not be taken for
    // finished.
    ASSERT_TRUE(sub.enable_default);
    TGame game;
    game.n = 1;
    FakeGame running;
    game.runtimeGame = &running;
    const auto flags = [&] {
        const TSaveSubLocation& r = ann->m_SaveLocation.m_SubLocations[0];
        return std::make_pair(r.Finished(), r.Completed());
    };

    ASSERT_TRUE(ann->StoreGameState(&location, &sub, &game, false));
    EXPECT_EQ(flags(), std::make_pair(false, false));

    sub.runtimeFinished = sub.runtimeCompleted = true;
    ASSERT_TRUE(ann->StoreGameState(&location, &sub, &game, false));
    EXPECT_EQ(flags(), std::make_pair(true, true));

    // Its runtime flags are unset, so the true values can come only from the record stored before:
    // storing raises these flags but does not lower them.
    TSubLocation readAgain;
    readAgain.n = 0;
    ASSERT_TRUE(ann->StoreGameState(&location, &readAgain, &game, false));
    EXPECT_EQ(flags(), std::make_pair(true, true));
}

TEST_F(ProfileSaveTest, StoringAGameFillsItsSubLocationRecord)
{
    g_ProfileManager.SetCurrentProfile(L"Ann");
    // Storing carries the score from the profile into the state, where 150 is expected below;
    // SaveGame alone goes the other way.
    ann->m_Score = 150;
    TLocation location;
    location.TechName = "Castle";
    TPlayerBlockDesc block;
    // Matches host.player below, so this block's time of 44 must reach the inventory of player 1.
    block.player_index = 1;
    block.game_time = 44;
    location.Players_Desc_Blocks.push_back(block);
    TSubLocation sub;
    sub.n = 2;
    TGame game;
    game.n = 3;
    game.game_capiton = "Hall";
    game.game_time = 90;
    game.runtimeTime = 300.0f;
    FakeGame running;
    game.runtimeGame = &running;

    // No game, and a game without a running one, are both refused before a record is made.
    EXPECT_FALSE(ann->StoreGameState(&location, &sub, nullptr, false));
    TGame idle;
    EXPECT_FALSE(ann->StoreGameState(&location, &sub, &idle, false));
    EXPECT_TRUE(ann->m_SaveLocation.m_SubLocations.empty());

    host.player = 1;
    ann->m_SaveLocation.m_CurrentPlayer = 1; // as the game flow keeps it
    ASSERT_TRUE(ann->StoreGameState(&location, &sub, &game, false));
    TSaveLocation& state = ann->m_SaveLocation;
    ASSERT_EQ(state.m_SubLocations.count(2), 1u);
    TSaveSubLocation& r = state.m_SubLocations[2];
    EXPECT_EQ(r.m_Number, 2);
    // Player 1 gets the stored game's number, 3, while player 0 has -1.
    EXPECT_EQ(r.m_CurrentLevel, (std::map<int32_t, int32_t>{{0, -1}, {1, 3}}));
    EXPECT_EQ(r.m_GameCaption, "Hall");
    EXPECT_EQ(r.m_GameTime, 90);
    EXPECT_EQ(r.m_FloatValue, 300.0f);
    EXPECT_EQ(r.m_ValueA, 66);
    EXPECT_EQ(r.m_ProgressText, "(1/2)");
    EXPECT_EQ(r.m_SceneText1, r.m_SceneText2); // hidden-object game without "alone_game"
    // Texts are kept per game number, here 3, which lets several games share one sub-location
    // record.
    EXPECT_EQ(r.m_GameStates[3], "<Scene/>");
    EXPECT_EQ(r.m_GameTextsB[3], "field:<Scene/>");
    EXPECT_EQ((r.m_GivenObjects), (std::map<std::pair<std::string, int32_t>, int32_t>{{{"cup", 3}, 3}}));
    EXPECT_EQ(r.m_Positions[3], engVector(30.0f, -2.0f));
    EXPECT_EQ(r.m_IntMapB, (std::map<int32_t, int32_t>{{1, 2}}));
    EXPECT_EQ(state.GetInventory(1).m_ValueB, 44);
    EXPECT_EQ(state.m_LocationName, "Castle");
    EXPECT_EQ(state.m_LocationMapName, "Castle");
    EXPECT_EQ(state.m_Score, 150);

    // A second game of the same sub-location keeps the first game's state text.
    TGame second = game;
    second.n = 4;
    running.sceneText = "<Scene second/>";
    running.mapB = {{7, 8}};
    ASSERT_TRUE(ann->StoreGameState(&location, &sub, &second, false));
    TSaveSubLocation& r2 = state.m_SubLocations[2];
    EXPECT_EQ(r2.m_GameStates, (std::map<int32_t, std::string>{{3, "<Scene/>"}, {4, "<Scene second/>"}}));
    // The number map is merged across games: {1, 2} came from the first store and {7, 8} from this
    // one.
    EXPECT_EQ(r2.m_IntMapB, (std::map<int32_t, int32_t>{{1, 2}, {7, 8}}));

    // Storing the same game again replaces its own entry only.
    running.sceneText = "<Scene again/>";
    ASSERT_TRUE(ann->StoreGameState(&location, &sub, &second, false));
    EXPECT_EQ(state.m_SubLocations[2].m_GameStates,
              (std::map<int32_t, std::string>{{3, "<Scene/>"}, {4, "<Scene again/>"}}));

    // With the compatibility switch a game that returns to game 7 stores under 7.
    g_GameParams.HACK_Grimhollow_1 = true;
    second.return_to_game_n = 7;
    ASSERT_TRUE(ann->StoreGameState(&location, &sub, &second, false));
    EXPECT_EQ(state.m_SubLocations[2].m_GameStates.count(7), 1u);
    // Game 4's own entry keeps its earlier text, so the store went to 7 instead of both.
    EXPECT_EQ(state.m_SubLocations[2].m_GameStates[4], "<Scene again/>");

    // What was stored is what the file holds.
    CProfile copy;
    // SaveGame is not called in this test, so the file read here was written by StoreGameState
    // itself.
    copy.m_Name = L"Ann";
    ASSERT_TRUE(copy.LoadGame());
    EXPECT_TRUE(copy.m_SaveLocation.m_SubLocations == state.m_SubLocations);
}

} // namespace profile_save_test
