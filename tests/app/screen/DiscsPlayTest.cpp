// The ring of discs, the shifting discs and the two stages in the real window: from the hall
// the door leads into the room of turns and swaps; the ring opens, a disc is turned and a token
// chosen (a screenshot), the solver plays it to the win and the room goes on; then the shifting
// discs open, a disc shifts its tokens (a screenshot) and they are won the same way; last the
// two stages, their wheel turned once (a screenshot) and won; each exhibit then wears its
// ribbon. With DISCS_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace discs_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";
} // namespace

TEST(DiscsPlayTest, TheRingTheShiftingDiscsAndTheTwoStagesAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    // The ring: the first disc turned a quarter, then a token of the second chosen.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_ring_discs", 112));
    ASSERT_TRUE(game.WaitUntil("the ring taking clicks", [&] {
        const TSolverAnswer ring = controller.Ask("ringdiscs", "");
        return ring.Int("open") == 1 && ring.Int("phase") == 0;
    }));
    const std::vector<std::string> disc = SplitAnswerField(controller.Ask("ringdiscs", "").Text("d0"), ',');
    ASSERT_GE(disc.size(), 11u);
    controller.Click(AnswerNumber(disc[4]), AnswerNumber(disc[5]));
    ASSERT_TRUE(game.WaitGameTime("the disc turning", std::chrono::milliseconds(1000)));
    ASSERT_TRUE(game.WaitUntil("the turn ended", [&] { return controller.Ask("ringdiscs", "").Int("phase") == 0; }));
    const std::vector<std::string> token = SplitAnswerField(controller.Ask("ringdiscs", "").Text("p3"), ',');
    ASSERT_GE(token.size(), 9u);
    controller.Click(AnswerNumber(token[4]), AnswerNumber(token[5]));
    ASSERT_TRUE(game.WaitUntil("a token chosen", [&] { return controller.Ask("ringdiscs", "").Int("first") >= 0; }));
    KeepScreenshot(game, root, "ring_discs", "DISCS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_ring_discs", kRoom));

    // The shifting discs: the right disc shifts its tokens once, then the solver.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_shift_discs", 113));
    ASSERT_TRUE(game.WaitUntil("the discs taking clicks", [&] {
        const TSolverAnswer discs = controller.Ask("shiftdiscs", "");
        return discs.Int("open") == 1 && discs.Int("phase") == 0;
    }));
    const std::vector<std::string> right = SplitAnswerField(controller.Ask("shiftdiscs", "").Text("d1"), ',');
    ASSERT_GE(right.size(), 9u);
    controller.Click(AnswerNumber(right[4]), AnswerNumber(right[5]));
    ASSERT_TRUE(game.WaitGameTime("the tokens shifting", std::chrono::milliseconds(250)));
    KeepScreenshot(game, root, "shift_discs", "DISCS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_shift_discs", kRoom));

    // The two stages: the wheel turned once (a screenshot), then the solver through both stages.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_stage_discs", 173));
    ASSERT_TRUE(game.WaitUntil("the wheel taking clicks", [&] {
        const TSolverAnswer stages = controller.Ask("stagediscs", "");
        return stages.Int("open") == 1 && stages.Int("phase") == 0;
    }));
    const std::vector<std::string> wheel = SplitAnswerField(controller.Ask("stagediscs", "").Text("e0"), ',');
    ASSERT_GE(wheel.size(), 12u);
    controller.Click(AnswerNumber(wheel[4]), AnswerNumber(wheel[5]));
    ASSERT_TRUE(game.WaitGameTime("the wheel turning", std::chrono::milliseconds(250)));
    KeepScreenshot(game, root, "stage_discs", "DISCS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_stage_discs", kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace discs_play_test
