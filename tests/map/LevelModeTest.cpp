// The level mode: the five parts of the level list on the global map and in the level-end
// dialog, the points file of the global map, and the level-mode controller on the demo's level
// screen (screen 0): Stop then Go before the next frame, the level-end summary, the run's
// arrangement in the user folder, the level-mode save beside the profile's game, the progress
// that opens the mini-game groups, and the games the levels play.
#include "map/CLevelList.h"
#include "map/levelmode/CGlobalMapDialog.h"
#include "map/levelmode/CLevelBonus.h"
#include "map/levelmode/CLevelEndDialog.h"
#include "map/levelmode/CLevelModeController.h"
#include "map/levelmode/CMiniGameDialog.h"
#include "map/levelmode/CSubSubLocationDialog.h"
#include "map/levelmode/LevelModeGlobals.h"

#include "app/CSaveGameHost.h"
#include "app/UpperControlClasses.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "flow/CBaseGameScene.h"
#include "games/CBaseGame.h"
#include "games/framework/CFindWords.h"
#include "games/framework/CPuzzleGame.h"
#include "profiles/CProfileSettingsFile.h"
#include "engine/Engine_Impl.h"
#include "gui/CGuiManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CResourceManager.h"
#include "shell/CTranslateTable.h"
#include "shell/CVfs.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace level_mode_test {

