// The hexagon duel in the real window, from the room of locks and levers: its exhibit opens it in
// its mini window (a screenshot, kept in the folder HEXAGON_SHOTS names); after a move of the
// solver the program is closed while the computer pauses over its choice, and the next start
// continues the game: the duel comes back with the computer to move, which then answers. The
// solver of tests/support/HexagonSolvers.h then beats the computer with the real pointer, closes
// the win dialog, the window closes as won and the exhibit wears its ribbon in the room. Every
// wait is on the game's reports.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/HexagonSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace hexagon_duel_play_test {

namespace
{
constexpr int kHexagonType = 76;
constexpr int kRoom = 2;
constexpr int kComputerPause = 5;
const char* const kDoor = "gallery_locks_door";
const char* const kExhibit = "gallery_hexagon";
} // namespace

TEST(HexagonDuelPlayTest, ASaveInTheComputersPauseRestoresItsTurnAndTheSolverWinsFromTheRoom)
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
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kHexagonType));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(900)));
        KeepScreenshot(game, root, "hexagon_duel", "HEXAGON_SHOTS");
        bool ended = false;
        std::string why;
        ASSERT_TRUE(PlayHexagonMove(controller, &ended, &why)) << why;
        ASSERT_FALSE(ended);
        ASSERT_TRUE(game.WaitUntil("the computer's pause", [&] { return controller.Ask("board", "").Int("state") == kComputerPause; }));
        computerBefore = controller.Ask("board", "").Int("computer");
        // The program closed while the computer pauses: what it saves is the computer's turn.
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    // The continue starts in the hall: the duel stands in the room.
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kHexagonType));
    EXPECT_TRUE(again.WaitUntil("the computer's answer after the restore", [&] {
        const TSolverAnswer board = controller.Ask("board", "");
        return board.Int("turn") == 1 && board.Int("state") == 0 && board.Int("computer") > computerBefore;
    }));

    ASSERT_TRUE(WinExhibitInRoom(again, controller, kExhibit, kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace hexagon_duel_play_test
