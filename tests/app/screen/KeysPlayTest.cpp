// Enter and Escape in the real window, by tables: each row brings the game to a dialog or a
// screen, sends one key and waits for what that key alone does there. One new player's way from
// the intro into the gallery and out of the game; and, with the developer keys on, the menu's
// pages, the new game's opening conversation, the gallery's title card, the developer's list of
// games in play and "Welcome back".
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace keys_play_test {

using namespace std::chrono_literals;

namespace
{
// One row of a key table. The loop runs reach, sends key once, waits on done or wrong, then checks
// both. Rows share one running session, so a row starts on the screen the row before it left
// behind; a row moved or dropped breaks the ones after it.
struct TKeyCase
{
    // Serves both as the trace text of a failure and as the description of the wait.
    const char* what;
    std::function<testing::AssertionResult()> reach; // until the key can be sent
    const char* key;                                 // xdotool's name
    // Polled while waiting and asked again some frames later, so it has to describe a state that
    // lasts, not one that merely passes by.
    std::function<bool()> done;                      // what the key did
    // Also ends the wait, so a key that went too far is reported at once instead of after a
    // timeout. An empty std::function throws when called, which is why the loops test it first.
    std::function<bool()> wrong;                     // what it must not do as well; may be empty
};
} // namespace

// The table runs from the intro to the program's own exit: its last row waits for exit code 0, so
// no Close() follows the loop.
TEST(KeysPlayTest, EnterConfirmsTheDialogsAndEscapeGoesOneStepBack)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty());
    GameSession game(root, InGameFolder(gameRoot));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    const auto modal = [&](const char* name) { return ModalOpen(game, name); };
    // The hall counts as reached when no game is played, nothing lies on top and the black is
    // gone. Waiting for the black as well keeps the next row's key from being sent during the
    // change of scene.
    const auto inHall = [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
    };
    // Rows whose reach returns success at once send their key right where the previous row ended.
    // The done before them must therefore prove that the screen is ready: Escape in the hall waits
    // until Play takes clicks, and the next Escape then goes straight to the menu.
    const TKeyCase cases[] = {
        {"Escape during the intro ends the intro only: the new player's name is still asked",
         [&] { return game.WaitUntil("the intro", [&] { return game.Screen() == 4; }); }, "Escape",
         [&] { return modal("new_profile_dialog") && game.Ask("control", "new_profile_dialog/edit_profile").Int("hit") == 1; },
         nullptr},
        {"Enter confirms the name", [&] {
             // No wait is needed before typing, because the row above is done only once the name
             // field takes clicks.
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
             // The way to the card may lead over the map or past something with a skip button, so
             // the step made while waiting handles whichever of them is there.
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
    // A failed ASSERT leaves the whole test, as later rows could not start from the wrong screen.
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.reach());
        // Sent once and outside the wait, unlike the clicks in reach, which may repeat: a second
        // press could take a second step and hide what one key does.
        game.Key(c.key);
        ASSERT_TRUE(game.WaitUntil(c.what, [&] { return c.done() || (c.wrong && c.wrong()); }));
        if (c.wrong) {
            // The wait may have ended through wrong, so this tells the two endings apart. If
            // Escape in the mini-game's window ran on to the menu, the screen would be 1 instead
            // of 2 and the row fails here.
            ASSERT_FALSE(c.wrong()) << "the key did more than its step";
        }
        // Nothing more comes of the one key a moment later.
        if (game.WaitForExit() == -1000) {
            // Skipped after the last row, whose done is an exit code of 0: no running game is left
            // to draw frames or answer questions.
            LetFramesPass(game, 5);
            EXPECT_TRUE(c.done()) << "undone a moment later";
        }
    }
}

