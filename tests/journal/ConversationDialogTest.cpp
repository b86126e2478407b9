// The conversation dialog against a fake clock: lines, the black between them, the screen left
// black or clear, the buttons and skips, missing or broken files, timed pictures.
#include "StoryFixture.h"

#include "gui/CButton.h"
#include "engine/EngineKeys.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace conversation_dialog_test {

namespace
{
// One spoken line of a generated file. The time is in seconds; the type picks the control that
// shows the speech: 0 goes to pers_text, 1 to all_text, and 2 shows in neither.
struct TLine
{
    // The defaults let a test write just the speech and the time in braces. A picture test has to
    // spell out the type as well, since extra comes last.
    TLine(std::string s, int t = 2, int ty = 0, std::string e = std::string())
        : speech(std::move(s)), time(t), type(ty), extra(std::move(e))
    {
    }
    std::string speech;
    int time;
    int type;
    std::string extra; // further elements of the line
};

// An aggregate filled by position: the lines, then noBlackBlender, then noBlackStart. In a test's
// braces the first flag after the lines therefore decides whether the dialog uses the black, and
// swapping the two flags would still compile.
struct TDialogText
{
    std::vector<TLine> lines;
    bool noBlackBlender = false;
    bool noBlackStart = false;
};

// Speech and extra are pasted in without escaping. That lets extra carry whole elements, but a
// speech containing an ampersand or an angle bracket would break the file.
std::string LineXml(const TLine& line)
{
    return "<Conversation><speech>" + line.speech + "</speech><time>" + std::to_string(line.time) + "</time><type>" +
           std::to_string(line.type) + "</type>" + line.extra + "</Conversation>";
}

// The size attributes come from the vectors, so the declared counts agree with the elements
// written. An empty dialog list gives a size of 0, which is how the "no dialogs" case is made. The
// extra text lands beside the Dialogs element, not inside it, so it holds for the whole
// conversation.
std::string ConversationXml(const std::string& resources, int buttons, const std::vector<TDialogText>& dialogs,
                            const std::string& extra = "")
{
    std::string xml = "<?xml version=\"1.0\"?>\n<Conversation_File><Resources>" + resources +
                      "</Resources><Show_button_dialog>" + std::to_string(buttons) + "</Show_button_dialog>" + extra +
                      "<Dialogs size=\"" + std::to_string(dialogs.size()) + "\">";
    for (const TDialogText& dialog : dialogs)
    {
        // The first flag is wrapped in std::string because two character pointers cannot be added;
        // from there on the left side is a string and the second flag can stay a plain literal.
        xml += "<Dialog><no_black_blender>" + std::string(dialog.noBlackBlender ? "1" : "0") +
               "</no_black_blender><no_black_start>" + (dialog.noBlackStart ? "1" : "0") +
               "</no_black_start><Conversations size=\"" + std::to_string(dialog.lines.size()) + "\">";
        for (const TLine& line : dialog.lines)
            xml += LineXml(line);
        xml += "</Conversations></Dialog>";
    }
    return xml + "</Dialogs></Conversation_File>\n";
}
} // namespace

// Each test writes a conversation file, starts it and then steps the clock, reading state, line
// and dialog indexes from conversationDialog. LoadScreen must run before the helpers, which use
// that pointer unchecked. The end is seen in two ways: the close count and the ConversationEnded
// flag that the flow reads.
class ConversationDialogTest : public StoryTest
{
protected:
    // The name is fixed, so a second call in a test overwrites the first file. Tests that need two
    // files at once write the other one under its own name.
    std::string Write(const std::string& xml) { return sandbox.folder.Write("talk.xml", xml); }
    // With immediate set, the first line is up as soon as this returns. Without it, a playable
    // file leaves the dialog visible but idle until the opening fade has reached black.
    void Start(const std::string& path, bool immediate = true)
    {
        conversationDialog->SetDialogPath(path);
        conversationDialog->StartDialog(immediate);
    }
    // Needs a screen loaded with its text controls, because the result of FindChild is used
    // without a check.
    std::wstring PersText() { return conversationDialog->FindChild("pers_text")->GetText(); }
    // Gives null when the child is not a CButton, and the callers dereference the result directly,
    // so a wrong name in a test crashes it instead of failing an expectation.
    CButton* ButtonNamed(const char* name) { return dynamic_cast<CButton*>(conversationDialog->FindChild(name)); }
    bool Ended() { return Closes(conversationDialog) > 0; }
};

