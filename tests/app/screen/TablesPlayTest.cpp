// The pair wheels, the turntables and the spinning wheels in the real window: from the hall the
// door leads into the room of turns and swaps; each opens, takes a first click of a player (a
// screenshot), is played to its win by its solver, and the room goes on, the exhibit wearing its
// ribbon. With TABLES_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace tables_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";

struct TExhibitPlay
{
    const char* object;
    int type;
    const char* question;
    // The answer's word whose 2nd and 3rd fields (x, y; thousandths when `milli`) are clicked
    // first, and the state word that tells the click was taken (it leaves 0).
    const char* first;
    bool milli;
    const char* state;
    const char* shot;
};
} // namespace

TEST(TablesPlayTest, ThePairWheelsTheTurntablesAndTheSpinningWheelsAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    const TExhibitPlay plays[] = {
        {"gallery_pair_wheels", 222, "pairwheels", "b", false, "state", "pair_wheels"},
        {"gallery_turntables", 233, "turntables", "t0", true, "state", "turntables"},
        {"gallery_spin_wheels", 130, "spinwheels", "c0", true, "phase", "spin_wheels"},
    };
    for (const TExhibitPlay& play : plays)
    {
        ASSERT_TRUE(OpenExhibit(game, controller, play.object, play.type)) << play.object;
        ASSERT_TRUE(game.WaitUntil(std::string(play.object) + " taking clicks", [&] {
            const TSolverAnswer answer = controller.Ask(play.question, "");
            return answer.Int("open") == 1 && answer.Int("ready") == 1;
        }));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(300)));
        const std::vector<std::string> f = SplitAnswerField(controller.Ask(play.question, "").Text(play.first), ',');
        ASSERT_GE(f.size(), 3u) << play.object;
        const float scale = play.milli ? 1000.0f : 1.0f;
        controller.Click(AnswerNumber(f[1]) / scale, AnswerNumber(f[2]) / scale);
        if (play.type != 130)
            ASSERT_TRUE(game.WaitUntil(std::string(play.object) + " taking the click",
                                       [&] { return controller.Ask(play.question, "").Int(play.state) != 0; }));
        else
            ASSERT_TRUE(game.WaitUntil("the chip chosen", [&] { return controller.Ask(play.question, "").Int("first") >= 0; }));
        ASSERT_TRUE(game.WaitGameTime("the move under way", std::chrono::milliseconds(200)));
        KeepScreenshot(game, root, play.shot, "TABLES_SHOTS");
        std::string why;
        ASSERT_TRUE(SolvePlayedGame(controller, &why)) << play.object << ": " << why;
        ASSERT_TRUE(ReachSubScene(game, controller, kRoom, "the room after the window closed")) << play.object;
        EXPECT_EQ(game.Ask("object", play.object).Int("state"), 1) << "no ribbon after the win of " << play.object;
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace tables_play_test
