// The drags in the real window: from the hall the door leads into the room of turns and swaps;
// each exhibit opens in turn (the sliders, the garden path, the yard) and, its window at rest, a
// screenshot is taken (for the sliders mid-drag, a knob held and pushed along its groove); the
// solver of tests/support/DragWaySolvers.h then plays it to its win, the window closes as won,
// the room takes clicks again and the exhibit wears its ribbon. Every wait is on the game's
// reports. With DRAG_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace drag_way_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";

struct TExhibit
{
    const char* object;
    int type;
    const char* question;
    const char* shot;
};
const TExhibit kExhibits[] = {
    {"gallery_track_sliders", 253, "shield", "track_sliders"},
    {"gallery_way_pieces", 230, "way", "way_pieces"},
    {"gallery_track_pieces", 237, "track", "track_pieces"},
};
} // namespace

TEST(DragWayPlayTest, EachDragOfTheRoomIsWonInItsWindow)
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
            return a.Int("open") == 1 && a.Int("ready") == 1;
        }));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
        if (exhibit.type == 253)
        {
            // The first knob held and pushed a little along its groove.
            const std::vector<std::string> s = SplitAnswerField(controller.Ask("shield", "").Text("s0"), ',');
            ASSERT_GE(s.size(), 3u);
            const float x = AnswerNumber(s[1]), y = AnswerNumber(s[2]);
            controller.MoveTo(x, y);
            controller.Settle();
            controller.Button(true);
            controller.Settle();
            for (int k = 1; k <= 8; ++k)
            {
                controller.MoveTo(x + 4.0f * static_cast<float>(k), y);
                controller.Settle();
            }
            KeepScreenshot(game, root, exhibit.shot, "DRAG_SHOTS");
            controller.Button(false);
            controller.Settle();
        }
        else
            KeepScreenshot(game, root, exhibit.shot, "DRAG_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, exhibit.object, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace drag_way_play_test
