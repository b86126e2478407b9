// The real program on the demo data: the first click on the pier's lantern writes its page into
// the notebook; the notebook button then opens the notebook on that page, its picture where the
// page goes, and OK closes it again.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace notebook_play_test {

TEST(NotebookPlayTest, TheLanternWritesItsPageAndTheNotebookOpensOnIt)
{
    ScratchFolder root;
    GameSession::Options options;
    options.environment["GAME_REPORT_NOTEBOOK"] = "1";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game, true)) << "the tutorial's welcome did not show and close";
    ASSERT_TRUE(PanToEdge(game, false));
    // The pier before the notebook opens, for the place of its page picture once it shows; the
    // mouse rests on the lantern, away from it.
    const THookAnswer lantern = game.Ask("object", "harbour_lantern");
    game.MoveTo(lantern.Int("px"), lantern.Int("py"));
    LetFramesPass(game);
    const std::string before = root.File("before.png");
    ASSERT_TRUE(TakeScreenshot(game, before));

    ASSERT_TRUE(FindObject(game, "harbour_lantern")); // it lights up
    ASSERT_TRUE(game.Click("NotepadBtn"));
    EXPECT_TRUE(game.WaitForLine("notebook_report shown section=0 position=0 page=2\n"));
    // The page picture's place, once the notebook has opened through its animation; the
    // mouse rests below the notebook.
    THookAnswer book;
    ASSERT_TRUE(WaitForControlSettled(game, "notepad_dialog", &book));
    game.MoveTo(book.Int("px"), (book.Int("y") + book.Int("h") + game.WindowHeight()) / 2);
    LetFramesPass(game);
    THookAnswer picture;
    ASSERT_TRUE(WaitForControlSettled(game, "notepad_dialog/MainBackGround", &picture));
    const TWindowRect page = ControlRect(picture, 0.5);
    const std::array<int, 3> pier = MeanOfPicture(before, page);
    EXPECT_TRUE(game.WaitUntil("the page picture", [&] { return ColourDistance(MeanOnScreen(game, page), pier) > 30; }))
        << "no page picture";

    ASSERT_TRUE(game.Click("notepad_dialog/button_ok"));
    EXPECT_TRUE(game.WaitUntil("the notebook to close", [&] { return ColourDistance(MeanOnScreen(game, page), pier) < 20; }))
        << "the notebook stays";

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace notebook_play_test
