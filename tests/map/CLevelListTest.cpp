// The level list of the level mode: level indexes with and without the mini-game levels, the
// next level of a mini-game group, and the reading of the list and level files.
#include "map/CLevelList.h"

#include "data/TGame.h"
#include "engine/Engine.h"
#include "shell/CResourceManager.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace c_level_list_test {

namespace
{
// The resources pointer of a level is owned by the list's element alone.
static_assert(!std::is_copy_constructible_v<TLevelDesc> && !std::is_copy_assignable_v<TLevelDesc>);

// Runs the level list without a GUI, on records made in memory, on scratch XML files and on the
// game's own data. Make fills the list directly for the index and sequence tests, while the
// reading tests go through LoadLevelList and compare both the records kept and the lines logged.
// The engine is acquired mainly for its log file, which lies in the scratch folder and is read
// back by Log. Pointers to levels lead into the list's own storage and last only until it is
// filled again or cleared.
class CLevelListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    }
    void TearDown() override
    {
        // The levels go first, while the engine still exists, since a level may own a resource
        // manager. The log file is detached before the reference is dropped and before the folder
        // member is destroyed.
        list.Clear();
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }
    // Reads the whole file again at each call, so the text covers everything logged since the test
    // began.
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }
    // Levels given as (mini_game, n).
    void Make(const std::vector<std::pair<bool, int>>& levels)
    {
        list.Clear();
        for (const auto& [miniGame, n] : levels)
        {
            TLevelDesc level;
            level.mini_game = miniGame;
            level.n = n;
            // A level cannot be copied, so it has to be moved into the list.
            list.GetLevels().push_back(std::move(level));
        }
    }
    // The index is not checked, and the pointer is no longer valid after the next Make, Clear or
    // load.
    TLevelDesc* At(size_t i) { return &list.GetLevels()[i]; }

    ScratchFolder folder;
    Engine* engine = nullptr;
    // Declared last, so it is destroyed before the folder.
    CLevelList list;
};

// With the flag set, only ordinary levels count and a mini-game shares the index of the ordinary
// level before it: ordinary, mini-game, ordinary gives 0, 0, 1. A mini-game that opens the list
// has none before it and gets -1. Without the flag the index is the plain position.
TEST_F(CLevelListTest, LevelIndexesWithAndWithoutMiniGames)
{
    const struct
    {
        std::vector<std::pair<bool, int>> levels;
        std::vector<int> withFlag;
        std::vector<int> withoutFlag;
    } cases[] = {
        {{{false, 0}, {true, 1}, {false, 2}}, {0, 0, 1}, {0, 1, 2}},
        {{{true, 1}, {false, 0}, {false, 1}}, {-1, 0, 1}, {0, 1, 2}},
        {{{false, 0}, {true, 1}, {true, 1}, {false, 1}}, {0, 0, 0, 1}, {0, 1, 2, 3}},
        {{{false, 0}, {false, 1}}, {0, 1}, {0, 1}},
    };
    for (const auto& c : cases)
    {
        Make(c.levels);
        for (size_t i = 0; i < c.levels.size(); ++i)
        {
            EXPECT_EQ(list.GetLevelIndex(At(i), true), c.withFlag[i]) << c.levels.size() << " at " << i;
            EXPECT_EQ(list.GetLevelIndex(At(i), false), c.withoutFlag[i]) << c.levels.size() << " at " << i;
        }
    }
    // A record is found by its address and not by its content, so one outside the list gives -1,
    // as null does.
    TLevelDesc stranger;
    EXPECT_EQ(list.GetLevelIndex(&stranger, false), -1);
    EXPECT_EQ(list.GetLevelIndex(nullptr, true), -1);
}

