// The sliding boards and the turning board in the real window, in the room of turns and swaps
// (the door from the hall leads there):
// - the sliding tiles open and, at rest, one tile beside the empty cell is clicked; once it
//   rests the program is closed. The next start continues the game in the hall, the room's
//   exhibit shows the tiles where they stood, and the solver of tests/support/TilesSolvers.h
//   clicks them home; the window closes as won and the exhibit wears its ribbon;
// - the turning board opens and its solver turns it until the ball stands on the goal; then the
//   sliding blocks open and their solver slides the key home; both wear their ribbons.
// Every wait is on the game's reports. With TILES_SHOTS naming a folder a screenshot of each
// exhibit as it opens is kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace tiles_boards_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kTilesType = 162;
constexpr int kBlocksType = 165;
constexpr int kTabletopType = 203;
const char* const kDoor = "gallery_turns_door";

// Each tile's index and place, as the game reports them.
std::vector<std::string> Tiles(SessionGameController& controller)
{
    const TSolverAnswer tiles = controller.Ask("tiles", "");
    std::vector<std::string> out;
    for (int i = 0; i < tiles.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(tiles.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 4)
            out.push_back("tile " + f[0] + " at " + f[2] + "," + f[3]);
    }
    return out;
}

bool Resting(SessionGameController& controller, const char* question)
{
    const TSolverAnswer answer = controller.Ask(question, "");
    return answer.Int("open") == 1 && answer.Int("ready") == 1 && answer.Int("phase") == 0;
}
} // namespace

TEST(TilesBoardsPlayTest, ASaveBetweenGlidesRestoresTheTilesAndTheSolverWinsInTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> moved;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, "gallery_sliding_tiles", kTilesType));
        ASSERT_TRUE(game.WaitUntil("the tiles taking clicks", [&] { return Resting(controller, "tiles"); }));
        ASSERT_TRUE(game.WaitGameTime("the tiles' window at rest", std::chrono::milliseconds(500)));
        KeepScreenshot(game, root, "sliding_tiles", "TILES_SHOTS");
        const std::vector<std::string> start = Tiles(controller);
        ASSERT_EQ(start.size(), 9u);
        // A tile beside the empty cell: the one the solver would click first.
        const TSolverAnswer tiles = controller.Ask("tiles", "");
        const int gap = tiles.Int("gap");
        std::vector<std::string> gapRow;
        for (int i = 0; i < tiles.Int("count"); ++i)
        {
            const std::vector<std::string> f = SplitAnswerField(tiles.Text(AnswerKey("e", i)), ',');
            if (f.size() >= 9 && std::stoi(f[0]) == gap)
                gapRow = f;
        }
        ASSERT_EQ(gapRow.size(), 9u);
        for (int i = 0; i < tiles.Int("count") && moved.empty(); ++i)
        {
            const std::vector<std::string> f = SplitAnswerField(tiles.Text(AnswerKey("e", i)), ',');
            const float dx = AnswerNumber(f[2]) - AnswerNumber(gapRow[2]);
            const float dy = AnswerNumber(f[3]) - AnswerNumber(gapRow[3]);
            if (std::stoi(f[0]) == gap || !((dx == 0.0f && (dy == 88.0f || dy == -88.0f)) || (dy == 0.0f && (dx == 88.0f || dx == -88.0f))))
                continue;
            controller.Click(AnswerNumber(f[7]), AnswerNumber(f[8]));
            ASSERT_TRUE(game.WaitUntil("the tiles at rest after the click", [&] { return Resting(controller, "tiles"); }));
            moved = Tiles(controller);
        }
        ASSERT_NE(moved, start) << "no tile glided";
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, "gallery_sliding_tiles", kTilesType));
    ASSERT_TRUE(again.WaitUntil("the restored tiles taking clicks", [&] { return Resting(controller, "tiles"); }));
    EXPECT_EQ(Tiles(controller), moved) << "the restored tiles stand elsewhere";

    ASSERT_TRUE(WinExhibitInRoom(again, controller, "gallery_sliding_tiles", kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

TEST(TilesBoardsPlayTest, TheSolversRollTheBallToTheGoalAndSlideTheKeyHome)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    struct TExhibit
    {
        const char* object;
        int type;
        const char* shot;
    };
    for (const TExhibit& e : {TExhibit{"gallery_tabletop", kTabletopType, "tabletop"},
                              TExhibit{"gallery_sliding_blocks", kBlocksType, "sliding_blocks"}})
    {
        SCOPED_TRACE(e.object);
        ASSERT_TRUE(OpenExhibit(game, controller, e.object, e.type));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(900)));
        KeepScreenshot(game, root, e.shot, "TILES_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, e.object, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace tiles_boards_play_test
