// The pivots in the real window, in the room of locks and levers: from the hall its door leads
// in; the pivots open from their exhibit and a pivot is clicked (a screenshot mid-turn); the
// program is closed while the tiles swing. The next start continues the game in the hall, the
// door leads into the room again, and the exhibit's tiles come back on places, each where the
// turn took it. The solver then turns the pivots to the win, the window closes onto the room
// and the exhibit wears its ribbon. With PIVOTS_SHOTS naming a folder the screenshots are kept
// there. The partner rings, the dials and the wheels of the same room open from their
// exhibits (a screenshot each) and are won by their solvers, the room going on.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace pivots_play_test {

namespace
{
constexpr int kRoom = 2;
constexpr int kPivotsType = 63;
const char* const kDoor = "gallery_locks_door";
const char* const kExhibit = "gallery_pivots";

// Each tile's field place ("X:Y", rounded), by element index.
std::map<int, std::string> Tiles(SessionGameController& controller)
{
    const TSolverAnswer pivots = controller.Ask("rotors", "");
    std::map<int, std::string> tiles;
    for (int i = 0; i < pivots.Int("pieces"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(pivots.Text(AnswerKey("p", i)), ',');
        if (f.size() >= 3)
            tiles[std::atoi(f[0].c_str())] = f[1] + ":" + f[2];
    }
    return tiles;
}

TSolverAnswer Pivots(SessionGameController& controller)
{
    return controller.Ask("rotors", "");
}
} // namespace

TEST(PivotsPlayTest, ASaveMidTurnRestoresTheTilesOnTheirPlacesAndTheSolverWinsFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::map<int, std::string> start;
    std::vector<int> turned;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kPivotsType));
        ASSERT_TRUE(game.WaitUntil("the pivots taking presses", [&] {
            const TSolverAnswer pivots = Pivots(controller);
            return pivots.Int("open") == 1 && pivots.Int("ready") == 1;
        }));
        start = Tiles(controller);
        ASSERT_EQ(start.size(), 6u);
        // The left pivot, its four tiles in reach.
        const std::vector<std::string> pivot = SplitAnswerField(Pivots(controller).Text("r0"), ',');
        ASSERT_GE(pivot.size(), 8u);
        turned = AnswerInts(pivot[7], '+');
        ASSERT_EQ(turned.size(), 4u);
        controller.Click(AnswerNumber(pivot[1]), AnswerNumber(pivot[2]));
        ASSERT_TRUE(game.WaitUntil("the pivot turning", [&] { return Pivots(controller).Int("state") == 2; }));
        KeepScreenshot(game, root, "pivots_turning", "PIVOTS_SHOTS");
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    // The continued game starts in the hall.
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall continued"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kPivotsType));
    const std::map<int, std::string> restored = Tiles(controller);
    ASSERT_EQ(restored.size(), 6u);
    // Every tile on one of the places the tiles started on, no two on one, the turned four moved.
    std::vector<std::string> places;
    for (const auto& [index, at] : start)
        places.push_back(at);
    std::vector<std::string> taken;
    for (const auto& [index, at] : restored)
    {
        EXPECT_NE(std::find(places.begin(), places.end(), at), places.end()) << "tile " << index << " at " << at << " is on no place";
        EXPECT_EQ(std::find(taken.begin(), taken.end(), at), taken.end()) << "two tiles at " << at;
        taken.push_back(at);
        const bool moved = std::find(turned.begin(), turned.end(), index) != turned.end();
        EXPECT_EQ(at != start.at(index), moved) << "tile " << index;
    }
    KeepScreenshot(again, root, "pivots_restored", "PIVOTS_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(again, controller, kExhibit, kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

TEST(PivotsPlayTest, ThePartnerRingsTheDialsAndTheWheelsAreWonFromTheRoom)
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
    } games[] = {{"gallery_partner_rings", 30, "partner_rings"}, {"gallery_sphere", 47, "sphere"}, {"gallery_turn_parts", 82, "turn_parts"}};
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, g.exhibit, g.type));
        // Once its window has opened.
        ASSERT_TRUE(game.WaitGameTime("the window opened", std::chrono::milliseconds(1500)));
        KeepScreenshot(game, root, g.shot, "PIVOTS_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, g.exhibit, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace pivots_play_test
