// The room of locks and levers in the real window: from the hall its door leads in; the relief
// and the levers open from their exhibits, are played to the win by their solvers with the
// real pointer, their windows close and the room goes on, each exhibit wearing its ribbon.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

namespace locks_room_play_test {

namespace
{
// The room is the gallery's sub-location 2 (the hall 0).
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";

testing::AssertionResult InRoom(GameSession& game, SessionGameController& controller, const std::string& step, bool byDoor)
{
    return byDoor ? WalkThroughDoor(game, controller, kDoor, kRoom) : ReachSubScene(game, controller, kRoom, step);
}
} // namespace

TEST(LocksRoomPlayTest, TheReliefAndTheLeversAreWonFromTheRoomAndWearTheirRibbons)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(InRoom(game, controller, "the room of locks and levers after a click on its door", true));
    const struct
    {
        const char* exhibit;
        int type;
    } games[] = {{"gallery_relief", 38}, {"gallery_levers", 62}};
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, g.exhibit, g.type));
        std::string why;
        ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
        ASSERT_TRUE(InRoom(game, controller, "the room after the window closed", false));
        EXPECT_EQ(game.Ask("object", g.exhibit).Int("state"), 1);
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

// The linked relief, the turning boxes, the rolling-ball maze and the discs on grooves: each opened from its exhibit,
// shown at rest (a screenshot, kept in the folder LOCKS_SHOTS names), won by its solver with the
// real pointer, its window closed onto the room and its ribbon on.
TEST(LocksRoomPlayTest, TheLinkedReliefTheBoxesAndTheMazeAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(InRoom(game, controller, "the room of locks and levers after a click on its door", true));
    const struct
    {
        const char* exhibit;
        int type;
        const char* shot;
    } games[] = {{"gallery_relief2", 90, "relief2"}, {"gallery_box_rotate", 52, "box_rotate"}, {"gallery_rolling_maze", 34, "rolling_maze"},
                 {"gallery_tracks", 66, "tracks"}};
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, g.exhibit, g.type));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(900)));
        KeepScreenshot(game, root, g.shot, "LOCKS_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, g.exhibit, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace locks_room_play_test
