// The location loader: what each mode reads and keeps, the prompts of the current player, the
// enabling rule, the preparation of one game of a selected sub-location (edit resources,
// backgrounds, scene size), the failures that leave the record alone or empty, and unsafe names.
#include "scenes/LocationLoader.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "data/TLocation.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/Engine.h"

#include "resources/ResourceFixture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace location_loader_test {

namespace
{
// Runs LoadLocation on a small location folder and checks the filled record, the edit resources,
// the background sprites and the camera's scene size. The fixture writes the document below with
// its prompts and resource script, and each test loads it with a mode, a sub-location text and a
// game number. Mode 3 prepares a location for play; the other modes tested only read the record.
// Sub-locations and games are asked for by their n and not by list position: number 4 stands at
// position 2, and game 2 is the second game of sub-location 0.
const char* const kMain =
    "<LocationDesc>"
    "<TechName>other</TechName>"
    "<Resources>data/Maps/Loc/main.res</Resources>"
    "<Players_Desc_Blocks>"
    "<block><Name>main</Name><player_index>0</player_index><Promts>data/Maps/Loc/promts0.xml</Promts></block>"
    "<block><Name>second</Name><player_index>1</player_index><Promts>data/Maps/Loc/promts1.xml</Promts></block>"
    "</Players_Desc_Blocks>"
    "<Location>"
    "<SubLocation><n>0</n><enable_default>1</enable_default><enable_dependes><i>3</i></enable_dependes>"
    "<Games><Game><n>0</n><path>data/Maps/Loc/scene0.xml</path></Game>"
    "<Game><n>2</n><path>data/Maps/Loc/scene2.xml</path><back_width>2048</back_width><back_height>900</back_height>"
    "<Backgrounds><i>back</i><i>undeclared</i><i>back2</i></Backgrounds><sprite_win>win</sprite_win></Game></Games>"
    "</SubLocation>"
    "<SubLocation><n>1</n><enable_default>0</enable_default></SubLocation>"
    "<SubLocation><n>4</n><Games><Game><n>5</n><path>data/Maps/Loc/scene5.xml</path></Game></Games></SubLocation>"
    "</Location>"
    "</LocationDesc>";

class LocationLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        g_CurrentPlayer = 0;
        folder.Write("data/Maps/Loc/main.xml", kMain);
        folder.Write("data/Maps/Loc/promts0.xml",
                     "<Promts><promt><token>hello</token><caption>c</caption></promt><promt><token>bye</token></promt></Promts>");
        // Well formed, but with a root other than Promts, so that player 1's prompts are refused.
        folder.Write("data/Maps/Loc/promts1.xml", "<Prompts><promt><token>wrong root</token></promt></Prompts>");
        folder.Write("back.bmp", TinyBmp(1, 2));
        folder.Write("data/Maps/Loc/main.res", "Texture t { filename = back.bmp }\n"
                                                "Sprite back { texture = t }\nSprite back2 { texture = t }\n"
                                                "Sprite win { texture = t }\n");
    }

    void TearDown() override
    {
        // Freed before the background is reset, since releasing also takes the edit sprites off
        // the background. The reset after it covers sprites that came from another manager.
        ReleaseEditResources();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.ReleaseObjectData();
        g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &none);
        g_SceneCamera.sceneWidth = g_SceneCamera.sceneHeight = 0.0f;
        g_CurrentPlayer = 0;
        engine->System_DropReference();
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
    // Makes the relative data/Maps paths lead into the scratch folder. It is declared after
    // folder, so it is built after it and destroyed before it.
    ScopedWorkingFolder inFolder{folder.Path()};
    const std::vector<CSprite*> none{};
};

TEST_F(LocationLoaderTest, PlayWithoutSubLocationLoadsObjectsAndReturnsTheRecord)
{
    TLocation location;
    // Old entries that the load has to replace: a list that was only added to would end up with 10
    // entries instead of 3. The name is replaced as well, by the folder's name and not by the
    // document's TechName.
    location.Location.resize(7);
    ASSERT_TRUE(LoadLocation(3, "Loc", "-1", 0, &location));
    EXPECT_EQ(location.TechName, "Loc");
    EXPECT_EQ(location.Resources, "data/Maps/Loc/main.res"); // as main.xml gives it
    ASSERT_EQ(location.Location.size(), 3u);
    EXPECT_EQ(location.Location[0].Games[1].playPath, "data/Maps/Loc/scene2.xml");
    EXPECT_EQ(location.Location[2].Games[0].playPath, "data/Maps/Loc/scene5.xml");
    EXPECT_EQ(g_WorldObjectRegistry.m_LocationObjectsPath, "data/Maps/Loc/Objects.xml");
    EXPECT_EQ(GetEditResources(), nullptr);

    // The enabling rule: only a sub-location with dependencies is switched off.
    EXPECT_FALSE(location.Location[0].enable_default);
    EXPECT_FALSE(location.Location[1].enable_default);
    EXPECT_TRUE(location.Location[2].enable_default);

    // The current player's prompts; the other block's file is not read.
    ASSERT_EQ(location.Players_Desc_Blocks.size(), 2u);
    ASSERT_EQ(location.Players_Desc_Blocks[0].promts.size(), 2u);
    EXPECT_EQ(location.Players_Desc_Blocks[0].promts[1].token, "bye");
    EXPECT_TRUE(location.Players_Desc_Blocks[1].promts.empty());
}

