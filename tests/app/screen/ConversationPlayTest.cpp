// The real program on the demo data: the harbour master's conversation before the pier plays
// line by line, its skip button moves it on at once, its OK ends it and the pier's game starts;
// after the pier the conversation after it and the end comic play.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace conversation_play_test {

namespace
{
using namespace std::chrono_literals;

std::string Line(int dialog, int line)
{
    return "conversation_report file=" + kPierConversation + " dialog=" + std::to_string(dialog) +
           " line=" + std::to_string(line) + "\n";
}

// From a first start to the pier's conversation: the menu, Play, the map's pier.
testing::AssertionResult ReachPierConversation(GameSession& game)
{
    if (auto menu = ReachMenuAsNewPlayer(game); !menu)
        return menu;
    if (auto screen = PlayUntilHiddenObjectScreen(game); !screen)
        return screen;
    if (auto map = PassMap(game); !map)
        return map;
    return game.WaitForLine(Line(0, 0));
}

// Where the shown line began on the conversation's own clock (game time, ms), from the hook;
// the line must be the one named. Game time does not run ahead of the machine, so a line that
// began earlier than its time after the one before it was moved on by something else.
testing::AssertionResult LineStart(GameSession& game, int dialog, int line, long* start, long* time)
{
    const THookAnswer at = game.Ask("conversation", "dialog_dialogs");
    if (at.Int("open") != 1 || at.Int("dialog") != dialog || at.Int("line") != line)
        return testing::AssertionFailure() << "the conversation does not show dialog " << dialog << " line " << line
                                           << " (the hook answered dialog=" << at.Text("dialog")
                                           << " line=" << at.Text("line") << " open=" << at.Text("open") << ")";
    *time = at.Int("time");
    *start = std::stol(at.Text("clock")) - (*time - at.Int("left"));
    return testing::AssertionSuccess();
}

// Once the skip button shows, presses it until the next line is reported.
testing::AssertionResult SkipTo(GameSession& game, int dialog, int line)
{
    if (auto shown = game.WaitForControl("dialog_dialogs/button_skip_to_next"); !shown)
        return shown;
    // A press is made again only while the line before still shows: one the game took late
    // would otherwise skip the line looked for too.
    const THookAnswer before = game.Ask("conversation", "dialog_dialogs");
    return game.WaitUntil(
        "dialog " + std::to_string(dialog) + " line " + std::to_string(line) + " after presses on the skip button",
        [&] { return game.Reported(Line(dialog, line)); },
        [&] {
            const THookAnswer now = game.Ask("conversation", "dialog_dialogs");
            if (now.Int("dialog") == before.Int("dialog") && now.Int("line") == before.Int("line"))
                ClickIfShown(game, "dialog_dialogs/button_skip_to_next");
        },
        1s);
}
} // namespace

TEST(ConversationPlayTest, TheTalkBeforeThePierPlaysItsOkEndsItAndTheGameStarts)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachPierConversation(game));

    // OK, shown after the game's "delay_skip" of 2 s, ends it after its fade to black; then the
    // pier's game opens with its title card. Its two dialogs of two lines each would take 32 s
    // by themselves: the line shown at the last press on OK must be the last one begun, however
    // late the press came on a busy machine.
    const std::string ended = "conversation_report file=" + kPierConversation + " ended\n";
    int pressedOn = -1; // the line shown at the last press, counted over both dialogs
    EXPECT_TRUE(game.WaitUntil(
        "the end of the conversation after presses on its OK", [&] { return game.Reported(ended); },
        [&] {
            const THookAnswer at = game.Ask("conversation", "dialog_dialogs");
            const int shown = at.Int("open") == 1 ? at.Int("dialog") * 2 + at.Int("line") : -1;
            if (ClickIfShown(game, "dialog_dialogs/button_ok") && shown >= 0)
                pressedOn = shown;
        },
        1500ms));
    ASSERT_GE(pressedOn, 0) << "OK was never pressed while a line showed";
    EXPECT_LT(pressedOn, 3) << "the conversation reached its last line: OK did not end it";
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(game.Reported(Line(line / 2, line % 2)), line <= pressedOn)
            << "line " << line << " against OK pressed on line " << pressedOn;
    EXPECT_TRUE(PassPierIntro(game)) << "the pier's game did not start after the conversation";

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

TEST(ConversationPlayTest, TheSkipButtonShowsTheNextLineAtOnce)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachPierConversation(game));

    // Each line lasts 8 s by itself; the skip button, shown after the game's "delay_skip" of
    // 2 s, shows the next line at once.
    ASSERT_TRUE(game.WaitForControl("dialog_dialogs/button_skip_to_next"));
    EXPECT_FALSE(game.Reported(Line(0, 1)));
    long first = 0, firstTime = 0;
    ASSERT_TRUE(LineStart(game, 0, 0, &first, &firstTime));
    EXPECT_TRUE(SkipTo(game, 0, 1));
    long second = 0, secondTime = 0;
    ASSERT_TRUE(LineStart(game, 0, 1, &second, &secondTime));
    EXPECT_LT(second - first, firstTime) << "the line ended by its time, not by the skip";
    EXPECT_TRUE(SkipTo(game, 1, 0));
    long third = 0, thirdTime = 0;
    ASSERT_TRUE(LineStart(game, 1, 0, &third, &thirdTime));
    EXPECT_LT(third - second, secondTime) << "the second line ended by its time, not by the skip";

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

TEST(ConversationPlayTest, AfterThePierItsTalkAndTheEndComicPlay)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game, true));

    // The pier as the harbour test plays it, from the pier's start: the key, two coins, the door,
    // the last coin.
    ASSERT_TRUE(PanToEdge(game, false));
    ASSERT_TRUE(FindObject(game, "harbour_key"));
    ASSERT_TRUE(FindObject(game, "harbour_coin"));
    ASSERT_TRUE(UseItemOn(game, "harbour_key", "harbour_door"));
    ASSERT_TRUE(FindObject(game, "harbour_coin_3"));
    ASSERT_TRUE(FindObject(game, "harbour_coin_2"));
    game.MoveTo(game.WindowWidth() / 2, game.WindowHeight() * 2 / 5);

    // The final picture closes by itself; the talk after the pier plays its line and ends by
    // itself too; then the comic shows its two pages.
    const std::string after = "conversation_report file=" + kPierClosingConversation;
    EXPECT_TRUE(game.WaitForLine(after + " dialog=0 line=0"));
    EXPECT_TRUE(game.WaitForLine(after + " ended"));
    EXPECT_TRUE(game.WaitForLine("comics_report opened pages=2"));
    EXPECT_TRUE(game.WaitForLine("comics_report closed"));

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace conversation_play_test