namespace
{
Engine_Impl* SharedEngine()
{
    return static_cast<Engine_Impl*>(AcquireEngine(ENGINE_VERSION));
}

// Ordinary levels (mini_game off) and mini-game levels of group n, by a string: 'o' ordinary,
// a digit a mini-game level of that group.
void MakeLevels(const std::string& kinds, const std::string& map = std::string())
{
    g_Levels.Clear();
    for (char kind : kinds)
    {
        TLevelDesc level;
        level.mini_game = kind != 'o';
        level.n = kind == 'o' ? -1 : kind - '0';
        level.level = 1;
        level.LevelName = std::string("Level ") + static_cast<char>('A' + g_Levels.GetLevels().size());
        level.Map = map;
        g_Levels.GetLevels().push_back(std::move(level));
    }
}

TLevelDesc* At(size_t i)
{
    return &g_Levels.GetLevels()[i];
}

TEST(LevelModeParts, FiveEqualPartsOfTheOrdinaryLevels)
{
    const struct
    {
        int index, perPart, part;
    } cases[] = {
        {0, 4, 0}, {3, 4, 0}, {4, 4, 1}, {15, 4, 3}, {16, 4, 4}, {17, 4, 4}, {22, 4, 4}, // 23 levels
        {1, 0, 0}, {-1, 4, 0},                                                          // no parts
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelPartOf(c.index, c.perPart), c.part) << c.index << " of parts of " << c.perPart;

    MakeLevels(std::string(23, 'o') + "12");
    EXPECT_EQ(LevelsPerPart(), 4); // mini-game levels are not counted
    g_Levels.Clear();
}

TEST(LevelModeParts, CirclesOfTheGlobalMapBarAndOfTheLevelEnd)
{
    // Hovered part, ordinary index, levels a part: circles of the map's bar.
    const struct
    {
        int hovered, index, perPart, circles;
    } map[] = {
        {4, 17, 4, 3},  // 23 levels at index 17: (17 - 16) / 4 = 25 % of part 4, 3.5 circles
        {2, 17, 4, 14}, // a part before the current one is full
        {0, 0, 4, 0},
        {4, 22, 4, 14}, // past five full parts every part is full
        {0, 3, 0, -1},
    };
    for (const auto& c : map)
        EXPECT_EQ(CGlobalMapDialog::CirclesFor(c.hovered, c.index, c.perPart), c.circles)
            << "hovered " << c.hovered << " index " << c.index;

    // Ordinary index, levels a part: circles after the level.
    const struct
    {
        int index, perPart, circles;
    } end[] = {
        {7, 4, 14},  // the last level of a part
        {4, 4, 3},   // the first level of a part
        {17, 4, 7},
        {22, 4, 14}, // past five full parts: a full row
        {0, 0, -1},
    };
    for (const auto& c : end)
        EXPECT_EQ(CLevelEndDialog::CirclesFor(c.index, c.perPart), c.circles) << "index " << c.index;
}

TEST(LevelModeParts, TheGlobalMapOpensAtEachFifthAndOnResumedStarts)
{
    const struct
    {
        int index, ordinary;
        bool resume;
        int part;
        bool animate;
    } cases[] = {
        {0, 10, false, 0, true}, {2, 10, false, 1, true}, {4, 10, false, 2, true}, {6, 10, false, 3, true},
        {8, 10, false, 4, true}, {3, 10, false, -1, true}, {3, 10, true, 1, false}, {9, 10, true, 4, false},
        {0, 3, false, 0, true},  {2, 3, true, -1, false}, // fewer than five levels: only index 0
        {24, 23, true, 4, false},                         // parts stay within 0 to 4
    };
    for (const auto& c : cases)
    {
        bool animate = !c.animate;
        EXPECT_EQ(CLevelModeController::LevelPartToShow(c.index, c.ordinary, c.resume, &animate), c.part)
            << "index " << c.index << " of " << c.ordinary << (c.resume ? " resumed" : "");
        if (c.part >= 0)
        {
            EXPECT_EQ(animate, c.animate) << "index " << c.index;
        }
    }
}

TEST(GlobalMapPoints, ThePointsFileFillsThePathsAndSkipsBrokenEntries)
{
    CGlobalMapDialog map;
    EXPECT_FALSE(map.LoadLevelPoints(nullptr));
    EXPECT_FALSE(map.LoadLevelPointsFromText("<Other><level/></Other>"));
    EXPECT_FALSE(map.LoadLevelPointsFromText("<MainMapLevels><level>"));
    EXPECT_TRUE(map.m_Points.empty());
    ASSERT_TRUE(map.LoadLevelPointsFromText(
        "<MainMapLevels>"
        "<level><part>1</part><num>0</num><coords><x>10</x><y>20</y></coords></level>"
        "<level><part>1</part><num>1</num><coords><x>30x</x><y>-4</y></coords></level>"
        "<level><part>1</part><coords><x>1</x><y>2</y></coords></level>"       // no num
        "<level><part>2</part><num>2</num><coords><x>1</x></coords></level>" // no y
        "<level><part>2</part><num>3</num></level>"                          // no coords
        "<level><part>-7</part><num>4</num><coords><x>5</x><y>6</y></coords></level>"
        "<other><part>3</part><num>5</num><coords><x>5</x><y>6</y></coords></other>"
        "</MainMapLevels>"));
    ASSERT_EQ(map.m_Points[1].size(), 2u);
    EXPECT_FLOAT_EQ(map.m_Points[1][1].x, 30.0f);
    EXPECT_FLOAT_EQ(map.m_Points[1][1].y, -4.0f);
    EXPECT_EQ(map.m_Points[1][1].num, 1);
    EXPECT_EQ(map.m_Points.count(2), 0u);
    EXPECT_EQ(map.m_Points[-7].size(), 1u);
    EXPECT_EQ(map.m_Points.count(3), 0u);

    // The demo's file, through the virtual file system: eight dots toward each of the five areas.
    g_Vfs = CreateVfs();
    CGlobalMapDialog demo;
    EXPECT_TRUE(demo.LoadLevelPoints("Data/Gui/Dialogs/Global_Map_Dialog/MainMapLevels.xml"));
    EXPECT_FALSE(demo.LoadLevelPoints("Data/Gui/Dialogs/Global_Map_Dialog/Missing.xml"));
    delete g_Vfs;
    g_Vfs = nullptr;
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(demo.m_Points[number].size(), 8u) << "part number " << number;
}

TEST(GlobalMapPoints, StartPartClampsThePartAndPlacesTheCloudAndThePath)
{
    CGlobalMapDialog map;
    for (int n = 1; n <= 5; ++n)
        for (int i = 0; i < n + 1; ++i)
            map.m_Points[n].push_back({static_cast<float>(i), 0.0f, i});
    const struct
    {
        int requested;
        bool animate;
        int part, points;
        float cloudX, position;
        int direction;
    } cases[] = {
        {0, false, 0, 2, -1000.0f, 1.0f, 0}, // whole path at once, big point on the last dot
        {0, true, 0, 2, 230.0f, 0.0f, 0},
        {1, true, 1, 3, 581.0f, 0.0f, 1},
        {4, true, 4, 6, 730.0f, 0.0f, 1},
        {5, true, 0, 2, 230.0f, 0.0f, 0}, // part 5 has no table entry: clamped to 0
        {-3, false, 0, 2, -1000.0f, 1.0f, 0},
    };
    for (const auto& c : cases)
    {
        map.m_Animate = c.animate;
        EXPECT_EQ(map.StartPart(c.requested), c.points) << "part " << c.requested;
        EXPECT_EQ(map.m_Part, c.part);
        EXPECT_FLOAT_EQ(map.m_CloudX, c.cloudX);
        EXPECT_FLOAT_EQ(map.m_PointPosition, c.position);
        EXPECT_FLOAT_EQ(map.m_PointTarget, static_cast<float>(c.points - 1));
        EXPECT_EQ(map.m_CloudDirection, c.direction);
        EXPECT_EQ(map.m_CloudMoving, c.animate ? 1 : 0);
    }
    // A part without points draws no path, also while animating.
    map.m_Points.erase(3);
    map.m_Animate = true;
    EXPECT_EQ(map.StartPart(2), 0);
    EXPECT_FLOAT_EQ(map.m_PointTarget, -1.0f);
}

TEST(MiniGameDialog, GroupsAreTheFirstMiniGameLevelsReachedAndOnlyNamedButtonsChoose)
{
    MakeLevels("o2o2o1o3");
    CMiniGameDialog dialog;
    dialog.CollectGroups(nullptr);
    for (int b = 1; b <= 6; ++b)
        EXPECT_EQ(dialog.m_Groups[b], nullptr) << "group " << b;

    dialog.CollectGroups(At(5)); // up to the level of group 1
    EXPECT_EQ(dialog.m_Groups[2], At(1)); // the first of two with the same n
    EXPECT_EQ(dialog.m_Groups[1], At(5));
    EXPECT_EQ(dialog.m_Groups[3], nullptr); // after the current level
    for (const auto& [group, record] : dialog.m_Groups)
    {
        if (record)
        {
            EXPECT_TRUE(record->mini_game) << "group " << group;
        }
    }

    CBaseGui stranger;
    stranger.name = "G12";
    dialog.OnGroupClicked(&stranger);
    EXPECT_EQ(SelectedMiniGameGroup, -1);
    stranger.name = "G3"; // a group not reached
    dialog.OnGroupClicked(&stranger);
    EXPECT_EQ(SelectedMiniGameGroup, -1);
    EXPECT_EQ(SelectedMiniGameLevel, nullptr);
    g_Levels.Clear();
}

TEST(SubSubLocationDialog, ClosingAlwaysLeavesNoPlace)
{
    CSubSubLocationDialog dialog;
    for (int place : {3, -1, 0})
    {
        dialog.m_PlaceNumber = place;
        dialog.CloseNow(1);
        EXPECT_EQ(dialog.m_PlaceNumber, -1);
    }
}

// The demo's level screen with the level-mode dialogs, a profile in a user folder of its own
// and a level list whose levels share one small scene.
class LevelModeScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = SharedEngine();
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        const char* data = std::getenv("XDG_DATA_HOME");
        hadData = data != nullptr;
        oldData = data ? data : "";
        setenv("XDG_DATA_HOME", folder.File("data").c_str(), 1);
        ResetGamePath();
        savedParams = g_GameParams;
        g_GameParams.publisher = "Pub";
        g_GameParams.game_tech_name = "LevelModeTest";
        g_GameParams.bonus_continue_pos = engVector(240.0f, 256.0f);
        g_MainResources = new CResourceManager("Data/main.res");
        g_TranslateTable.Load();
        InstallUpperControlClasses();
        CSceneWorldLink::Install();
        InstallSaveGameHost();
        ASSERT_TRUE(g_GuiManager.LoadInterface(0));
        scene = folder.File("level.xml");
        WriteScene(scene, 1);
        ResetMiniGameSelection();
    }
    void TearDown() override
    {
        controller.Release();
        g_Levels.Clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_GuiManager.ReleaseCurrentScreen();
        CSceneWorldLink::Uninstall();
        SetSaveGameHost(nullptr);
        UninstallUpperControlClasses();
        delete g_MainResources;
        g_MainResources = nullptr;
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_GameParams = savedParams;
        if (hadData)
            setenv("XDG_DATA_HOME", oldData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePath();
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    // A scene file of `fields` empty fields.
    static void WriteScene(const std::string& path, int fields)
    {
        std::ofstream out(path);
        out << "<Scene><fields size=\"" << fields << "\">";
        for (int i = 0; i < fields; ++i)
            out << "<field><index>" << i << "</index><rect><left>0</left><top>0</top><right>9</right>"
                << "<bottom>9</bottom></rect></field>";
        out << "</fields></Scene>";
    }
    CProfile* MakeProfile(int score)
    {
        CProfile* profile = g_ProfileManager.AddProfile(L"Tess");
        if (profile)
        {
            profile->m_Score = score;
            g_ProfileManager.SetCurrentProfile(L"Tess");
        }
        return profile;
    }
    CBaseGui* Control(const char* name) { return g_GuiManager.FindControl(0, name); }
    std::string Text(CBaseGui* dialog, const char* child)
    {
        CBaseGui* control = dialog ? dialog->FindChild(child) : nullptr;
        if (!control)
            return "<missing>";
        return std::string(control->GetText().begin(), control->GetText().end());
    }
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }

    ScratchFolder folder;
    Engine_Impl* engine = nullptr;
    TGameParams savedParams;
    std::string oldData;
    bool hadData = false;
    std::string scene;
    CLevelModeController controller;
};

