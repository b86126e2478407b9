// The ball maze in the real window, from the gallery: its exhibit opens it in its mini window;
// the solver of tests/support/PathsSolvers.h drags an arrow onto the first junction of the way
// to the goal and turns it there with clicks, and the program is closed. The next start
// continues the game: the exhibit's maze comes back with that arrow on its junction, turned
// as it was. The solver then places the second arrow, starts the ball and it reaches its goal;
// the window closes as won and the exhibit wears its ribbon. Every wait is on the game's
// reports.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PathsSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ball_maze_play_test {

namespace
{
constexpr int kBallMazeType = 139;
const char* const kExhibit = "gallery_ball_maze";

// The arrows as the game reports them: each one's cell and direction, in element order.
std::vector<std::string> Arrows(SessionGameController& controller)
{
    const TSolverAnswer maze = controller.Ask("maze", "");
    std::vector<std::string> arrows;
    for (int i = 0; i < maze.Int("arrows"); ++i)
    {
        const std::vector<std::string> a = SplitAnswerField(maze.Text(AnswerKey("a", i)), ',');
        arrows.push_back(a.size() == 5 ? a[3] + "," + a[4] : "?");
    }
    return arrows;
}
} // namespace

TEST(BallMazePlayTest, ASavedArrowComesBackOnItsJunctionAndTheSolverRunsTheBallHome)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> placed;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kBallMazeType));
        std::string why;
        ASSERT_TRUE(PlaceBallMazeArrows(controller, 1, &why)) << why;
        placed = Arrows(controller);
        ASSERT_EQ(placed.size(), 2u);
        ASSERT_NE(placed[0], "-1,0") << "the first arrow is on no junction";
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kBallMazeType));
    EXPECT_EQ(Arrows(controller), placed) << "the restored maze lost its arrow";

    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the ball maze window closed as won"));
    EXPECT_EQ(again.Ask("object", kExhibit).Int("state"), 1) << "the ball maze exhibit wears no ribbon";
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace ball_maze_play_test
