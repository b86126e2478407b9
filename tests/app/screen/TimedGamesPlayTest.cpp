// The timed games in the real window. The gauges: from the hall the door leads into the room of
// turns and swaps; the exhibit opens and, past its 700 ms, the green lever is pressed to its
// second position (a screenshot), then the program is closed. The next start continues the game
// in the hall, the door leads into the room again and the lever stands where it was set; the
// solver of tests/support/TimedSolvers.h then sets the other levers and starts the machine to the
// win, the window closes as won and the exhibit wears its ribbon. The slalom: opened from the
// room, a screenshot once the run is under way, then steered by the solver to its win. Every
// wait is on the game's reports. With TIMED_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace timed_games_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kGaugesType = 178;
constexpr int kSlalomType = 228;
constexpr int kGreenLever = 52;
const char* const kDoor = "gallery_turns_door";
const char* const kGauges = "gallery_gauges";
const char* const kSlalom = "gallery_slalom";

// The lever's position and where a click reaches it; brush -1 when the game tells none.
struct TLever
{
    int brush = -1;
    float x = 0.0f;
    float y = 0.0f;
};

TLever Lever(SessionGameController& controller, int id)
{
    const TSolverAnswer gauges = controller.Ask("gauges", "");
    for (int i = 0; i < gauges.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(gauges.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 6 && std::stoi(f[1]) == id)
            return {std::stoi(f[5]), AnswerNumber(f[3]), AnswerNumber(f[4])};
    }
    return {};
}

bool Ready(SessionGameController& controller)
{
    const TSolverAnswer gauges = controller.Ask("gauges", "");
    return gauges.Int("open") == 1 && gauges.Int("ready") == 1 && gauges.Int("phase") == 0;
}
} // namespace

TEST(TimedGamesPlayTest, ALeverSetBeforeASaveComesBackAndTheSolverRunsTheGaugesToTheWin)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kGauges, kGaugesType));
        ASSERT_TRUE(game.WaitUntil("the gauges taking presses", [&] { return Ready(controller); }));
        ASSERT_TRUE(game.WaitGameTime("the gauges' window at rest", std::chrono::milliseconds(500)));
        const TLever lever = Lever(controller, kGreenLever);
        ASSERT_EQ(lever.brush, 1);
        controller.Click(lever.x, lever.y);
        ASSERT_TRUE(game.WaitUntil("the green lever at its second position", [&] { return Lever(controller, kGreenLever).brush == 2; }));
        KeepScreenshot(game, root, "gauges", "TIMED_SHOTS");
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, kGauges, kGaugesType));
    ASSERT_TRUE(again.WaitUntil("the restored gauges taking presses", [&] { return Ready(controller); }));
    EXPECT_EQ(Lever(controller, kGreenLever).brush, 2) << "the restored lever stands elsewhere";

    ASSERT_TRUE(WinExhibitInRoom(again, controller, kGauges, kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

TEST(TimedGamesPlayTest, TheSlalomIsSteeredFromTheRoomToItsWin)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(game, controller, kSlalom, kSlalomType));
    ASSERT_TRUE(game.WaitUntil("the run under way", [&] {
        const TSolverAnswer slalom = controller.Ask("slalom", "");
        return slalom.Int("playable") == 1 && slalom.Int("countdown") < 0 && slalom.Int("speed") > 5000;
    }));
    KeepScreenshot(game, root, "slalom", "TIMED_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, kSlalom, kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace timed_games_play_test