TEST_F(LevelModeScreenTest, StopThenGoBeforeTheNextFrameRebuildsAtOnceAndStartsNoRun)
{
    MakeLevels("ooooo", scene);
    controller.BindButtons();
    controller.InitHud();
    ASSERT_EQ(g_Levels.m_CurrentLevel, At(0));
    ASSERT_EQ(g_WorldObjectRegistry.m_Fields.size(), 1u);

    controller.OnGo(); // the run saves one field
    EXPECT_TRUE(controller.m_Running);
    EXPECT_FALSE(Control("ButtonGo")->visible);
    EXPECT_TRUE(Control("ButtonStop")->visible);
    const std::string arrangement = CLevelModeController::ArrangementPath(At(0));
    ASSERT_FALSE(arrangement.empty());
    EXPECT_TRUE(std::filesystem::exists(arrangement));
    // During the run the arrangement changes; the rebuild must bring back the saved one.
    WriteScene(arrangement, 2);

    controller.OnStop();
    EXPECT_EQ(controller.GetState(), CLevelModeController::kRestart);
    controller.OnGo();
    EXPECT_EQ(controller.GetState(), CLevelModeController::kPlay);
    EXPECT_EQ(g_WorldObjectRegistry.m_Fields.size(), 2u); // rebuilt from the arrangement at once
    EXPECT_TRUE(Control("ButtonGo")->visible);             // and no run started
    EXPECT_FALSE(Control("ButtonStop")->visible);
    EXPECT_EQ(g_Levels.m_CurrentLevel, At(0));
}

