// The rings with tokens in the real window, from the gallery: its exhibit opens it in its mini
// window; after the solver's first move (a ring turned with the real pointer) the program is
// closed, and the next start continues the game: the exhibit's rings come back turned as they
// were, every token on its ring, slot and radius. The solver of tests/support/SwapSolvers.h
// then turns the rings and swaps the gems to the win, the window closes as won and the exhibit
// wears its ribbon. Every wait is on the game's reports.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"
#include "support/SwapSolvers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ring_tokens_play_test {

namespace
{
constexpr int kRingTokensType = 95;
const char* const kExhibit = "gallery_ring_gems";

// The rings' angles and the tokens' rings, slots and radii, as the game reports them (places on
// the screen and looks left out).
std::vector<std::string> Layout(SessionGameController& controller)
{
    const TSolverAnswer rings = controller.Ask("rings", "");
    std::vector<std::string> layout;
    for (int i = 0; i < rings.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(rings.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 6 && f[0] == "r")
            layout.push_back("ring " + f[2] + " at " + f[4]);
        else if (f.size() >= 6 && f[0] == "t")
            layout.push_back("token " + f[2] + " on " + f[3] + " slot " + f[4] + " radius " + f[5]);
    }
    return layout;
}
} // namespace

TEST(RingTokensPlayTest, ASaveAfterATurnRestoresRingsAndTokensAndTheSolverWins)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> before;
    std::vector<std::string> start;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kRingTokensType));
        start = Layout(controller);
        bool ended = false;
        std::string why;
        ASSERT_TRUE(PlayRingTokensMove(controller, &ended, &why)) << why;
        ASSERT_FALSE(ended);
        before = Layout(controller);
        ASSERT_NE(before, start) << "the solver's first move turned no ring";
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kRingTokensType));
    EXPECT_EQ(Layout(controller), before) << "the restored rings or tokens moved";

    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the rings' window closed as won"));
    EXPECT_EQ(again.Ask("object", kExhibit).Int("state"), 1) << "the rings' exhibit wears no ribbon";
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace ring_tokens_play_test
