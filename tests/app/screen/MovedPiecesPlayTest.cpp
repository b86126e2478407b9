// The boards of moved pieces in the real window: the knights' swap, the arrows on a ring, the
// turning arrows on sockets and the falling blocks, each opened from its exhibit in the room of
// locks and levers, shown at rest (a screenshot, kept in the folder MOVED_PIECES_SHOTS names),
// won by its solver with the real pointer, its window closed onto the room and its ribbon on.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>

namespace moved_pieces_play_test {

namespace
{
// The room is the gallery's sub-location 2 (the hall 0).
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";
} // namespace

TEST(MovedPiecesPlayTest, TheKnightsTheRingTheSocketsAndTheBlocksAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    const struct
    {
        const char* exhibit;
        int type;
        const char* shot;
    } games[] = {{"gallery_knight_moves", 89, "knight_moves"},
                 {"gallery_linked_cells", 53, "linked_cells"},
                 {"gallery_linked_places", 71, "linked_places"},
                 {"gallery_falling_pieces", 87, "falling_pieces"}};
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, g.exhibit, g.type));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(900)));
        KeepScreenshot(game, root, g.shot, "MOVED_PIECES_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, g.exhibit, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace moved_pieces_play_test