TEST_F(LevelModeScreenTest, AnArrangementThatDoesNotReadBackRebuildsTheLevelFromItsMap)
{
    MakeLevels("ooooo", scene);
    controller.InitHud();
    controller.OnGo();
    const std::string arrangement = CLevelModeController::ArrangementPath(At(0));
    ASSERT_TRUE(std::filesystem::exists(arrangement));
    for (const char* broken : {"<Scene><fields size=\"3\">", "", "<Other/>"})
    {
        std::ofstream(arrangement) << broken;
        WriteScene(scene, 3); // the level's map now has three fields
        controller.OnStop();
        for (int frame = 0; frame < 3 && controller.GetState() == CLevelModeController::kRestart; ++frame)
            controller.Update(0.016f);
        EXPECT_EQ(controller.GetState(), CLevelModeController::kPlay) << broken;
        EXPECT_EQ(g_WorldObjectRegistry.m_Fields.size(), 3u) << broken;
        WriteScene(scene, 1);
    }
    EXPECT_NE(Log().find("no arrangement of the run for level 0"), std::string::npos);
}

TEST_F(LevelModeScreenTest, TheLevelEndSummaryShowsTheLevelBonusAndTheProgressOfItsPart)
{
    ASSERT_NE(MakeProfile(5000), nullptr);
    MakeLevels("oo1oooooooooo", scene); // index 3 of the whole list, ordinary index 2, 12 ordinary
    controller.InitHud();
    CBaseGui* map = Control("global_map_dialog");
    ASSERT_NE(map, nullptr);
    g_Levels.m_CurrentLevel = At(3);
    controller.SetSolved(true);
    controller.m_State = CLevelModeController::kEndDelay;
    controller.Update(0.6f);

    auto* splash = dynamic_cast<CLevelEndDialog*>(Control("exit_splash"));
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->visible);
    EXPECT_EQ(Text(splash, "scores"), "1,600");
    EXPECT_EQ(Text(splash, "bonus"), "0");
    EXPECT_EQ(Text(splash, "game_score"), "6,600");
    EXPECT_EQ(Text(splash, "time_btn_int"), "00:00");
    // Two levels a part: ordinary index 2 is the first of part 1, half of it done.
    EXPECT_EQ(splash->m_Circles, 7);
    splash->UpdateInput(0.0f); // no bonus button: the continue button at the bonus place
    EXPECT_FLOAT_EQ(splash->FindChild("button_ok")->pos.x, 240.0f);
}

