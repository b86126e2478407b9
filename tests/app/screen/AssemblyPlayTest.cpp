// The figure in three stages in the real window, from the gallery: its exhibit opens it in its
// mini window, its looping sound stands in for the music while it plays, the solver of
// tests/support/AssemblySolvers.h swaps each stage home with the real pointer (the board
// sliding up between the stages), the window closes as won, the exhibit wears its ribbon and
// no music is left paused.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <string>

namespace assembly_play_test {

namespace
{
constexpr int kFigureType = 194;
} // namespace

TEST(AssemblyPlayTest, TheFigureIsPlayedThroughItsThreeStagesAndLeavesNoMusicPaused)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession::Options options = InGameFolder(gameRoot);
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));

    // The hall's music, once it plays.
    int music = 0;
    EXPECT_TRUE(game.WaitUntil("the hall's music", [&] {
        const TSolverAnswer now = controller.Ask("music", "");
        music = now.Int("channel");
        return music > 0 && now.Int("playing") == 1;
    }));

    // The figure's exhibit stands on the hall's second page: the hall is panned to it first.
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_figure", kFigureType));
    // While the figure plays, its own looping sound stands in for the music.
    if (music > 0) {
        EXPECT_TRUE(game.WaitUntil("the hall's music still under the figure's own sound", [&] {
            const TSolverAnswer now = controller.Ask("music", "");
            return now.Int("channel") != music || now.Int("playing") == 0;
        }));
    }

    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(WaitForGalleryHall(game, controller, "the hall after the figure's window closed as won"));
    EXPECT_EQ(game.Ask("object", "gallery_figure").Int("state"), 1) << "the figure's exhibit wears no ribbon";
    // The figure gives back the music it held paused: the hall's track is not left paused.
    EXPECT_TRUE(game.WaitUntil("the music no longer held paused", [&] {
        const TSolverAnswer now = controller.Ask("music", "");
        return now.Int("paused") == 0;
    }));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace assembly_play_test
