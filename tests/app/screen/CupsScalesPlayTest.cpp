// The cups, the scales and the typed slots in the real window, each from the hall through the
// door into the room of turns and swaps. The scales: a weight is put on the left pan (a
// screenshot once the pans rest), the program is closed; the next start continues the game, the
// exhibit's weight comes back on its pan with the pans where its load sends them, and the solver
// of tests/support/CupsSolvers.h weighs to the win. The cups: a screenshot while the cups show
// open and one as a swap starts, then the solver guesses to the win. The typed slots: a
// screenshot of the board, then the solver places the tiles. Each win closes the window, the
// room takes clicks again and the exhibit wears its ribbon. Every wait is on the game's reports.
// With CUPS_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace cups_scales_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";

// The weights each pan holds, as the game reports them: "w INDEX on PAN".
std::vector<std::string> Weights(SessionGameController& controller)
{
    const TSolverAnswer scales = controller.Ask("scales", "");
    std::vector<std::string> weights;
    for (int i = 0; i < scales.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(scales.Text(AnswerKey("w", i)), ',');
        if (f.size() >= 9)
            weights.push_back("w " + f[0] + " on " + f[8]);
    }
    return weights;
}

bool ScalesAtRest(SessionGameController& controller)
{
    const TSolverAnswer scales = controller.Ask("scales", "");
    return scales.Int("open") == 1 && scales.Int("ready") == 1 && scales.Int("busy") == 0;
}

void WinAndSeeTheRibbon(GameSession& game, SessionGameController& controller, const char* exhibit)
{
    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(ReachSubScene(game, controller, kRoom, "the room after the window closed as won"));
    EXPECT_EQ(game.Ask("object", exhibit).Int("state"), 1) << "no ribbon after the win of " << exhibit;
}
} // namespace

TEST(CupsScalesPlayTest, AWeightOnItsPanComesBackAfterAContinueAndTheScalesAreWeighedToTheWin)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> placed;
    std::string leftPan;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, "gallery_scales", 98));
        ASSERT_TRUE(game.WaitUntil("the scales taking weights", [&] { return ScalesAtRest(controller); }));
        ASSERT_TRUE(game.WaitGameTime("the scales' window at rest", std::chrono::milliseconds(500)));
        const TSolverAnswer scales = controller.Ask("scales", "");
        const std::vector<std::string> weight = SplitAnswerField(scales.Text("w2"), ',');
        const std::vector<std::string> pan = SplitAnswerField(scales.Text("l0"), ',');
        ASSERT_GE(weight.size(), 3u);
        ASSERT_GE(pan.size(), 3u);
        controller.Click(AnswerNumber(weight[1]), AnswerNumber(weight[2]));
        controller.Click(AnswerNumber(pan[1]), AnswerNumber(pan[2]));
        ASSERT_TRUE(game.WaitUntil("the pans at rest after the drop", [&] { return ScalesAtRest(controller); }));
        KeepScreenshot(game, root, "scales", "CUPS_SHOTS");
        placed = Weights(controller);
        leftPan = SplitAnswerField(controller.Ask("scales", "").Text("l0"), ',')[2];
        ASSERT_NE(std::find(placed.begin(), placed.end(), "w " + weight[0] + " on 100"), placed.end());
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, "gallery_scales", 98));
    ASSERT_TRUE(again.WaitUntil("the restored scales at rest", [&] { return ScalesAtRest(controller); }));
    EXPECT_EQ(Weights(controller), placed) << "the restored weights lie elsewhere";
    EXPECT_EQ(SplitAnswerField(controller.Ask("scales", "").Text("l0"), ',')[2], leftPan)
        << "the restored left pan hangs elsewhere";
    WinAndSeeTheRibbon(again, controller, "gallery_scales");
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

TEST(CupsScalesPlayTest, TheCupsAndTheTypedSlotsArePlayedToTheirWins)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_cups", 136));
    ASSERT_TRUE(game.WaitUntil("the cups shown open", [&] {
        const TSolverAnswer cups = controller.Ask("cups", "");
        return cups.Int("ready") == 1 && cups.Int("phase") == 9;
    }));
    ASSERT_TRUE(game.WaitGameTime("the cups' window at rest", std::chrono::milliseconds(500)));
    KeepScreenshot(game, root, "cups_open", "CUPS_SHOTS");
    ASSERT_TRUE(game.WaitUntil("a swap under way", [&] { return controller.Ask("cups", "").Int("busy") == 1; }));
    KeepScreenshot(game, root, "cups_swap", "CUPS_SHOTS");
    WinAndSeeTheRibbon(game, controller, "gallery_cups");

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_typed_slots", 151));
    ASSERT_TRUE(game.WaitUntil("the slots taking tiles", [&] {
        const TSolverAnswer slots = controller.Ask("slots", "");
        return slots.Int("open") == 1 && slots.Int("ready") == 1;
    }));
    ASSERT_TRUE(game.WaitGameTime("the slots' window at rest", std::chrono::milliseconds(500)));
    KeepScreenshot(game, root, "typed_slots", "CUPS_SHOTS");
    WinAndSeeTheRibbon(game, controller, "gallery_typed_slots");
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace cups_scales_play_test
