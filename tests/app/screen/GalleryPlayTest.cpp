// The gallery in the real window, played by the solvers of tests/support/GameSolvers.h through
// the test hook and the real pointer. The program runs in a copy of the game's folder (links
// to the source tree) whose location list opens the gallery first, so that a new game starts in
// its hall. The second visitor's button at the top of the hall enters the second visitor's
// hall, where the play screen shows the second visitor's look (the players' panel in its
// second layout state), and the first visitor's button brings the first hall and look back.
// From the hall a game of each kind is played to its win in its mini window, which
// closes, and the hall goes on: the picture puzzle, the pairs (a game of scene objects), the
// cauldron (a game of template elements) and the lamps (a field of objects acted upon); the hall's
// own track plays before and after a window. Then the word search opens, one word is found, the
// program is closed and started again; the continued game brings the word search back with that
// word found, and it is played to its end.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>

namespace gallery_play_test {

namespace
{
constexpr int kHall = 0;
constexpr int kPuzzleType = 5;
constexpr int kWordsType = 11;
constexpr int kPairsType = 15;
constexpr int kCauldronType = 22;
constexpr int kObjectFieldType = 18;

// Until the game of that number and type takes clicks, the screens before it passed.
testing::AssertionResult ReachGame(GameSession& game, SessionGameController& controller, int played, int type,
                                   const std::string& step)
{
    return game.WaitUntil(step, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == played && state.Int("type") == type && state.Text("top") == "-" &&
               state.Int("black") == 0;
    }, [&] { PassFlowScreens(controller, 0); });
}

// The exhibit's game played by its solver to its win; its window closes, the hall takes clicks
// again and the exhibit wears its ribbon.
testing::AssertionResult WinExhibit(GameSession& game, SessionGameController& controller, const std::string& exhibit,
                                    int type)
{
    if (testing::AssertionResult opened = OpenExhibit(game, controller, exhibit, type); !opened)
        return opened;
    std::string why;
    if (!SolvePlayedGame(controller, &why))
        return testing::AssertionFailure() << exhibit << ": " << why;
    if (testing::AssertionResult back =
            ReachGame(game, controller, kHall, 0, "the hall after the window of " + exhibit + " closed");
        !back)
        return back;
    if (game.Ask("object", exhibit).Int("state") != 1)
        return testing::AssertionFailure() << "the exhibit " << exhibit << " wears no ribbon after its game's win";
    return testing::AssertionSuccess();
}

int WordsLeft(SessionGameController& controller)
{
    return controller.Ask("words", "").Int("count");
}

// The visitor's button clicked until that visitor's own hall takes clicks with the play screen
// in the visitor's look: the players' panel in the layout state of the visitor, the button checked.
testing::AssertionResult SwitchVisitor(GameSession& game, SessionGameController& controller, int visitor)
{
    const std::string button = "players_panel/ButtonPlayer" + std::to_string(visitor + 1);
    return game.WaitUntil(
        "the hall of visitor " + std::to_string(visitor + 1),
        [&] {
            const TSolverAnswer state = controller.State();
            const THookAnswer box = game.Ask("control", button);
            // The first visitor's hall is game 0; the second visitor's is another hall.
            const bool inHall = visitor == 0 ? state.Int("played") == kHall
                                             : state.Int("played") != kHall && state.Int("type") == 0;
            return inHall && state.Text("top") == "-" && state.Int("black") == 0 &&
                   box.Int("checked") == 1 && game.Ask("control", "players_panel/player_arrow").Int("layout_state") == visitor;
        },
        [&] {
            if (PassFlowScreens(controller, 0))
                return;
            if (game.Ask("control", button).Int("checked") != 1)
                ClickIfShown(game, button);
        });
}

// The arrow of the players' panel stands beside the button of the visitor who plays.
testing::AssertionResult ArrowAt(GameSession& game, int visitor)
{
    const THookAnswer arrow = game.Ask("control", "players_panel/player_arrow");
    const THookAnswer button = game.Ask("control", "players_panel/ButtonPlayer" + std::to_string(visitor + 1));
    if (arrow.Int("visible") != 1 || button.Int("visible") != 1)
        return testing::AssertionFailure() << "the arrow or the button of visitor " << visitor + 1 << " is not shown";
    if (std::abs(arrow.Int("sy") - button.Int("sy")) > 8 || arrow.Int("sx") > button.Int("sx"))
        return testing::AssertionFailure() << "the arrow at " << arrow.Int("sx") << "," << arrow.Int("sy")
                                           << " is not beside the button at " << button.Int("sx") << "," << button.Int("sy");
    return testing::AssertionSuccess();
}
} // namespace

