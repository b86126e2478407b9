// The gallery's room in the real window: from the hall a new player walks through the room's
// door (its plate names the room), plays the dials there in their window, goes back through the
// door to the hall with the exhibit's ribbon still to take, comes in again and takes it, the
// room's other exhibits still to play. With GALLERY_ROOM_SHOTS naming a folder, the door, the room and the dials' window are
// kept there as screenshots.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace gallery_room_play_test {

namespace
{
constexpr int kHallSub = 0;
constexpr int kRoomSub = 1;
constexpr int kDialsType = 137;
const std::string kDoor = "gallery_turns_door";
const std::string kDoorBack = "gallery_turns_door_back";
const std::string kDials = "gallery_rotate";

} // namespace

TEST(GalleryRoomPlayTest, ThePlayerWalksIntoTheRoomPlaysItsDialsGoesBackAndTakesTheRibbonLater)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));

    // The hall's door, under the pointer: its name shows.
    ASSERT_TRUE(ShowObject(game, kDoor));
    const THookAnswer door = game.Ask("object", kDoor);
    ASSERT_EQ(door.Int("hit"), 1) << "a click does not reach the door";
    game.MoveTo(door.Int("px"), door.Int("py"));
    ASSERT_TRUE(WaitPanStill(game, "the hall at rest under the pointer on the door"));
    KeepScreenshot(game, root, "hall_door", "GALLERY_ROOM_SHOTS");

    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoomSub));
    ASSERT_TRUE(ReachSubScene(game, controller, kRoomSub, "the room taking clicks"));
    EXPECT_EQ(game.Ask("object", kDials).Int("state"), 0) << "the dials' exhibit is not in the room";
    KeepScreenshot(game, root, "room", "GALLERY_ROOM_SHOTS");

    ASSERT_TRUE(OpenExhibit(game, controller, kDials, kDialsType));
    // The window open in full and taking clicks.
    ASSERT_TRUE(game.WaitUntil("the dials taking clicks", [&] {
        const TSolverAnswer dials = controller.Ask("rotate", "");
        return dials.Int("open") == 1 && dials.Int("ready") == 1;
    }));
    ASSERT_TRUE(game.WaitGameTime("the dials' window at rest", std::chrono::milliseconds(500)));
    KeepScreenshot(game, root, "dials", "GALLERY_ROOM_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, kDials, kRoomSub));

    // Back in the hall with the ribbon left, and in again: the ribbon is still there.
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoorBack, kHallSub));
    ASSERT_TRUE(ReachSubScene(game, controller, kHallSub, "the hall after the door back"));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoomSub));
    ASSERT_TRUE(ReachSubScene(game, controller, kRoomSub, "the room entered again"));
    ASSERT_EQ(game.Ask("object", kDials).Int("state"), 1) << "the ribbon was lost on the way to the hall and back";

    // The ribbon taken: the exhibit gives way to its frame. (The room's end, through the map back
    // to the hall whose door then stays shut, is the whole-gallery sweep's.)
    ASSERT_TRUE(game.WaitUntil("the ribbon of the dials taken", [&] {
        const THookAnswer ribbon = game.Ask("object", kDials);
        return ribbon.Int("state") != 1 || ribbon.Int("found") == 0;
    }, [&] {
        const THookAnswer at = game.Ask("object", kDials);
        if (ShowObject(game, kDials) && at.Int("hit") == 1 && controller.State().Text("top") == "-")
            game.ClickAt(at.Int("px"), at.Int("py"));
    }));
    EXPECT_EQ(controller.State().Int("sub"), kRoomSub) << "the room ended with exhibits still to play";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace gallery_room_play_test
