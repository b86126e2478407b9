// The real program on the demo data: a scripted player plays the harbour through. Two coins
// on the pier, the key into the inventory, the key carried from its slot onto the locked door,
// which opens on the third coin; the scene completes, the harbour master's closing talk and the
// comic play, and the map shows the pier finished, again after the program is started anew.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace harbour_play_test {

namespace
{
const std::string kPierFinished = "map_report room=0 places=0:finished";
} // namespace

TEST(HarbourPlayTest, PlayerFindsTheCoinsOpensTheDoorWithTheKeyAndClearsThePier)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game)) << "the tutorial's welcome did not show and close";
    ASSERT_TRUE(PanToEdge(game, false));

    // The tutorial's note on the key takes no other click: the key first, as it asks.
    ASSERT_TRUE(game.WaitForLine("tutorial_report step=tutorial_key shown=1"));
    ASSERT_TRUE(FindObject(game, "harbour_key")); // it flies to the inventory
    EXPECT_TRUE(game.WaitForLine("tutorial_report step=tutorial_key shown=0"))
        << "the note on the key stays after the key was taken";
    ASSERT_TRUE(FindObject(game, "harbour_coin")); // the first coin, beside the chest
    // The inventory opened for the key's flight; the key is carried from its slot to the door.
    ASSERT_TRUE(UseItemOn(game, "harbour_key", "harbour_door"));
    ASSERT_TRUE(FindObject(game, "harbour_coin_3")); // the third coin in the open doorway
    ASSERT_TRUE(FindObject(game, "harbour_coin_2")); // the second coin, further along the pier

    // The completed scene is stored with its finds counted by type (a length-prefixed name
    // and a 32-bit count).
    const std::string coinsFound("\x04\x00\x00\x00"
                                 "coin\x03\x00\x00\x00",
                                 12);
    EXPECT_TRUE(game.WaitUntil("the save of the completed scene",
                               [&] { return ReadSave(root).find(coinsFound) != std::string::npos; }, nullptr,
                               std::chrono::milliseconds(500)));

    // The closing talk, then the comic, then the map with the pier finished.
    EXPECT_TRUE(PassConversation(game, kPierClosingConversation));
    EXPECT_TRUE(game.WaitForLine(kPierFinished));
    EXPECT_EQ(game.Close(), 0) << game.Log();

    // Continued: the map still knows the pier is done (the open place by default is not a done one).
    GameSession again(root, "again.log");
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    EXPECT_TRUE(again.WaitForLine(kPierFinished));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace harbour_play_test