// The load still succeeds, so a refused prompts file costs only the prompts. Block 0 stays empty
// as well, because its player is not the current one.
TEST_F(LocationLoaderTest, PromptsWhoseRootIsNotExactlyPromtsAreNotRead)
{
    g_CurrentPlayer = 1;
    TLocation location;
    ASSERT_TRUE(LoadLocation(2, "Loc", "", 0, &location));
    EXPECT_TRUE(location.Players_Desc_Blocks[0].promts.empty());
    EXPECT_TRUE(location.Players_Desc_Blocks[1].promts.empty());
}

// The call selects sub-location 0 and game 2, which mode 3 would prepare. These modes ignore the
// selection: no play path, no edit resources and no objects path.
TEST_F(LocationLoaderTest, OtherModesKeepTheRecordWithTheFoldersResourceScript)
{
    for (const int mode : {0, 1, 2, 4})
    {
        SCOPED_TRACE(mode);
        TLocation location;
        ASSERT_TRUE(LoadLocation(mode, "Loc", "0", 2, &location));
        EXPECT_EQ(location.Resources, "data/Maps/Loc/main.res");
        EXPECT_EQ(location.Location.size(), 3u);
        EXPECT_TRUE(location.Location[0].Games[1].playPath.empty());
        EXPECT_EQ(GetEditResources(), nullptr);
        EXPECT_TRUE(g_WorldObjectRegistry.m_LocationObjectsPath.empty());
        // Without a record the call still reads and answers true.
        EXPECT_TRUE(LoadLocation(mode, "Loc", "-1", 0, nullptr));
    }
}

// Mode 2 builds the script path from the folder name, so it is there even without a document. Play
// takes the path from the document and is left with none.
TEST_F(LocationLoaderTest, MissingMainDocumentGivesARecordWithItsNameOnly)
{
    TLocation location;
    ASSERT_TRUE(LoadLocation(2, "Nowhere", "", 0, &location));
    EXPECT_EQ(location.TechName, "Nowhere");
    EXPECT_EQ(location.Resources, "data/Maps/Nowhere/main.res");
    EXPECT_TRUE(location.Location.empty());

    TLocation played;
    ASSERT_TRUE(LoadLocation(3, "Nowhere", "-1", 0, &played));
    EXPECT_EQ(played.TechName, "Nowhere");
    EXPECT_TRUE(played.Resources.empty());
}

TEST_F(LocationLoaderTest, SelectedSubLocationPreparesItsGame)
{
    TLocation location;
    // Game 2 of sub-location 0 gives the scene size 2048 x 900 and three background names, of
    // which the script declares two.
    ASSERT_TRUE(LoadLocation(3, "Loc", "0", 2, &location));
    ASSERT_NE(GetEditResources(), nullptr);
    // "undeclared" is left out; the win sprite comes from the same script.
    CSprite* back = GetEditResources()->ObtainSprite("back");
    CSprite* back2 = GetEditResources()->ObtainSprite("back2");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(g_SceneDrawQueue.background.extraSprites, (std::vector<CSprite*>{back, back2}));
    EXPECT_EQ(g_SceneDrawQueue.background.mainSprite, nullptr);
    EXPECT_EQ(g_SceneCamera.sceneWidth, 2048.0f);
    EXPECT_EQ(g_SceneCamera.sceneHeight, 900.0f);
    // The objects and texts of the location are not loaded in this case.
    EXPECT_TRUE(g_WorldObjectRegistry.m_LocationObjectsPath.empty());
    EXPECT_EQ(location.Resources, "data/Maps/Loc/main.res");
    EXPECT_EQ(location.Location[0].Games[1].playPath, "data/Maps/Loc/scene2.xml");

    // Freeing the edit resources takes their sprites off the background.
    ReleaseEditResources();
    EXPECT_EQ(GetEditResources(), nullptr);
    EXPECT_TRUE(g_SceneDrawQueue.background.extraSprites.empty());
}

