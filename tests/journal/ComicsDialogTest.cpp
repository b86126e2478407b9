// The comics' page timing and fades, and the final dialog's time and clicks.
#include "StoryFixture.h"

#include "gui/CInterface.h"
#include "shell/CResourceManager.h"

#include <string>
#include <vector>

namespace comics_dialog_test {

// Page lists go in through Play, and the tests read the page index, play state and close count
// back as time is run forward. LoadScreen has to come first, because Resources and Play both
// dereference comicsDialog without a check.
class ComicsDialogTest : public StoryTest
{
protected:
    CResourceManager* Resources() { return comicsDialog->GetChildInterface()->resources; }
    void Play(const std::vector<std::string>& pages)
    {
        comicsDialog->SetPages(pages, Resources());
        comicsDialog->OpenDialog();
    }
    // Closes keeps counting across openings within a test, so this stays true after the first
    // close; a second opening has to be checked by its count.
    bool Closed() { return Closes(comicsDialog) > 0; }
};

TEST_F(ComicsDialogTest, PagesWithoutOkLastEightSecondsEachThenTheComicFadesAndCloses)
{
    LoadScreen();
    // The controller's blender alpha, as the seam gives it over the hidden-object scene.
    static float controller;
    // 128 is neither of the values checked later, so the 0 during play and the 255 after the close
    // must both have been written. The variable is static because the captureless lambda below
    // could not use an ordinary local.
    controller = 128.0f;
    CComicsDialog::controllerAlpha = [] { return &controller; };
    Play({"spt_page_1", "spt_page_2", "spt_page_3"});
    EXPECT_EQ(comicsDialog->PageCount(), 3);
    EXPECT_EQ(controller, 0.0f);
    Run(7.9f);
    EXPECT_EQ(comicsDialog->CurrentPage(), 0);
    Run(0.2f);
    EXPECT_EQ(comicsDialog->CurrentPage(), 1);
    // 7.9 + 0.2 + 16.0 gives 24.1 s, just past three pages of 8 s: the last page is over, but the
    // fade has barely begun.
    Run(16.0f);
    EXPECT_EQ(comicsDialog->PlayStateValue(), CComicsDialog::kComicIdle);
    EXPECT_FALSE(Closed()); // still fading to black
    RunUntil([&] { return Closed(); }, 2.0f);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(controller, 255.0f);
    // The hook is a static member and outlasts this test, so it is reset here to keep later comics
    // off this variable.
    CComicsDialog::controllerAlpha = nullptr;
}

TEST_F(ComicsDialogTest, WithOkEveryPageWaitsForItsClick)
{
    LoadScreen(true);
    Play({"spt_page_1", "spt_page_2"});
    // Longer than the 8 s a page lasts without the OK button, so a page timer still running would
    // show here.
    Run(12.0f);
    EXPECT_EQ(comicsDialog->CurrentPage(), 0);
    driver->Click(932, 732, kFrame);
    EXPECT_EQ(comicsDialog->CurrentPage(), 1);
    driver->Click(932, 732, kFrame);
    RunUntil([&] { return Closed(); }, 2.0f);
    EXPECT_TRUE(Closed());
}

TEST_F(ComicsDialogTest, UndeclaredPagesEndAfterOnePageTimeAndNoPagesAtAllCloseAtOnce)
{
    LoadScreen();
    Play({"spt_none", "spt_other"});
    EXPECT_EQ(comicsDialog->PageCount(), 0);
    Run(7.9f);
    EXPECT_FALSE(Closed());
    RunUntil([&] { return Closed(); }, 2.0f);
    EXPECT_TRUE(Closed());
    EXPECT_NE(sandbox.Log().find("spt_other"), std::string::npos);

    // Opened without SetPages: closed by the black of its own opening.
    comicsDialog->OpenDialog();
    // The count includes the close of the undeclared pages above: 1 + 1 = 2.
    EXPECT_EQ(Closes(comicsDialog), 2);

    // Without a resource manager nothing changes.
    comicsDialog->SetPages({"spt_page_1"}, nullptr);
    EXPECT_EQ(comicsDialog->PlayStateValue(), CComicsDialog::kComicIdle);
}

TEST_F(ComicsDialogTest, ClosingAPlayingComicFadesToBlackFirst)
{
    LoadScreen();
    Play({"spt_page_1"});
    comicsDialog->CloseNow(1);
    EXPECT_FALSE(Closed());
    RunUntil([&] { return Closed(); }, 2.0f);
    EXPECT_TRUE(Closed());
}

TEST_F(ComicsDialogTest, TheFinalDialogOpensOnceAndClosesAtThreeSecondsOrAtAClick)
{
    LoadScreen();
    finalDialog->OpenDialog();
    driver->Frame(kFrame);
    finalDialog->OpenDialog(); // a second open changes nothing
    EXPECT_TRUE(finalDialog->IsShown());
    Run(2.8f);
    EXPECT_EQ(Closes(finalDialog), 0);
    Run(0.3f);
    EXPECT_EQ(Closes(finalDialog), 1);
    EXPECT_FALSE(finalDialog->IsShown());

    finalDialog->OpenDialog();
    Run(0.5f);
    driver->Click(500, 300, kFrame);
    EXPECT_EQ(Closes(finalDialog), 2);
}

} // namespace comics_dialog_test