TEST(GalleryPlayTest, AGameOfEachKindIsWonInItsWindowAndTheWordSearchIsContinuedWhereItWasSaved)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    int wordsLeft = -1;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(ReachMenuAsNewPlayer(game));
        ASSERT_TRUE(PlayUntilHiddenObjectScreen(game));
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGame(game, controller, kHall, 0, "the gallery's hall"));

        // The hall plays its own track, and goes on with it after a window closed.
        const auto hallMusic = [&] {
            const THookAnswer music = game.Ask("music", "");
            return music.Text("track") == "gallery_mus" && music.Int("playing") == 1;
        };
        EXPECT_TRUE(game.WaitUntil("the hall's music", hallMusic));
        // Two visitors tour the gallery. The first plays; the second visitor's button enters the
        // second visitor's own hall, where the play screen shows the second visitor's look: the
        // players' panel's second state, which shares both buttons with the first and moves the
        // arrow to the second button. The first visitor's button brings the first look back.
        ASSERT_TRUE(ArrowAt(game, 0));
        // The arrow's look (its light middle), and the wall where the second look puts it (a
        // button's step lower).
        const TWindowRect firstSpot = ControlRect(game.Ask("control", "players_panel/player_arrow"), 0.3);
        TWindowRect secondSpot = firstSpot;
        secondSpot.y += game.Ask("control", "players_panel/ButtonPlayer2").Int("y") -
                        game.Ask("control", "players_panel/ButtonPlayer1").Int("y");
        const std::array<int, 3> arrowLook = MeanOnScreen(game, firstSpot);
        const std::array<int, 3> wall = MeanOnScreen(game, secondSpot);
        ASSERT_GT(ColourDistance(arrowLook, wall), 40) << "the arrow does not stand out from the wall";
        ASSERT_TRUE(SwitchVisitor(game, controller, 1));
        EXPECT_TRUE(ArrowAt(game, 1));
        EXPECT_EQ(game.Ask("control", "players_panel/ButtonPlayer1").Int("checked"), 0);
        const std::string second = root.File("second_visitor.png");
        ASSERT_TRUE(TakeScreenshot(game, second));
        const std::array<int, 3> drawn = MeanOfPicture(second, secondSpot);
        EXPECT_LT(ColourDistance(drawn, arrowLook), ColourDistance(drawn, wall)) << "no arrow drawn beside the second button";
        ASSERT_TRUE(SwitchVisitor(game, controller, 0));
        EXPECT_TRUE(ArrowAt(game, 0));
        const std::array<int, 3> after = MeanOnScreen(game, secondSpot);
        EXPECT_LT(ColourDistance(after, wall), ColourDistance(after, arrowLook)) << "the second visitor's arrow stayed";

        ASSERT_TRUE(WinExhibit(game, controller, "gallery_puzzle", kPuzzleType));
        EXPECT_TRUE(game.WaitUntil("the hall's music after the puzzle's window closed", hallMusic));
        ASSERT_TRUE(WinExhibit(game, controller, "gallery_pairs", kPairsType));
        ASSERT_TRUE(WinExhibit(game, controller, "gallery_cauldron", kCauldronType));
        ASSERT_TRUE(WinExhibit(game, controller, "gallery_lamps", kObjectFieldType));

        ASSERT_TRUE(OpenExhibit(game, controller, "gallery_words", kWordsType));
        const int words = WordsLeft(controller);
        ASSERT_GT(words, 1);
        std::string why;
        ASSERT_TRUE(FindWordsOfWordSearch(controller, 1, &why)) << why;
        wordsLeft = WordsLeft(controller);
        EXPECT_EQ(wordsLeft, words - 1);
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    // The continued hall opens the word search again, or still has it open.
    ASSERT_TRUE(OpenExhibit(again, controller, "gallery_words", kWordsType));
    EXPECT_EQ(WordsLeft(controller), wordsLeft) << "the word found before the close was lost";
    std::string why;
    ASSERT_TRUE(SolvePlayedGame(controller, &why)) << why;
    ASSERT_TRUE(ReachGame(again, controller, kHall, 0, "the hall after the word search's window closed"));
    EXPECT_EQ(again.Ask("object", "gallery_words").Int("state"), 1) << "the word search's exhibit wears no ribbon";
    for (const char* won : {"gallery_puzzle", "gallery_pairs", "gallery_cauldron", "gallery_lamps"})
        EXPECT_EQ(again.Ask("object", won).Int("state"), 1) << "the ribbon of " << won << " was lost with the close";
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace gallery_play_test

namespace gallery_play_test {

// A click outside a window leaves its game open, whether the game is one of elements (the
// cauldron) or stands on a scene of objects (the flower pot, the candles); Escape closes it and
// the hall goes on.
TEST(GalleryPlayTest, AClickOutsideAWindowLeavesItsGameOpen)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    const struct
    {
        const char* exhibit;
        int type;
    } kGames[] = {{"gallery_cauldron", kCauldronType}, {"gallery_morph", 1000}, {"gallery_candles", 3000}};
    for (const auto& played : kGames) {
        SCOPED_TRACE(played.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, played.exhibit, played.type));
        // A window takes outside clicks only once it has grown to its place.
        ASSERT_TRUE(game.WaitGameTime("the window grown to its place", std::chrono::milliseconds(2500)));
        // The hall left of the window (256, 160)-(768, 544).
        controller.Click(128.0f, 352.0f);
        ASSERT_TRUE(game.WaitGameTime("a while after the click outside", std::chrono::milliseconds(1500)));
        EXPECT_EQ(controller.State().Int("type"), played.type) << "the window closed on a click outside it";
        game.Key("Escape");
        ASSERT_TRUE(WaitForGalleryHall(game, controller, "the hall after Escape closed the window"));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace gallery_play_test
