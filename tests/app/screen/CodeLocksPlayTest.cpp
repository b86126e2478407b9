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
constexpr int kRoomSub = 2;
const std::string kDoor = "gallery_locks_door";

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
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoomSub));
    ASSERT_TRUE(ReachSubScene(game, controller, kRoomSub, "the room of locks taking clicks"));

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
        KeepScreenshot(game, root, lock.name, "CODE_LOCK_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, lock.name, kRoomSub));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace code_locks_play_test