TEST_F(CLevelListTest, NextLevelOfTheSequenceOrOfAMiniGameGroup)
{
    // 0 ordinary, 1 mini-game of group 2, 2 ordinary n 3, 3 mini-game of group 3, 4 ordinary
    Make({{false, 0}, {true, 2}, {false, 3}, {true, 3}, {false, 1}});
    // Group -1 means the plain sequence: the next record of any kind, and null after the last. Any
    // other group looks for the next mini-game whose n equals it. From 0 with group 3 the answer
    // is 3 and not 2, because record 2 has n 3 but is an ordinary level. The search does not wrap:
    // from 3 with group 3 there is nothing.
    const struct
    {
        int from; // -1 a record not in the list
        int group;
        int expected; // -1 null
    } cases[] = {
        {0, -1, 1}, {3, -1, 4}, {4, -1, -1}, {0, 3, 3}, {2, 3, 3}, {3, 3, -1},
        {0, 2, 1},  {1, 2, -1}, {0, 7, -1},  {-1, -1, -1}, {-1, 3, -1},
    };
    TLevelDesc stranger;
    for (const auto& c : cases)
    {
        // Negative numbers stand for cases that no index can express: a starting record outside
        // the list, and a null result.
        TLevelDesc* from = c.from < 0 ? &stranger : At(c.from);
        TLevelDesc* expected = c.expected < 0 ? nullptr : At(c.expected);
        EXPECT_EQ(list.FindNextLevel(from, c.group), expected) << c.from << " group " << c.group;
    }
    EXPECT_EQ(list.FindNextLevel(nullptr, -1), nullptr);
    EXPECT_EQ(list.GetFirstLevel(), At(0));

    // The vector starts with a foreign pointer to show that collecting replaces its content and
    // does not append to it.
    std::vector<TLevelDesc*> miniGames = {&stranger};
    list.CollectMiniGameLevels(&miniGames);
    EXPECT_EQ(miniGames, (std::vector<TLevelDesc*>{At(1), At(3)}));
    list.Clear();
    EXPECT_EQ(list.GetFirstLevel(), nullptr);
}