TEST_F(LevelModeScreenTest, AnUnsolvedLevelEndRebuildsTheRunAndDropsTheBonus)
{
    MakeLevels("ooooo", scene);
    controller.InitHud();
    g_LevelBonus.m_ExtraPoints = 300;
    controller.m_State = CLevelModeController::kEndDelay;
    controller.Update(0.6f);
    EXPECT_EQ(controller.GetState(), CLevelModeController::kRestart);
    EXPECT_EQ(g_LevelBonus.m_ExtraPoints, 0);
    EXPECT_FALSE(Control("exit_splash")->visible);
}

// Nothing reads a level-mode save back: the level mode keeps the score and rank in the profile
// and never writes over the adventure's saved game.
TEST_F(LevelModeScreenTest, TheLevelModeNeverWritesASavedGame)
{
    CProfile* profile = MakeProfile(100);
    ASSERT_NE(profile, nullptr);
    MakeLevels("ooooo", scene);
    const std::filesystem::path folder(profile->SaveFilePath());
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.parent_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    controller.InitHud(); // a resumed start stores the level
    controller.GoToNextLevel(true); // the bonus of level 0 and the next level stored
    EXPECT_EQ(g_Levels.m_CurrentLevel, At(1));
    EXPECT_EQ(profile->m_Score, 200);
    EXPECT_EQ(files(), (std::vector<std::string>{"Tess.prf"}));

    // Entered through the mini-game dialog: no bonus added.
    SelectedMiniGameGroup = 2;
    controller.GoToNextLevel(true);
    EXPECT_EQ(profile->m_Score, 200);
    EXPECT_EQ(files(), (std::vector<std::string>{"Tess.prf"}));
}

