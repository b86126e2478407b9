// The help pages on screen 2: page turning with its cross-fade and the buttons, the automatic
// advance that closes after the last page, the fade held while the window lacks the focus,
// previous on page 0, the result 1 of every close, a reopening without the last opening's fade,
// and missing or broken page files.
#include "JournalFixture.h"

#include "journal/dialogs/CHelpDialog.h"
#include "app/GlobalObjects.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "engine/CSprite.h"

#include <string>

namespace help_pages_test {

namespace
{
// Kept outside the fixture because the subscribed lambdas capture nothing. They outlast a test, so
// Load() sets them back to zero.
int s_ClosedTrue = 0;
int s_ClosedFalse = 0;
} // namespace

// Load() builds the dialog on screen 2, replaces its pages with the test's own and counts its
// close events. The tests then turn pages directly and step time with driver->Frame() or
// Seconds(), reading the dialog's fields between frames. The focus flag and the event
// subscriptions are global, so the fixture puts both back at the end.
class HelpPagesTest : public JournalTest
{
protected:
    void TearDown() override
    {
        // One test clears this global; restoring it here also covers a test that stops early at a
        // failed ASSERT.
        g_WindowActive = true;
        JournalTest::TearDown();
    }
    // The dialog with the test's page file read in place of the game's.
    CHelpDialog* Load(const std::string& settings, const std::string& pageNames = "abc")
    {
        // The page control is laid out at 10 x 10 on purpose: once a page shows, it must have
        // taken the sprite's 64.
        const std::string inner =
            Inner("help", Ctrl("BackGround", "BgBackGround", 1, 0, 0, 640, 480) +
                              Ctrl("BackGround", "MainBackGround", 2, 40, 30, 10, 10) +
                              Ctrl("Button", "button_next", 3, 560, 420, 32, 32) +
                              Ctrl("Button", "button_prev", 4, 20, 420, 32, 32));
        LoadScreen(Dialog("CHelpDialog", "help_global", inner, ""));
        CHelpDialog* help = Find<CHelpDialog>("help_global");
        if (!help)
            return nullptr;
        // Each letter becomes one page: "abc" gives spt_a, spt_b and spt_c in that order.
        std::string pages;
        for (char c : pageNames)
            pages += std::string("<page><name>spt_") + c + "</name></page>";
        // The dialog may have read a page file while the screen was built. Its resources are freed
        // before LoadPages makes new ones, and the settings go back to their defaults, so a tag
        // absent from the test's text cannot show a value read earlier.
        delete help->resources;
        help->resources = nullptr;
        help->pageTime = 0.0f;
        help->crossFade = false;
        help->fadeSpeed = CHelpDialog::kDefaultFadeSpeed;
        help->LoadPages(sandbox.folder.Write("pages.xml", "<pages><resources>" + sprites + "</resources>" + settings +
                                                              pages + "</pages>"));
        s_ClosedTrue = s_ClosedFalse = 0;
        // The pointer is turned into a CBaseGui* before it becomes a number: a base part may have
        // another address than the whole object, and the dispatcher has just the number to match.
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 8, reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(help)),
                                    this, [](uintptr_t, void*) { ++s_ClosedTrue; }, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 9, reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(help)),
                                    this, [](uintptr_t, void*) { ++s_ClosedFalse; }, false);
        return help;
    }
    // The page sprites lie side by side in one texture, so the region's x names the page: 0 for
    // spt_a, 64 for spt_b, 128 for spt_c, and -1 when no sprite is set.
    static float PageX(CHelpDialog* help)
    {
        CSprite* sprite = help->FindChild("MainBackGround")->GetCurrentSprite();
        return sprite ? sprite->regionX : -1.0f;
    }
    static bool Showing(CHelpDialog* help, const char* child) { return help->FindChild(child)->IsVisible(); }
    // Steps of 0.05 s keep the fade and the countdown close to real play. The float sum can make
    // it run one step longer than asked, so callers leave some margin.
    void Seconds(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 0.05f)
            driver->Frame(0.05f);
    }
    // The dispatcher keeps this object's address as the listener, so the subscriptions must go
    // before the object does. A test that calls Load() several times has several of them.
    ~HelpPagesTest() override { g_EventDispatcher.RemoveListener(this); }
};

