// The real program on the demo data, the whole road: a new player finishes the harbour (its
// three places, each solved with the developer's solve key, F5 held, as the harbour's own run
// plays the pier through; the played pier shows the played seal on the map, the cove's beach
// still to play the open one), the harbour leads on to the cove, and on the cove's beach the
// tutorial waits for the bag to open, for a click on the hook, for the hook and the rope
// combined in the bag, then shows its note on the boat. The boat opens its search by its
// sub-game entry; won, the search returns to the beach, where the grapnel dragged out of the
// bag with the button held ropes the ledge, and whose cave mouth leads into the cave.
// The program is closed there, and a second start continues on the cove's map.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>

namespace cove_play_test {

namespace
{
using namespace std::chrono_literals;

constexpr int kBoatSearch = 1;

int RunningGame(GameSession& game)
{
    const THookAnswer state = game.Ask("state");
    return state.Has("game") ? state.Int("game") : -1000;
}

std::string Shown(const std::string& step, bool shown)
{
    return "tutorial_report step=" + step + " shown=" + (shown ? "1" : "0") + "\n";
}

// Holds the developer's solve key until the log holds `line`.
testing::AssertionResult SolveUntil(GameSession& game, const std::string& line)
{
    game.KeyDown("F5");
    testing::AssertionResult done = game.WaitForLine(line);
    game.KeyUp("F5");
    return done;
}

// On the map between games: the way to room `room` taken, then the place entered.
testing::AssertionResult EnterPlace(GameSession& game, int transition, const std::string& room, int place)
{
    if (auto moved = game.WaitUntil(
            "the map's room " + room, [&] { return game.Reported("map_report room=" + room + " "); },
            [&] {
                if (ClosePrompt(game))
                    return;
                const THookAnswer arrow = game.Ask("transition", std::to_string(transition));
                if (arrow.Int("hit") == 1)
                    game.ClickAt(arrow.Int("px"), arrow.Int("py"));
            },
            1500ms);
        !moved)
        return moved;
    return PassMap(game, place);
}

// The place's seal on the map as drawn, once no fade darkens it: a played place shows its
// normal look, the green seal, one still to play the golden seal (or its hovered look).
testing::AssertionResult SealShows(GameSession& game, int place, bool played)
{
    if (auto shown = WaitForNoBlack(game); !shown)
        return shown;
    const THookAnswer at = game.Ask("place", std::to_string(place));
    const std::string look = at.Text("look");
    if (played ? look != "spt_map_place_done" : look != "spt_map_place_open" && look != "spt_map_place_over")
        return testing::AssertionFailure() << "place " << place << " is drawn with " << look;
    if (!played)
        return testing::AssertionSuccess();
    const int w = 40 * game.WindowWidth() / 1024;
    const int h = 40 * game.WindowHeight() / 768;
    const std::array<int, 3> seal = MeanOnScreen(game, {at.Int("px") - w / 2, at.Int("py") - h / 2, w, h});
    if (seal[1] <= seal[0] || seal[1] <= seal[2])
        return testing::AssertionFailure() << "the played seal of place " << place << " is not green: " << seal[0] << ","
                                           << seal[1] << "," << seal[2];
    return testing::AssertionSuccess();
}

// Clicks the object until `done` holds (a click in a fade or a slow frame may be lost).
testing::AssertionResult ClickObjectUntil(GameSession& game, const std::string& object, const std::string& step,
                                          const std::function<bool()>& done)
{
    return game.WaitUntil(
        step, done,
        [&] {
            // A game started again (the beach after the boat) shows its title card first.
            if (ClickIfShown(game, "title_game_dialog/button_close"))
                return;
            const THookAnswer at = game.Ask("object", object);
            if (at.Int("hit") == 1 && game.Ask("state").Int("black") == 0)
                game.ClickAt(at.Int("px"), at.Int("py"));
        },
        1500ms);
}
} // namespace

TEST(CovePlayTest, TheHarbourLeadsToTheCoveWhoseTutorialSubGameAndCaveArePlayedAndContinued)
{
    ScratchFolder root;
    GameSession::Options options;
    options.commandLine = "cheats_on";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game)) << "the tutorial's welcome did not show and close";

    // The harbour: the pier, the bay and the lighthouse, each solved.
    ASSERT_TRUE(SolveUntil(game, "conversation_report file=" + kPierClosingConversation));
    ASSERT_TRUE(PassConversation(game, kPierClosingConversation));
    ASSERT_TRUE(game.WaitForLine("map_report room=0 places=0:finished"));
    EXPECT_TRUE(SealShows(game, 0, true)) << "the played pier does not look played";
    ASSERT_TRUE(EnterPlace(game, 0, "1", 1));
    // The bay done, the map shows the quay with the lighthouse open.
    ASSERT_TRUE(SolveUntil(game, "map_report room=0 places=0:finished,2:open"));
    ASSERT_TRUE(PassMap(game, 2));
    // The harbour done: its closing comic, then the cove's map.
    ASSERT_TRUE(SolveUntil(game, "map_report room=0 places=0:finished,2:finished"));
    ASSERT_TRUE(game.WaitUntil(
        "the cove's map after the harbour's end", [&] { return game.Reported("map_report room=0 places=0:open,1:open\n"); },
        [&] { ClickIfShown(game, "comics_dialog"); }, 1500ms));
    EXPECT_TRUE(SealShows(game, 0, false)) << "the cove's beach, still to play, looks played";
    ASSERT_TRUE(PassMap(game, 0));

    // The beach's tutorial: the bag, the hook, the combination, the boat.
    ASSERT_TRUE(game.WaitUntil(
        "the tutorial's note on the bag", [&] { return game.Reported(Shown("tutorial_cove_bag", true)); },
        [&] { ClickIfShown(game, "title_game_dialog/button_close"); }, 1s));
    ASSERT_TRUE(game.WaitUntil(
        "the note on the bag to close once the bag opens", [&] { return game.Reported(Shown("tutorial_cove_bag", false)); },
        [&] {
            const THookAnswer handle = game.Ask("control", "InventoryBtn2");
            if (handle.Int("visible") == 1)
                game.MoveTo(handle.Int("px"), handle.Int("py"));
        },
        1500ms));
    ASSERT_TRUE(game.WaitForLine(Shown("tutorial_cove_hook", true)));
    ASSERT_TRUE(FindObject(game, "cove_hook"));
    EXPECT_TRUE(game.WaitForLine(Shown("tutorial_cove_hook", false))) << "the click on the hook did not close its note";
    ASSERT_TRUE(FindObject(game, "cove_rope"));
    ASSERT_TRUE(game.WaitForLine(Shown("tutorial_cove_combine", true)));
    ASSERT_TRUE(game.WaitUntil(
        "the grapnel made of the hook and the rope in the bag", [&] { return game.Ask("item", "cove_grapnel").Int("found") == 1; },
        [&] {
            const THookAnswer hook = game.Ask("item", "cove_hook");
            const THookAnswer rope = game.Ask("item", "cove_rope");
            if (hook.Int("hit") != 1 || rope.Int("hit") != 1)
                return;
            // A click takes the hook up from its slot, a click on the rope ties the two.
            game.ClickAt(hook.Int("px"), hook.Int("py"));
            for (int step = 1; step <= 4; ++step) {
                game.MoveTo(hook.Int("px") + (rope.Int("px") - hook.Int("px")) * step / 4, rope.Int("py"));
                LetFramesPass(game);
            }
            game.ClickAt(rope.Int("px"), rope.Int("py"));
        },
        2500ms));
    EXPECT_TRUE(game.WaitForLine(Shown("tutorial_cove_combine", false))) << "the combination did not close its note";

    // The boat's sub-game entry opens its search.
    ASSERT_TRUE(game.WaitForLine(Shown("tutorial_cove_boat", true)));
    ASSERT_TRUE(ClickObjectUntil(game, "cove_boat", "the boat's search after a click on the boat",
                                 [&] { return RunningGame(game) == kBoatSearch; }));
    // The search's start passes the note; the beach's tutorial is saved past it.
    EXPECT_TRUE(game.WaitForLine(Shown("tutorial_cove_boat", false))) << "the search's start did not close its note";
    ASSERT_TRUE(WaitForNoBlack(game));
    ASSERT_TRUE(FindObject(game, "cove_oar"));
    ASSERT_TRUE(FindObject(game, "cove_flask"));
    ASSERT_TRUE(game.WaitUntil("the beach again after the search", [&] {
        return RunningGame(game) == 0 && game.Ask("object", "cove_boat").Int("found") == 1;
    }));

    // The cave mouth leads into the cave; the boat is shown searched once the beach plays again
    // (its title card first).
    ASSERT_TRUE(WaitForNoBlack(game));
    EXPECT_TRUE(game.WaitUntil(
        "the boat shown searched on the beach", [&] { return game.Ask("object", "cove_boat").Int("state") == 1; },
        [&] { ClickIfShown(game, "title_game_dialog/button_close"); }, 1s));
    // The grapnel dragged from the bag onto the ledge, the button held all the way, ropes it.
    ASSERT_TRUE(game.WaitUntil(
        "the ledge roped by the grapnel dragged onto it", [&] { return game.Ask("object", "cove_ledge").Int("state") == 1; },
        [&] {
            if (ClosePrompt(game) || ClickIfShown(game, "title_game_dialog/button_close"))
                return;
            if (game.Ask("item", "cove_grapnel").Int("hit") != 1) {
                const THookAnswer handle = game.Ask("control", "InventoryBtn2");
                if (handle.Int("visible") == 1)
                    game.MoveTo(handle.Int("px"), handle.Int("py"));
                return;
            }
            if (game.Ask("object", "cove_ledge").Int("hit") != 1 && !ShowObject(game, "cove_ledge"))
                return;
            const THookAnswer from = game.Ask("item", "cove_grapnel");
            const THookAnswer to = game.Ask("object", "cove_ledge");
            game.MoveTo(from.Int("px"), from.Int("py"));
            LetFramesPass(game);
            game.PressButton(true);
            LetFramesPass(game);
            for (int step = 1; step <= 8; ++step) {
                game.MoveTo(from.Int("px") + (to.Int("px") - from.Int("px")) * step / 8,
                            from.Int("py") + (to.Int("py") - from.Int("py")) * step / 8);
                LetFramesPass(game);
            }
            game.PressButton(false);
            LetFramesPass(game, 4);
        },
        2500ms));
    ASSERT_TRUE(ClickObjectUntil(game, "cove_cave", "the cave after a click on its mouth",
                                 [&] { return game.Ask("object", "cove_cave_exit").Int("found") == 1; }));
    ASSERT_TRUE(game.WaitForObject("cove_skiff"));
    EXPECT_EQ(game.Close(), 0) << game.Log();

    // Continued: the cove's map, with the beach where its search was left, and the cave again.
    GameSession again(root, "again.log");
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(ContinueSavedGame(again));
    ASSERT_TRUE(again.WaitForLine("map_report room=0 places=0:open,1:open\n"))
        << "the continued game did not open on the cove's map";
    ASSERT_TRUE(PassMap(again, 1));
    EXPECT_TRUE(again.WaitForObject("cove_skiff")) << "the cave did not open from the continued game's map";
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

} // namespace cove_play_test
