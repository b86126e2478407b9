// The dragged discs of the room of locks and levers in the real window, each from the hall
// through the door into the room. The linked discs: a screenshot, the solver's first drag made
// with the real pointer, the program closed; the next start continues the game, the discs come
// back at the angles they settled at, and the solver of tests/support/DraggedDiscSolvers.h drags
// them home. The rotating discs and the door lock: a screenshot each, then their solvers win
// them. Each win closes the window onto the room and the exhibit wears its ribbon. Every wait
// is on the game's reports. With DISC_SHOTS naming a folder the screenshots are kept there.
#include "support/DraggedDiscSolvers.h"
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace disc_locks_play_test {

namespace
{
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";

// Each disc's angle as the game reports it.
std::vector<std::string> Angles(SessionGameController& controller)
{
    const TSolverAnswer discs = controller.Ask("puzzle_discs", "");
    std::vector<std::string> angles;
    for (int i = 0; i < discs.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(discs.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 3)
            angles.push_back("element " + f[0] + " at " + f[2]);
    }
    return angles;
}

void WinAndSeeTheRibbon(GameSession& game, SessionGameController& controller, const char* exhibit)
{
    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(ReachSubScene(game, controller, kRoom, "the room after the window closed as won"));
    EXPECT_EQ(game.Ask("object", exhibit).Int("state"), 1) << "no ribbon after the win of " << exhibit;
}
} // namespace

TEST(DiscLocksPlayTest, TheLinkedDiscsComeBackAsTheySettledAfterAContinueAndAreDraggedHome)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> settled;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, "gallery_dragged_discs", 92));
        ASSERT_TRUE(game.WaitGameTime("the discs' window at rest", std::chrono::milliseconds(800)));
        KeepScreenshot(game, root, "dragged_discs", "DISC_SHOTS");
        const std::vector<std::string> start = Angles(controller);
        bool ended = false;
        std::string why;
        ASSERT_TRUE(PlayDraggedDiscsMove(controller, &ended, &why)) << why;
        ASSERT_FALSE(ended);
        settled = Angles(controller);
        ASSERT_NE(settled, start) << "the solver's first drag turned no disc";
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, "gallery_dragged_discs", 92));
    EXPECT_EQ(Angles(controller), settled) << "the restored discs stand elsewhere";
    WinAndSeeTheRibbon(again, controller, "gallery_dragged_discs");
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

TEST(DiscLocksPlayTest, TheRotatingDiscsAndTheDoorLockAreWonInTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    const struct
    {
        const char* exhibit;
        int type;
        const char* shot;
    } games[] = {{"gallery_rotate_discs", 60, "rotate_discs"}, {"gallery_door_discs", 42, "door_discs"}};
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, g.exhibit, g.type));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(800)));
        KeepScreenshot(game, root, g.shot, "DISC_SHOTS");
        WinAndSeeTheRibbon(game, controller, g.exhibit);
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace disc_locks_play_test
