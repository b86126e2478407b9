// The real program on the demo data: Play opens the map between games on the quay with the
// pier open, the lighthouse closed and the wreck hidden; a release on the quay's arrow goes to
// the bay, where the bay is open as well; a press on the pier starts the pier's game (its
// conversation, title card and tutorial welcome).
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>

namespace map_play_test {

namespace
{
// The middle of a place's seal, 40 design pixels square.
TWindowRect Seal(GameSession& game, int place)
{
    const THookAnswer at = game.Ask("place", std::to_string(place));
    const int w = 40 * game.WindowWidth() / 1024;
    const int h = 40 * game.WindowHeight() / 768;
    return {at.Int("px") - w / 2, at.Int("py") - h / 2, w, h};
}
} // namespace

TEST(MapPlayTest, PlayOpensTheMapWhoseArrowChangesRoomsAndWhosePierStartsTheGame)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(PlayUntilHiddenObjectScreen(game));

    const std::string quay = "map_report room=0 places=0:open,2:closed,3:hidden\n";
    ASSERT_TRUE(game.WaitForLine(quay));
    // The map fades in from black; the mouse rests away from the places, which it would light.
    ASSERT_TRUE(game.WaitUntil("the map to take presses", [&] { return game.Ask("place", "0").Int("hit") == 1; }));
    game.MoveTo(game.WindowWidth() - 8, game.WindowHeight() - 8);
    ASSERT_TRUE(WaitForNoBlack(game));
    // The seals as drawn: the pier's is golden, the lighthouse's grey.
    const std::array<int, 3> pier = MeanOnScreen(game, Seal(game, 0));
    const std::array<int, 3> lighthouse = MeanOnScreen(game, Seal(game, 2));
    EXPECT_GT(pier[0] - pier[2], 60) << pier[0] << "," << pier[1] << "," << pier[2];
    EXPECT_LT(std::abs(lighthouse[0] - lighthouse[2]), 30) << lighthouse[0] << "," << lighthouse[1] << "," << lighthouse[2];

    // A press on the closed lighthouse only says so in the prompt box, which the next click
    // closes; the release on the arrow goes to the bay.
    const THookAnswer closed = game.Ask("place", "2");
    game.ClickAt(closed.Int("px"), closed.Int("py"));
    EXPECT_TRUE(game.WaitUntil("the closed place's word", [&] { return ModalOpen(game, "promt_dialog"); }));
    EXPECT_TRUE(game.WaitUntil(
        "the bay after a release on the quay's arrow",
        [&] { return game.Reported("map_report room=1 places=0:open,1:open\n"); },
        [&] {
            if (ClosePrompt(game))
                return;
            const THookAnswer arrow = game.Ask("transition", "0");
            if (arrow.Int("hit") == 1)
                game.ClickAt(arrow.Int("px"), arrow.Int("py"));
        },
        std::chrono::milliseconds(1500)));
    EXPECT_EQ(game.Screen(), 2);

    ASSERT_TRUE(PassMap(game));
    ASSERT_TRUE(PassConversation(game, kPierConversation));
    EXPECT_TRUE(PassPierIntro(game)) << "the pier's game did not start";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace map_play_test