// The text is first looked up as a sub-location number. Only when no sub-location has the number
// -1 does it mean the whole location, as in the first test.
TEST_F(LocationLoaderTest, TextMinusOneSelectsASubLocationNumberedMinusOne)
{
    std::string main = kMain;
    // The replaced text is 8 characters long and occurs once, at the sub-location that holds game
    // 5, which is why game 5 is asked for.
    main.replace(main.find("<n>4</n>"), 8, "<n>-1</n>");
    folder.Write("data/Maps/Minus/main.xml", main);
    TLocation location;
    ASSERT_TRUE(LoadLocation(3, "Minus", "-1", 5, &location));
    EXPECT_NE(GetEditResources(), nullptr);
    EXPECT_TRUE(g_WorldObjectRegistry.m_LocationObjectsPath.empty());
}

TEST_F(LocationLoaderTest, PlayFailuresLeaveAnEmptySubLocationList)
{
    struct Case
    {
        const char* subLocation;
        int game;
        bool editResourcesMade;
    };
    const Case cases[] = {
        {"7", 0, false},   // selects no sub-location: not "-1"
        {"abc", 3, true},   // atoi 0 selects sub-location 0, which has no game 3
        {"0", 1, true},    // sub-location 0 has no game 1: resources replaced, background cleared
    };
    CResourceManager own("data/Maps/Loc/main.res");
    const std::vector<CSprite*> stale{own.ObtainSprite("back")};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.subLocation);
        ReleaseEditResources();
        // A sprite put there beforehand tells how far the load got: it survives a failure before
        // the edit resources are made and is gone after a later one.
        g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &stale);
        TLocation location;
        location.TechName = "kept";
        location.Location.resize(2);
        EXPECT_FALSE(LoadLocation(3, "Loc", c.subLocation, c.game, &location));
        EXPECT_TRUE(location.Location.empty());
        EXPECT_EQ(location.TechName, "kept");
        EXPECT_EQ(GetEditResources() != nullptr, c.editResourcesMade);
        EXPECT_EQ(g_SceneDrawQueue.background.extraSprites.empty(), c.editResourcesMade);
        // The stale sprite belongs to the local manager, so it comes off the background before
        // that manager is destroyed.
        g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &none);
    }
}

TEST_F(LocationLoaderTest, CollectGameBackgroundsKeepsTheWinSpriteForAnEmptyName)
{
    TLocation location;
    ASSERT_TRUE(LoadLocation(3, "Loc", "0", 2, &location));
    CResourceManager* resources = GetEditResources();
    ASSERT_NE(resources, nullptr);

    TGame game = location.Location[0].Games[1];
    // Four entries go in and two come out, so the function replaces the list instead of adding to
    // it.
    std::vector<CSprite*> list{nullptr, nullptr, nullptr, nullptr};
    CollectGameBackgrounds(game, resources, &list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(game.winSprite, resources->ObtainSprite("win"));

    game.sprite_win.clear();
    game.Backgrounds = {"undeclared"};
    CollectGameBackgrounds(game, resources, &list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(game.winSprite, resources->ObtainSprite("win"));

    // An unknown name differs from an empty one: it clears the win sprite, where the empty name
    // left the earlier sprite in place.
    game.sprite_win = "undeclared";
    CollectGameBackgrounds(game, resources, &list);
    EXPECT_EQ(game.winSprite, nullptr);

    // Without a resource manager nothing changes.
    list = {nullptr};
    CollectGameBackgrounds(game, nullptr, &list);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(LocationLoaderTest, NamesThatAreNotOneSafeFolderNameReadNothing)
{
    // Some of the names below would lead to a document that exists; Loc/../Loc reaches the real
    // one. Mode 2 also answers true for a missing document, so the false answer comes from the
    // name itself, and the record stays as it was.
    folder.Write("data/Maps/main.xml", kMain);
    for (const char* name : {"", "..", "../Loc", "Loc/../Loc", "a/b", "a\\b", "/abs"})
    {
        SCOPED_TRACE(name);
        TLocation location;
        location.TechName = "kept";
        location.Location.resize(1);
        EXPECT_FALSE(LoadLocation(2, name, "", 0, &location));
        EXPECT_EQ(location.TechName, "kept");
        EXPECT_EQ(location.Location.size(), 1u);
    }
}
} // namespace

} // namespace location_loader_test
