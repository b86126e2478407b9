// The ball-chain duel in the real window: from the hall the door leads into the room of turns
// and swaps; the exhibit opens, the chain rolls in and one shot is fired into it (a screenshot
// while it flies); the program is closed mid-shot. The next start continues the game in the hall,
// the door leads into the room again and the duel opens fresh: the player to aim, no points, the
// chain entering anew. The solver of tests/support/DuelSolvers.h then plays the duel to its win,
// closing the loss dialog and playing again where the computer wins first; the window closes as
// won, the room takes clicks again and the exhibit wears its ribbon. Every wait is on the game's
// reports. With ZUMMA_SHOTS naming a folder the screenshot is kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace zumma_duel_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kZummaType = 209;
const char* const kDoor = "gallery_turns_door";
const char* const kExhibit = "gallery_zumma";

// The chain balls' screen places, as the game reports them.
std::vector<std::pair<float, float>> Balls(SessionGameController& controller)
{
    std::vector<std::pair<float, float>> balls;
    const std::string text = controller.Ask("zumma", "").Text("balls");
    if (text == "-" || text.empty())
        return balls;
    for (const std::string& ball : SplitAnswerField(text, '+'))
    {
        const std::vector<std::string> f = SplitAnswerField(ball, ',');
        if (f.size() >= 3)
            balls.emplace_back(AnswerNumber(f[1]), AnswerNumber(f[2]));
    }
    return balls;
}

bool Aiming(SessionGameController& controller)
{
    const TSolverAnswer duel = controller.Ask("zumma", "");
    return duel.Int("open") == 1 && duel.Int("ready") == 1 && duel.Int("turn") == 0;
}
} // namespace

TEST(ZummaDuelPlayTest, ASaveMidShotRestoresAFreshDuelAndTheSolverWinsInTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kZummaType));
        ASSERT_TRUE(game.WaitUntil("the chain rolled in, the player to aim",
                                   [&] { return Aiming(controller) && Balls(controller).size() >= 8; }));
        const std::vector<std::pair<float, float>> balls = Balls(controller);
        controller.Click(balls[balls.size() / 2].first, balls[balls.size() / 2].second);
        ASSERT_TRUE(game.WaitUntil("the shot fired", [&] { return controller.Ask("zumma", "").Int("turn") != 0; }));
        KeepScreenshot(game, root, "zumma", "ZUMMA_SHOTS");
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kZummaType));
    ASSERT_TRUE(again.WaitUntil("the restored duel taking aim", [&] { return Aiming(controller); }));
    const TSolverAnswer fresh = controller.Ask("zumma", "");
    EXPECT_EQ(fresh.Text("player"), fresh.Text("computer"));
    EXPECT_EQ(AnswerNumber(fresh.Text("player")), 0.0f) << "a fresh duel: no points";
    EXPECT_EQ(fresh.Int("shots"), 0);
    EXPECT_LT(Balls(controller).size(), 8u) << "the chain enters anew";

    ASSERT_TRUE(WinExhibitInRoom(again, controller, kExhibit, kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace zumma_duel_play_test
