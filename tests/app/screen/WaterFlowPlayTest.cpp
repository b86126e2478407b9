// The swapped pipes in the real window: from the hall the door leads into the room of turns and
// swaps, whose pipe exhibit opens with its water running; the program is closed and started
// again, the continued game restores the pipes, whose water runs again from the spring and
// fills the basins as the solver plays them to the win; the window closes and the room goes
// on, the exhibit wearing its ribbon.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

namespace water_flow_play_test {

namespace
{
// The room is the gallery's sub-location 1 (the hall 0), its scene the hall's game.
constexpr int kRoom = 1;
constexpr int kPipesType = 181;
const char* const kDoor = "gallery_turns_door";
const char* const kPipes = "gallery_water_swap";

bool InScene(SessionGameController& controller)
{
    const TSolverAnswer state = controller.State();
    return state.Int("type") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
}

// The room after a click on the hall's door to it.
testing::AssertionResult EnterRoom(GameSession& game, SessionGameController& controller)
{
    return game.WaitUntil("the room of turns and swaps after a click on its door", [&] {
        return InScene(controller) && controller.State().Int("sub") == kRoom;
    }, [&] {
        if (PassFlowScreens(controller, 0) || !InScene(controller))
            return;
        if (!ShowObject(game, kDoor))
            return;
        const THookAnswer at = game.Ask("object", kDoor);
        if (at.Int("hit") == 1)
            game.ClickAt(at.Int("px"), at.Int("py"));
    });
}

testing::AssertionResult BackInRoom(GameSession& game, SessionGameController& controller)
{
    return game.WaitUntil("the room after the pipes' window closed", [&] {
        return InScene(controller) && controller.State().Int("sub") == kRoom;
    }, [&] { PassFlowScreens(controller, 0); });
}
} // namespace

TEST(WaterFlowPlayTest, ThePipesAreWonFromTheRoomAndASaveWithWaterRunningRestoresAndRefills)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(EnterRoom(game, controller));
        // The pipes open, the water running; the program closes meanwhile.
        ASSERT_TRUE(OpenExhibit(game, controller, kPipes, kPipesType));
        ASSERT_TRUE(game.WaitUntil("the water in the first pipe", [&] {
            // The first pipe's row: index, id, mutex, variant, look, wet, ...
            const std::vector<std::string> pipe = SplitAnswerField(controller.Ask("water", "").Text(AnswerKey("e", 1)), ',');
            return pipe.size() > 5 && pipe[5] == "1";
        }));
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    // The continued game goes on in the hall or the room; the pipes open as they were saved.
    ASSERT_TRUE(EnterRoom(again, controller));
    ASSERT_TRUE(OpenExhibit(again, controller, kPipes, kPipesType));
    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(BackInRoom(again, controller));
    EXPECT_EQ(again.Ask("object", kPipes).Int("state"), 1);
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace water_flow_play_test
