// The film strips, the lever plates and the lamps and picture in the real window, in the room of
// turns and swaps. The film strips: one button pressed (a screenshot), the program closed; the
// next start continues in the hall, the exhibit's frames come back where they stood and the
// solver of tests/support/StripsSolvers.h scrolls them to the win, the exhibit wearing its ribbon.
// The lever plates and the lamps and picture: each opened (a screenshot as it takes presses) and
// played to its win by its solver, its exhibit wearing its ribbon. Every wait is on the games'
// reports. With STRIPS_SHOTS naming a folder the screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace strips_play_test {

namespace
{
constexpr int kRoom = 1;
const char* const kDoor = "gallery_turns_door";

// Each frame's index and height, as the film reports them.
std::vector<std::string> Frames(SessionGameController& controller)
{
    const TSolverAnswer film = controller.Ask("film", "");
    std::vector<std::string> frames;
    for (int i = 0; i < film.Int("frames"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(film.Text(AnswerKey("f", i)), ',');
        if (f.size() >= 3)
            frames.push_back("frame " + f[0] + " at " + f[2]);
    }
    return frames;
}

bool Taking(SessionGameController& controller, const char* question)
{
    const TSolverAnswer a = controller.Ask(question, "");
    return a.Int("open") == 1 && a.Int("ready") == 1;
}
} // namespace

TEST(StripsPlayTest, ASaveBetweenPressesRestoresTheFilmFramesAndTheSolverWinsInTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::vector<std::string> pressed;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, "gallery_film_strips", 201));
        ASSERT_TRUE(game.WaitUntil("the film taking presses", [&] { return Taking(controller, "film"); }));
        ASSERT_TRUE(game.WaitGameTime("the film's window at rest", std::chrono::milliseconds(500)));
        const std::vector<std::string> start = Frames(controller);
        ASSERT_EQ(start.size(), 20u);
        const std::vector<std::string> button = SplitAnswerField(controller.Ask("film", "").Text("b0"), ',');
        ASSERT_GE(button.size(), 4u);
        controller.Click(AnswerNumber(button[2]), AnswerNumber(button[3]));
        ASSERT_TRUE(game.WaitUntil("the press taken", [&] { return Frames(controller) != start; }));
        KeepScreenshot(game, root, "film_strips", "STRIPS_SHOTS");
        pressed = Frames(controller);
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall after the continue"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, "gallery_film_strips", 201));
    ASSERT_TRUE(again.WaitUntil("the restored film taking presses", [&] { return Taking(controller, "film"); }));
    EXPECT_EQ(Frames(controller), pressed) << "the restored frames stand elsewhere";

    ASSERT_TRUE(WinExhibitInRoom(again, controller, "gallery_film_strips", kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

TEST(StripsPlayTest, TheLeverPlatesAndTheLampsAndPictureArePlayedToTheirWinsInTheRoom)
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
        const char* question;
        const char* shot;
    };
    for (const TExhibit& e : {TExhibit{"gallery_combinations", 224, "combos", "combinations"},
                              TExhibit{"gallery_switch_picture", 176, "picture", "switch_picture"}})
    {
        SCOPED_TRACE(e.object);
        ASSERT_TRUE(OpenExhibit(game, controller, e.object, e.type));
        ASSERT_TRUE(game.WaitUntil("the game taking presses", [&] { return Taking(controller, e.question); }));
        ASSERT_TRUE(game.WaitGameTime("its window at rest", std::chrono::milliseconds(500)));
        KeepScreenshot(game, root, e.shot, "STRIPS_SHOTS");
        ASSERT_TRUE(WinExhibitInRoom(game, controller, e.object, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace strips_play_test
