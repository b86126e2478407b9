// The beam grid, the mirror beam and the energy flow in the real window: each opened from its
// exhibit in the room of locks and levers, shown at rest (a screenshot, kept in the folder
// BEAM_SHOTS names), won by its solver with the real pointer (the grid's pieces dragged onto
// their cells and fired, the mirrors clicked round, the conduits stepped), its window closed
// onto the room and its ribbon on.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>

namespace beams_play_test {

namespace
{
// The room is the gallery's sub-location 2 (the hall 0).
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";
} // namespace

TEST(BeamsPlayTest, TheBeamGridTheMirrorBeamAndTheEnergyFlowAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    const struct
    {
        const char* exhibit;
        int type;
        const char* shot;
    } games[] = {{"gallery_beam_grid", 85, "beam_grid"},
                 {"gallery_mirror_beam", 75, "mirror_beam"},
                 {"gallery_energy_flow", 31, "energy_flow"}};
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, g.exhibit, g.type));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(900)));
        KeepScreenshot(game, root, g.shot, "BEAM_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, g.exhibit, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace beams_play_test