// The player's progress is the furthest level started outside a group played alone; it opens
// the mini-game groups up to it, survives the return to the first level and is kept in the
// ".prf".
TEST_F(LevelModeScreenTest, TheFurthestLevelReachedOpensTheMiniGameGroupsUpToIt)
{
    CProfile* profile = MakeProfile(0);
    ASSERT_NE(profile, nullptr);
    profile->m_Settings.reserved_value = -3; // a stored value below 0 counts as the first level
    MakeLevels("oo1o2o", scene);
    CMiniGameDialog dialog;
    const auto groups = [&] {
        dialog.CollectGroups(profile->GetLevelModeLevel(g_Levels.GetLevels()));
        return std::vector<TLevelDesc*>{dialog.m_Groups[1], dialog.m_Groups[2]};
    };
    controller.InitHud();
    EXPECT_EQ(profile->GetLevelModeProgress(), 0);
    EXPECT_EQ(groups(), (std::vector<TLevelDesc*>{nullptr, nullptr}));

    controller.GoToNextLevel(true);
    controller.GoToNextLevel(true);
    EXPECT_EQ(profile->GetLevelModeProgress(), 2);
    EXPECT_EQ(groups(), (std::vector<TLevelDesc*>{At(2), nullptr}));

    // A group played alone is no step of the progress.
    SelectedMiniGameGroup = 1;
    controller.StartLevel(At(4), false, false, false);
    EXPECT_EQ(profile->GetLevelModeProgress(), 2);
    ResetMiniGameSelection();

    controller.StartLevel(At(4), false, false, false);
    controller.GoToNextLevel(true);
    controller.GoToNextLevel(true); // past the last level: the menu, and the first level again
    EXPECT_EQ(g_Levels.m_CurrentLevel, At(0));
    EXPECT_EQ(profile->GetLevelModeProgress(), 5);
    EXPECT_EQ(groups(), (std::vector<TLevelDesc*>{At(2), At(4)}));

    std::filesystem::path prf(profile->SaveFilePath());
    prf.replace_extension(".prf");
    std::string image;
    ASSERT_EQ(CProfileSettingsFile::ReadFile(prf.string(), &image), CProfileSettingsFile::kRead);
    std::wstring name;
    std::string rank;
    TProfileSettings stored;
    ASSERT_EQ(CProfileSettingsFile::Decode(image, &name, &rank, &stored), CProfileSettingsFile::kRead);
    EXPECT_EQ(stored.reserved_value, 5);

    // A list that has become shorter than the progress gives its last level; none gives none.
    profile->m_Settings.reserved_value = 99;
    EXPECT_EQ(profile->GetLevelModeLevel(g_Levels.GetLevels()), At(5));
    std::vector<TLevelDesc> none;
    EXPECT_EQ(profile->GetLevelModeLevel(none), nullptr);
}

// The demo's gallery levels play their games with what the games need: the word search its
// five words (the game's parameters), the picture puzzle its pieces with their pictures (the
// location's sprites); neither is won before it is played.
TEST_F(LevelModeScreenTest, TheGalleryLevelsPlayTheirGamesWithTheirWordsAndPictures)
{
    ASSERT_TRUE(g_Levels.LoadLevelList(kLevelListFile));
    std::map<int, TLevelDesc*> byType;
    for (TLevelDesc& level : g_Levels.GetLevels())
        if (level.game)
            byType[level.game->game_type] = &level;
    ASSERT_EQ(byType.size(), 2u);

    controller.StartLevel(byType[11], false, false, false);
    std::unique_ptr<CBaseGame> words = CBaseGameScene::MakeLevelGame(byType[11]);
    auto* search = dynamic_cast<CFindWords*>(words.get());
    ASSERT_NE(search, nullptr) << Log();
    EXPECT_EQ(search->RemainingWords().size(), 5u);
    EXPECT_EQ(search->Letters().size(), 25u);
    EXPECT_FALSE(search->IsWon());
    words.reset();

    controller.StartLevel(byType[5], false, false, false);
    std::unique_ptr<CBaseGame> game = CBaseGameScene::MakeLevelGame(byType[5]);
    auto* puzzle = dynamic_cast<CPuzzleGame*>(game.get());
    ASSERT_NE(puzzle, nullptr) << Log();
    EXPECT_FALSE(puzzle->IsWon());
    ASSERT_EQ(puzzle->m_Cells.size(), 9u);
    for (const auto& [key, cell] : puzzle->m_Cells)
        for (int layer = 0; layer < 3; ++layer)
        {
            const auto picture = cell.layers.find(layer);
            EXPECT_TRUE(picture != cell.layers.end() && picture->second)
                << "cell " << key.first << "," << key.second << " layer " << layer;
        }
}

