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

// The scene of the sub-location taking clicks: its game 0, nothing on top, no black.
testing::AssertionResult ReachScene(GameSession& game, SessionGameController& controller, int sub, const std::string& step)
{
    return game.WaitUntil(step, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("sub") == sub && state.Int("played") == 0 && state.Int("type") == 0 && state.Text("top") == "-" &&
               state.Int("black") == 0;
    }, [&] { PassFlowScreens(controller, kHallSub); });
}

// The door panned into view and clicked until the other sub-location's scene takes clicks.
testing::AssertionResult WalkThrough(GameSession& game, SessionGameController& controller, const std::string& door, int to)
{
    return game.WaitUntil("the scene behind " + door, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("sub") == to && state.Int("played") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
    }, [&] {
        const TSolverAnswer state = controller.State();
        if (state.Int("sub") == to || state.Text("top") != "-" || state.Int("black") != 0) {
            PassFlowScreens(controller, kHallSub);
            return;
        }
        if (!ShowObject(game, door))
            return;
        const THookAnswer at = game.Ask("object", door);
        if (at.Int("hit") == 1)
            game.ClickAt(at.Int("px"), at.Int("py"));
    });
}

void KeepShot(GameSession& game, const ScratchFolder& root, const std::string& name)
{
    const std::string file = root.File(name + ".png");
    EXPECT_TRUE(TakeScreenshot(game, file)) << name;
    if (const char* keep = std::getenv("GALLERY_ROOM_SHOTS"); keep && *keep) {
        std::error_code ec;
        std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}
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
    KeepShot(game, root, "hall_door");

    ASSERT_TRUE(WalkThrough(game, controller, kDoor, kRoomSub));
    ASSERT_TRUE(ReachScene(game, controller, kRoomSub, "the room taking clicks"));
    EXPECT_EQ(game.Ask("object", kDials).Int("state"), 0) << "the dials' exhibit is not in the room";
    KeepShot(game, root, "room");

    ASSERT_TRUE(OpenExhibit(game, controller, kDials, kDialsType));
    // The window open in full and taking clicks.
    ASSERT_TRUE(game.WaitUntil("the dials taking clicks", [&] {
        const TSolverAnswer dials = controller.Ask("rotate", "");
        return dials.Int("open") == 1 && dials.Int("ready") == 1;
    }));
    ASSERT_TRUE(game.WaitGameTime("the dials' window at rest", std::chrono::milliseconds(500)));
    KeepShot(game, root, "dials");
    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(ReachScene(game, controller, kRoomSub, "the room after the dials' window closed"));
    EXPECT_EQ(game.Ask("object", kDials).Int("state"), 1) << "the dials' exhibit wears no ribbon after their win";

    // Back in the hall with the ribbon left, and in again: the ribbon is still there.
    ASSERT_TRUE(WalkThrough(game, controller, kDoorBack, kHallSub));
    ASSERT_TRUE(ReachScene(game, controller, kHallSub, "the hall after the door back"));
    ASSERT_TRUE(WalkThrough(game, controller, kDoor, kRoomSub));
    ASSERT_TRUE(ReachScene(game, controller, kRoomSub, "the room entered again"));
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
