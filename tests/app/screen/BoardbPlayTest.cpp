// The shooting gallery, the telescope and the plates in the real window, in the room of turns
// and swaps. The plates: the cake is passed once (a screenshot in the pause) and the program
// closed; the next start continues, the moved cake and the plate gone come back, and the solver
// of tests/support/BoardbSolvers.h passes the cake on to the win. The shooting gallery (a
// screenshot with the crosshair over a target) and the telescope (one with two joined stars
// linked) are each played to the win by their solvers. Every wait is on the game's reports.
// With BOARD_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace boardb_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";

// Each plate's index, load and whether it shows, as the game reports them.
std::vector<std::string> Plates(SessionGameController& controller)
{
    const TSolverAnswer plates = controller.Ask("plates", "");
    std::vector<std::string> out;
    for (int i = 0; i < plates.Int("plates"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(plates.Text(AnswerKey("p", i)), ',');
        if (f.size() >= 7)
            out.push_back("plate " + f[3] + " load " + f[4] + " shown " + f[6]);
    }
    return out;
}

// The design point where a press reaches the row `key` of an answer (its columns 1 and 2).
std::pair<float, float> PointOf(const TSolverAnswer& answer, const std::string& key)
{
    const std::vector<std::string> f = SplitAnswerField(answer.Text(key), ',');
    return f.size() >= 3 ? std::pair{AnswerNumber(f[1]), AnswerNumber(f[2])} : std::pair{0.0f, 0.0f};
}
} // namespace

TEST(BoardbPlayTest, APassedCakeIsRestoredAfterTheContinueAndTheSolverClearsTheTable)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    const auto resting = [](SessionGameController& controller) {
        const TSolverAnswer plates = controller.Ask("plates", "");
        return plates.Int("open") == 1 && plates.Int("ready") == 1 && plates.Int("phase") == 0;
    };
    std::vector<std::string> moved;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, "gallery_plates", 198));
        ASSERT_TRUE(game.WaitUntil("the plates taking presses", [&] { return resting(controller); }));
        ASSERT_TRUE(game.WaitGameTime("the plates' window at rest", std::chrono::milliseconds(500)));
        // Plate 1 (loaded) passes to plate 4 (its cake's colour).
        const TSolverAnswer plates = controller.Ask("plates", "");
        const auto [gx, gy] = PointOf(plates, "p0");
        const auto [tx, ty] = PointOf(plates, "p3");
        controller.Click(gx, gy);
        controller.Click(tx, ty);
        KeepScreenshot(game, root, "plates", "BOARD_SHOTS");
        ASSERT_TRUE(game.WaitUntil("the cake passed", [&] { return resting(controller); }));
        moved = Plates(controller);
        ASSERT_EQ(moved.size(), 6u);
        EXPECT_EQ(moved[0], "plate 1 load 2 shown 0");
        EXPECT_EQ(moved[3], "plate 4 load 2 shown 1");
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, "gallery_plates", 198));
    ASSERT_TRUE(again.WaitUntil("the restored plates taking presses", [&] { return resting(controller); }));
    EXPECT_EQ(Plates(controller), moved) << "the restored table is another";

    ASSERT_TRUE(WinExhibitInRoom(again, controller, "gallery_plates", kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

TEST(BoardbPlayTest, TheShootingGalleryAndTheTelescopeArePlayedToTheirWins)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_range", 252));
    ASSERT_TRUE(game.WaitUntil("the gallery taking shots", [&] { return controller.Ask("range", "").Int("open") == 1; }));
    ASSERT_TRUE(game.WaitGameTime("the gallery's window at rest", std::chrono::milliseconds(500)));
    const auto [ax, ay] = PointOf(controller.Ask("range", ""), "t0");
    controller.Click(ax, ay);
    const auto [bx, by] = PointOf(controller.Ask("range", ""), "t3");
    controller.MoveTo(bx, by);
    controller.Settle();
    KeepScreenshot(game, root, "range", "BOARD_SHOTS");
    EXPECT_EQ(controller.Ask("range", "").Int("count"), 1) << "the first shot selects its target";
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_range", kRoom));

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_telescope", 158));
    const auto idle = [&] {
        const TSolverAnswer sky = controller.Ask("telescope", "");
        return sky.Int("open") == 1 && sky.Int("ready") == 1 && sky.Int("phase") == 0;
    };
    ASSERT_TRUE(game.WaitUntil("the telescope taking presses", idle));
    ASSERT_TRUE(game.WaitGameTime("the telescope's window at rest", std::chrono::milliseconds(500)));
    const TSolverAnswer sky = controller.Ask("telescope", "");
    for (const char* star : {"s0", "s1"})
    {
        const auto [x, y] = PointOf(sky, star);
        controller.Click(x, y);
    }
    controller.MoveTo(500, 700);
    controller.Settle();
    KeepScreenshot(game, root, "telescope", "BOARD_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_telescope", kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace boardb_play_test
