// The key in the real window, from the gallery: its exhibit opens it in its mini window, a piece
// is picked up and the program closed while it is carried; the next start continues the game
// and the exhibit's key comes back with the piece at the place it was picked up from, nothing
// carried. The solver of tests/support/CarrySolvers.h then carries the pieces into their slots,
// chooses the depths and tests the key with the real pointer; the window closes as won and the
// exhibit wears its ribbon. Every wait is on the game's reports.
#include "support/CarrySolvers.h"
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace key_play_test {

namespace
{
constexpr int kKeyType = 251;
const char* const kExhibit = "gallery_key";

// The first piece's row of the "steps" answer: id, x, y, paint, click x, click y.
std::vector<std::string> FirstPiece(SessionGameController& controller)
{
    return SplitAnswerField(controller.Ask("steps", "").Text("p0"), ',');
}
} // namespace

TEST(KeyPlayTest, APieceCarriedAtTheCloseComesBackWhereItWasPickedUpAndTheSolverMakesTheKey)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> before;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kKeyType));
        ASSERT_TRUE(game.WaitUntil("the key ready", [&] { return controller.Ask("steps", "").Int("ready") == 1; }));
        before = FirstPiece(controller);
        ASSERT_EQ(before.size(), 6u);
        controller.Click(AnswerNumber(before[4]), AnswerNumber(before[5]));
        ASSERT_TRUE(game.WaitUntil("the piece picked up", [&] {
            return controller.Ask("steps", "").Int("held") == std::atoi(before[0].c_str());
        }));
        // Carried away from where it lay.
        controller.MoveTo(AnswerNumber(before[4]) + 60.0f, AnswerNumber(before[5]) - 80.0f);
        ASSERT_TRUE(game.WaitUntil("the piece carried off", [&] {
            const std::vector<std::string> now = FirstPiece(controller);
            return now.size() == 6 && now[1] != before[1];
        }));
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kKeyType));
    const TSolverAnswer restored = controller.Ask("steps", "");
    EXPECT_EQ(restored.Int("held"), 0) << "the restored key carries a piece";
    const std::vector<std::string> after = FirstPiece(controller);
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[1], before[1]) << "the piece is not back where it was picked up";
    EXPECT_EQ(after[2], before[2]) << "the piece is not back where it was picked up";

    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the key's window closed as won"));
    EXPECT_EQ(again.Ask("object", kExhibit).Int("state"), 1) << "the key's exhibit wears no ribbon";
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace key_play_test
