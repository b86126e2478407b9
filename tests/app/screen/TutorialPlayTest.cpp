// The real program on the demo data: the pier's tutorial. Its welcome shows two seconds into
// the game (once the title card is gone) and closes on its OK; then the note on the key shows
// and closes when the key is taken. The program reports each step window that shows or closes.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace tutorial_play_test {

namespace
{
using namespace std::chrono_literals;

std::string Step(const std::string& line)
{
    return "tutorial_report " + line + "\n";
}
} // namespace

TEST(TutorialPlayTest, WelcomeClosesOnOkAndTheKeyNoteClosesWhenTheKeyIsTaken)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    // OK of the pier's title card, again while a press is swallowed.
    ASSERT_TRUE(game.WaitUntil(
        "the pier's title card to close", [&] { return game.Ask("control", "title_game_dialog").Int("visible") == 0; },
        [&] { ClickIfShown(game, "title_game_dialog/button_close"); }, 1s));
    EXPECT_FALSE(game.Reported(Step("step=tutorial_key shown=1"))) << "the key note waits for the welcome";

    ASSERT_TRUE(game.WaitForLine(Step("step=tutorial_welcome shown=1")));
    // The window scales in until its OK takes clicks; it stays all that time.
    ASSERT_TRUE(game.WaitForControl("hint_splash/button_ok"));
    EXPECT_FALSE(game.Reported(Step("step=tutorial_welcome shown=0"))) << "the welcome stays until its OK";
    ASSERT_TRUE(game.WaitUntil(
        "the welcome to close after presses on its OK",
        [&] { return game.Reported(Step("step=tutorial_welcome shown=0")); },
        [&] { ClickIfShown(game, "hint_splash/button_ok"); }, 1s));
    ASSERT_TRUE(game.WaitForLine(Step("step=tutorial_key shown=1")));
    // The key note teaches the key: while it shows, a click on a coin is refused and the note
    // stays; the key taken closes it, and then the coin is taken.
    ASSERT_TRUE(ShowObject(game, "harbour_coin"));
    const THookAnswer coin = game.Ask("object", "harbour_coin");
    ASSERT_EQ(coin.Int("hit"), 1);
    game.ClickAt(coin.Int("px"), coin.Int("py"));
    LetFramesPass(game, 20);
    EXPECT_EQ(game.Ask("object", "harbour_coin").Text("state"), coin.Text("state")) << "a coin taken past the key note";
    EXPECT_FALSE(game.Reported(Step("step=tutorial_key shown=0")));
    ASSERT_TRUE(FindObject(game, "harbour_key"));
    EXPECT_TRUE(game.WaitForLine(Step("step=tutorial_key shown=0")));
    ASSERT_TRUE(FindObject(game, "harbour_coin"));

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace tutorial_play_test
