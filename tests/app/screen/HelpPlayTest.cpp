// The real program on the demo data: the main menu's Help opens the help pages, next turns them
// (each after its cross-fade), and Close shuts the dialog; the menu takes clicks again after it.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace help_play_test {

namespace
{
using namespace std::chrono_literals;

// Presses the control until the game reports the line: a press that the dialog's opening or
// the cross-fade of the last turn swallowed is made again.
testing::AssertionResult PressUntilReported(GameSession& game, const std::string& control, const std::string& line)
{
    return game.WaitUntil(
        "the line \"" + line + "\" after presses on " + control, [&] { return game.Reported(line + "\n"); },
        [&] { ClickIfShown(game, control); }, 1500ms);
}
} // namespace

TEST(HelpPlayTest, HelpOpensFromTheMenuAndPagesUntilClosed)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));

    ASSERT_TRUE(PressUntilReported(game, "Help", "help_report shown page=0"));
    ASSERT_TRUE(PressUntilReported(game, "help_global/button_next", "help_report shown page=1"));
    ASSERT_TRUE(PressUntilReported(game, "help_global/button_next", "help_report shown page=2"));
    EXPECT_TRUE(PressUntilReported(game, "help_global/button_ok", "help_report closed page=2"));

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace help_play_test
