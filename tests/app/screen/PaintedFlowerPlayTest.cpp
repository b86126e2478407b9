// The painted flower in the real window: from the hall the door leads into the room of locks
// and levers, where a click on each painter's thing gives the palette its brush, switches it on
// and gives it its paints; the flower's exhibit then opens with the big palette beside it, and
// the solver takes the brush, dips it and paints the blossoms and the leaves in their order to
// the win; the window closes and the exhibit wears its ribbon. The blue flower beside it is
// painted the same way: the brush dipped in the blue paint, its petals, then its heart.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

namespace painted_flower_play_test {

namespace
{
// The room is the gallery's sub-location 2.
constexpr int kRoom = 2;
constexpr int kFlowerType = 46;
const char* const kDoor = "gallery_locks_door";
const char* const kFlower = "gallery_painted_flower";
constexpr int kBlueFlowerType = 44;
const char* const kBlueFlower = "gallery_palette_flower";

bool InScene(SessionGameController& controller)
{
    const TSolverAnswer state = controller.State();
    return state.Int("type") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
}

bool InRoom(SessionGameController& controller)
{
    return InScene(controller) && controller.State().Int("sub") == kRoom;
}
} // namespace

TEST(PaintedFlowerPlayTest, ThePaintersThingsOfTheRoomLetBothFlowersBePaintedToTheirWins)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(game.WaitUntil("the room of locks and levers after a click on its door", [&] { return InRoom(controller); },
                               [&] {
                                   if (PassFlowScreens(controller, 0) || !InScene(controller) || !ShowObject(game, kDoor))
                                       return;
                                   const THookAnswer at = game.Ask("object", kDoor);
                                   if (at.Int("hit") == 1)
                                       game.ClickAt(at.Int("px"), at.Int("py"));
                               }));
    // The brush stays, bare; the board and the pots leave the room.
    for (const char* thing : {"gallery_painter_brush", "gallery_painter_board", "gallery_paint_red", "gallery_paint_blue"}) {
        SCOPED_TRACE(thing);
        const int before = game.Ask("object", thing).Int("state");
        ASSERT_TRUE(game.WaitUntil(std::string(thing) + " taken", [&] {
            const THookAnswer now = game.Ask("object", thing);
            return now.Int("state") != before || now.Int("visible") != 1;
        }, [&] {
            const THookAnswer at = game.Ask("object", thing);
            if (InRoom(controller) && at.Int("hit") == 1)
                game.ClickAt(at.Int("px"), at.Int("py"));
        }));
    }
    ASSERT_TRUE(OpenExhibit(game, controller, kFlower, kFlowerType));
    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(game.WaitUntil("the room after the flower's window closed", [&] { return InRoom(controller); },
                               [&] { PassFlowScreens(controller, 0); }));
    EXPECT_EQ(game.Ask("object", kFlower).Int("state"), 1);

    ASSERT_TRUE(OpenExhibit(game, controller, kBlueFlower, kBlueFlowerType));
    ASSERT_TRUE(game.WaitUntil("the blue flower's petals taking presses", [&] {
        return controller.Ask("elements", "").Int("phase") == 1;
    }));
    KeepScreenshot(game, root, "blue_flower", "PAINTED_FLOWER_SHOTS");
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(game.WaitUntil("the room after the blue flower's window closed", [&] { return InRoom(controller); },
                               [&] { PassFlowScreens(controller, 0); }));
    EXPECT_EQ(game.Ask("object", kBlueFlower).Int("state"), 1);
    KeepScreenshot(game, root, "room_after", "PAINTED_FLOWER_SHOTS");
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace painted_flower_play_test
