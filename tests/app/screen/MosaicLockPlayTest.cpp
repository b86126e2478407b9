// The carried-piece games in the real window: from the hall the door leads into the room of
// locks and levers; the sun mosaic, the padlock and the door of crossed bars open from their
// exhibits, a screenshot is taken with a quarter in the hand over the frame, with a gem in the
// hand over a socket and with a bar held on its way over the pins, and the solvers of tests/support/MosaicLockSolvers.h play them to the win with the real
// pointer; each window closes onto the room and the exhibit wears its ribbon. Every wait is on the game's reports. With MOSAIC_SHOTS naming a folder the
// screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace mosaic_lock_play_test {

namespace
{
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";
} // namespace

TEST(MosaicLockPlayTest, TheSunMosaicThePadlockAndTheCrossedBarsAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_mosaic", 80));
    ASSERT_TRUE(game.WaitUntil("the mosaic taking input", [&] {
        const TSolverAnswer m = controller.Ask("placing", "");
        return m.Int("open") == 1 && m.Int("ready") == 1;
    }));
    ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
    {
        // The straight quarter picked up and held over its place, short of it.
        const std::vector<std::string> p = SplitAnswerField(controller.Ask("placing", "").Text("p0"), ',');
        ASSERT_EQ(p.size(), 13u);
        const float cx = AnswerNumber(p[1]), cy = AnswerNumber(p[2]);
        controller.Click(cx, cy);
        ASSERT_TRUE(game.WaitUntil("a quarter in the hand", [&] { return controller.Ask("placing", "").Int("carried") >= 0; }));
        controller.MoveTo(AnswerNumber(p[5]) + (cx - AnswerNumber(p[3])) + 40.0f,
                          AnswerNumber(p[6]) + (cy - AnswerNumber(p[4])) + 30.0f);
        controller.Settle();
        KeepScreenshot(game, root, "mosaic", "MOSAIC_SHOTS");
        controller.Click(AnswerNumber(p[5]) + (cx - AnswerNumber(p[3])), AnswerNumber(p[6]) + (cy - AnswerNumber(p[4])));
        ASSERT_TRUE(game.WaitUntil("the quarter in its place", [&] { return controller.Ask("placing", "").Int("carried") < 0; }));
    }
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_mosaic", kRoom));

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_slot_lock", 27));
    ASSERT_TRUE(game.WaitUntil("the padlock taking input", [&] { return controller.Ask("lock", "").Int("open") == 1; }));
    ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
    {
        // A blue gem picked up and held beside the first socket.
        const TSolverAnswer lock = controller.Ask("lock", "");
        std::vector<std::string> gem, socket;
        for (int i = 0; i < lock.Int("count"); ++i)
        {
            const std::vector<std::string> e = SplitAnswerField(lock.Text(AnswerKey("e", i)), ',');
            if (e.size() == 7 && e[1] == "4" && gem.empty())
                gem = e;
            if (e.size() == 7 && e[1] == "10" && socket.empty())
                socket = e;
        }
        ASSERT_FALSE(gem.empty());
        ASSERT_FALSE(socket.empty());
        controller.Click(AnswerNumber(gem[5]), AnswerNumber(gem[6]));
        ASSERT_TRUE(game.WaitUntil("a gem in the hand", [&] { return controller.Ask("lock", "").Int("carried") >= 0; }));
        controller.MoveTo(AnswerNumber(socket[3]) + 30.0f, AnswerNumber(socket[4]) - 40.0f);
        controller.Settle();
        KeepScreenshot(game, root, "slot_lock", "MOSAIC_SHOTS");
    }
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_slot_lock", kRoom));

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_crossbars", 50));
    ASSERT_TRUE(game.WaitUntil("the bars taking input", [&] { return controller.Ask("bars", "").Int("open") == 1; }));
    ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
    {
        // The flat bar held and carried part of the way up over the pins.
        const std::vector<std::string> bar = SplitAnswerField(controller.Ask("bars", "").Text("b0"), ',');
        ASSERT_EQ(bar.size(), 5u);
        const float x = AnswerNumber(bar[1]), y = AnswerNumber(bar[2]);
        controller.MoveTo(x, y);
        controller.Settle();
        controller.Button(true);
        controller.Settle();
        for (int k = 1; k <= 6; ++k)
        {
            controller.MoveTo(x, y - 12.0f * static_cast<float>(k));
            controller.Settle();
        }
        ASSERT_TRUE(game.WaitUntil("a bar held", [&] { return controller.Ask("bars", "").Int("held") >= 0; }));
        KeepScreenshot(game, root, "crossbars", "MOSAIC_SHOTS");
        controller.Button(false);
        ASSERT_TRUE(game.WaitUntil("the bar put down", [&] { return controller.Ask("bars", "").Int("held") < 0; }));
    }
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_crossbars", kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace mosaic_lock_play_test