TEST_F(HelpPagesTest, PagesTurnWithTheCrossFadeAndItsLock)
{
    CHelpDialog* help = Load("<alpha>0</alpha>");
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->pages.size(), 3u) << sandbox.Log();
    EXPECT_TRUE(help->crossFade) << "any text turns the cross-fade on";
    help->OpenDialog();
    driver->Frames(2);
    EXPECT_EQ(PageX(help), 0.0f);
    EXPECT_EQ(help->FindChild("MainBackGround")->width, 64);
    EXPECT_FALSE(Showing(help, "button_prev"));
    EXPECT_TRUE(Showing(help, "button_next"));

    // The page number changes at once; the old page's sprite is kept aside and fades out over the
    // new one.
    help->TurnPage(true);
    EXPECT_EQ(help->currentPage, 1);
    EXPECT_EQ(help->fadingSprite, help->pages[0]);
    help->TurnPage(true);
    EXPECT_EQ(help->currentPage, 1) << "a turn during the fade is ignored";
    driver->Frame(0.5f);
    // At the default 250 units a second, half a second takes 125 off the starting 255 and leaves
    // 130.
    EXPECT_NEAR(help->fade, 255.0f - 125.0f, 1.0f);
    // A frame of no length lets the control take the alpha that belongs to the fade without moving
    // the fade on: with 130 left, the new page stands at 125.
    driver->Frame(0.0f);
    EXPECT_EQ(help->FindChild("MainBackGround")->GetAlpha(), 255 - static_cast<int>(help->fade));
    // The remaining 130 units need 0.52 s, so the fade ends within this span, stops at exactly 0
    // and lets go of the old sprite.
    Seconds(0.6f);
    EXPECT_EQ(help->fade, 0.0f);
    EXPECT_EQ(help->fadingSprite, nullptr);

    help->TurnPage(true);
    EXPECT_EQ(PageX(help), 128.0f);
    EXPECT_FALSE(Showing(help, "button_next"));
    EXPECT_TRUE(Showing(help, "button_prev"));
    // A whole fade lasts 255 / 250 = 1.02 s; with less than that the next turn would be ignored
    // and the dialog would stay open.
    Seconds(1.1f);
    help->TurnPage(true); // forward on the last page closes
    driver->Frames(3);
    EXPECT_FALSE(help->IsVisible());
    EXPECT_EQ(s_ClosedTrue, 1);

    // Reopened, page 0 shows without the last page fading over it.
    help->OpenDialog();
    driver->Frame();
    EXPECT_EQ(help->currentPage, 0);
    EXPECT_EQ(help->fadingSprite, nullptr);
    help->TurnPage(true);
    EXPECT_EQ(help->currentPage, 1) << "no fade of the last opening holds the first turn";
}

TEST_F(HelpPagesTest, PreviousOnTheFirstPageFadesIntoItself)
{
    CHelpDialog* help = Load("");
    ASSERT_NE(help, nullptr);
    help->OpenDialog();
    driver->Frames(2);
    // The page number cannot go below 0, yet the turn starts a fade from 255 even with the
    // cross-fade off. No frame runs before the next turn, so that one is refused.
    help->TurnPage(false);
    EXPECT_EQ(help->currentPage, 0);
    EXPECT_EQ(help->fade, 255.0f) << "the invisible fade still holds the next turn";
    help->TurnPage(true);
    EXPECT_EQ(help->currentPage, 0);
}

TEST_F(HelpPagesTest, TheSettingsAreReadWithTheDefaultFadeSpeedForZero)
{
    struct Case
    {
        const char* settings;
        float pageTime;
        bool crossFade;
        float fadeSpeed;
    };
    // The text "0" in alpha counts as text and turns the cross-fade on, while an empty tag does
    // not. Words in the number tags read as 0, which means no automatic advance for the time and
    // the default 250 for the speed, since a fade at speed 0 would not end.
    const Case cases[] = {{"<time_update>2.5</time_update><alpha>0</alpha><coef_alpha>500</coef_alpha>", 2.5f, true, 500.0f},
                          {"<coef_alpha>0</coef_alpha><alpha></alpha>", 0.0f, false, 250.0f},
                          {"<coef_alpha>fast</coef_alpha><time_update>x</time_update>", 0.0f, false, 250.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.settings);
        CHelpDialog* help = Load(c.settings);
        ASSERT_NE(help, nullptr);
        EXPECT_FLOAT_EQ(help->pageTime, c.pageTime);
        EXPECT_EQ(help->crossFade, c.crossFade);
        EXPECT_FLOAT_EQ(help->fadeSpeed, c.fadeSpeed);
        g_GuiManager.ReleaseCurrentScreen();
    }
}

