// Enter and Escape in the real window, one new player's way from the intro into the gallery and
// out of the game, by a table: each row brings the game to a dialog or a screen, sends one key
// and waits for what that key alone does there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace keys_play_test {

namespace
{
struct TKeyCase
{
    const char* what;
    std::function<testing::AssertionResult()> reach; // until the key can be sent
    const char* key;                                 // xdotool's name
    std::function<bool()> done;                      // what the key did
    std::function<bool()> wrong;                     // what it must not do as well; may be empty
};
} // namespace

TEST(KeysPlayTest, EnterConfirmsTheDialogsAndEscapeGoesOneStepBack)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty());
    GameSession game(root, InGameFolder(gameRoot));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    const auto modal = [&](const char* name) { return ModalOpen(game, name); };
    const auto inHall = [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
    };
    const TKeyCase cases[] = {
        {"Escape during the intro ends the intro only: the new player's name is still asked",
         [&] { return game.WaitUntil("the intro", [&] { return game.Screen() == 4; }); }, "Escape",
         [&] { return modal("new_profile_dialog") && game.Ask("control", "new_profile_dialog/edit_profile").Int("hit") == 1; },
         nullptr},
        {"Enter confirms the name", [&] {
             game.Type("Tester");
             return testing::AssertionSuccess();
         }, "Return", [&] { return !modal("new_profile_dialog") && game.Screen() == 1; }, nullptr},
        {"Enter confirms the difficulty",
         [&] {
             return game.WaitUntil("the difficulty offer", [&] { return game.Ask("control", "offer_dialog/button_ok").Int("hit") == 1; },
                                   [&] { ClickIfShown(game, "Play"); });
         },
         "Return", [&] { return !modal("offer_dialog") && game.Screen() != 1; }, nullptr},
        {"Enter closes the gallery's title card",
         [&] {
             return game.WaitUntil("the title card", [&] { return game.Ask("control", "title_game_dialog/button_close").Int("hit") == 1; },
                                   [&] {
                                       if (game.Ask("place", "0").Int("hit") == 1)
                                           PassMap(game);
                                       else
                                           ClickIfShown(game, "ButtonSkip");
                                   });
         },
         "Return", [&] { return !modal("title_game_dialog") && inHall(); }, nullptr},
        {"Escape in a mini-game's window goes back to the hall under it",
         [&] { return OpenExhibit(game, controller, "gallery_swaps", 20); }, "Escape", inHall,
         [&] { return game.Screen() != 2; }},
        {"Escape in the hall leaves for the main menu", [] { return testing::AssertionSuccess(); }, "Escape",
         [&] { return game.Screen() == 1 && game.Ask("control", "Play").Int("hit") == 1; }, nullptr},
        {"Escape on the menu asks \"Leave the game?\"", [] { return testing::AssertionSuccess(); }, "Escape",
         [&] { return game.Ask("control", "exit_dialog/button_ok").Int("hit") == 1; }, nullptr},
        {"Enter confirms \"Leave the game?\"", [] { return testing::AssertionSuccess(); }, "Return",
         [&] { return game.WaitForExit() == 0; }, nullptr},
    };
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.reach());
        game.Key(c.key);
        ASSERT_TRUE(game.WaitUntil(c.what, [&] { return c.done() || (c.wrong && c.wrong()); }));
        if (c.wrong)
            ASSERT_FALSE(c.wrong()) << "the key did more than its step";
        // Nothing more comes of the one key a moment later.
        if (game.WaitForExit() == -1000) {
            LetFramesPass(game, 5);
            EXPECT_TRUE(c.done()) << "undone a moment later";
        }
    }
}

} // namespace keys_play_test
