// Reversi in the real window, from the gallery: its exhibit opens it in its mini window; after
// a move of the solver's winning line the window is left by Escape while the computer waits
// its second, and opened again from the hall: the stored game comes back with the computer to
// move, which then answers. The solver of tests/support/BoardSolvers.h then wins against the
// computer with the real pointer, the window closes as won and the exhibit wears its ribbon.
// Every wait is on the game's reports.
#include "support/BoardSolvers.h"
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>
#include <string>

namespace reversi_play_test {

namespace
{
constexpr int kHall = 0;
constexpr int kReversiType = 214;
constexpr int kComputerStone = 10;
const char* const kExhibit = "gallery_reversi";

// The computer's stones on the board the game reports.
int ComputerStones(SessionGameController& controller)
{
    const TSolverAnswer board = controller.Ask("board", "");
    int stones = 0;
    for (int i = 0; i < board.Int("count"); ++i)
    {
        const std::vector<std::string> cell = SplitAnswerField(board.Text(AnswerKey("c", i)), ',');
        stones += cell.size() == 5 && std::atoi(cell[4].c_str()) == kComputerStone ? 1 : 0;
    }
    return stones;
}

testing::AssertionResult ReachHall(GameSession& game, SessionGameController& controller, const std::string& step)
{
    return game.WaitUntil(step, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == kHall && state.Int("type") == 0 && state.Text("top") == "-" &&
               state.Int("black") == 0;
    }, [&] { PassFlowScreens(controller, 0); });
}
} // namespace

TEST(ReversiPlayTest, ASaveInTheComputersWaitRestoresItsTurnAndTheSolverWins)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession::Options options;
    options.log = "play.log";
    options.gameRoot = gameRoot;
    // Each move waits out the computer's second, in the sanitizer build.
    options.limit = std::chrono::seconds(600);
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kReversiType));

    // A window left after the computer already answered stores the player's turn: the next move
    // tries again.
    bool restoredInWait = false;
    for (int move = 0; move < 12 && !restoredInWait; ++move)
    {
        bool ended = false;
        std::string why;
        ASSERT_TRUE(PlayReversiMove(controller, &ended, &why)) << why;
        ASSERT_FALSE(ended) << "the game ended before a save fell into the computer's wait";
        if (controller.Ask("board", "").Int("turn") == 1)
        {
            game.Key("Escape");
            ASSERT_TRUE(game.WaitUntil("the reversi window left", [&] { return controller.State().Int("played") == kHall; }));
            ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kReversiType));
            restoredInWait = controller.Ask("board", "").Int("turn") == 1;
        }
        if (restoredInWait)
        {
            const int before = ComputerStones(controller);
            EXPECT_TRUE(game.WaitUntil("the computer's answer after the restore", [&] {
                const TSolverAnswer board = controller.Ask("board", "");
                return board.Int("turn") == 0 && ComputerStones(controller) > before;
            }));
        }
        else
            ASSERT_TRUE(game.WaitUntil("the computer's answer", [&] { return controller.Ask("board", "").Int("turn") == 0; }));
    }
    EXPECT_TRUE(restoredInWait) << "no save fell into the computer's wait";

    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(ReachHall(game, controller, "the hall after the reversi window closed as won"));
    EXPECT_EQ(game.Ask("object", kExhibit).Int("state"), 1) << "the reversi exhibit wears no ribbon";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace reversi_play_test
