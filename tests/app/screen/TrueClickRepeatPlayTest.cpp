// The watched lamps in the real window: from the hall the door leads into the room of turns and
// swaps; the exhibit opens, shows its first group's sequence and the player presses it back,
// lamp by lamp; the second group's show starts (a screenshot while a lamp pops) and the program
// is closed. The next start continues the game in the hall, the door leads into the room again
// and the exhibit shows the second group from its start. The solver of
// tests/support/TrueClickSolvers.h then presses the sequences to the win, the window closes as
// won, the room takes clicks again and the exhibit wears its ribbon. Every wait is on the game's
// reports. With REPEAT_SHOTS naming a folder the screenshot is kept there.
// The pairs in groups beside it: a tile is picked (a screenshot, REPEAT_SHOTS too) and the solver
// pairs the tiles to the win.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace true_click_repeat_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kRepeatType = 161;
const char* const kDoor = "gallery_turns_door";
const char* const kExhibit = "gallery_repeat";
constexpr int kPairsType = 125;
const char* const kPairsExhibit = "gallery_true_pairs";

TSolverAnswer Repeat(SessionGameController& controller)
{
    return controller.Ask("repeat", "");
}

// The player's turn, with a lamp to press next.
bool Turn(SessionGameController& controller)
{
    const TSolverAnswer a = Repeat(controller);
    return a.Int("open") == 1 && a.Int("ready") == 1 && a.Int("phase") == 0 && a.Int("next") >= 0;
}

// Where a press reaches the lamp of that index.
bool LampAt(SessionGameController& controller, int index, float& x, float& y)
{
    const TSolverAnswer a = Repeat(controller);
    for (int i = 0; i < a.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(a.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 3 && std::stoi(f[0]) == index)
        {
            x = AnswerNumber(f[1]);
            y = AnswerNumber(f[2]);
            return true;
        }
    }
    return false;
}
} // namespace

TEST(TrueClickRepeatPlayTest, TheSecondGroupComesBackAfterTheContinueAndTheSolverWinsInTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kRepeatType));
        ASSERT_EQ(Repeat(controller).Int("group"), 1);
        for (int press = 0; press < 10 && Repeat(controller).Int("group") == 1; ++press)
        {
            ASSERT_TRUE(game.WaitUntil("the player's turn in group 1",
                                       [&] { return Turn(controller) || Repeat(controller).Int("group") != 1; }));
            if (Repeat(controller).Int("group") != 1)
                break;
            const TSolverAnswer before = Repeat(controller);
            float x = 0.0f;
            float y = 0.0f;
            ASSERT_TRUE(LampAt(controller, before.Int("next"), x, y));
            controller.Click(x, y);
            ASSERT_TRUE(game.WaitUntil("the press taken", [&] {
                const TSolverAnswer now = Repeat(controller);
                return now.Int("position") != before.Int("position") || now.Int("group") != 1;
            }));
            EXPECT_NE(Repeat(controller).Int("phase"), 9) << "a press in order is never wrong";
        }
        ASSERT_TRUE(game.WaitUntil("group 2's show under way", [&] {
            const TSolverAnswer a = Repeat(controller);
            return a.Int("group") == 2 && a.Int("playing") == 1;
        }));
        KeepScreenshot(game, root, "repeat", "REPEAT_SHOTS");
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kRepeatType));
    const TSolverAnswer restored = Repeat(controller);
    EXPECT_EQ(restored.Int("group"), 2) << "the restored game shows another group";
    EXPECT_NE(restored.Int("phase"), 0) << "the group's show first";

    ASSERT_TRUE(WinExhibitInRoom(again, controller, kExhibit, kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

TEST(TrueClickRepeatPlayTest, APickedTileShowsItsLookAndTheSolverPairsTheGroupsToTheWin)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "pairs.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(game, controller, kPairsExhibit, kPairsType));
    ASSERT_TRUE(game.WaitUntil("the tiles taking presses", [&] {
        const TSolverAnswer a = controller.Ask("pairs", "");
        return a.Int("open") == 1 && a.Int("ready") == 1;
    }));
    ASSERT_TRUE(game.WaitGameTime("the tiles' window at rest", std::chrono::milliseconds(500)));
    const std::vector<std::string> tile = SplitAnswerField(controller.Ask("pairs", "").Text("e0"), ',');
    ASSERT_GE(tile.size(), 5u);
    controller.Click(AnswerNumber(tile[1]), AnswerNumber(tile[2]));
    ASSERT_TRUE(game.WaitUntil("the tile picked", [&] { return controller.Ask("pairs", "").Int("clicks") == 1; }));
    KeepScreenshot(game, root, "true_pairs", "REPEAT_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(game, controller, kPairsExhibit, kRoom));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace true_click_repeat_play_test
