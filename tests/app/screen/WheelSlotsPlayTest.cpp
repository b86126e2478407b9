// The slotted wheel in the real window: from the hall the door leads into the room of turns and
// swaps; the wheel's exhibit opens, the empty wheel is dragged a quarter round by the real
// pointer and a gem sent into a seat (a screenshot); the program is closed and started again,
// and the continued game opens the wheel as it was left: turned, the gem in its seat. The
// solver then sends the gems in, drags the wheel and sends them out to the win; the window
// closes and the room goes on, the exhibit wearing its ribbon. Every wait is on the game's
// reports. With WHEEL_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"
#include "support/WheelSolvers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace wheel_slots_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kSlotWheelType = 177;
const char* const kDoor = "gallery_turns_door";
const char* const kExhibit = "gallery_slot_wheel";

// The wheel's angle and every seat's and socket's piece, as the game reports them.
std::vector<std::string> Layout(SessionGameController& controller)
{
    const TSolverAnswer wheel = controller.Ask("slotwheel", "");
    std::vector<std::string> layout;
    const std::vector<std::string> w = SplitAnswerField(wheel.Text("wheel"), ',');
    layout.push_back("wheel at " + (w.size() >= 4 ? w[3] : std::string("-")));
    for (int i = 0; i < wheel.Int("wheelslots"); ++i)
        layout.push_back("seat " + std::to_string(i) + ": " + wheel.Text(AnswerKey("w", i)));
    for (int i = 0; i < wheel.Int("fixedslots"); ++i)
        layout.push_back("socket " + std::to_string(i) + ": " + wheel.Text(AnswerKey("f", i)));
    return layout;
}

int PiecesInSeats(SessionGameController& controller)
{
    const TSolverAnswer wheel = controller.Ask("slotwheel", "");
    int full = 0;
    for (int i = 0; i < wheel.Int("wheelslots"); ++i)
    {
        const std::vector<std::string> seat = SplitAnswerField(wheel.Text(AnswerKey("w", i)), ',');
        full += seat.size() >= 3 && seat[2] != "-1" ? 1 : 0;
    }
    return full;
}
} // namespace

TEST(WheelSlotsPlayTest, TheWheelDraggedAndSavedBetweenDragsComesBackAsItWasAndIsWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> before;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kSlotWheelType));
        const std::vector<std::string> start = Layout(controller);
        ASSERT_EQ(start.front(), "wheel at 785") << "the wheel starts at its first angle, 45 degrees";
        std::string why;
        ASSERT_TRUE(DragSlotWheel(controller, 3.1415927f / 2.0f, &why)) << why;
        EXPECT_EQ(Layout(controller).front(), "wheel at 2356") << "dragged a quarter on, 135 degrees";
        bool ended = false;
        ASSERT_TRUE(PlaySlotWheelMove(controller, &ended, &why)) << why;
        ASSERT_FALSE(ended);
        ASSERT_EQ(PiecesInSeats(controller), 1) << "the solver's first move sends a gem in";
        before = Layout(controller);
        KeepScreenshot(game, root, "slot_wheel", "WHEEL_SHOTS");
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    // The continued game goes on in the hall or the room.
    ASSERT_TRUE(again.WaitUntil("the continued game's scene taking clicks", [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("type") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
    }, [&] { PassFlowScreens(controller, 0); }));
    if (controller.State().Int("sub") != kRoom)
    {
        ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    }
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kSlotWheelType));
    EXPECT_EQ(Layout(controller), before) << "the restored wheel or gems moved";

    ASSERT_TRUE(WinExhibitInRoom(again, controller, kExhibit, kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace wheel_slots_play_test
