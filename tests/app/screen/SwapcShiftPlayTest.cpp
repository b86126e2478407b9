// The shifting tiles in the real window: from the hall the door leads into the room of turns and
// swaps; the exhibit opens and, its window at rest, one arrow is pressed (a screenshot while its
// line glides, the tiles cut at the grid's edge); once the line rests the program is closed. The
// next start continues the game in the hall, the door leads into the room again and the
// exhibit's tiles come back on the cells they stood on. The solver of tests/support/SwapcSolvers.h
// then presses the arrows to the win, the window closes as won, the room takes clicks again and
// the exhibit wears its ribbon. Every wait is on the game's reports. With SHIFT_SHOTS naming a
// folder the screenshot is kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace swapc_shift_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kShiftType = 248;
const char* const kDoor = "gallery_turns_door";
const char* const kExhibit = "gallery_row_shift";

// Each tile's index and place, as the game reports them.
std::vector<std::string> Tiles(SessionGameController& controller)
{
    const TSolverAnswer shifts = controller.Ask("shifts", "");
    std::vector<std::string> tiles;
    for (int i = 0; i < shifts.Int("tiles"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(shifts.Text(AnswerKey("t", i)), ',');
        if (f.size() >= 3)
            tiles.push_back("tile " + f[0] + " at " + f[1] + "," + f[2]);
    }
    return tiles;
}

bool Resting(SessionGameController& controller)
{
    const TSolverAnswer shifts = controller.Ask("shifts", "");
    return shifts.Int("open") == 1 && shifts.Int("ready") == 1 && shifts.Int("phase") == 0;
}
} // namespace

TEST(SwapcShiftPlayTest, ASaveBetweenShiftsRestoresTheTilesAndTheSolverWinsInTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> start;
    std::vector<std::string> shifted;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kShiftType));
        ASSERT_TRUE(game.WaitUntil("the grid taking presses", [&] { return Resting(controller); }));
        ASSERT_TRUE(game.WaitGameTime("the grid's window at rest", std::chrono::milliseconds(500)));
        start = Tiles(controller);
        ASSERT_EQ(start.size(), 9u);
        const std::vector<std::string> arrow = SplitAnswerField(controller.Ask("shifts", "").Text("b0"), ',');
        ASSERT_GE(arrow.size(), 3u);
        controller.Click(AnswerNumber(arrow[1]), AnswerNumber(arrow[2]));
        KeepScreenshot(game, root, "row_shift", "SHIFT_SHOTS");
        ASSERT_TRUE(game.WaitUntil("the line at rest after the press", [&] { return Resting(controller); }));
        shifted = Tiles(controller);
        ASSERT_NE(shifted, start) << "the arrow shifted no tile";
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kShiftType));
    ASSERT_TRUE(again.WaitUntil("the restored grid taking presses", [&] { return Resting(controller); }));
    EXPECT_EQ(Tiles(controller), shifted) << "the restored tiles stand elsewhere";

    ASSERT_TRUE(WinExhibitInRoom(again, controller, kExhibit, kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace swapc_shift_play_test
