// The ring shift, the place-and-turn swap, the chain exchange and the matching pairs dragged
// group by group in the real window: from the hall the door leads into the room of turns and
// swaps; each exhibit opens, takes a first press (a screenshot), is played to its win by its
// solver, and the room goes on with the exhibit's ribbon. With SWAPB_SHOTS naming a folder the
// screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace swapb_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";

struct Exhibit
{
    const char* object;
    int type;
    const char* question;
    // The row of the answer pressed first, and the indexes of its click point's x and y.
    const char* firstRow;
    size_t x;
    size_t y;
};

} // namespace

TEST(SwapbPlayTest, TheRingTheTurnedPlacesTheChainAndTheCardsAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));

    const Exhibit exhibits[] = {
        {"gallery_ring_shift", 231, "ring", "e1", 1, 2},
        {"gallery_turn_swap", 247, "turns", "e1", 1, 2},
        {"gallery_chain_swap", 254, "chain", "e5", 1, 2},
        {"gallery_synonyms", 96, "synonyms", "e1", 1, 2},
    };
    for (const Exhibit& exhibit : exhibits)
    {
        SCOPED_TRACE(exhibit.object);
        ASSERT_TRUE(OpenExhibit(game, controller, exhibit.object, exhibit.type));
        ASSERT_TRUE(game.WaitUntil("the game taking clicks",
                                   [&] { return controller.Ask(exhibit.question, "").Int("open") == 1; }));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
        const std::vector<std::string> row =
            SplitAnswerField(controller.Ask(exhibit.question, "").Text(exhibit.firstRow), ',');
        ASSERT_GT(row.size(), exhibit.y);
        controller.Click(AnswerNumber(row[exhibit.x]), AnswerNumber(row[exhibit.y]));
        ASSERT_TRUE(game.WaitGameTime("the press played", std::chrono::milliseconds(300)));
        KeepScreenshot(game, root, std::string(exhibit.object).substr(8), "SWAPB_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, exhibit.object, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace swapb_play_test
