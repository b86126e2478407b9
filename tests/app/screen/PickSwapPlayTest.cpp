// The column swap, the neighbour swap and the swapped counters in the real window: each opened
// from its exhibit in the room of locks and levers, shown at rest (a screenshot, kept in the
// folder PICK_SWAP_SHOTS names), won by its solver with the real pointer, its window closed onto
// the room and its ribbon on.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pick_swap_play_test {

namespace
{
// The room is the gallery's sub-location 2 (the hall 0).
constexpr int kRoom = 2;
} // namespace

TEST(PickSwapPlayTest, TheColumnsTheNeighboursAndTheCountersAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, "gallery_locks_door", kRoom));
    const struct
    {
        const char* exhibit;
        int type;
        const char* shot;
    } games[] = {{"gallery_swap_columns", 61, "swap_columns"},
                 {"gallery_neighbour_swap", 59, "neighbour_swap"},
                 {"gallery_swap_counters", 24, "swap_counters"}};
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, g.exhibit, g.type));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(900)));
        KeepScreenshot(game, root, g.shot, "PICK_SWAP_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, g.exhibit, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace pick_swap_play_test
