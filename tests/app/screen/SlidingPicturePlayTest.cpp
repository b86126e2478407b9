// The sliding picture in the real window, from its exhibit in the room of locks and levers:
// - shown at rest (a screenshot, kept in the folder SLIDING_SHOTS names), its tiles slid by the
//   solver with the real pointer from the start the game dealt to its win; the window closes onto
//   the room, which takes clicks again, and the exhibit wears its ribbon;
// - a tile beside the gap pressed and the program closed at once, while the tile slides: the
//   next start continues in the hall, and the picture opens again with every tile on a cell, the
//   pressed tile and the gap traded. Every wait is on the game's reports.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace sliding_picture_play_test {

namespace
{
// The room is the gallery's sub-location 2 (the hall 0).
constexpr int kRoom = 2;
constexpr int kType = 57;
const char* const kDoor = "gallery_locks_door";
const char* const kExhibit = "gallery_new_tag";

struct TPlaced
{
    float x = 0.0f;
    float y = 0.0f;
    bool empty = false;
};

// Each tile's place as the game reports it.
std::vector<TPlaced> Tiles(SessionGameController& controller)
{
    const TSolverAnswer tiles = controller.Ask("tiles", "");
    std::vector<TPlaced> out;
    for (int i = 0; i < tiles.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(tiles.Text(AnswerKey("t", i)), ',');
        if (f.size() >= 6)
            out.push_back({AnswerNumber(f[0]), AnswerNumber(f[1]), f[4] == "1"});
    }
    return out;
}

bool Resting(SessionGameController& controller)
{
    const TSolverAnswer tiles = controller.Ask("tiles", "");
    return tiles.Int("open") == 1 && tiles.Int("ready") == 1 && tiles.Int("phase") == 0 && tiles.Int("count") == 16;
}

// Every tile on a cell of 90 from the grid's corner (332, 172), no two on one.
bool OnCells(const std::vector<TPlaced>& tiles)
{
    std::vector<int> seen(16, 0);
    for (const TPlaced& t : tiles)
    {
        const float c = (t.x - 332.0f) / 90.0f, r = (t.y - 172.0f) / 90.0f;
        if (c < 0.0f || r < 0.0f || c > 3.0f || r > 3.0f || c != std::floor(c) || r != std::floor(r))
            return false;
        if (seen[static_cast<size_t>(r * 4.0f + c)]++)
            return false;
    }
    return tiles.size() == 16;
}
} // namespace

TEST(SlidingPicturePlayTest, TheSolverSlidesThePictureHomeFromTheRoomAndTheRoomGoesOn)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kType));
    ASSERT_TRUE(game.WaitUntil("the picture taking presses", [&] { return Resting(controller); }));
    ASSERT_TRUE(game.WaitGameTime("the picture at rest", std::chrono::milliseconds(500)));
    KeepScreenshot(game, root, "sliding_picture", "SLIDING_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, kExhibit, kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

TEST(SlidingPicturePlayTest, AProgramClosedDuringASlideRestoresEveryTileOnACell)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<TPlaced> slid;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kType));
        ASSERT_TRUE(game.WaitUntil("the picture taking presses", [&] { return Resting(controller); }));
        slid = Tiles(controller);
        ASSERT_TRUE(OnCells(slid));
        // A tile beside the gap, and the two traded as the slide will leave them.
        size_t gap = 0;
        while (gap < slid.size() && !slid[gap].empty)
            ++gap;
        ASSERT_LT(gap, slid.size());
        size_t beside = slid.size();
        for (size_t i = 0; i < slid.size() && beside == slid.size(); ++i)
            if (std::fabs(slid[i].x - slid[gap].x) + std::fabs(slid[i].y - slid[gap].y) == 90.0f)
                beside = i;
        ASSERT_LT(beside, slid.size());
        std::swap(slid[beside].x, slid[gap].x);
        std::swap(slid[beside].y, slid[gap].y);
        controller.Click(slid[gap].x + 45.0f, slid[gap].y + 45.0f);
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kType));
    ASSERT_TRUE(again.WaitUntil("the restored picture taking presses", [&] { return Resting(controller); }));
    const std::vector<TPlaced> restored = Tiles(controller);
    ASSERT_TRUE(OnCells(restored));
    for (size_t i = 0; i < restored.size(); ++i)
    {
        EXPECT_EQ(restored[i].x, slid[i].x) << "tile " << i;
        EXPECT_EQ(restored[i].y, slid[i].y) << "tile " << i;
    }
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace sliding_picture_play_test
