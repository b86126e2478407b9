// The room of locks and levers in the real window: from the hall a new player walks through the
// room's door and plays the connected points, the joined stars and the notepad in their windows,
// each by its solver: the two puzzles won wear their ribbons, the notepad read to its last page
// and left by its window's skip button wears one too. With LINKS_SHOTS naming a folder, each
// window is kept there as a screenshot taken in the middle of its play.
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

namespace links_play_test {

namespace
{
constexpr int kRoomSub = 2;
const std::string kDoor = "gallery_locks_door";

} // namespace

TEST(LinksPlayTest, TheRoomsPointsStarsAndNotepadArePlayedInTheirWindows)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoomSub));
    ASSERT_TRUE(ReachSubScene(game, controller, kRoomSub, "the room taking clicks"));
    KeepScreenshot(game, root, "locks_room", "LINKS_SHOTS");

    const struct
    {
        const char* exhibit;
        int type;
        const char* question;
    } plays[] = {
        {"gallery_link_points", 56, "links"},
        {"gallery_link_figure", 73, "figure"},
        {"gallery_notepad", 29, "notepad"},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(play.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, play.exhibit, play.type));
        ASSERT_TRUE(game.WaitUntil("the game taking presses", [&] { return controller.Ask(play.question, "").Int("open") == 1; }));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
        KeepScreenshot(game, root, play.exhibit, "LINKS_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, play.exhibit, kRoomSub));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace links_play_test