// Here most rows carry a wrong condition, which catches a key that also acts on the layer under
// the one it closes. No row ends the program, so the test closes it itself.
TEST(KeysPlayTest, EscapeGoesOneStepBackAndEnterConfirmsOnEveryScreenWithTheDeveloperKeysOn)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty());
    GameSession::Options options = InGameFolder(gameRoot);
    // The developer keys: G lists the games of the place in play.
    options.commandLine = "cheats_on";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    const auto modal = [&](const char* name) { return ModalOpen(game, name); };
    // The screen number alone would also hold with a dialog over the menu; Play taking clicks
    // shows that the menu itself is ready for the next row.
    const auto onMenu = [&] { return game.Screen() == 1 && game.Ask("control", "Play").Int("hit") == 1; };
    const auto inHall = [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
    };
    // The position in the running movie. The rows read a negative value as no movie playing, so
    // zero already counts as begun.
    const auto movieMs = [&] { return game.Ask("state").Int("movie"); };
    // A menu page, opened by its button, closed by the key; the menu asks nothing after it.
    const auto page = [&](const char* what, const char* button, const char* dialog, const char* key) {
        // The lambdas outlive this call inside the returned row, so the pointer parameters are
        // captured by copy; references to them would dangle. The session lives as long as the test
        // and is captured by reference. The wrong condition notices a key that passes through the
        // page to the menu: an exit question, or another screen.
        return TKeyCase{what, [=, &game] { return OpenMenuDialog(game, button, dialog); }, key,
                        [=, &game] { return !ModalOpen(game, dialog) && game.Screen() == 1; },
                        [=, &game] { return ModalOpen(game, "exit_dialog") || game.Screen() != 1; }};
    };
    // The developer's list of the place's games, opened by G once it takes clicks.
    const auto listed = [&] {
        return game.WaitUntil("the list of games after G",
                              [&] { return game.Ask("control", "show_all_game_dialog/button_ok").Int("hit") == 1; },
                              [&] {
                                  // G is repeated while the list stays shut, and no longer sent
                                  // once it is open; from then on the wait is just for its button
                                  // to take clicks.
                                  if (!modal("show_all_game_dialog"))
                                      game.Key("g");
                              });
    };
    // Kept outside the table because two lambdas of one row share it: reach writes the position
    // before Enter, done compares with it.
    long long talkStart = -1;
    // The order matters beyond the screens. Play leads to the difficulty offer in the earlier
    // rows, but to "Welcome back" once a gallery game has been left for the menu, so those two
    // rows must follow the one that leaves the hall.
    const TKeyCase cases[] = {
        {"the new player's name, confirmed by Enter", [&] {
             // Letters typed before the field takes them would be developer keys: the name is
             // typed once the field edits.
             if (auto shown = game.WaitUntil("the new-profile dialog's field to take the keys",
                                             [&] { return game.Ask("control", "new_profile_dialog/edit_profile").Int("editing") == 1; },
                                             [&] { ClickIfShown(game, "ButtonSkip"); }, 1s);
                 !shown)
                 return shown;
             game.Type("Tester");
             return testing::AssertionSuccess();
         }, "Return", [&] { return !modal("new_profile_dialog") && onMenu(); }, nullptr},
        page("Escape closes Extras", "Extra", "extra_dialog", "Escape"),
        page("Enter closes Extras", "Extra", "extra_dialog", "Return"),
        page("Escape closes Help", "Help", "help_global", "Escape"),
        page("Enter closes Help", "Help", "help_global", "Return"),
        page("Escape closes Achievements", "Achievments", "achievements_dialog", "Escape"),
        page("Enter closes Achievements", "Achievments", "achievements_dialog", "Return"),
        page("Escape closes the mini-games", "MGames", "mini_games_dialog", "Escape"),
        page("Enter closes the mini-games", "MGames", "mini_games_dialog", "Return"),
        page("Escape closes Collections", "Collections", "CollectionDialog", "Escape"),
        page("Enter closes Collections", "Collections", "CollectionDialog", "Return"),
        {"Enter confirms the difficulty, and the opening conversation begins",
         [&] {
             return game.WaitUntil("the difficulty offer",
                                   [&] { return game.Ask("control", "offer_dialog/button_ok").Int("hit") == 1; },
                                   [&] { ClickIfShown(game, "Play"); });
         },
         "Return", [&] { return !modal("offer_dialog") && movieMs() >= 0; }, [&] { return game.Screen() == 2; }},
        {"Enter moves the opening conversation on to its next line",
         [&] {
             // Its first line lasts far longer than any wait here: only a step moves it on.
             auto shown = game.WaitUntil("the conversation's first line", [&] {
                 // Renewed at each poll, so the value kept is the one that ended the wait, already
                 // past 500. With 640 kept, done needs more than 100640, which mere playing on
                 // does not reach within the wait; a negative position would mean that Enter ended
                 // the conversation instead.
                 talkStart = movieMs();
                 return talkStart > 500;
             });
             return shown;
         },
         "Return", [&] { return movieMs() > talkStart + 100000; }, [&] { return movieMs() < 0; }},
        {"Escape leaves the opening conversation for the menu, without the game", [] { return testing::AssertionSuccess(); },
         "Escape", [&] { return movieMs() < 0 && onMenu(); }, [&] { return game.Screen() == 2 || modal("exit_dialog"); }},
        {"Escape closes the gallery's title card",
         [&] {
             return game.WaitUntil("the title card",
                                   [&] { return game.Ask("control", "title_game_dialog/button_close").Int("hit") == 1; },
                                   [&] {
                                       // The previous row fell back to the menu, so the game is
                                       // started anew here. Each round tries the map, then the
                                       // offer, then the skip button, and presses Play when none
                                       // of them could be clicked; the short circuit stops at the
                                       // first click made.
                                       if (game.Ask("place", "0").Int("hit") == 1)
                                           PassMap(game);
                                       else if (!ClickIfShown(game, "offer_dialog/button_ok") && !ClickIfShown(game, "ButtonSkip"))
                                           ClickIfShown(game, "Play");
                                   });
         },
         "Escape", [&] { return !modal("title_game_dialog") && inHall(); },
         [&] { return modal("menu_dialog") || game.Screen() != 2; }},
        {"Escape closes the list of games", listed, "Escape", [&] { return !modal("show_all_game_dialog") && inHall(); },
         [&] { return modal("menu_dialog") || game.Screen() != 2; }},
        {"Enter closes the list of games", listed, "Return", [&] { return !modal("show_all_game_dialog") && inHall(); },
         [&] { return modal("menu_dialog") || game.Screen() != 2; }},
        {"Escape in the hall leaves for the menu", [] { return testing::AssertionSuccess(); }, "Escape", onMenu, nullptr},
        {"Escape closes \"Welcome back\"",
         [&] { return OpenMenuDialog(game, "Play", "play_game_confirm_dialog"); }, "Escape",
         [&] { return !modal("play_game_confirm_dialog") && onMenu(); },
         [&] { return game.Screen() != 1 || modal("exit_dialog"); }},
        {"Enter on \"Welcome back\" continues the game",
         [&] { return OpenMenuDialog(game, "Play", "play_game_confirm_dialog"); }, "Return",
         [&] { return !modal("play_game_confirm_dialog") && game.Screen() == 2; }, nullptr},
    };
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.reach());
        game.Key(c.key);
        ASSERT_TRUE(game.WaitUntil(c.what, [&] { return c.done() || (c.wrong && c.wrong()); }));
        if (c.wrong) {
            ASSERT_FALSE(c.wrong()) << "the key did more than its step";
        }
        // A few frames give a late effect of the key time to show, such as a dialog opening after
        // the awaited state was already seen.
        LetFramesPass(game, 5);
        EXPECT_TRUE(c.done()) << "undone a moment later";
    }
    // The last row leaves a continued game running, so this also checks that the program closes
    // with code 0 from within play.
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace keys_play_test