TEST_F(ConversationDialogTest, LinesFollowOneAnotherThroughTheBlackAndTheEndLeavesTheScreenBlack)
{
    LoadScreen();
    Start(Write(ConversationXml(sprites, 0,
                                {{{{"first", 1}, {"second", 1}}, false, false}, {{{"third", 1}, {"fourth", 1}}, false, false}})));
    EXPECT_EQ(conversationDialog->ConversationState(), CDialogsDialog::kLineShown);
    EXPECT_EQ(PersText(), L"first");

    // The first dialog fades to black between its lines and back after the next one shows.
    float peak = 0.0f;
    // The peak is taken before the line index is tested, so the frame that changes the line is
    // sampled too. Testing first would miss the darkest value, which falls in that very frame.
    RunUntil([&] { peak = std::max(peak, conversationDialog->BlackBetweenLines()); return conversationDialog->CurrentLine() == 1; }, 3.0f);
    // Black is reached in the frame that asks for the next line, which starts its fade back.
    EXPECT_GT(peak, 230.0f);
    EXPECT_EQ(PersText(), L"second");
    RunUntil([&] { return conversationDialog->CurrentDialog() == 1; }, 4.0f);
    EXPECT_EQ(PersText(), L"third");

    // The last dialog never fades between its lines.
    peak = 0.0f;
    // The wait must outlast the leftover black, or it would count toward the new peak, yet stay
    // below the 1 s of "third", or the change of line to be watched would already be over.
    Run(0.9f); // the black of the last change has gone
    RunUntil([&] { peak = std::max(peak, conversationDialog->BlackBetweenLines()); return conversationDialog->CurrentLine() == 1; }, 3.0f);
    EXPECT_EQ(peak, 0.0f);
    EXPECT_EQ(PersText(), L"fourth");
    EXPECT_FALSE(ConversationEnded);

    RunUntil([&] { return Ended(); }, 4.0f);
    EXPECT_EQ(Closes(conversationDialog), 1);
    EXPECT_TRUE(ConversationEnded);
    // Played to its end, through the closing fade: the flow counts it as seen and does not
    // play it again when the player comes back to the game.
    EXPECT_TRUE(conversationDialog->closeResult);
    EXPECT_EQ(ScreenBlackAlpha, 255.0f);
    // With no conversation loaded the index is -1, so 0 can only mean the first dialog.
    EXPECT_EQ(conversationDialog->CurrentDialog(), -1);
    EXPECT_FALSE(conversationDialog->IsVisible());
}

TEST_F(ConversationDialogTest, ALastDialogWithoutBlackClosesAtOnceAndLeavesTheScreenClear)
{
    LoadScreen();
    // Starting from full black makes the final 0 meaningful: the dialog has to clear the screen
    // itself, not merely leave it alone.
    ScreenBlackAlpha = 255.0f;
    Start(Write(ConversationXml(sprites, 0, {{{{"only", 1}}, true, false}})));
    EXPECT_TRUE(conversationDialog->LastDialogHasNoBlackBlender());
    // 1 s of the line, then the close in the same frame.
    const float used = RunUntil([&] { return Ended(); }, 3.0f);
    // The line takes 1 s, and the remaining 0.2 s is too short to hide a closing fade behind it.
    EXPECT_LE(used, 1.2f);
    EXPECT_EQ(ScreenBlackAlpha, 0.0f);
    EXPECT_TRUE(ConversationEnded);
}

