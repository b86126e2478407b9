// The real program on the demo data: the fish of the pier gives three pearls, the shop (the
// button at the top left of the hidden-object screen) sells the gold look of that button for
// two, and the look is on the button again when the program is started anew and the harbour
// played again.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

namespace shop_play_test {

namespace
{
const std::string kShopButton = "shop_corner/Button_Shop";

// The shop button's face, inside its frame, once it stands still (the mouse away from it).
testing::AssertionResult ButtonFace(GameSession& game, std::array<int, 3>* face)
{
    THookAnswer button;
    if (auto shown = game.WaitForControl(kShopButton, &button); !shown)
        return shown;
    game.MoveTo(game.WindowWidth() / 2, game.WindowHeight() * 2 / 5);
    return SteadyMean(game, InsideOf(game, button, 24, 10), face);
}
} // namespace

TEST(ShopPlayTest, ABoughtLookStaysOnItsButtonInTheNextGame)
{
    ScratchFolder root;
    std::array<int, 3> plain{}, bought{};
    {
        GameSession game(root, "first.log");
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(ReachMenuAsNewPlayer(game));
        ASSERT_TRUE(StartNewGame(game));
        ASSERT_TRUE(PassPierIntro(game, true)) << "the tutorial's welcome did not show and close";
        ASSERT_TRUE(ButtonFace(game, &plain));
        ASSERT_NE(plain[0], -1) << "no screenshot";

        ASSERT_TRUE(FindObject(game, "harbour_fish")); // three pearls
        ASSERT_TRUE(PressUntil(game, kShopButton, "the shop after a press on its button",
                               [&] { return ModalOpen(game, "GameShopDialog"); }));
        // The gold look (two pearls), then Buy.
        ASSERT_TRUE(PressUntil(game, "GameShopDialog/item_gold", "the question to buy the gold look",
                               [&] { return ModalOpen(game, "GameShopBuyDialog"); }));
        ASSERT_TRUE(PressUntil(game, "GameShopBuyDialog/button_buy", "the question to close after Buy",
                               [&] { return !ModalOpen(game, "GameShopBuyDialog"); }));
        // Closing the shop applies the look and saves the game.
        ASSERT_TRUE(PressUntil(game, "GameShopDialog/button_close", "the shop to close",
                               [&] { return !ModalOpen(game, "GameShopDialog"); }));
        ASSERT_TRUE(ButtonFace(game, &bought));
        EXPECT_GT(ColourDistance(bought, plain), 40) << "the bought look does not show\n" << game.Log();
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }
    {
        GameSession game(root, "second.log");
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(ContinueSavedGame(game));
        ASSERT_TRUE(game.WaitUntil(
            "the hidden-object screen", [&] { return game.Screen() == 2; }, [&] { ClickIfShown(game, "ButtonSkip"); },
            std::chrono::seconds(1)));
        ASSERT_TRUE(PassMap(game));
        // The pier picks up from its save: its title card was shown as it first started and
        // does not come again; an object prompt that comes is closed.
        ASSERT_TRUE(game.WaitUntil(
            "the shop button past any object prompt",
            [&] { return game.Ask("control", kShopButton).Int("hit") == 1; }, [&] { ClosePrompt(game); },
            std::chrono::milliseconds(500)));
        EXPECT_FALSE(ModalOpen(game, "title_game_dialog")) << "the pier's title card came again on Continue";
        std::array<int, 3> again{};
        ASSERT_TRUE(ButtonFace(game, &again));
        EXPECT_LT(ColourDistance(again, bought), 20) << "the look is gone in the new scene\n" << game.Log();
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }
}

} // namespace shop_play_test
