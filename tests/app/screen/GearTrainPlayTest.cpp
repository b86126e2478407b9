// The gear train in the real window, from the room of locks and levers: opened from its exhibit
// and shown at rest; its two small gears carried onto their pegs by the real pointer (a release
// to pick each up, one to let it go), shown turning with the driving gear; then won by its
// solver, its window closed onto the room and its ribbon on. The screenshots are kept in the
// folder GEARS_SHOTS names.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gear_train_play_test {

namespace
{
constexpr int kRoom = 2;
const char* const kExhibit = "gallery_peg_gears";

struct TGearRow
{
    float clickX = 0.0f, clickY = 0.0f;
    float x = 0.0f, y = 0.0f;
    float needX = 0.0f, needY = 0.0f;
    bool turning = false;
};

// Gear `id`'s row of the game's "gears" answer.
bool GearRow(IGameController& player, int id, TGearRow& row)
{
    const TSolverAnswer answer = player.Ask("gears");
    for (int i = 0; i < answer.Int("gears"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("g", i)), ',');
        if (f.size() < 11 || std::stoi(f[0]) != id)
            continue;
        row = {AnswerNumber(f[2]), AnswerNumber(f[3]), AnswerNumber(f[4]), AnswerNumber(f[5]),
               AnswerNumber(f[6]), AnswerNumber(f[7]), f[10] == "1"};
        return true;
    }
    return false;
}
} // namespace

TEST(GearTrainPlayTest, TwoGearsCarriedOntoTheirPegsTurnAndTheSolverWinsTheTrain)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, "gallery_locks_door", kRoom));
    ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, 41));
    ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(900)));
    KeepScreenshot(game, root, "peg_gears", "GEARS_SHOTS");
    // The controller as the solvers see it.
    IGameController& player = controller;
    for (const int id : {31, 32}) {
        SCOPED_TRACE(id);
        TGearRow gear;
        ASSERT_TRUE(GearRow(player, id, gear));
        player.Click(gear.clickX, gear.clickY);
        ASSERT_TRUE(player.WaitUntil("the gear picked up", [&] { return player.Ask("gears").Int("held") == id; }));
        // The gear follows a pixel up and left of where the pointer held it.
        const float toX = gear.clickX + gear.needX - gear.x + 1.0f, toY = gear.clickY + gear.needY - gear.y + 1.0f;
        player.MoveTo((gear.clickX + toX) / 2.0f, (gear.clickY + toY) / 2.0f);
        player.Settle();
        player.Click(toX, toY);
        ASSERT_TRUE(player.WaitUntil("the gear on its peg", [&] {
            TGearRow now;
            return player.Ask("gears").Int("held") == 0 && GearRow(player, id, now) && now.x == gear.needX &&
                   now.y == gear.needY;
        }));
        TGearRow placed;
        ASSERT_TRUE(GearRow(player, id, placed));
        EXPECT_TRUE(placed.turning);
    }
    player.MoveTo(900.0f, 700.0f);
    ASSERT_TRUE(game.WaitGameTime("the gears turning", std::chrono::milliseconds(600)));
    KeepScreenshot(game, root, "peg_gears_turning", "GEARS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, kExhibit, kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace gear_train_play_test
