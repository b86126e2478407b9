// The number rings, the sum discs, the lock gate and the clock in the real window: from the hall
// a new player walks into the room of locks and levers and plays each in its window to the win
// by its solver with the real pointer, the room taking clicks again after each. With SUMS_SHOTS
// naming a folder, each window at rest is kept there as a screenshot.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>

namespace sums_room_play_test {

namespace
{
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";
} // namespace

TEST(SumsRoomPlayTest, TheRingsDiscsGateAndClockAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    ASSERT_TRUE(ReachSubScene(game, controller, kRoom, "the room of locks taking clicks"));
    const struct
    {
        const char* exhibit;
        int type;
    } games[] = {{"gallery_number_rings", 86}, {"gallery_sum_discs", 81}, {"gallery_lock_gate", 39}, {"gallery_clock_hands", 36}};
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, g.exhibit, g.type));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(1000)));
        KeepScreenshot(game, root, g.exhibit, "SUMS_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, g.exhibit, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace sums_room_play_test
