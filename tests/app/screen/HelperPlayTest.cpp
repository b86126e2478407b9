// The match-3 helper beside the pier in the real window: the player opens it from its switch
// button, reads its help (the board's picture in the dialog), plays it by its solver through the
// test hook and the real pointer until four cleared cells have found a coin of the pier for
// him, and switches back to the pier, which counts the coins found.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/Match3HelperSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <string>

namespace helper_play_test {

namespace
{
constexpr int kPier = 0;
constexpr int kHelper = 4;
constexpr int kHelperType = 65;
} // namespace

TEST(HelperPlayTest, TheHelperBoardBesideThePierFindsACoinForThePlayer)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game, true));

    SessionGameController controller(game);
    ASSERT_TRUE(ClickPastPrompts(game, "right_menu/ButtonSwitchToHelperMatch3"));
    ASSERT_TRUE(game.WaitUntil("the helper board to take clicks", [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == kHelper && state.Int("type") == kHelperType && state.Int("black") == 0 &&
               controller.Ask("match3helper", "").Int("ready") == 1;
    }));
    const TSolverAnswer opened = controller.Ask("match3helper", "");
    EXPECT_EQ(opened.Int("count"), 36);
    EXPECT_EQ(opened.Int("layered"), 12) << "three coins to find, four cells of sand each";

    // The help: the dialog with the board's picture, closed by its OK.
    ASSERT_TRUE(ClickSettled(game, "right_menu/ButtonHelperGameHelp"));
    ASSERT_TRUE(game.WaitUntil("the helper's help dialog", [&] { return ModalOpen(game, "HelperGame_Help_Dialog"); }));
    ASSERT_TRUE(ClickSettled(game, "HelperGame_Help_Dialog/button_ok"));
    ASSERT_TRUE(WaitForModalGone(game, "HelperGame_Help_Dialog"));

    std::string why;
    ASSERT_TRUE(PlayMatch3HelperUntil(controller, &why, [](const TSolverAnswer& board) { return board.Int("found") >= 1; }))
        << why;
    // A cascade may clear more cells before the board rests: each four of them one coin. Where it
    // clears them all, the helper has found every coin of the pier, which that completes.
    bool complete = false;
    ASSERT_TRUE(game.WaitUntil("the helper board at rest", [&] {
        complete = controller.State().Int("finished") == 1;
        return complete || controller.Ask("match3helper", "").Int("ready") == 1;
    }));
    if (complete) {
        EXPECT_EQ(controller.State().Int("won"), 1) << "the pier ended without its win";
        EXPECT_EQ(game.Close(), 0) << game.Log();
        return;
    }
    const TSolverAnswer rewarded = controller.Ask("match3helper", "");
    const int found = rewarded.Int("found");
    EXPECT_GE(found, 1);
    EXPECT_EQ(found, (12 - rewarded.Int("layered")) / 4);

    // Back on the pier, the coins the helper found are counted.
    ASSERT_TRUE(ClickSettled(game, "right_menu/ButtonSwitchToHiddenGame"));
    // The board's help button goes at once, while the board's window still closes.
    LetFramesPass(game, 3);
    EXPECT_EQ(game.Ask("control", "right_menu/ButtonHelperGameHelp").Int("visible"), 0)
        << "the helper's help button stays over the scene";
    EXPECT_TRUE(game.WaitUntil("the pier after the helper", [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == kPier && state.Int("type") == 0;
    }));
    EXPECT_EQ(controller.Targets().size(), static_cast<size_t>(3 - found)) << "the coins the helper found are off the pier's list";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace helper_play_test
