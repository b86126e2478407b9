// The gallery in the real window, played by the solvers of tests/support/GameSolvers.h through
// the test hook and the real pointer. The program runs in a copy of the game's folder (links
// to the source tree) whose location list opens the gallery first, so that a new game starts in
// its hall. From the hall a game of each kind is played to its win in its mini window, which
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

// The game's folder with the gallery first in the location list.
GameSession::Options InGallery(const std::string& gameRoot, const std::string& log)
{
    GameSession::Options options;
    options.log = log;
    options.gameRoot = gameRoot;
    return options;
}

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
} // namespace

TEST(GalleryPlayTest, AGameOfEachKindIsWonInItsWindowAndTheWordSearchIsContinuedWhereItWasSaved)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    int wordsLeft = -1;
    {
        GameSession game(root, InGallery(gameRoot, "play.log"));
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

    GameSession again(root, InGallery(gameRoot, "again.log"));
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
