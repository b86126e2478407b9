// The slot games in the real window: from the hall the door leads into the room of locks and
// levers; the web of beads and the garden door open from their exhibits, a screenshot is taken
// with their windows at rest (for the web with a bead in the hand over a free socket, its post
// lit), and the solvers of tests/support/SlotSolvers.h play them to the win with the real
// pointer; each window closes onto the room and the exhibit wears its ribbon. Every wait is on
// the game's reports. With SLOTS_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace slots_play_test {

namespace
{
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";
} // namespace

TEST(SlotsPlayTest, TheWebOfBeadsAndTheGardenDoorAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_color_web", 74));
    ASSERT_TRUE(game.WaitUntil("the web taking input", [&] { return controller.Ask("web", "").Int("open") == 1; }));
    ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
    {
        // The first bead picked up and held over the free socket (the last).
        const TSolverAnswer web = controller.Ask("web", "");
        const std::vector<std::string> bead = SplitAnswerField(web.Text("p0"), ',');
        const std::vector<std::string> spare = SplitAnswerField(web.Text(AnswerKey("s", web.Int("slots") - 1)), ',');
        ASSERT_EQ(bead.size(), 4u);
        ASSERT_EQ(spare.size(), 4u);
        controller.Click(AnswerNumber(bead[2]), AnswerNumber(bead[3]));
        ASSERT_TRUE(game.WaitUntil("a bead in the hand", [&] { return controller.Ask("web", "").Int("held") >= 0; }));
        controller.MoveTo(AnswerNumber(spare[1]) + 6.0f, AnswerNumber(spare[2]) + 4.0f);
        controller.Settle();
        KeepScreenshot(game, root, "color_web", "SLOTS_SHOTS");
        controller.Click(AnswerNumber(spare[1]), AnswerNumber(spare[2]));
        ASSERT_TRUE(game.WaitUntil("the bead put down", [&] { return controller.Ask("web", "").Int("held") < 0; }));
    }
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_color_web", kRoom));

    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_door_garden", 35));
    ASSERT_TRUE(game.WaitUntil("the garden door taking input", [&] { return controller.Ask("garden", "").Int("open") == 1; }));
    ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
    {
        // A seed bag held over the first niche: the drag image shows the flower that grows there.
        const TSolverAnswer garden = controller.Ask("garden", "");
        std::vector<std::string> bag, niche;
        for (int i = 0; i < garden.Int("count"); ++i)
        {
            const std::vector<std::string> e = SplitAnswerField(garden.Text(AnswerKey("e", i)), ',');
            if (e.size() == 5 && e[1] == "0" && e[2] == "1" && bag.empty())
                bag = e;
            if (e.size() == 5 && e[1] == "101")
                niche = e;
        }
        ASSERT_FALSE(bag.empty());
        ASSERT_FALSE(niche.empty());
        const float fromX = AnswerNumber(bag[3]), fromY = AnswerNumber(bag[4]);
        const float toX = AnswerNumber(niche[3]), toY = AnswerNumber(niche[4]);
        controller.MoveTo(fromX, fromY);
        controller.Settle();
        controller.Button(true);
        controller.Settle();
        for (int k = 1; k <= 8; ++k)
        {
            controller.MoveTo(fromX + (toX - fromX) * static_cast<float>(k) / 8.0f, fromY + (toY - fromY) * static_cast<float>(k) / 8.0f);
            controller.Settle();
        }
        ASSERT_TRUE(game.WaitUntil("the flower as the drag image", [&] { return controller.Ask("garden", "").Int("drag") == 1; }));
        KeepScreenshot(game, root, "door_garden", "SLOTS_SHOTS");
        controller.Button(false);
        ASSERT_TRUE(game.WaitUntil("the bag dropped", [&] { return controller.Ask("garden", "").Int("held") < 0; }));
    }
    ASSERT_TRUE(WinExhibitInRoom(game, controller, "gallery_door_garden", kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace slots_play_test
