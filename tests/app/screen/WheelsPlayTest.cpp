// The turned tiles and the two wheels in the real window: from the hall the door leads into the
// room of turns and swaps; the tiles open, a tile is carried halfway (a screenshot), the solver
// plays them to the win and the room goes on; then the two wheels open, turn (a screenshot) and
// are won the same way, each exhibit wearing its ribbon. With WHEELS_SHOTS naming a folder the
// screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace wheels_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";

} // namespace

TEST(WheelsPlayTest, TheTurnedTilesAndTheTwoWheelsAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    // The tiles: the first one picked up and carried toward its socket.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_turn_pieces", 153));
    ASSERT_TRUE(game.WaitUntil("the tiles taking clicks",
                               [&] { return controller.Ask("turnpieces", "").Int("open") == 1; }));
    ASSERT_TRUE(game.WaitGameTime("the tiles' window at rest", std::chrono::milliseconds(500)));
    const std::vector<std::string> tile = SplitAnswerField(controller.Ask("turnpieces", "").Text("e0"), ',');
    ASSERT_GE(tile.size(), 11u);
    const float x = AnswerNumber(tile[5]);
    const float y = AnswerNumber(tile[6]);
    controller.Click(x, y);
    ASSERT_TRUE(game.WaitUntil("the first tile carried", [&] { return controller.Ask("turnpieces", "").Int("state") == 1; }));
    controller.MoveTo(x, y - 80.0f);
    ASSERT_TRUE(game.WaitGameTime("the tile under the pointer", std::chrono::milliseconds(200)));
    KeepScreenshot(game, root, "turn_pieces", "WHEELS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_turn_pieces", kRoom));

    // The two wheels: B turned a quarter, then the solver.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_two_wheels", 185));
    ASSERT_TRUE(game.WaitUntil("the wheels taking clicks", [&] {
        const TSolverAnswer wheels = controller.Ask("twowheels", "");
        return wheels.Int("open") == 1 && wheels.Int("ready") == 1;
    }));
    const std::vector<std::string> b = SplitAnswerField(controller.Ask("twowheels", "").Text("b"), ',');
    ASSERT_GE(b.size(), 4u);
    controller.Click(AnswerNumber(b[1]), AnswerNumber(b[2]));
    ASSERT_TRUE(game.WaitUntil("the wheels turned", [&] { return controller.Ask("twowheels", "").Int("state") == 0; }));
    KeepScreenshot(game, root, "two_wheels", "WHEELS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_two_wheels", kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace wheels_play_test
