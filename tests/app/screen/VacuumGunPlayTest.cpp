// The vacuum gun in the real window: from the hall the door leads into the room of turns and
// swaps; the exhibit opens and, once it takes presses, the pointer on a ring locks the gun onto
// it (a screenshot then, the window at rest: the gun turned to the ring, the balls on their
// rings, the empty bar).
// The solver of tests/support/VacuumSolvers.h then sucks in the balls each ring wants, closes the
// winning dialog, the window closes as won, the room takes clicks again and the exhibit wears
// its ribbon. Every wait is on the game's reports. With VACUUM_SHOTS naming a folder the
// screenshot is kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace vacuum_gun_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kVacuumType = 97;
const char* const kDoor = "gallery_turns_door";
const char* const kExhibit = "gallery_vacuum";
} // namespace

TEST(VacuumGunPlayTest, TheGunLocksOntoARingAndTheSolverWinsItInTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kVacuumType));
    ASSERT_TRUE(game.WaitUntil("the gun taking presses", [&] {
        const TSolverAnswer gun = controller.Ask("vacuum", "");
        return gun.Int("open") == 1 && gun.Int("ready") == 1 && gun.Int("playable") == 1;
    }));
    const std::vector<std::string> ring = SplitAnswerField(controller.Ask("vacuum", "").Text("r1"), ',');
    ASSERT_GE(ring.size(), 11u);
    controller.MoveTo(AnswerNumber(ring[1]), AnswerNumber(ring[2]));
    ASSERT_TRUE(game.WaitUntil("the gun locked onto the middle ring", [&] {
        const std::vector<std::string> now = SplitAnswerField(controller.Ask("vacuum", "").Text("r1"), ',');
        return now.size() >= 11 && now[7] == "1";
    }));
    ASSERT_TRUE(game.WaitGameTime("the gun's window at rest", std::chrono::milliseconds(500)));
    KeepScreenshot(game, root, "vacuum_gun", "VACUUM_SHOTS");
    // A ball of the ring's kind at the nozzle with time to spare: pressed, it fills the bar a
    // little (a second screenshot).
    ASSERT_TRUE(game.WaitUntil("a ball of the middle ring's kind at the nozzle", [&] {
        const std::vector<std::string> now = SplitAnswerField(controller.Ask("vacuum", "").Text("r1"), ',');
        return now.size() >= 11 && now[7] == "1" && now[8] == now[4] && AnswerNumber(now[9]) > 0.35f;
    }));
    controller.Button(true);
    controller.Settle();
    controller.Button(false);
    ASSERT_TRUE(game.WaitUntil("the bar grown", [&] { return AnswerNumber(controller.Ask("vacuum", "").Text("bar")) > 0.0f; }));
    KeepScreenshot(game, root, "vacuum_gun_bar", "VACUUM_SHOTS");

    ASSERT_TRUE(WinExhibitInRoom(game, controller, kExhibit, kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace vacuum_gun_play_test
