// The barn gate and the locker in the real window: from the hall the door leads into the room of
// locks and levers, where the barn gate opens in its window and the solver slides its three
// boards down, and the locker opens and is played to its last press, whose movie plays at the
// pressed button with the pointer held there (the real program's mouse, which the player's next
// move takes over), then to the win; each window closes and the room goes on, the exhibit
// wearing its ribbon. With GATE_LOCKER_SHOTS naming a folder, the windows are kept there as
// screenshots.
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

namespace gate_locker_play_test {

namespace
{
// The room is the gallery's sub-location 2 (the hall 0).
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";

testing::AssertionResult InRoom(GameSession& game, SessionGameController& controller, const std::string& step, bool knock)
{
    return knock ? WalkThroughDoor(game, controller, kDoor, kRoom) : ReachSubScene(game, controller, kRoom, step);
}

} // namespace

TEST(GateLockerPlayTest, TheBarnGateAndTheLockerArePlayedToTheirWinsInTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(InRoom(game, controller, "the room of locks and levers after a click on its door", true));

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_barngate", 40));
    ASSERT_TRUE(game.WaitGameTime("the barn gate's window at rest", std::chrono::milliseconds(500)));
    KeepScreenshot(game, root, "barngate", "GATE_LOCKER_SHOTS");
    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(InRoom(game, controller, "the room after the barn gate's window closed", false));
    EXPECT_EQ(game.Ask("object", "gallery_barngate").Int("state"), 1) << "no ribbon after the gate's win";

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_locker", 33));
    ASSERT_TRUE(game.WaitGameTime("the locker's window at rest", std::chrono::milliseconds(500)));
    KeepScreenshot(game, root, "locker", "GATE_LOCKER_SHOTS");
    // The first button of the solution pressed: its movie plays where it was pressed, and the
    // game reads the pointer there while the player's pointer is elsewhere.
    const TSolverAnswer pieces = controller.Ask("pieces", "");
    const std::string first = SplitAnswerField(pieces.Text("solutions"), '.').front();
    float x = 0.0f, y = 0.0f;
    for (int i = 0; i < pieces.Int("count"); ++i) {
        const std::vector<std::string> row = SplitAnswerField(pieces.Text(AnswerKey("e", i)), ',');
        if (row.size() >= 5 && row[1] == first) {
            x = AnswerNumber(row[3]);
            y = AnswerNumber(row[4]);
        }
    }
    ASSERT_GT(x, 0.0f) << "button " << first << " of the locker somewhere";
    controller.Click(x, y);
    ASSERT_TRUE(game.WaitUntil("the locker's movie playing", [&] { return controller.Ask("pieces", "").Int("busy") == 1; }));
    KeepScreenshot(game, root, "locker_movie", "GATE_LOCKER_SHOTS");
    ASSERT_TRUE(game.WaitUntil("the locker counting the press", [&] { return controller.Ask("pieces", "").Int("presses") == 2; }));
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(InRoom(game, controller, "the room after the locker's window closed", false));
    EXPECT_EQ(game.Ask("object", "gallery_locker").Int("state"), 1) << "no ribbon after the locker's win";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace gate_locker_play_test
