// The polygons on pins and the lift in the real window: from the hall the door leads into the
// room of locks and levers; each exhibit opens in turn and, its window at rest, a screenshot is
// taken (the lift's with its handle held and led a little up its groove, the cabin raised with
// it); the solver of tests/support/ShapesSolvers.h then plays it to its win, the window closes
// as won, the room takes clicks again and the exhibit wears its ribbon. Every wait is on the
// game's reports. With SHAPES_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace shapes_lift_play_test {

namespace
{
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";

struct TExhibit
{
    const char* object;
    int type;
    const char* question;
    const char* shot;
};
const TExhibit kExhibits[] = {
    {"gallery_shape_points", 68, "shapes", "shape_points"},
    {"gallery_lift", 48, "lift", "lift"},
};
} // namespace

TEST(ShapesLiftPlayTest, ThePolygonsAndTheLiftAreWonInTheirWindows)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    for (const TExhibit& exhibit : kExhibits)
    {
        SCOPED_TRACE(exhibit.object);
        ASSERT_TRUE(OpenExhibit(game, controller, exhibit.object, exhibit.type));
        ASSERT_TRUE(game.WaitUntil("the game taking input", [&] {
            const TSolverAnswer a = controller.Ask(exhibit.question, "");
            return a.Int("open") == 1 && (exhibit.type == 48 || a.Int("ready") == 1);
        }));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
        if (exhibit.type == 48)
        {
            // The handle held and led up its groove a few steps: the cabin rises with it.
            const std::vector<std::string> h = SplitAnswerField(controller.Ask("lift", "").Text("h0"), ',');
            ASSERT_GE(h.size(), 3u);
            float x = AnswerNumber(h[1]), y = AnswerNumber(h[2]);
            controller.MoveTo(x, y);
            controller.Settle();
            controller.Button(true);
            controller.Settle();
            for (int k = 0; k < 6; ++k)
            {
                const std::vector<std::string> now = SplitAnswerField(controller.Ask("lift", "").Text("h0"), ',');
                ASSERT_GE(now.size(), 3u);
                x = AnswerNumber(now[1]);
                y = AnswerNumber(now[2]);
                controller.MoveTo(x, y - 6.0f);
                controller.Settle();
            }
            EXPECT_EQ(controller.Ask("lift", "").Int("held"), 3);
            KeepScreenshot(game, root, exhibit.shot, "SHAPES_SHOTS");
            controller.Button(false);
            controller.Settle();
        }
        else
            KeepScreenshot(game, root, exhibit.shot, "SHAPES_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, exhibit.object, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace shapes_lift_play_test
