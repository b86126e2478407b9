// The ball-chain duel in the real window: from the hall the door leads into the room of turns
// and swaps; the exhibit opens, the chain rolls in and one shot is fired into it (a screenshot
// while it flies), at a ball with a clear line of fire whose colour, and its neighbours', differ
// from the shot's (three in a row would score the goal at once and win the duel); the program is
// closed mid-shot. The next start continues the game in the hall,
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

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zumma_duel_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kZummaType = 209;
const char* const kDoor = "gallery_turns_door";
const char* const kExhibit = "gallery_zumma";

struct TChainBall
{
    float x = 0.0f, y = 0.0f;
    int paint = -1;
    bool clear = false;
};

// The chain balls as the game reports them: screen place, paint and a clear line of fire.
std::vector<TChainBall> Balls(SessionGameController& controller)
{
    std::vector<TChainBall> balls;
    const std::string text = controller.Ask("zumma", "").Text("balls");
    if (text == "-" || text.empty())
        return balls;
    for (const std::string& ball : SplitAnswerField(text, '+'))
    {
        const std::vector<std::string> f = SplitAnswerField(ball, ',');
        if (f.size() >= 6)
            balls.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), static_cast<int>(AnswerNumber(f[3])), f[5] == "1"});
    }
    return balls;
}

// A ball the loaded shot reaches first and that cannot make three of the shot's colour: it and
// two balls on each side of it in the chain of other colours (the chain rolls on while the shot
// flies, so it may land beside a neighbour). Null for none.
std::optional<TChainBall> SafeTarget(const std::vector<TChainBall>& balls, int loaded)
{
    for (size_t i = 2; i + 2 < balls.size(); ++i)
        if (balls[i].clear && std::all_of(balls.begin() + static_cast<std::ptrdiff_t>(i - 2),
                                          balls.begin() + static_cast<std::ptrdiff_t>(i + 3),
                                          [&](const TChainBall& b) { return b.paint != loaded; }))
            return balls[i];
    return std::nullopt;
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
        std::optional<TChainBall> target;
        ASSERT_TRUE(game.WaitUntil("the chain rolled in, the player to aim at a ball that cannot make three", [&] {
            if (!Aiming(controller))
                return false;
            const std::vector<TChainBall> balls = Balls(controller);
            target = balls.size() >= 8 ? SafeTarget(balls, static_cast<int>(controller.Ask("zumma", "").Int("loaded")))
                                       : std::nullopt;
            return target.has_value();
        }));
        controller.Click(target->x, target->y);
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
