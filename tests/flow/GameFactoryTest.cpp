// The game factory: the table's classes by type number, one row a type, null with a log line
// for any other number, and creators that tests add for their own games.
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "games/hidden/CFindObject.h"
#include "editor/CEditor.h"
#include "engine/Engine.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace game_factory_test {

namespace
{
// Adds nothing to its base; its distinct type is what lets dynamic_cast tell a creator's game from
// the table's own class.
class ScriptedGame : public CBaseGame
{
};

// Hands over a new object on each call; the tests take ownership of it through unique_ptr.
CBaseGame* MakeScripted()
{
    return new ScriptedGame();
}

class GameFactoryTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // The program installs the classes above games/ at start-up.
        CEditor::InstallGameType();
    }
    void TearDown() override
    {
        // A null creator removes the entry. Creators outlive a single test, so each type number
        // set by these tests is cleared here, even when an assertion ended the test early.
        SetGameCreator(900, nullptr);
        SetGameCreator(0, nullptr);
        SetGameCreator(555, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }

    ScratchFolder folder;
    Engine* engine = nullptr;
};

TEST_F(GameFactoryTableTest, EveryListedTypeMakesItsClassAndOtherNumbersMakeNothing)
{
    ASSERT_GT(GameClassCount, 0);
    for (int i = 0; i < GameClassCount; ++i)
    {
        // Type 555 yields a game only because SetUp installed the editor; a row whose creator is
        // not installed would give null here.
        std::unique_ptr<CBaseGame> game(CreateGameByType(GameClasses[i].gameType));
        EXPECT_NE(game, nullptr) << GameClasses[i].className;
    }
    // The log keeps growing through the loop, so 1 has to come before 13: the text searched for
    // type 1 is also the start of the line for type 13.
    for (int type : {1, 13, -1, 256, 554, 99999})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(CreateGameByType(type), nullptr);
        EXPECT_NE(Log().find("CreateGameByType: no game of type " + std::to_string(type)), std::string::npos);
    }
}

TEST_F(GameFactoryTableTest, EveryTypeHasOneRow)
{
    std::map<int, std::string> classes;
    for (int i = 0; i < GameClassCount; ++i)
    {
        // When the key is taken, emplace leaves the map as it was and returns the earlier entry
        // with false, so the failure text can name both classes that share the number.
        const auto [first, added] = classes.emplace(GameClasses[i].gameType, GameClasses[i].className);
        EXPECT_TRUE(added) << "type " << GameClasses[i].gameType << " has the rows of " << first->second << " and "
                           << GameClasses[i].className;
    }
}

TEST_F(GameFactoryTableTest, AnAddedCreatorServesItsTypeUntilItIsRemoved)
{
    EXPECT_EQ(CreateGameByType(900), nullptr);
    SetGameCreator(900, &MakeScripted);
    std::unique_ptr<CBaseGame> added(CreateGameByType(900));
    EXPECT_NE(dynamic_cast<ScriptedGame*>(added.get()), nullptr);

    // It stands in for a listed type, and removing it brings the table's class back.
    SetGameCreator(0, &MakeScripted);
    // Type 0 has a row of its own, so getting a ScriptedGame shows that an added creator is asked
    // before the table.
    std::unique_ptr<CBaseGame> standIn(CreateGameByType(0));
    EXPECT_NE(dynamic_cast<ScriptedGame*>(standIn.get()), nullptr);
    SetGameCreator(0, nullptr);
    std::unique_ptr<CBaseGame> listed(CreateGameByType(0));
    EXPECT_NE(dynamic_cast<CFindObject*>(listed.get()), nullptr);

    SetGameCreator(900, nullptr);
    EXPECT_EQ(CreateGameByType(900), nullptr);
}

TEST_F(GameFactoryTableTest, AClassAboveTheGamesComesOnlyOnceTheProgramInstallsIt)
{
    // Undoes the installation made by SetUp. The line logged for 555 then differs from the one for
    // an unknown number: the type is known, but its class is not installed.
    SetGameCreator(555, nullptr);
    EXPECT_EQ(CreateGameByType(555), nullptr);
    EXPECT_NE(Log().find("CreateGameByType: the game of type 555 is not installed"), std::string::npos);
    CEditor::InstallGameType();
    std::unique_ptr<CBaseGame> editor(CreateGameByType(555));
    EXPECT_NE(dynamic_cast<CEditor*>(editor.get()), nullptr);
}
} // namespace

} // namespace game_factory_test
