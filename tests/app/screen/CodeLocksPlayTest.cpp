// The code locks in the real window: from the hall a new player walks into the room of locks and
// levers and plays the push buttons, the sliding buttons and the keys in order there, each in its
// window, taking clicks and won by its solver, the room taking clicks again after each. With
// CODE_LOCK_SHOTS naming a folder, each window at rest is kept there as a screenshot.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace code_locks_play_test {

namespace
{
constexpr int kHallSub = 0;
constexpr int kRoomSub = 2;
const std::string kDoor = "gallery_locks_door";

testing::AssertionResult ReachScene(GameSession& game, SessionGameController& controller, int sub, const std::string& step)
{
    return game.WaitUntil(step, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("sub") == sub && state.Int("played") == 0 && state.Int("type") == 0 && state.Text("top") == "-" &&
               state.Int("black") == 0;
    }, [&] { PassFlowScreens(controller, kHallSub); });
}

testing::AssertionResult WalkThrough(GameSession& game, SessionGameController& controller, const std::string& door, int to)
{
    return game.WaitUntil("the scene behind " + door, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("sub") == to && state.Int("played") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
    }, [&] {
        const TSolverAnswer state = controller.State();
        if (state.Int("sub") == to || state.Text("top") != "-" || state.Int("black") != 0) {
            PassFlowScreens(controller, kHallSub);
            return;
        }
        if (!ShowObject(game, door))
            return;
        const THookAnswer at = game.Ask("object", door);
        if (at.Int("hit") == 1)
            game.ClickAt(at.Int("px"), at.Int("py"));
    });
}

void KeepShot(GameSession& game, const ScratchFolder& root, const std::string& name)
{
    const std::string file = root.File(name + ".png");
    EXPECT_TRUE(TakeScreenshot(game, file)) << name;
    if (const char* keep = std::getenv("CODE_LOCK_SHOTS"); keep && *keep) {
        std::error_code ec;
        std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}
} // namespace

TEST(CodeLocksPlayTest, ThePlayerOpensEachCodeLockOfTheRoomInItsWindow)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThrough(game, controller, kDoor, kRoomSub));
    ASSERT_TRUE(ReachScene(game, controller, kRoomSub, "the room of locks taking clicks"));

    struct TExhibit
    {
        const char* name;
        int type;
    };
    for (const TExhibit& lock : {TExhibit{"gallery_combination", 70}, TExhibit{"gallery_sliding_lock", 79},
                                 TExhibit{"gallery_key_order", 45}}) {
        SCOPED_TRACE(lock.name);
        ASSERT_TRUE(OpenExhibit(game, controller, lock.name, lock.type));
        ASSERT_TRUE(game.WaitUntil("the lock taking clicks", [&] { return controller.Ask("pieces", "").Int("busy") == 0; }));
        ASSERT_TRUE(game.WaitGameTime("the lock's window at rest", std::chrono::milliseconds(1500)));
        KeepShot(game, root, lock.name);
        std::string why;
        ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
        ASSERT_TRUE(ReachScene(game, controller, kRoomSub, "the room after the lock's window closed"));
        EXPECT_EQ(game.Ask("object", lock.name).Int("state"), 1) << "the exhibit wears no ribbon after its win";
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace code_locks_play_test
