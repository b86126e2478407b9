// The real program on the demo data: a scripted player opens the chest on the pier, which
// starts the staged game; the bottle and the lantern of its first stage wait as pictures, the
// buoy and the shell of its second as lines of the find list. Both stages played, the game ends
// and play goes back to the pier; the save shows each step.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace staged_play_test {

namespace
{
using namespace std::chrono_literals;

bool InLastState(const std::string& object)
{
    return object.find("<current_state>1</current_state>") != std::string::npos;
}

size_t Count(const std::string& text, const std::string& line)
{
    size_t count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

// Waits until the object of the staged game shows, then clicks it until the click takes.
testing::AssertionResult Find(GameSession& game, const std::string& object)
{
    if (auto shown = game.WaitForObject(object); !shown)
        return shown;
    return FindObject(game, object);
}
} // namespace

TEST(StagedPlayTest, TheChestOpensTheStagedGameWhoseTwoStagesPlayThroughBackToThePier)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    // The tutorial off: its step on the key refuses clicks on every other object.
    ASSERT_TRUE(PassPierIntro(game, true)) << "the tutorial's welcome did not show and close";
    ASSERT_TRUE(PanToEdge(game, false));
    ASSERT_TRUE(FindObject(game, "harbour_chest"));
    // Leaving for the staged game stores the pier with the chest open.
    std::string save;
    ASSERT_TRUE(game.WaitUntil(
        "the save of the pier with the chest open", [&] { return InLastState(SavedObject(save, "harbour_chest")); },
        [&] { save = ReadSave(root); }, 500ms));
    // The switch fades through black; the first stage's pictures, then the find list's lines.
    ASSERT_TRUE(Find(game, "harbour_staged_bottle"));
    ASSERT_TRUE(Find(game, "harbour_staged_lantern"));
    ASSERT_TRUE(Find(game, "harbour_staged_buoy")); // its ring: its middle is a hole
    ASSERT_TRUE(Find(game, "harbour_staged_shell"));

    // One second after the last stage the game is finished; going back to the pier stores its
    // scene with the first stage in its last state and the second stage found and gone.
    EXPECT_TRUE(game.WaitUntil(
        "the save of the pier after the staged game",
        [&] {
            return InLastState(SavedObject(save, "harbour_staged_bottle")) &&
                   InLastState(SavedObject(save, "harbour_staged_lantern")) &&
                   SavedObject(save, "harbour_staged_buoy").empty() && SavedObject(save, "harbour_staged_shell").empty();
        },
        [&] { save = ReadSave(root); }, 500ms))
        << save.substr(0, 4000);
    EXPECT_EQ(game.Screen(), 2);
    // Back on the pier the harbour master's talk, seen to its end before, does not start again:
    // the pier takes clicks once its title card is closed (no talk over it), or the talk has
    // started a second time.
    const std::string firstLine = "conversation_report file=" + kPierConversation + " dialog=0 line=0";
    EXPECT_TRUE(game.WaitUntil(
        "the pier to take clicks again",
        [&] { return game.Ask("object", "harbour_chest").Int("hit") == 1 || Count(game.Log(), firstLine) > 1; },
        [&] { ClickIfShown(game, "title_game_dialog/button_close"); }, 1s));
    EXPECT_EQ(Count(game.Log(), firstLine), 1u) << game.Log();

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace staged_play_test
