// The real program on the demo data: a player who clears the pier without asking for a hint
// earns the achievements of the demo rules; their notice shows at the top right over the scene,
// and the save keeps them. A hint asked for on the way costs the achievement of a scene without
// hints.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace achievement_play_test {

namespace
{
// Plays the pier through (asking for a hint before the last coin when told to); the save
// after the window closed and whether an achievement notice showed on the way.
void PlayThePier(bool askForHint, std::string* save, bool* seen)
{
    ScratchFolder root;
    GameSession::Options options;
    options.environment["GAME_REPORT_HINTS"] = "1";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game, true)) << "the tutorial's welcome did not show and close";
    ASSERT_TRUE(PanToEdge(game, false));
    // The scene before: the notice's place (a clone of "achiev_dialog" of
    // Data/Gui/Hiding/main.xml) is compared with it.
    const std::string before = root.File("before.png");
    ASSERT_TRUE(TakeScreenshot(game, before)) << "no screenshot of the scene";

    // The notice may show while the player goes on: it is looked for after each step.
    *seen = false;
    TNoticeWatch notice("achiev_dialog");
    const std::string now = root.File("now.png");
    const auto watch = [&] {
        // A notice lasts a few seconds: the window is taken at once, compared after.
        TWindowRect place;
        if (!*seen && notice.Shown(game, &place) && TakeScreenshot(game, now))
            *seen = ColourDistance(MeanOfPicture(now, place), MeanOfPicture(before, place)) > 60;
    };
    ASSERT_TRUE(FindObject(game, "harbour_key")); // it flies to the inventory
    watch();
    ASSERT_TRUE(FindObject(game, "harbour_coin")); // the first coin, beside the chest
    watch();
    ASSERT_TRUE(UseItemOn(game, "harbour_key", "harbour_door"));
    watch();
    ASSERT_TRUE(FindObject(game, "harbour_coin_3")); // in the open doorway
    watch();
    if (askForHint) {
        // At the pier's end, where the second coin lies: once the prompt the coin in the
        // doorway brought is closed (it takes the next click), the hint button until a hint
        // is on its way.
        ASSERT_TRUE(PanToEdge(game, true));
        watch();
        ASSERT_TRUE(game.WaitUntil(
            "a hint after presses on the hint button",
            [&] {
                // Mode 0 is no hint; the others are a hint on its way or come.
                return game.Reported("hint_report scene=1 ") || game.Reported("hint_report scene=2 ") ||
                       game.Reported("hint_report scene=3 ");
            },
            [&] {
                if (!ClosePrompt(game))
                    ClickIfShown(game, "ButtonHint");
                watch();
            },
            std::chrono::milliseconds(1500)));
    }
    ASSERT_TRUE(FindObject(game, "harbour_coin_2"));
    game.MoveTo(game.WindowWidth() / 2, game.WindowHeight() * 2 / 5);
    // The scene is complete, and its rewards are handed out, once the talk after the pier has
    // played (it ends by itself); a notice still coming is waited for where one must show.
    const std::string after = "conversation_report file=" + kPierClosingConversation + " ended\n";
    EXPECT_TRUE(game.WaitUntil(
        "the scene to complete", [&] { return game.Reported(after) && (askForHint || *seen); }, watch,
        std::chrono::milliseconds(250)))
        << "notice seen: " << *seen;

    EXPECT_EQ(game.Close(), 0) << game.Log();
    *save = ReadSave(root);
}
} // namespace

TEST(AchievementPlayTest, CoinsFoundWithoutAHintEarnTheSharpEyeWhoseNoticeShows)
{
    std::string save;
    bool seen = false;
    PlayThePier(false, &save, &seen);
    EXPECT_TRUE(seen) << "no achievement notice showed";
    EXPECT_NE(save.find("sharp_eye"), std::string::npos) << "the scene without a hint is not rewarded";
    EXPECT_EQ(save.find("shell_collector"), std::string::npos) << "granted though the shell was never opened";
    EXPECT_NE(save.find("harbour_master"), std::string::npos) << "the scene did not complete";
}

TEST(AchievementPlayTest, AHintAskedForOnThePierEarnsNoSharpEye)
{
    std::string save;
    bool seen = false;
    PlayThePier(true, &save, &seen);
    EXPECT_EQ(save.find("shell_collector"), std::string::npos) << "granted though the shell was never opened";
    EXPECT_NE(save.find("harbour_master"), std::string::npos) << "the scene did not complete";
    EXPECT_EQ(save.find("sharp_eye"), std::string::npos) << "the scene with a hint is rewarded";
}

// The menu's achievements list shows three rows; a row scrolled out below them gives no tool
// tip where the dialog's Close button stands over it.
TEST(AchievementPlayTest, RowsScrolledOutOfTheListGiveNoToolTip)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(OpenMenuDialog(game, "Achievments", "achievements_dialog"));
    THookAnswer close;
    ASSERT_TRUE(WaitForControlSettled(game, "achievements_dialog/close", &close));
    const TWindowRect button = ControlRect(close, 0.5);
    game.MoveTo(button.x + button.width / 2, button.y + button.height / 2);
    LetFramesPass(game, 10);
    EXPECT_EQ(game.Ask("control", "achievements_dialog/tool_tip").Int("visible"), 0)
        << "a tool tip over the Close button";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace achievement_play_test
