// The sliding shield in the real window, in the room of locks and levers: from the hall its door
// leads in and the shield opens from its exhibit, the wide-screen setting off. Only the window's
// inside shows the strips (the panel beside it keeps its own colour where a strip runs on behind
// it); the top strip is slid by holding its right arrow and the middle one dragged left (pulling
// the bottom one right), then the program is closed. The next start, with the profile's
// wide-screen setting on, continues the game: the strips stand where they were,
// again only inside the window, and the solver wins the shield by arrow holds and drags, the
// window closing onto the room with the exhibit's ribbon. With SHIELD_SHOTS naming a folder the
// screenshots are kept there.
#include "engine/engDesignToWindow.h"

#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ProfileSettingsEdit.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace shield_play_test {

namespace
{
constexpr int kRoom = 2;
constexpr int kShieldType = 49;
const char* const kDoor = "gallery_locks_door";
const char* const kExhibit = "gallery_shield";
// The mini window's corner on the design screen, and the shield's window in it (field units).
constexpr float kFieldX = 256.0f, kFieldY = 160.0f;
constexpr float kWinX = 96.0f, kWinY = 40.0f, kWinW = 320.0f;

TSolverAnswer Shield(SessionGameController& controller)
{
    return controller.Ask("sliding", "");
}

// Each strip's place on the screen ("X,Y" as answered), by element index.
std::map<int, std::string> Strips(SessionGameController& controller)
{
    const TSolverAnswer shield = Shield(controller);
    std::map<int, std::string> strips;
    for (int i = 0; i < shield.Int("pieces"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(shield.Text(AnswerKey("p", i)), ',');
        if (f.size() >= 4)
            strips[std::atoi(f[0].c_str())] = f[2] + "," + f[3];
    }
    return strips;
}

// The strip's x on the screen and where a press grabs it; its arrows' middles (none: -1).
struct TStrip
{
    float x = 0.0f, clickX = 0.0f, clickY = 0.0f;
    float leftX = -1.0f, leftY = -1.0f, rightX = -1.0f, rightY = -1.0f;
};
TStrip Strip(SessionGameController& controller, int mutex)
{
    const TSolverAnswer shield = Shield(controller);
    TStrip strip;
    for (int i = 0; i < shield.Int("pieces"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(shield.Text(AnswerKey("p", i)), ',');
        if (f.size() >= 8 && std::atoi(f[1].c_str()) == mutex)
            strip = {AnswerNumber(f[2]), AnswerNumber(f[6]), AnswerNumber(f[7])};
    }
    for (int i = 0; i < shield.Int("buttons"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(shield.Text(AnswerKey("b", i)), ',');
        if (f.size() < 5 || std::atoi(f[2].c_str()) != mutex)
            continue;
        (std::atoi(f[1].c_str()) == 100 ? strip.leftX : strip.rightX) = AnswerNumber(f[3]);
        (std::atoi(f[1].c_str()) == 100 ? strip.leftY : strip.rightY) = AnswerNumber(f[4]);
    }
    return strip;
}

// A rectangle of the field (field units) in window pixels, as the design screen is laid onto the
// window, wide or not.
TWindowRect OnWindow(GameSession& game, bool wide, float x, float y, float w, float h)
{
    const TWindowClip clip =
        DesignRectToWindow(DesignToWindowTransform(static_cast<float>(game.WindowWidth()), static_cast<float>(game.WindowHeight()),
                                                   DESIGN_SCREEN_WIDTH, DESIGN_SCREEN_HEIGHT, wide),
                           kFieldX + x, kFieldY + y, w, h);
    return {clip.x, clip.y, clip.width, clip.height};
}


// The middle row's strip runs on left of the window behind the panel: there the panel's own
// colour shows (as below the window, where no strip runs), while inside the window the strip
// shows over the recess.
void ExpectOnlyTheWindowShowsTheStrips(GameSession& game, bool wide)
{
    std::array<int, 3> beside{}, panel{}, inside{};
    ASSERT_TRUE(SteadyMean(game, OnWindow(game, wide, kWinX - 40.0f, 140.0f, 24.0f, 40.0f), &beside));
    ASSERT_TRUE(SteadyMean(game, OnWindow(game, wide, kWinX - 40.0f, 300.0f, 24.0f, 40.0f), &panel));
    ASSERT_TRUE(SteadyMean(game, OnWindow(game, wide, kWinX + 20.0f, 140.0f, kWinW - 40.0f, 40.0f), &inside));
    EXPECT_LT(ColourDistance(beside, panel), 30) << "a strip shows outside the window";
    // The window's recess behind the strips is nearly black.
    EXPECT_GT(ColourDistance(inside, {20, 14, 8}), 120) << "no strip shows inside the window";
}
} // namespace

TEST(ShieldPlayTest, TheStripsShowOnlyInTheWindowAreRestoredAfterAQuitAndAreWonWideOrNot)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    std::map<int, std::string> midway;
    {
        GameSession game(root, InGameFolder(gameRoot, "play.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
        ASSERT_TRUE(OpenExhibit(game, controller, kExhibit, kShieldType));
        ASSERT_TRUE(game.WaitUntil("the shield taking presses", [&] {
            const TSolverAnswer shield = Shield(controller);
            return shield.Int("open") == 1 && shield.Int("phase") == 0 && shield.Int("pieces") == 3;
        }));
        ExpectOnlyTheWindowShowsTheStrips(game, false);
        KeepScreenshot(game, root, "shield_start", "SHIELD_SHOTS");

        // The top strip's right arrow held until the strip has gone 40 pixels.
        const TStrip top = Strip(controller, 1);
        ASSERT_GE(top.rightX, 0.0f);
        controller.MoveTo(top.rightX, top.rightY);
        controller.Settle();
        controller.Button(true);
        ASSERT_TRUE(game.WaitUntil("the top strip slid right", [&] { return Strip(controller, 1).x >= top.x + 40.0f; }));
        controller.Button(false);
        controller.Settle();
        // The middle strip dragged 60 pixels left; the bottom one goes right with it.
        const TStrip middle = Strip(controller, 2);
        const TStrip bottom = Strip(controller, 3);
        controller.MoveTo(middle.clickX, middle.clickY);
        controller.Settle();
        controller.Button(true);
        controller.Settle();
        for (int k = 1; k <= 15; ++k)
        {
            controller.MoveTo(middle.clickX - 4.0f * static_cast<float>(k), middle.clickY);
            controller.Settle();
        }
        controller.Button(false);
        controller.Settle();
        EXPECT_LT(Strip(controller, 2).x, middle.x - 30.0f);
        EXPECT_GT(Strip(controller, 3).x, bottom.x + 30.0f) << "pulled the other way";
        midway = Strips(controller);
        KeepScreenshot(game, root, "shield_midway", "SHIELD_SHOTS");
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }

    // The wide-screen setting on in the profile's file: the settings offer it only full screen
    // on a desktop wider than the design screen, and the test's display is 5:4.
    ASSERT_TRUE(EditTesterSettings(root, [](TProfileSettings& settings) { settings.wide_screen = true; }));
    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(WaitForGalleryHall(again, controller, "the hall continued"));
    ASSERT_TRUE(WalkThroughDoor(again, controller, kDoor, kRoom));
    ASSERT_TRUE(OpenExhibit(again, controller, kExhibit, kShieldType));
    ASSERT_TRUE(again.WaitUntil("the shield taking presses", [&] { return Shield(controller).Int("open") == 1; }));
    EXPECT_EQ(Strips(controller), midway) << "the strips where the quit left them";
    ExpectOnlyTheWindowShowsTheStrips(again, true);
    KeepScreenshot(again, root, "shield_wide", "SHIELD_SHOTS");
    ASSERT_TRUE(WinExhibitInRoom(again, controller, kExhibit, kRoom));
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace shield_play_test