TEST_F(CLevelListTest, ReadsTheListAndItsLevelFiles)
{
    // Every field gets a value that differs from its default, so a field that was not read shows
    // up below.
    const std::string full = folder.Write("full.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Level>
    <Resources>Data/level1.res</Resources>
    <Promt>spt_help</Promt>
    <Map>Data/level1.xml</Map>
    <GameTime>90.5</GameTime>
    <Background>spt_back</Background>
    <LevelText>Find the keys</LevelText>
    <LevelName>Caf&#233;</LevelName>
    <InstrumentHint>lens</InstrumentHint>
    <InstrumentDesc>Use the lens</InstrumentDesc>
    <PosHintPlace x="12.5" y="40" rad="8"/>
    <PosHintDesc>Here</PosHintDesc>
    <ActionHint>3</ActionHint>
    <ActionHintDesc>Click</ActionHintDesc>
    <Start>Go</Start>
    <Game>
        <n>13</n>
        <path>Data/words.xml</path>
        <game_type>11</game_type>
        <game_params size="1"><item>finds:owl#1</item></game_params>
    </Game>
</Level>)");
    // Each element here is empty, malformed, incomplete or unknown, yet the level itself is kept.
    // The y is bad while the x beside it is good, which shows that attributes are read one by one.
    const std::string bare = folder.Write("bare.xml", R"(<Level>
    <Map></Map>
    <Game><game_type>11</game_type></Game>
    <PosHintPlace x="7" y="north"/>
    <GameTime>soon</GameTime>
    <Bonus>1</Bonus>
</Level>)");
    // Of the eight levels, the first, the second and the last survive. The others lack a name or
    // an n, have a bad number, or name a file that does not exist. One bad entry costs only
    // itself, and the list goes on.
    const std::string listPath = folder.Write("Levels.xml", "<Levels>"
        "<Level><name>" + full + "</name><n>0</n><level>5</level></Level>"
        "<Level><name>" + bare + "</name><n>4</n><mini_game>1</mini_game><level></level></Level>"
        "<Level><name>" + full + "</name></Level>"                          // no "n"
        "<Level><n>2</n></Level>"                                           // no "name"
        "<Level><name>" + full + "</name><n>two</n></Level>"                // bad number
        "<Level><name>" + full + "</name><n>1</n><mini_game>x</mini_game></Level>"
        "<Level><name>" + folder.File("gone.xml") + "</name><n>1</n></Level>"
        "<Level><name>" + bare + "</name><n> </n></Level>"                  // empty counts 0
        "<Extra/></Levels>");
    // Dropped entries do not make the load fail; it still reports success.
    ASSERT_TRUE(list.LoadLevelList(listPath.c_str()));
    ASSERT_EQ(list.GetLevels().size(), 3u);

    const TLevelDesc& a = list.GetLevels()[0];
    EXPECT_EQ(a.n, 0);
    EXPECT_FALSE(a.mini_game);
    // The list file says 5 and the record holds 1, while the empty element of the second level
    // gives 0.
    EXPECT_EQ(a.level, 1);
    EXPECT_EQ(a.Resources, "Data/level1.res");
    EXPECT_EQ(a.Promt, "spt_help");
    EXPECT_EQ(a.GetMapName(), "Data/level1.xml");
    EXPECT_FLOAT_EQ(a.GameTime, 90.5f);
    EXPECT_EQ(a.Background, "spt_back");
    EXPECT_EQ(a.GetLevelText(), "Find the keys");
    // The character reference 233 arrives as the two UTF-8 bytes c3 a9.
    EXPECT_EQ(a.GetLevelName(), "Caf\xc3\xa9");
    EXPECT_EQ(a.hint.InstrumentHint, "lens");
    EXPECT_EQ(a.hint.InstrumentDesc, "Use the lens");
    EXPECT_FLOAT_EQ(a.hint.PosHintPlace.x, 12.5f);
    EXPECT_FLOAT_EQ(a.hint.PosHintPlace.y, 40.0f);
    EXPECT_FLOAT_EQ(a.hint.PosHintPlace.rad, 8.0f);
    EXPECT_EQ(a.hint.PosHintDesc, "Here");
    EXPECT_EQ(a.hint.ActionHint, 3);
    EXPECT_EQ(a.hint.ActionHintDesc, "Click");
    EXPECT_EQ(a.hint.Start, "Go");
    ASSERT_NE(a.game, nullptr);
    EXPECT_EQ(a.game->n, 13);
    EXPECT_EQ(a.game->game_type, 11);
    EXPECT_EQ(a.game->path, "Data/words.xml");
    EXPECT_EQ(a.game->game_params, (std::vector<std::string>{"finds:owl#1"}));

    // Defaults stay where the level file gives nothing usable.
    const TLevelDesc& b = list.GetLevels()[1];
    EXPECT_EQ(b.n, 4);
    EXPECT_TRUE(b.mini_game);
    EXPECT_EQ(b.level, 0);
    EXPECT_EQ(b.Map, "");
    // "soon" is refused, so the default of 5 seconds remains.
    EXPECT_FLOAT_EQ(b.GameTime, 5.0f);
    EXPECT_FLOAT_EQ(b.hint.PosHintPlace.x, 7.0f);
    // The refused y keeps its default of -1 and the absent rad its 0, while x takes the 7 from the
    // file.
    EXPECT_FLOAT_EQ(b.hint.PosHintPlace.y, -1.0f);
    EXPECT_FLOAT_EQ(b.hint.PosHintPlace.rad, 0.0f);
    EXPECT_EQ(b.hint.ActionHint, -1);
    EXPECT_EQ(b.game, nullptr); // a game naming no file plays nothing
    EXPECT_EQ(list.GetLevels()[2].n, 0);

    const std::string log = Log();
    // A skipped entry or value must leave a line naming the cause, so dropping it silently fails
    // the test even when the records are right.
    for (const char* line : {"a level without \"name\" or \"n\" is left out", "n \"two\" is not a whole number",
                             "mini_game \"x\" is not a whole number", "the level file cannot be read",
                             "GameTime \"soon\" is not a number", "PosHintPlace y \"north\" is not a number",
                             "unknown element \"Bonus\"", "unknown element \"Extra\"",
                             "the level's \"Game\" cannot be read or names no \"path\""})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST_F(CLevelListTest, BrokenOrMissingListsGiveAnEmptyList)
{
    const std::string level = folder.Write("level.xml", "<Level><LevelName>L</LevelName></Level>");
    const struct
    {
        // The four cases fail at different depths: no file, XML that is never closed, a wrong root
        // in the list, and a sound list whose only level file has the wrong root. In the second,
        // the complete level before the break is not kept either.
        const char* name;
        std::string content; // empty: the file is not written
        const char* logged;
    } cases[] = {
        {"missing.xml", "", "the level list cannot be read"},
        {"broken.xml", "<Levels><Level><name>" + level + "</name><n>0</n></Level>", "the level list cannot be read"},
        {"root.xml", "<Maps><Level><name>" + level + "</name><n>0</n></Level></Maps>", "has no root \"Levels\""},
        {"wrong-level-root.xml", "<Levels><Level><name>" + folder.Write("other.xml", "<Room/>") + "</name><n>0</n></Level></Levels>",
         "the level file has no root \"Level\""},
    };
    for (const auto& c : cases)
    {
        // The list starts with a level and a current level set, so the checks prove that a failed
        // load clears both. A current level left behind would point to a destroyed record.
        Make({{false, 0}});
        list.m_CurrentLevel = At(0);
        const std::string path = c.content.empty() ? folder.File(c.name) : folder.Write(c.name, c.content);
        list.LoadLevelList(path.c_str());
        EXPECT_TRUE(list.GetLevels().empty()) << c.name;
        EXPECT_EQ(list.m_CurrentLevel, nullptr) << c.name;
        EXPECT_NE(Log().find(c.logged), std::string::npos) << c.name << "\n" << Log();
    }
    EXPECT_FALSE(list.LoadLevelList(nullptr));
}

TEST_F(CLevelListTest, ResourcesAreBuiltAnewAndReleased)
{
    const std::string script = folder.Write("level.res", "Texture \"tex_back\" { filename = \"Data/Textures/back_tile.png\" }\n"
                                                         "Sprite \"spt_back\" { texture = \"tex_back\" rect = 0, 0, 8, 8 }\n");
    Make({{false, 0}});
    TLevelDesc& level = *At(0);
    level.Resources = script;
    level.Background = "spt_back";
    level.Promt = "spt_missing";
    // The name is set, but sprites are looked up in the level's resources, so the result is null
    // until those are loaded.
    EXPECT_EQ(level.GetBackgroundSprite(), nullptr); // no resources yet

    list.LoadLevelResources(&level, false);
    ASSERT_NE(level.resources, nullptr);
    // Loading also starts the clock: time_left is taken from GameTime, which is still at its
    // default of 5.
    EXPECT_FLOAT_EQ(level.time_left, 5.0f);
    EXPECT_NE(level.resources->LookupDesc(RES_KIND_SPRITE, "spt_back"), nullptr);
    // A name that the script does not declare gives null and leaves the rest of the resources
    // usable.
    EXPECT_EQ(level.GetPromtSprite(), nullptr);

    // Loading again replaces the manager; the sanitizer build reports the old one if it leaks.
    level.time_left = 1.0f;
    // Both values are changed so that the second load must copy GameTime again: 30 is expected,
    // neither the 1 left on the clock nor the earlier 5.
    level.GameTime = 30.0f;
    list.LoadLevelResources(&level, false);
    ASSERT_NE(level.resources, nullptr);
    EXPECT_FLOAT_EQ(level.time_left, 30.0f);

    list.ReleaseLevelResources(&level);
    EXPECT_EQ(level.resources, nullptr);
    EXPECT_EQ(level.GetBackgroundSprite(), nullptr);
    // A second release and the null levels below have no result to compare; it is enough that the
    // calls return.
    list.ReleaseLevelResources(&level);
    list.LoadLevelResources(nullptr, true);
    list.ReleaseLevelResources(nullptr);
}
TEST_F(CLevelListTest, TheDemoLevelsHaveTheirFilesAndPictures)
{
    // The path is relative, so the test has to run from the directory that holds Data.
    ASSERT_TRUE(list.LoadLevelList("Data/Scripts/Game/Levels.xml"));
    ASSERT_EQ(list.GetLevels().size(), 10u);
    std::vector<TLevelDesc*> miniGames;
    list.CollectMiniGameLevels(&miniGames);
    EXPECT_EQ(miniGames.size(), 5u); // the harbour's puzzle and the gallery's four games
    // Index 4 is the fifth ordinary level; with the five mini-games that makes up the ten records.
    EXPECT_EQ(list.GetLevelIndex(&list.GetLevels().back(), true), 4); // five ordinary levels
    for (TLevelDesc& level : list.GetLevels())
    {
        EXPECT_FALSE(level.GetLevelName().empty()) << level.Map;
        EXPECT_FALSE(level.GetLevelText().empty()) << level.Map;
        // The map file is read directly, since loading the list stores only its name.
        EXPECT_TRUE(ScratchFolder::Read(level.Map).find("<Scene") != std::string::npos) << level.Map;
        // One level's resources are loaded, checked and released before the next, so no two sets
        // are held at once.
        list.LoadLevelResources(&level, false);
        for (const std::string* sprite : {&level.Background, &level.Promt})
            EXPECT_NE(level.resources->LookupDesc(RES_KIND_SPRITE, sprite->c_str()), nullptr) << *sprite;
        list.ReleaseLevelResources(&level);
    }
    // One search over the whole run: no entry may have been refused or reported under this tag,
    // even if the counts above are right.
    EXPECT_EQ(Log().find("[lists]"), std::string::npos) << Log();
}
} // namespace

} // namespace c_level_list_test