// A level whose game cannot be played shows its scene: no game, a log line that says why.
TEST_F(LevelModeScreenTest, ALevelGameThatCannotBePlayedLeavesTheSceneAndSaysWhy)
{
    const std::string emptyGrid = folder.Write("empty_puzzle.xml", "<Puzzle><field_data/></Puzzle>");
    const std::string words = "Data/Maps/Gallery/words_gallery.xml";
    struct Case
    {
        bool miniGame;
        bool hasGame;
        int type;
        std::string path;
        const char* logged; // null: nothing logged
    } const cases[] = {
        {false, false, 0, "", nullptr},
        {true, false, 0, "", "names no game"},
        {true, true, 11, "Data/Maps/Gallery/no_such_words.xml", "cannot be read"},
        {true, true, 11, "", "cannot be read"},
        {true, true, 987654, words, "is no game"},
        {true, true, 5, emptyGrid, "is won before it is played"},
    };
    for (const Case& c : cases)
    {
        std::ofstream(folder.File("engine.log"), std::ios::trunc).close();
        TLevelDesc level;
        level.mini_game = c.miniGame;
        if (c.hasGame)
        {
            level.game = std::make_unique<TGame>();
            level.game->game_type = c.type;
            level.game->path = c.path;
        }
        const std::string label = std::to_string(c.type) + " " + c.path;
        EXPECT_EQ(CBaseGameScene::MakeLevelGame(&level), nullptr) << label;
        if (c.logged)
        {
            EXPECT_NE(Log().find(c.logged), std::string::npos) << label << "\n" << Log();
        }
        else
        {
            EXPECT_EQ(Log().find("CBaseGameScene"), std::string::npos) << label << "\n" << Log();
        }
    }
}

// A game that wins on its own before the mouse was ever pressed has nothing to play (a word
// search whose level lists no words): the scene drops it instead of ending the level solved.
TEST_F(LevelModeScreenTest, AGameWonBeforeAnyClickDoesNotSolveTheLevel)
{
    MakeLevels("o1", scene);
    TLevelDesc* level = At(1);
    level->game = std::make_unique<TGame>();
    level->game->game_type = 11;
    level->game->path = "Data/Maps/Gallery/words_gallery.xml"; // its "finds" left out
    ASSERT_NE(CBaseGameScene::MakeLevelGame(level), nullptr) << "not won before its first frame\n" << Log();
    CBaseGameScene levelMode;
    SelectedMiniGameGroup = 1; // the group played alone: no global map opens over the level
    levelMode.m_LevelController.StartLevel(level, false, false, false);
    ASSERT_TRUE(g_ModalDialogs.empty());
    for (int frame = 0; frame < 3; ++frame)
        levelMode.Update(0.016f);
    EXPECT_EQ(levelMode.GetLevelGame(), nullptr);
    EXPECT_EQ(levelMode.m_LevelController.GetState(), CLevelModeController::kPlay);
    EXPECT_NE(Log().find("is won before it is played"), std::string::npos) << Log();
    ResetMiniGameSelection();
}
} // namespace

} // namespace level_mode_test
