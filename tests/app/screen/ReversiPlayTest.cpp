// Reversi in the real window, from the gallery: its exhibit opens it in its mini window; after
// a move of the solver's winning line the program is closed while the computer waits its
// second, and the next start continues the game: the exhibit's reversi comes back with the
// computer to move, which then answers. The solver of tests/support/BoardSolvers.h then wins
// against the computer with the real pointer, the window closes as won and the exhibit wears
// its ribbon. Every wait is on the game's reports.
#include "support/BoardSolvers.h"
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>
#include <string>

namespace reversi_play_test {

namespace
{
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
} // namespace

TEST(ReversiPlayTest, ASaveInTheComputersWaitRestoresItsTurnAndTheSolverWins)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    int computerBefore = -1;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kReversiType));
        bool ended = false;
        std::string why;
        ASSERT_TRUE(PlayReversiMove(controller, &ended, &why)) << why;
        ASSERT_FALSE(ended);
        ASSERT_EQ(controller.Ask("board", "").Int("turn"), 1) << "the computer answered before its second was over";
        computerBefore = ComputerStones(controller);
        // The program closed while the computer waits: what it saves is the computer's turn.
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kReversiType));
    // Only a restored computer's turn makes the computer answer; on a loaded machine its second
    // may be over before the window takes clicks, so its move is waited for, not its turn.
    EXPECT_TRUE(again.WaitUntil("the computer's answer after the restore", [&] {
        return controller.Ask("board", "").Int("turn") == 0 && ComputerStones(controller) > computerBefore;
    }));

    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the reversi window closed as won"));
    EXPECT_EQ(again.Ask("object", kExhibit).Int("state"), 1) << "the reversi exhibit wears no ribbon";
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace reversi_play_test