TEST_F(HelpPagesTest, TheAutomaticAdvanceWaitsForTheFadeAndClosesAfterTheLastPage)
{
    CHelpDialog* help = Load("<time_update>0.5</time_update><alpha>1</alpha>");
    ASSERT_NE(help, nullptr);
    help->OpenDialog();
    // A frame of no length brings the dialog up without using any of the 0.5 s; the next 0.3 s is
    // still too short, and 0.6 s turns the page.
    driver->Frame(0.0f);
    driver->Frame(0.3f);
    EXPECT_EQ(help->currentPage, 0);
    driver->Frame(0.3f);
    EXPECT_EQ(help->currentPage, 1);
    // The countdown runs out during the 1.02 s fade; the page turns as soon as the fade ends.
    for (int frame = 0; frame < 3; ++frame)
        driver->Frame(0.3f);
    EXPECT_EQ(help->currentPage, 1);
    // After 0.9 s the fade has lost 225 of its 255, so about 30 is left; the next 0.3 s ends it
    // and the overdue turn follows in the same frame.
    EXPECT_GT(help->fade, 0.0f);
    driver->Frame(0.3f);
    EXPECT_EQ(help->currentPage, 2);
    // Covers the last page's fade of 1.02 s, during which the 0.5 s countdown also runs out.
    Seconds(1.5f);
    driver->Frames(3);
    EXPECT_FALSE(help->IsVisible()) << "the advance on the last page closes the dialog";
    EXPECT_EQ(s_ClosedTrue, 1);
}

TEST_F(HelpPagesTest, WithoutTheFocusTheFadeAndTheAdvanceStandStill)
{
    CHelpDialog* help = Load("<time_update>0.2</time_update><alpha>1</alpha>");
    ASSERT_NE(help, nullptr);
    help->OpenDialog();
    driver->Frame(0.0f);
    g_WindowActive = false;
    // Five times the page time passes without a turn, so the countdown does not run in the
    // background.
    Seconds(1.0f);
    EXPECT_EQ(help->currentPage, 0);
    g_WindowActive = true;
    driver->Frame(0.3f);
    EXPECT_EQ(help->currentPage, 1);
    g_WindowActive = false;
    const float held = help->fade;
    Seconds(0.5f);
    // An exact float comparison fits here, as nothing may be taken from the fade while the focus
    // is away.
    EXPECT_EQ(help->fade, held);
}

TEST_F(HelpPagesTest, EveryCloseHasResultOne)
{
    CHelpDialog* help = Load("");
    ASSERT_NE(help, nullptr);
    help->OpenDialog();
    driver->Frames(2);
    // Closed with 0, the dialog still reports through event 8 and never through event 9.
    help->CloseNow(0);
    driver->Frames(3);
    EXPECT_FALSE(help->IsVisible());
    EXPECT_EQ(s_ClosedTrue, 1);
    EXPECT_EQ(s_ClosedFalse, 0);
    EXPECT_EQ(help->creditsMovie, nullptr);
}

TEST_F(HelpPagesTest, BrokenPageFilesLeaveADialogWithoutPages)
{
    struct Case
    {
        const char* text;
        size_t pages;
    };
    const Case cases[] = {{"", 0},
                          {"<pages><page><name>spt_a</name></page></pages>", 0}, // no resources
                          {"<page><resources>x</resources></page>", 0},
                          {"<pages><resources>", 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Starts each case with three working pages, so a count of 0 afterwards shows that a
        // failed load drops the old pages.
        CHelpDialog* help = Load("");
        ASSERT_NE(help, nullptr);
        // The search below starts at this length, so a line logged by an earlier case cannot pass
        // for this one's.
        const size_t logged = sandbox.Log().size();
        delete help->resources;
        help->resources = nullptr;
        EXPECT_FALSE(help->LoadPages(sandbox.folder.Write("broken.xml", c.text)));
        EXPECT_EQ(help->pages.size(), c.pages);
        EXPECT_NE(sandbox.Log().find("[help]", logged), std::string::npos) << sandbox.Log();
        help->OpenDialog();
        driver->Frames(2);
        EXPECT_FALSE(Showing(help, "button_prev"));
        // Without pages the next button stays visible, but a turn does not close the dialog as it
        // would on a last page.
        EXPECT_TRUE(Showing(help, "button_next"));
        help->TurnPage(true);
        EXPECT_TRUE(help->IsVisible()) << "next turns nothing";
        g_GuiManager.ReleaseCurrentScreen();
    }
    // An undeclared page sprite is left out with a log line.
    CHelpDialog* help = Load("", "axb");
    ASSERT_NE(help, nullptr);
    // The resource script declares spt_a to spt_d, so spt_x is skipped and the pages a and b close
    // up.
    EXPECT_EQ(help->pages.size(), 2u);
    EXPECT_NE(sandbox.Log().find("spt_x"), std::string::npos);
    EXPECT_FALSE(help->LoadPages(""));
}

} // namespace help_pages_test
