// The fitted pictures in the real window: from the hall the door leads into the room of turns
// and swaps; the exhibit opens and the solver of tests/support/FitSolvers.h drags the first card
// onto its ghost and its knobs until it locks; the second card is dropped into the working area
// (a screenshot with it selected and the first locked) and the program is closed. The next start
// continues the game in the hall, the door leads into the room again and the exhibit's first
// card comes back locked on its ghost. The solver then fits the rest by real drags, the window
// closes as won, the room takes clicks again and the exhibit wears its ribbon. Every wait is on
// the game's reports. With FIT_SHOTS naming a folder the screenshots are kept there.
#include "support/FitSolvers.h"
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace fit_pictures_play_test {

namespace
{
constexpr int kRoom = 1;
constexpr int kFitType = 118;
const char* const kDoor = "gallery_turns_door";
const char* const kExhibit = "gallery_fit_pictures";

// Each card's index, place and lock flag, as the game reports them.
std::vector<std::string> Cards(SessionGameController& controller)
{
    const TSolverAnswer fit = controller.Ask("fit", "");
    std::vector<std::string> cards;
    for (int i = 0; i < fit.Int("pieces"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(fit.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 4)
            cards.push_back("card " + f[0] + (f[3] == "1" ? " locked at " + f[1] + "," + f[2] : " free"));
    }
    return cards;
}

bool Resting(SessionGameController& controller)
{
    const TSolverAnswer fit = controller.Ask("fit", "");
    return fit.Int("open") == 1 && fit.Int("phase") == 0;
}
} // namespace

TEST(FitPicturesPlayTest, ACardLockedBeforeASaveComesBackLockedAndTheSolverFitsTheRest)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> fitted;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kFitType));
        ASSERT_TRUE(game.WaitUntil("the board taking drags", [&] { return Resting(controller); }));
        ASSERT_TRUE(game.WaitGameTime("the board's window at rest", std::chrono::milliseconds(1500)));
        KeepScreenshot(game, root, "fit_start", "FIT_SHOTS");
        std::string why;
        ASSERT_TRUE(FitNextPicture(controller, &why)) << why;
        fitted = Cards(controller);
        ASSERT_EQ(fitted.size(), 3u);
        EXPECT_NE(fitted[0].find("locked"), std::string::npos) << fitted[0];
        // The second card into the working area, selected.
        const std::vector<std::string> card = SplitAnswerField(controller.Ask("fit", "").Text("e1"), ',');
        ASSERT_GE(card.size(), 7u);
        controller.Drag(AnswerNumber(card[1]), AnswerNumber(card[2]), AnswerNumber(card[5]) + 10.0f,
                        AnswerNumber(card[6]) + 10.0f);
        ASSERT_TRUE(game.WaitUntil("the second card selected", [&] {
            return Resting(controller) && controller.Ask("fit", "").Int("selected") == std::stoi(card[0]);
        }));
        KeepScreenshot(game, root, "fit_selected", "FIT_SHOTS");
        fitted = Cards(controller);
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kFitType));
    ASSERT_TRUE(again.WaitUntil("the restored board taking drags", [&] { return Resting(controller); }));
    EXPECT_EQ(Cards(controller), fitted) << "the restored cards stand or lock otherwise";

    ASSERT_TRUE(WinExhibitInRoom(again, controller, kExhibit, kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace fit_pictures_play_test
