// The jigsaw beside the study in the real window: from the gallery's hall a new player walks
// into the room of locks and levers, opens the study, switches from it to the jigsaw by its
// switch button, reads its help, and places pieces by the solver through the test hook and the
// real pointer until four of them have found a thing of the study for him; back in the study
// that thing is off the list, and the jigsaw opened again keeps its pieces. With
// HELPER_PUZZLE_SHOTS naming a folder, the jigsaw and its help are kept there as screenshots.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/HelperSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace helper_puzzle_play_test {

namespace
{
constexpr int kHallSub = 0;
constexpr int kRoomSub = 2;
constexpr int kJigsawType = 64;
const std::string kDoor = "gallery_locks_door";
const std::string kStudy = "gallery_study";

// The study's scene taking clicks, its switch to the jigsaw shown; from the room, its exhibit
// clicked.
testing::AssertionResult ReachStudy(GameSession& game, SessionGameController& controller, const std::string& step)
{
    return game.WaitUntil(step, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") != 0 && state.Int("type") == 0 && state.Text("top") == "-" && state.Int("black") == 0 &&
               game.Ask("control", "right_menu/ButtonSwitchToHelperGame").Int("visible") == 1;
    }, [&] {
        const TSolverAnswer state = controller.State();
        if (state.Text("top") != "-" || state.Int("black") != 0) {
            PassFlowScreens(controller, kHallSub);
            return;
        }
        if (state.Int("played") != 0 || state.Int("sub") != kRoomSub || !ShowObject(game, kStudy))
            return;
        const THookAnswer at = game.Ask("object", kStudy);
        if (at.Int("hit") == 1 && at.Int("state") == 0)
            game.ClickAt(at.Int("px"), at.Int("py"));
    });
}

// The jigsaw open and taking clicks, its window grown in full.
testing::AssertionResult ReachJigsaw(GameSession& game, SessionGameController& controller)
{
    if (testing::AssertionResult open = game.WaitUntil("the jigsaw to take clicks", [&] {
            const TSolverAnswer state = controller.State();
            const TSolverAnswer tray = controller.Ask("helperpuzzle", "");
            return state.Int("type") == kJigsawType && state.Int("black") == 0 && tray.Int("open") == 1 &&
                   tray.Int("busy") == 0;
        });
        !open)
        return open;
    return game.WaitGameTime("the jigsaw's window grown", std::chrono::milliseconds(1500));
}

} // namespace

TEST(HelperPuzzlePlayTest, TheJigsawBesideTheStudyFindsAThingForThePlayerAndKeepsItsPieces)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoomSub));

    // The study, opened from its exhibit, full screen: four things to find.
    ASSERT_TRUE(ReachStudy(game, controller, "the study with its jigsaw's switch"));
    const int study = controller.State().Int("played");
    ASSERT_EQ(controller.Targets().size(), 4u);

    ASSERT_TRUE(ClickSettled(game, "right_menu/ButtonSwitchToHelperGame"));
    ASSERT_TRUE(ReachJigsaw(game, controller));
    const TSolverAnswer opened = controller.Ask("helperpuzzle", "");
    EXPECT_EQ(opened.Int("placed"), 0);
    EXPECT_EQ(opened.Int("slots"), 16);
    EXPECT_EQ(opened.Int("found"), 0);
    EXPECT_EQ(game.Ask("control", "right_menu/ButtonHelperHiddenArrowDown").Int("visible"), 1);
    KeepScreenshot(game, root, "jigsaw", "HELPER_PUZZLE_SHOTS");

    // The help: the dialog with the puzzle's picture, closed by its OK.
    ASSERT_TRUE(ClickSettled(game, "right_menu/ButtonHelperGameHelp"));
    ASSERT_TRUE(game.WaitUntil("the jigsaw's help dialog", [&] { return ModalOpen(game, "HelperGame_Help_Dialog"); }));
    ASSERT_TRUE(game.WaitGameTime("the help dialog opened in full", std::chrono::milliseconds(500)));
    KeepScreenshot(game, root, "jigsaw_help", "HELPER_PUZZLE_SHOTS");
    ASSERT_TRUE(ClickSettled(game, "HelperGame_Help_Dialog/button_ok"));
    ASSERT_TRUE(WaitForModalGone(game, "HelperGame_Help_Dialog"));

    // Four pieces placed: the fourth finds a thing of the study.
    std::string why;
    ASSERT_TRUE(PlayHelperPuzzleUntil(controller, &why, [](const TSolverAnswer& tray) {
        return tray.Int("placed") >= 4 && tray.Int("busy") == 0;
    })) << why;
    const TSolverAnswer placed = controller.Ask("helperpuzzle", "");
    EXPECT_EQ(placed.Int("placed"), 4);
    EXPECT_EQ(placed.Int("found"), 1) << "the fourth piece found nothing in the study";
    KeepScreenshot(game, root, "jigsaw_placed", "HELPER_PUZZLE_SHOTS");

    // Back in the study: the thing found is off its list.
    ASSERT_TRUE(ClickSettled(game, "right_menu/ButtonSwitchToHiddenGame"));
    ASSERT_TRUE(ReachStudy(game, controller, "the study after the jigsaw"));
    EXPECT_EQ(controller.State().Int("played"), study);
    EXPECT_EQ(controller.Targets().size(), 3u) << "the thing the jigsaw found is still on the study's list";
    EXPECT_EQ(game.Ask("control", "right_menu/ButtonHelperHiddenArrowDown").Int("visible"), 0)
        << "the jigsaw's arrows stay over the study";

    // Opened again: its four pieces stay placed, none more (one thing found, four pieces).
    ASSERT_TRUE(ClickSettled(game, "right_menu/ButtonSwitchToHelperGame"));
    ASSERT_TRUE(ReachJigsaw(game, controller));
    const TSolverAnswer again = controller.Ask("helperpuzzle", "");
    EXPECT_EQ(again.Int("placed"), 4);
    EXPECT_EQ(again.Int("slots"), 12);
    EXPECT_EQ(again.Int("batch"), 0);
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace helper_puzzle_play_test
