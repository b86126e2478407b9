// The rings of beads and the rotors in the real window: from the hall the door leads into the
// room of turns and swaps; the rings open, a button shifts a ring (a screenshot mid-shift), the
// solver plays them to the win and the room goes on; then the rotors open, one turns (a
// screenshot mid-turn) and they are won the same way, each exhibit wearing its ribbon. With
// RINGS_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace rings_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";
} // namespace

TEST(RingsPlayTest, TheRingsOfBeadsAndTheRotorsAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    // The rings: the left ring's clockwise button, caught while its beads slide.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_bead_rings", 240));
    ASSERT_TRUE(game.WaitUntil("the rings taking presses", [&] {
        const TSolverAnswer rings = controller.Ask("rings", "");
        return rings.Int("open") == 1 && rings.Int("ready") == 1;
    }));
    const std::vector<std::string> button = SplitAnswerField(controller.Ask("rings", "").Text("b1"), ',');
    ASSERT_GE(button.size(), 5u);
    controller.Click(AnswerNumber(button[1]), AnswerNumber(button[2]));
    ASSERT_TRUE(game.WaitUntil("the ring shifting", [&] { return controller.Ask("rings", "").Int("state") == 2; }));
    KeepScreenshot(game, root, "bead_rings", "RINGS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_bead_rings", kRoom));

    // The rotors: the right one turned, caught mid-turn.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_rotors", 164));
    ASSERT_TRUE(game.WaitUntil("the rotors taking presses", [&] {
        const TSolverAnswer rotors = controller.Ask("rotors", "");
        return rotors.Int("open") == 1 && rotors.Int("ready") == 1;
    }));
    const std::vector<std::string> rotor = SplitAnswerField(controller.Ask("rotors", "").Text("r1"), ',');
    ASSERT_GE(rotor.size(), 8u);
    controller.Click(AnswerNumber(rotor[1]), AnswerNumber(rotor[2]));
    ASSERT_TRUE(game.WaitUntil("the rotor turning", [&] { return controller.Ask("rotors", "").Int("state") == 2; }));
    KeepScreenshot(game, root, "rotors", "RINGS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_rotors", kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace rings_play_test
