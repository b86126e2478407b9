// The sector wheel and the limited dials in the real window: from the hall the door leads into
// the room of turns and swaps; the wheel's exhibit opens, the carousel is moved on once by the
// real pointer (a screenshot), and the solver turns the wheel and sends the six pieces in to the
// win; the window closes and the room goes on, the exhibit wearing its ribbon. Then the dials
// open, the first is clicked (a screenshot) and the solver turns them to their goals, the same
// way. Every wait is on the game's reports. With WHEEL_SHOTS naming a folder the screenshots
// are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace wheel_sector_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kSectorWheelType = 184;
const char* const kDoor = "gallery_turns_door";
const char* const kExhibit = "gallery_sector_wheel";
constexpr int kDialsType = 150;
const char* const kDials = "gallery_limited_dials";

// The id of the piece waiting on the pick-up place; 0 for none.
int Waiting(SessionGameController& controller)
{
    const TSolverAnswer wheel = controller.Ask("sectorwheel", "");
    for (int i = 0; i < wheel.Int("pieces"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(wheel.Text(AnswerKey("p", i)), ',');
        if (f.size() >= 6 && f[5] == "1")
            return std::stoi(f[1]);
    }
    return 0;
}
} // namespace

TEST(WheelSectorPlayTest, TheSectorWheelAndTheLimitedDialsAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kSectorWheelType));
    ASSERT_TRUE(game.WaitUntil("the sector wheel taking clicks", [&] {
        const TSolverAnswer wheel = controller.Ask("sectorwheel", "");
        return wheel.Int("open") == 1 && wheel.Int("ready") == 1;
    }));
    ASSERT_EQ(Waiting(controller), 13) << "piece 13 waits on the pick-up place at the start";
    const std::vector<std::string> button = SplitAnswerField(controller.Ask("sectorwheel", "").Text("carousel"), ',');
    ASSERT_EQ(button.size(), 2u);
    controller.Click(AnswerNumber(button[0]), AnswerNumber(button[1]));
    ASSERT_TRUE(game.WaitUntil("the carousel moved on", [&] { return Waiting(controller) == 12; }));
    ASSERT_TRUE(game.WaitGameTime("the sector wheel's window at rest", std::chrono::milliseconds(800)));
    KeepScreenshot(game, root, "sector_wheel", "WHEEL_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, kExhibit, kRoom));

    ASSERT_TRUE(OpenExhibit(game, controller, kDials, kDialsType));
    ASSERT_TRUE(game.WaitUntil("the dials taking clicks", [&] {
        const TSolverAnswer dials = controller.Ask("limiteddials", "");
        return dials.Int("open") == 1 && dials.Int("ready") == 1 && dials.Int("phase") == 0;
    }));
    const std::vector<std::string> first = SplitAnswerField(controller.Ask("limiteddials", "").Text("d0"), ',');
    ASSERT_GE(first.size(), 5u);
    controller.Click(AnswerNumber(first[2]), AnswerNumber(first[3]));
    ASSERT_TRUE(game.WaitUntil("the first dial turned", [&] {
        const std::vector<std::string> now = SplitAnswerField(controller.Ask("limiteddials", "").Text("d0"), ',');
        return now.size() >= 5 && now[4] != first[4] && controller.Ask("limiteddials", "").Int("phase") == 0;
    }));
    ASSERT_TRUE(game.WaitGameTime("the dials' window at rest", std::chrono::milliseconds(800)));
    KeepScreenshot(game, root, "limited_dials", "WHEEL_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, kDials, kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace wheel_sector_play_test
