// The dial maze, the crank and wheels and the gear train in the real window: from the hall the
// door leads into the room of turns and swaps; each opens, is played a little by the pointer (a
// screenshot), then the solver plays it to the win and the room goes on, the exhibit wearing its
// ribbon. With DIALS_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace dials_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";

// The exhibit opened and taking input by its answer's "open" and "ready".
testing::AssertionResult OpenReady(GameSession& game, SessionGameController& controller, const std::string& exhibit,
                                   int type, const std::string& question)
{
    if (testing::AssertionResult opened = OpenExhibit(game, controller, exhibit, type); !opened)
        return opened;
    return game.WaitUntil(exhibit + " taking input", [&] {
        const TSolverAnswer answer = controller.Ask(question, "");
        return answer.Int("open") == 1 && answer.Int("ready") == 1;
    });
}
} // namespace

TEST(DialsPlayTest, TheDialMazeTheCrankAndTheGearTrainAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    // The dial: grabbed at its peg and turned a sixth round back (away from the bead of its groove),
    // held there for the picture.
    ASSERT_TRUE(OpenReady(game, controller, "gallery_dial_maze", 206, "dialmaze"));
    {
        const std::vector<std::string> dial = SplitAnswerField(controller.Ask("dialmaze", "").Text("dial"), ',');
        ASSERT_GE(dial.size(), 3u);
        const float cx = AnswerNumber(dial[0]);
        const float cy = AnswerNumber(dial[1]);
        controller.MoveTo(cx, cy + 114.0f);
        controller.Settle();
        controller.Button(true);
        controller.Settle();
        for (int i = 1; i <= 6; ++i) {
            const float a = -static_cast<float>(i) * 10.0f * 3.1415927f / 180.0f;
            controller.MoveTo(cx - std::sin(a) * 114.0f, cy + std::cos(a) * 114.0f);
            controller.Settle();
        }
        ASSERT_TRUE(game.WaitUntil("the dial turned", [&] { return controller.Ask("dialmaze", "").Int("state") == 2; }));
        KeepScreenshot(game, root, "dial_maze", "DIALS_SHOTS");
        controller.Button(false);
        controller.Settle();
    }
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_dial_maze", kRoom));

    // The crank held a moment (the picture while it turns), then the solver.
    ASSERT_TRUE(OpenReady(game, controller, "gallery_crank_wheels", 212, "crank"));
    {
        const std::vector<std::string> crank = SplitAnswerField(controller.Ask("crank", "").Text("crank"), ',');
        ASSERT_GE(crank.size(), 2u);
        controller.MoveTo(AnswerNumber(crank[0]), AnswerNumber(crank[1]));
        controller.Settle();
        controller.Button(true);
        ASSERT_TRUE(game.WaitGameTime("the crank turned", std::chrono::milliseconds(1500)));
        KeepScreenshot(game, root, "crank_wheels", "DIALS_SHOTS");
        controller.Button(false);
        controller.Settle();
    }
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_crank_wheels", kRoom));

    // The gear train: its picture once its window is at rest, then the solver, which drags its
    // gears.
    ASSERT_TRUE(OpenReady(game, controller, "gallery_gear_train", 216, "gears"));
    ASSERT_TRUE(game.WaitGameTime("the train's window at rest", std::chrono::milliseconds(500)));
    KeepScreenshot(game, root, "gear_train", "DIALS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_gear_train", kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace dials_play_test
