// The differences game behind the pier's crate, played in the real window by its solver
// (tests/support/GameSolvers.h) through the test hook and the real pointer: the same solver
// that plays it on the null backends in the sweep. The pier takes over again when it is done.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <string>

namespace differences_play_test {

TEST(DifferencesPlayTest, TheSolverFindsTheCratesDifferencesWithTheRealPointer)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game, true));
    ASSERT_TRUE(FindObject(game, "harbour_crate")) << "the crate did not open";

    SessionGameController controller(game);
    ASSERT_TRUE(game.WaitUntil("the differences game to take clicks", [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("type") == 4 && state.Text("top") == "-" && state.Int("black") == 0;
    }));
    std::string why;
    EXPECT_TRUE(SolvePlayedGame(controller, &why)) << why;
    EXPECT_TRUE(game.WaitUntil("the pier after the differences game", [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == 0 && state.Int("type") == 0;
    }));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace differences_play_test