TEST_F(ConversationDialogTest, ButtonsFollowTheModeAndEachSkipAdvancesOnce)
{
    struct Case
    {
        int mode;
        bool ok;
        bool skip;
    };
    // The table reads as two bits: 1 shows the OK button, 2 the skip button. Mode 3 is 1 + 2 and
    // shows both, mode 0 neither.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}})
    {
        SCOPED_TRACE(c.mode);
        LoadScreen();
        // The first of two dialogs: its lines change through the black.
        Start(Write(ConversationXml(sprites, c.mode,
                                    {{{{"a", 5}, {"b", 5}, {"c", 5}}, false, false}, {{{"d", 5}}, false, false}})));
        driver->Frame(kFrame);
        EXPECT_EQ(ButtonNamed("button_ok")->IsVisible(), c.ok);
        EXPECT_EQ(ButtonNamed("button_skip_to_next")->IsVisible(), c.skip);

        // A click on the empty screen: a skip through the black only where the skip button shows.
        driver->Click(500, 300, kFrame);
        driver->Frame(kFrame);
        EXPECT_EQ(conversationDialog->ConversationState(),
                  c.skip ? CDialogsDialog::kBlackBetweenLines : CDialogsDialog::kLineShown);
        // The lines last 5 s and this wait is capped at 2 s, so a change of line can come from the
        // click but not from the timer. Where nothing was skipped the condition already holds.
        RunUntil([&] { return conversationDialog->ConversationState() == CDialogsDialog::kLineShown; }, 2.0f);
        EXPECT_EQ(conversationDialog->CurrentLine(), c.skip ? 1 : 0);
        if (c.skip)
        {
            // The skip button itself advances once, at once and without the black.
            const int line = conversationDialog->CurrentLine();
            // Three lines are needed for this step: the click on the empty screen went from "a"
            // (0) to "b" (1), and the button now goes to "c" (2), still inside the first dialog.
            driver->Click(832, 732, kFrame);
            EXPECT_EQ(conversationDialog->CurrentLine(), line + 1);
            EXPECT_EQ(conversationDialog->ConversationState(), CDialogsDialog::kLineShown);
        }
        // The modal list holds plain pointers, so it is emptied together with the screen before
        // the next mode loads its own dialogs.
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
}

TEST_F(ConversationDialogTest, EnterGoesOnAsTheSkipButtonWhereItShowsElseEndsAsOk)
{
    struct Case
    {
        int mode;
        bool advances; // one line on, the talk going on
        bool ends;
    };
    // Mode 3 is the telling case: both buttons are up, and Enter acts as skip, not as OK. With OK
    // alone (1) it ends the talk, and with no button (0) it does nothing.
    for (const Case& c : {Case{3, true, false}, Case{2, true, false}, Case{1, false, true}, Case{0, false, false}})
    {
        SCOPED_TRACE(c.mode);
        LoadScreen();
        Start(Write(ConversationXml(sprites, c.mode, {{{{"a", 5}, {"b", 5}}, false, false}, {{{"c", 5}}, false, false}})));
        driver->Frame(kFrame);
        driver->PressKey(VK_RETURN, '\r');
        driver->Frame(kFrame);
        EXPECT_EQ(conversationDialog->CurrentLine(), c.advances ? 1 : 0);
        // Depending on how far the closing fade has come, the end shows as the closing state or as
        // a close already counted, so either one is accepted.
        EXPECT_EQ(conversationDialog->ConversationState() == CDialogsDialog::kClosingConversation || Ended(), c.ends);
        if (c.advances)
        {
            // Each Enter one line: the second goes on to the next dialog.
            driver->Frame(kFrame);
            driver->PressKey(VK_RETURN, '\r');
            driver->Frame(kFrame);
            EXPECT_EQ(conversationDialog->CurrentDialog(), 1);
            EXPECT_EQ(conversationDialog->CurrentLine(), 0);
            EXPECT_FALSE(Ended());
        }
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
}

TEST_F(ConversationDialogTest, ButtonsWaitForTheSkipDelay)
{
    // The delay also gates clicks on the empty screen. At about 0.5 s the button is hidden and the
    // click is ignored; 0.6 s more passes the 1 s mark and the button appears.
    g_GameParams.delay_skip = 1.0f;
    LoadScreen();
    Start(Write(ConversationXml(sprites, 2, {{{{"a", 5}, {"b", 5}}, false, false}})));
    Run(0.5f);
    EXPECT_FALSE(ButtonNamed("button_skip_to_next")->IsVisible());
    driver->Click(500, 300, kFrame);
    driver->Frame(kFrame);
    EXPECT_EQ(conversationDialog->ConversationState(), CDialogsDialog::kLineShown);
    Run(0.6f);
    EXPECT_TRUE(ButtonNamed("button_skip_to_next")->IsVisible());
}

TEST_F(ConversationDialogTest, EveryBadFileStillEndsTheConversationForTheFlow)
{
    LoadScreen();
    struct Case
    {
        const char* what;
        std::string path;
    };
    // All files are written before the first case runs, so they need different names. In "no
    // lines" just the first dialog is empty: the good one after it is not played, and the whole
    // conversation ends.
    const Case cases[] = {
        {"missing", sandbox.folder.File("nothing_here.xml")},
        {"no path", ""},
        {"broken", sandbox.folder.Write("broken.xml", "<Conversation_File><Dialogs size=\"1\"><Dialog>")},
        {"no dialogs", Write(ConversationXml(sprites, 0, {}))},
        {"no lines", sandbox.folder.Write("empty.xml", ConversationXml(sprites, 0, {{{}, false, false}, {{{"x", 1}}, false, false}}))},
    };
    // Closes counts over the whole test, so the expected number grows by one with each case, from
    // 1 to 5. A case that closed twice or not at all would fail at once.
    int expected = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both globals are put back to the opposite of what is expected, so that a case cannot
        // pass on what the previous one left behind.
        ConversationEnded = false;
        ScreenBlackAlpha = 0.0f;
        // No frame is driven between this call and the checks: even with the opening fade asked
        // for, a conversation that cannot play has to report its end before StartDialog returns.
        Start(c.path, false);
        EXPECT_EQ(Closes(conversationDialog), ++expected);
        EXPECT_TRUE(ConversationEnded);
        EXPECT_EQ(ScreenBlackAlpha, 255.0f);
        EXPECT_FALSE(conversationDialog->IsVisible());
        EXPECT_EQ(conversationDialog->ConversationState(), CDialogsDialog::kIdle);
        driver->Frame(kFrame);
    }
    EXPECT_NE(sandbox.Log().find("cannot read conversation file"), std::string::npos);
    EXPECT_NE(sandbox.Log().find("has no lines"), std::string::npos);
}

TEST_F(ConversationDialogTest, ADialogThatCannotOpenStillSendsItsEnd)
{
    LoadScreen();
    // A lone sub-sub-location dialog on the modal list keeps other dialogs from opening.
    CXDialog blocker;
    blocker.name = "subsublocation_dlg";
    g_ModalDialogs.push_back(&blocker);
    Start(sandbox.folder.File("nothing_here.xml"), false);
    EXPECT_EQ(Closes(conversationDialog), 1);
    EXPECT_TRUE(ConversationEnded);
    // The blocker is a local object, so its pointer has to leave the global list before the test
    // body ends; the fixture's teardown would otherwise find a dangling entry.
    g_ModalDialogs.clear();
}

TEST_F(ConversationDialogTest, AStartWithTheFadeWaitsForBlackThenPlays)
{
    LoadScreen();
    Start(Write(ConversationXml(sprites, 0, {{{{"a", 2}}, true, false}})), false);
    // Visible but idle is the waiting state: the dialog is open and no line has started while the
    // screen is still fading.
    EXPECT_EQ(conversationDialog->ConversationState(), CDialogsDialog::kIdle);
    EXPECT_TRUE(conversationDialog->IsVisible());
    RunUntil([&] { return conversationDialog->ConversationState() == CDialogsDialog::kLineShown; }, 2.0f);
    EXPECT_EQ(conversationDialog->ConversationState(), CDialogsDialog::kLineShown);
    EXPECT_EQ(PersText(), L"a");
    EXPECT_EQ(Closes(conversationDialog), 0);
}

TEST_F(ConversationDialogTest, ALineOfAnotherTypeShowsNoTextButLastsItsTime)
{
    LoadScreen();
    Start(Write(ConversationXml(sprites, 0, {{{{"hidden", 2, 2}, {"next", 2, 1}}, true, false}})));
    EXPECT_FALSE(conversationDialog->FindChild("pers_text")->IsVisible());
    EXPECT_FALSE(conversationDialog->FindChild("all_text")->IsVisible());
    // The hidden line lasts 2 s: at 1.9 s it is still current, and at 2.1 s the next one, of type
    // 1, has taken over.
    Run(1.9f);
    EXPECT_EQ(conversationDialog->CurrentLine(), 0);
    Run(0.2f);
    EXPECT_EQ(conversationDialog->CurrentLine(), 1);
    EXPECT_TRUE(conversationDialog->FindChild("all_text")->IsVisible());
    EXPECT_EQ(conversationDialog->FindChild("all_text")->GetText(), L"next");
}

TEST_F(ConversationDialogTest, WithoutTextControlsEveryLineStillLastsItsTime)
{
    LoadScreen(false, false);
    Start(Write(ConversationXml(sprites, 0, {{{{"a", 1}, {"b", 1}}, true, false}})));
    const float used = RunUntil([&] { return Ended(); }, 5.0f);
    // Two lines of 1 s make 2 s. The lower bound catches lines dropped for want of a control, the
    // upper one a line that overstays.
    EXPECT_GT(used, 1.9f);
    EXPECT_LT(used, 2.3f);
}

TEST_F(ConversationDialogTest, TimedPicturesFadeInAndOutAtTheirTimes)
{
    LoadScreen();
    // coeff_int works as alpha per second: at 510, half a second gives 255, and 0.25 s after the
    // start gives about 127. The fade out begins at start plus life time, 1.5 + 2 = 3.5 s.
    const std::string picture = [](const char* coeff) {
        return std::string("<Images size=\"1\"><image><sprite>spt_a</sprite><start_time>1.5</start_time>"
                           "<life_time>2</life_time><coeff_int>") + coeff + "</coeff_int></image></Images>";
    }("510");
    const std::string unseen = "<Images size=\"1\"><image><sprite>spt_a</sprite><start_time>0.5</start_time>"
                               "<coeff_int>0</coeff_int></image></Images>";
    // The line lasts 10 s so that it outlives the picture, whose last check is at 4.1 s.
    Start(Write(ConversationXml(sprites, 0, {{{{"a", 10, 0, picture + ""}}, true, false}})));
    ASSERT_EQ(conversationDialog->ConversationPictures().size(), 1u);
    // The clock only runs forward, so the calls must come in rising order; asking twice for the
    // same time reads the same frame. The small tolerance absorbs rounding from summed frame
    // times. The front picture is looked up afresh on each call, so the helper still works after
    // the second Start.
    const auto alphaAt = [&](float t) {
        RunUntil([&] { return conversationDialog->ConversationPictures().front().clock >= t - 0.001f; }, 10.0f);
        return conversationDialog->PictureDrawAlpha(conversationDialog->ConversationPictures().front());
    };
    // -1 and 0 differ: -1 means the picture's time has not come, 0 that it is drawn fully
    // transparent.
    EXPECT_EQ(alphaAt(1.4f), -1);  // not drawn before its start
    EXPECT_GT(alphaAt(1.75f), 0);  // fading in
    EXPECT_LT(alphaAt(1.75f), 255);
    EXPECT_EQ(alphaAt(2.05f), 255); // fully visible half a second after its start
    EXPECT_EQ(alphaAt(3.45f), 255);
    EXPECT_LT(alphaAt(3.75f), 255); // fading from 3.5 s
    EXPECT_EQ(alphaAt(4.1f), 0);    // gone half a second later

    Start(Write(ConversationXml(sprites, 0, {{{{"b", 10, 0, unseen}}, true, false}})));
    EXPECT_EQ(alphaAt(3.0f), 0); // with coeff_int 0 it never shows
}

TEST_F(ConversationDialogTest, UndeclaredPicturesAnimationsAndMoviesAreLoggedAndLeftOut)
{
    LoadScreen();
    const std::string extra =
        "<Static_Images size=\"2\"><image><sprite>spt_portrait</sprite></image><image><sprite>spt_none</sprite></image>"
        "</Static_Images><Static_Animations size=\"1\"><image><sprite>anim_none</sprite></image></Static_Animations>"
        "<Static_Movies size=\"1\"><image><sprite>movie_none</sprite></image></Static_Movies>"
        "<Static_Particles size=\"1\"><image><sprite>particle_none</sprite></image></Static_Particles>";
    const std::string line = "<image><sprite>spt_missing</sprite></image><Animations size=\"1\"><image><sprite>anim_x"
                             "</sprite></image></Animations><Movies size=\"1\"><image><sprite>movie_x</sprite></image></Movies>"
                             "<Particles size=\"1\"><image><sprite>particle_x</sprite></image></Particles>";
    Start(Write(ConversationXml(sprites, 0, {{{{"a", 1, 0, line}}, true, false}}, extra)));
    // Of the two static images declared in the file, the one with an unknown sprite is dropped and
    // the portrait stays.
    EXPECT_EQ(conversationDialog->StaticPictures().size(), 1u);
    EXPECT_EQ(conversationDialog->StaticMovies().size(), 1u); // kept, without a movie
    EXPECT_TRUE(conversationDialog->ConversationPictures().empty());
    // The missing resources must not hold up the talk: its single 1 s line still runs out and ends
    // it.
    RunUntil([&] { return Ended(); }, 3.0f);
    EXPECT_TRUE(Ended());
    const std::string log = sandbox.Log();
    for (const char* name : {"spt_none", "spt_missing", "anim_none", "movie_none", "particle_none", "anim_x", "movie_x"})
        EXPECT_NE(log.find(name), std::string::npos) << name;
}

TEST_F(ConversationDialogTest, ASecondStartWhileTheFirstPlaysReplacesIt)
{
    LoadScreen();
    Start(Write(ConversationXml(sprites, 0, {{{{"one", 5}, {"two", 5}}, false, false}})));
    Run(0.5f);
    Start(sandbox.folder.Write("other.xml", ConversationXml(sprites, 0, {{{{"other", 1}}, true, false}})));
    EXPECT_EQ(PersText(), L"other");
    // The cap of 3 s is below the 5 s of line "one", so the end seen here has to be that of the
    // second file.
    RunUntil([&] { return Ended(); }, 3.0f);
    // The replaced conversation sends no close of its own; a second count would tell the flow
    // about an end that did not happen.
    EXPECT_EQ(Closes(conversationDialog), 1);
}

TEST_F(ConversationDialogTest, TheCursorTableTreatsTheShownConversationAsIdleAwayFromItsButtons)
{
    LoadScreen();
    Start(Write(ConversationXml(sprites, 3, {{{{"a", 5}}, false, false}})));
    driver->MoveMouse(500, 300);
    driver->Frame(kFrame);
    EXPECT_FALSE(conversationDialog->IsPointerOverButton());
    driver->MoveMouse(832, 732);
    driver->Frame(kFrame);
    driver->Frame(kFrame);
    EXPECT_TRUE(conversationDialog->IsPointerOverButton());
}

} // namespace conversation_dialog_test
