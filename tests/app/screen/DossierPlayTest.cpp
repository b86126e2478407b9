// The real program on the demo data: the first click on the pier's buoy hands out the harbour
// master's dossier, whose sheet shows over the pier; a click outside the sheet sends it shrinking
// into the HUD's notebook button, and the pier shows again where the sheet was.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

namespace dossier_play_test {

TEST(DossierPlayTest, TheBuoysDossierShrinksIntoTheNotebookButton)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game, true)) << "the tutorial's welcome did not show and close";
    // The buoy is on the screen once the pier stands at its end.
    ASSERT_TRUE(PanToEdge(game, true));
    THookAnswer button;
    ASSERT_TRUE(game.WaitForControl("NotepadBtn", &button));
    THookAnswer buoy;
    ASSERT_TRUE(game.WaitForObject("harbour_buoy", &buoy));
    // The pier before the sheet shows, for the sheet's place once it is known; the mouse rests
    // on the buoy, away from the sheet and the button.
    game.MoveTo(buoy.Int("px"), buoy.Int("py"));
    LetFramesPass(game);
    const std::string before = root.File("before.png");
    ASSERT_TRUE(TakeScreenshot(game, before));
    const TWindowRect buttonPlace = ControlRect(button);
    const std::array<int, 3> buttonBefore = MeanOnScreen(game, buttonPlace);

    // The click that takes shows the sheet; while it is up, the pier takes no clicks. An object
    // prompt in the way is closed first.
    ASSERT_TRUE(game.WaitUntil(
        "the dossier sheet after a click on the buoy", [&] { return game.Ask("control", "DossierDialog").Int("visible") == 1; },
        [&] {
            if (ClosePrompt(game))
                return;
            const THookAnswer at = game.Ask("object", "harbour_buoy");
            if (at.Int("hit") == 1)
                game.ClickAt(at.Int("px"), at.Int("py"));
        },
        std::chrono::milliseconds(1500)));
    THookAnswer sheetAnswer;
    ASSERT_TRUE(WaitForControlSettled(game, "DossierDialog/MainBackGround", &sheetAnswer));
    const TWindowRect sheet = ControlRect(sheetAnswer, 0.5);
    // Outside the dialog: above it, halfway between it and the window's right edge.
    THookAnswer dialog;
    ASSERT_TRUE(WaitForControlSettled(game, "DossierDialog", &dialog));
    const int outsideX = (dialog.Int("x") + dialog.Int("w") + game.WindowWidth()) / 2;
    const int outsideY = dialog.Int("y") / 2;
    game.MoveTo(outsideX, outsideY);
    LetFramesPass(game);
    const std::array<int, 3> pier = MeanOfPicture(before, sheet);
    EXPECT_TRUE(game.WaitUntil("the dossier sheet", [&] { return ColourDistance(MeanOnScreen(game, sheet), pier) > 30; }))
        << "no dossier sheet";

    game.ClickAt(outsideX, outsideY);
    EXPECT_TRUE(game.WaitUntil("the sheet to go", [&] { return ColourDistance(MeanOnScreen(game, sheet), pier) < 20; },
                               nullptr, std::chrono::milliseconds(100)))
        << "the sheet stays";
    // It went toward the button: the button's place is not left covered by the sheet.
    EXPECT_LT(ColourDistance(MeanOnScreen(game, buttonPlace), buttonBefore), 40);

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace dossier_play_test
