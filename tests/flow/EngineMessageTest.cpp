// Messages addressed to "ENGINE": what the controller acts on and what it leaves alone.
#include "FlowLocationFixture.h"
#include "games/CBaseGame.h"

#include "gui/MessageNames.h"
#include "data/Msg.h"
#include "data/TSaveLocation.h"

namespace engine_message_test {

namespace
{
using EngineMessageTest = FlowLocationFixture;

// Registers the names before looking one up, because the code is found by name. Every call
// registers them again, so registration has to bear repeating. The message carries both the code
// and the name.
Msg Message(const char* name, int int1, int int2, const std::string& str1, const std::string& str2)
{
    RegisterMessageNames();
    Msg msg(FindMessageCode(name), int1, int2, 0.0f, 0.0f, str1, str2);
    msg.msg = name;
    return msg;
}

TEST_F(EngineMessageTest, AGameParameterIsWrittenOnlyForTheIgnoredGameName)
{
    ann->m_SaveLocation.m_LocationName = "Harbour";
    // With an empty second string the value is filed under "Harbour", key 4. The fixture gives the
    // current location's TechName the same word, so this case does not tell the two sources apart.
    EXPECT_EQ(controller.HandleMessage(Message("GM_SETGAMEPARAM", 4, 1, "MAP_IGNORE_GAME", "")), 1);
    EXPECT_EQ(controller.HandleMessage(Message("GM_SETGAMEPARAM", 2, -7, "MAP_IGNORE_GAME", "Tower")), 1);
    // The parameter name must match whole and in case: one extra letter or lower case gives 0.
    EXPECT_EQ(controller.HandleMessage(Message("GM_SETGAMEPARAM", 5, 1, "MAP_IGNORE_GAMES", "")), 0);
    EXPECT_EQ(controller.HandleMessage(Message("GM_SETGAMEPARAM", 5, 1, "map_ignore_game", "")), 0);
    const auto& tables = ann->m_SaveLocation.m_TextTables;
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables.at("Harbour").at(4).at("MAP_IGNORE_GAME"), "1");
    EXPECT_EQ(tables.at("Tower").at(2).at("MAP_IGNORE_GAME"), "-7");

    // The message repeats the first one accepted above, so only the absent profile can turn its
    // result into 0.
    NoProfile();
    EXPECT_EQ(controller.HandleMessage(Message("GM_SETGAMEPARAM", 4, 1, "MAP_IGNORE_GAME", "")), 0);
}

TEST_F(EngineMessageTest, StartingAGameNeedsTheGameInTheSubLocationAndARunningGame)
{
    EXPECT_EQ(controller.HandleMessage(Message("GM_STARTGAME", 1, 0, "", "")), 0) << "no running game";
    auto* game = new CountedGame();
    game->SetDescription(&Game(0, 0));
    g_MainGame = game;
    // Sub-location 0 holds games 0 to 4, so 9 is refused and m_NextGame keeps its -1.
    EXPECT_EQ(controller.HandleMessage(Message("GM_STARTGAME", 9, 0, "", "")), 0) << "no game 9 here";
    EXPECT_EQ(game->m_NextGame, -1);
    EXPECT_EQ(controller.HandleMessage(Message("GM_STARTGAME", 1, 0, "", "")), 1);
    EXPECT_EQ(game->m_NextGame, 1) << "a sub-game is entered next";
    // Cleared first, so that the 255 checked below can only come from this message.
    controller.alpha = 0.0f;
    EXPECT_EQ(controller.HandleMessage(Message("GM_STARTGAME", 2, 1, "", "")), 1);
    EXPECT_EQ(game->m_NextGame, 2);
    EXPECT_EQ(controller.alpha, 255.0f) << "a second integer makes the screen black at once";

    // Without a running game or an inventory panel nothing about items is done; unknown codes are
    // ignored.
    EXPECT_EQ(controller.HandleMessage(Message("GM_DELINVOBJ", 0, 0, "key", "")), 0);
    EXPECT_EQ(controller.HandleMessage(Message("GM_REPLACEINVOBJ", 0, 0, "key", "rope")), 0);
    EXPECT_EQ(controller.HandleMessage(Message("GM_ADDTOINVENTORY", 0, 0, "", "")), 0);
    EXPECT_EQ(controller.HandleMessage(Message("GM_ADDTOINVENTORY", 0, 0, "no such object", "")), 0);
    // A result of 0 alone would not show that the inventory record stayed untouched.
    EXPECT_TRUE(ann->m_SaveLocation.GetInventory(0).m_Items.items.empty());
    EXPECT_EQ(controller.HandleMessage(Message("GBM_SETTEXT", 0, 0, "", "")), 0);
    EXPECT_EQ(controller.HandleMessage(Msg()), 0);
}
} // namespace

} // namespace engine_message_test
